#pragma once

#include <deque>
#include <optional>

#include "battle/fighters/BaseAct.h"
#include "battle/fighters/BaseBuffer.h"
#include "battle/fighters/FightControl.h"
#include "battle/fighters/LinkerMgr.h"
#include "battle/record/FightRecord.h"

// What fighters need of the battle that holds them.
class Battlefield {
public:
    virtual eng::Node& fighterLayer() = 0;
    virtual OutCardMgr& cutIn() = 0;
    // Null for a station key without a fighter.
    virtual Fighter* fighterAt(int key) = 0;
    // A fighter's death effect has ended. The battle may remove her.
    virtual void AddParticleSoulForFighterDie(int cardId, int zOrder, eng::Vec2 position, int key) = 0;

protected:
    ~Battlefield() = default;
};

// A heroine, enemy or pet on the field. She plays the events of her queue and decides nothing.
// Every step completes: one that cannot be played, or never reaches its end, is logged and passed over.
class Fighter : public eng::Object {
public:
    using Completion = std::function<void()>;

    // At the pet's station the card id is a pet fighter id. Her panel goes on `panels`.
    Fighter(const teamInfoData& member, bool firstTeam, Battlefield& field, eng::Node& panels);
    // Takes her off the field; her panel stays.
    void leave();

    int cardId() const { return _cardId; }
    bool isPet() const { return _station.index == PetPosition; }
    bool isFirstTeam() const { return _station.firstTeam; }
    bool isDead() const { return _dead; }
    const dic_data_soldier& card() const { return *_look.card; }
    eng::Armature& body() const { return *_body; }
    FightControl& control() const { return *_control; }
    int getFighterOrder() const { return getFighterOrder(_station.index); }
    static int getFighterOrder(int station) { return station2Order(field_z::LinkBase, station); }

    // The queue.

    void addActionMsg(const BaseAct& act);
    void triggStartMsg() { _finished = false; }
    bool finishAction() const { return _finished; }
    void update(float dt);
    void handleMessage(const msgObject& event, Completion done);

    // Around a wave.

    void addGuangHuan(int group);
    void run();
    void stand();
    // Comes running in from beyond the right edge, where waitOffScreen() has put her.
    void waitOffScreen();
    void DefendRunForMap(float seconds);
    void RefreshControl(int hp);
    void TransformationBack();

private:
    // The movements of a card's armature, by index.
    enum Motion { Stand, Run, Attack, Charge, Skill, Hurt, PetSkill = 1 };
    struct GxOptions {
        bool mirrored = false;
        bool shadow = false;  // a second copy behind her
    };

    // Fighter.cpp: the body and the queue.
    void createBody();
    bool mayStart(const msgObject& event) const;
    void skip(const char* reason);
    void recover();
    // Plays a movement once. `onEnd` is dropped if another movement takes over.
    template <class Movement>
    void perform(const Movement& movement, Completion onEnd) {
        _onHitFrame = nullptr;
        _onMovementEnd = std::move(onEnd);
        _body->play(movement, eng::Armature::Loop::Once);
    }
    void onMovementEvent(eng::MovementEvent event);
    void onFrameEvent(const std::string& event);
    void dash(eng::Vec2 goal, int zOrder, Completion onArrival);
    void showGXAnimation(const Figure& effect, GxOptions options, Completion onEnd = {});
    void show(tagbuffer slot, int value = 0, bool rising = true);

    // FighterEvents.cpp: what happens to her.
    int getGirlId();
    void hurtCom(tagbuffer digits);
    void hurtSkill(tagbuffer digits);
    template <class Movement>
    void flinch(const Movement& movement, tagbuffer digits);
    void lose(std::optional<tagbuffer> cause);
    void gain();
    void heal();
    void dodge();
    void die();
    void startBuff();
    void transform();
    void TransformattionTo();

    // FighterAttacks.cpp: what she does.
    void plainAttack(bool mayLink);
    void skillEvent();
    void charge(Completion onEnd);
    void storePower();
    void skillAttack();
    void castSkill();
    void comboStep();
    void strike(Motion motion, const char* hitFrame, Completion onHit, bool staysPut);
    void skillHit(const std::vector<int>& targets);
    void moveTo(int targetStation, Completion onArrival);
    void FightMoveCome(Completion onArrival = {});

    Battlefield& _field;
    Station _station;
    int _cardId;
    FightLook _look;
    eng::Ref<eng::Armature> _body;
    eng::Ref<eng::Armature> _firstForm;  // while she is transformed
    eng::Ref<eng::Armature> _dust;
    eng::Ref<eng::Armature> _dash;  // seen in her place while she moves
    std::vector<eng::Ref<eng::Armature>> _gx;
    eng::Ref<FightControl> _control;
    std::optional<BuffersMgr> _buffers;
    LinkerMgr _linker;

    std::deque<BaseAct> _queue;
    bool _started = false;
    bool _finished = true;
    float _waited = 0;  // on the front step

    msgObject _event;
    Completion _done;
    Completion _onMovementEnd;
    Completion _onHitFrame;
    std::string _hitFrame;

    bool _attacking = false;  // her step completes at the hit, but she has yet to finish the blow and come back
    bool _returnPending = false;
    int _comboSteps = 0;
    bool _storedPower = false;
    bool _dead = false;
};
