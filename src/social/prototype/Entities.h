#pragma once

#include <map>

// The entity and message framework of the prototype map. Nothing in the game uses it yet.

struct Telegram {
    double dispatchTime = 0;
    int sender = 0;
    int receiver = 0;
    int message = 0;
    void* extra = nullptr;
};

// Something on the map that can be sent messages.
class BaseGameEntity {
public:
    BaseGameEntity() : _id(m_iNextValidID++) {}
    BaseGameEntity(const BaseGameEntity&) = delete;
    virtual ~BaseGameEntity();

    int id() const { return _id; }
    int tag() const { return _tag; }
    virtual void SetID(int id) { _id = id; }
    virtual void SetTAG(int tag) { _tag = tag; }
    // The seconds that it has lived.
    virtual float DuringTime() const { return _elapsed; }
    // Its turn to do something.
    virtual void act() = 0;
    // Whether it has dealt with the message.
    virtual bool HandleMessage(const Telegram&) { return false; }
    void update(float dt) { _elapsed += dt; }

private:
    static inline int m_iNextValidID = 0;

    int _id;
    int _tag = 0;
    float _elapsed = 0;
};

// Entities by id. It does not own them, and forgets one that is destroyed.
class GameEntityManager {
public:
    static GameEntityManager& Instance();

    void RegisterEntity(BaseGameEntity* entity) { _entities.emplace(entity->id(), entity); }
    void RemoveEntity(const BaseGameEntity* entity);
    // Null when there is none.
    BaseGameEntity* GetEntityFromID(int id) const;

private:
    std::map<int, BaseGameEntity*> _entities;
};

// Hands telegrams to entities. Its clock stands still, so one with a delay never falls due.
class MessageDispatcher {
public:
    static MessageDispatcher& Instance();

    void DispatchMsg(double delay, int sender, int receiver, int message, void* extra = nullptr);
    void DispatchDelayedMessages();

private:
    static constexpr double Now = 100000;

    std::multimap<double, Telegram> _delayed;
};

// The prototype's logging, which does nothing.
inline void SendLogToWindow(const char*) {}
inline void FKLog(const char*, ...) {}
inline void CreateWinConsole() {}
