/*
 * Delivers telegrams to entities by looking up the receiver's id. The manager holds plain
 * pointers, and an entity's destructor takes its own out again.
 */
#include "social/prototype/Entities.h"

namespace {

void deliver(const Telegram& telegram) {
    // Looked up anew at delivery, so a receiver that has gone since the telegram was queued is
    // skipped.
    if (auto* receiver = GameEntityManager::Instance().GetEntityFromID(telegram.receiver))
        receiver->HandleMessage(telegram);
}

}  // namespace

BaseGameEntity::~BaseGameEntity() { GameEntityManager::Instance().RemoveEntity(this); }

GameEntityManager& GameEntityManager::Instance() {
    static GameEntityManager instance;
    return instance;
}

void GameEntityManager::RemoveEntity(const BaseGameEntity* entity) {
    // Compares pointers and not ids, because SetID can change an id after the entity was
    // registered under the old one.
    std::erase_if(_entities, [entity](const auto& entry) { return entry.second == entity; });
}

BaseGameEntity* GameEntityManager::GetEntityFromID(int id) const {
    const auto found = _entities.find(id);
    return found == _entities.end() ? nullptr : found->second;
}

MessageDispatcher& MessageDispatcher::Instance() {
    static MessageDispatcher instance;
    return instance;
}

void MessageDispatcher::DispatchMsg(double delay, int sender, int receiver, int message, void* extra) {
    // A telegram to an unknown id is dropped at once and not queued.
    if (!GameEntityManager::Instance().GetEntityFromID(receiver)) return;
    if (delay <= 0) return deliver({0, sender, receiver, message, extra});
    _delayed.emplace(Now + delay, Telegram{Now + delay, sender, receiver, message, extra});
}

void MessageDispatcher::DispatchDelayedMessages() {
    while (!_delayed.empty() && _delayed.begin()->first > 0 && _delayed.begin()->first < Now) {
        deliver(_delayed.extract(_delayed.begin()).mapped());
    }
}
