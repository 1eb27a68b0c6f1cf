// How a fighter plays each event, and those that happen to her. Her own attacks are in FighterAttacks.cpp.
#include "battle/fighters/Fighter.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

constexpr int CounterAttack = 1;
constexpr int NoMoraleMark = -1;
constexpr int FallingMask = 2;
constexpr int BuffShowsEffect = 2;
constexpr float FrameTime = 1 / 24.0f;
constexpr float DrainTime = 0.5f;
constexpr float CollapseTime = 0.25f;
constexpr float FormChangeTime = 0.5f;

Ref<Action> later(float seconds, std::function<void()> callback) {
    return act::sequence({act::delay(seconds), act::call(std::move(callback))});
}

}  // namespace

void Fighter::handleMessage(const msgObject& event, Completion done) {
    log("Atk= %d, Event= %d, Order= %d, msgValue = %d", event.firstTeam, static_cast<int>(event.code), event.order,
        event.value);
    // The handlers below read the event and its completion from these members. Those that finish
    // later often capture a copy of _done, because the next event replaces it.
    _event = event;
    _done = std::move(done);
    // Events still queued for a dead fighter complete without being shown.
    if (_dead) return skip("she is dead");

    switch (event.code) {
    case FightCode::atkCom:
        // The mark comes on top of the attack, which otherwise plays as usual.
        if (event.value == CounterAttack) show(BuffCounter);
        return plainAttack(true);
    case FightCode::atkSkill: return skillEvent();
    case FightCode::AtkCombo: return comboStep();
    case FightCode::AtkComboEnd: return FightMoveCome(_done);
    case FightCode::AbilityToStore: return storePower();

    case FightCode::hurtCom:
    case FightCode::hurtParry:
    case FightCode::HurtCombo: return hurtCom(BuffDamageDigits);
    case FightCode::hurtCrit: return hurtCom(BuffCriticalDigits);
    case FightCode::hurtSkill: return hurtSkill(BuffDamageDigits);
    case FightCode::hurtSkillCrit: return hurtSkill(BuffCriticalDigits);
    case FightCode::hurtPoison: return lose(BuffPoison);
    case FightCode::hurtFiring: return lose(BuffBurning);
    case FightCode::hurtStreamBleed: return lose(BuffBleeding);
    case FightCode::ConsumeHP: return lose(std::nullopt);
    case FightCode::dodge: return dodge();
    case FightCode::death: return die();

    case FightCode::addHp: return heal();
    case FightCode::ReverseAddHp:
        gain();
        log("girlId = %d ,hurtAddHp %d ", _cardId, event.value);
        // Waits on her panel, not on her body, so that a reset of the body's actions does not
        // cancel the completion. She may be in the middle of an attack here.
        _control->runAction(later(DrainTime, _done));
        return;
    case FightCode::moraleAdd:
        // The argument hides the mark alone; the morale is added either way.
        if (event.argument != NoMoraleMark) show(BuffMoraleGain, event.value);
        _control->setMorale(event.value);
        return _done();
    case FightCode::moraleSub:
        show(BuffMoraleLoss, event.value);
        // Widened before the minus sign, since the lowest int has no positive counterpart.
        _control->setMorale(-int64_t{event.value});
        return _done();

    case FightCode::bufferIn: return startBuff();
    case FightCode::bufferOut:
        if (event.value == BuffStoredPower) _storedPower = false;
        _buffers->destroy(tagbuffer{event.value});
        return _done();
    case FightCode::Transformation: return transform();
    default: return skip("unknown code");
    }
}

// The card row of the first fighter that the event names, in her present form; 0 when there is none.
int Fighter::getGirlId() {
    const std::vector<int> named = _event.targets();
    // Looks on the other team: in a hurt event the named station is the attacker's.
    const Fighter* other = named.empty() ? nullptr : _field.fighterAt(stationKey(!isFirstTeam(), named.front()));
    if (!other || other->isPet()) return 0;
    // _cardId stays that of her first form, so the offset leads to the row she is fighting with
    // now.
    return other->_cardId + (other->_firstForm ? ChangedFormOffset : 0);
}

// The number and the health bar change at once, but the step lasts until the movement ends. It is
// a template because a plain hit names its movement by index, while a skill's row supplies its
// own.
template <class Movement>
void Fighter::flinch(const Movement& movement, tagbuffer digits) {
    show(digits, _event.value);
    _control->setLife(-int64_t{_event.value});
    playOneOf(card().hurtSounds);
    perform(movement, [this, done = _done] {
        stand();
        done();
    });
}

// A placed link effect has shown the hit already; any other attack shows it here.
void Fighter::hurtCom(tagbuffer digits) {
    const dic_data_soldier& attacker = *FightLook::ofCard(getGirlId()).card;
    if (!attacker.attacksInPlace || attacker.linkFlies) showGXAnimation(hitEffectOf(attacker), {!isFirstTeam()});
    flinch(Hurt, digits);
}

void Fighter::hurtSkill(tagbuffer digits) {
    // The argument is the id of the skill that hit her, not one of her own.
    const dic_data_skills& skill = skillOrBlank(_event.argument);
    if (!skill.inPlace || skill.linkFlies) showGXAnimation(hitEffectOf(skill), {!isFirstTeam()});
    flinch(skill.hurtMovement, digits);
}

// Touches no movement and completes at once, so it can play while she attacks. Without a cause
// just the number floats up.
void Fighter::lose(std::optional<tagbuffer> cause) {
    if (cause) show(*cause);
    show(BuffDamageDigits, _event.value);
    _control->setLife(-int64_t{_event.value});
    _done();
}

void Fighter::gain() {
    show(BuffHealDigits, _event.value);
    _control->setLife(_event.value);
}

void Fighter::heal() {
    gain();
    const dic_data_skills& skill = skillOrBlank(_event.argument);
    // An empty figure makes showGXAnimation() complete the step at once; otherwise it lasts as
    // long as the effect.
    showGXAnimation(skill.healShowsEffect ? hitEffectOf(skill) : Figure{}, {.shadow = true}, _done);
}

void Fighter::dodge() {
    constexpr float StepTime = 5 * FrameTime;
    const Vec2 aside{isFirstTeam() ? -16 : 16, 22};
    show(BuffMiss);
    playOneOf(fight_fx::DodgeSound);
    _field.cutIn().hideBlankScreen();
    // Steps aside, waits and returns by the same offset, so she ends exactly where she began. With
    // a dodgeDelay of 6 that takes 5 + 6 + 5 = 16 frames, or about 0.67 s.
    _body->runAction(act::sequence({
        act::moveBy(StepTime, aside),
        act::delay(skillOrBlank(_event.argument).dodgeDelay * FrameTime),
        act::moveBy(StepTime, -aside),
        act::call(_done),
    }));
}

void Fighter::die() {
    // Set first: from now on her events are skipped, and neither recover() nor the end of a dash
    // shows her body again.
    _dead = true;
    _control->setMorale(-_control->morale());
    _control->setNameDeath();
    // The battle may remove her in this call, so it is handed only copies.
    showGXAnimation(fight_fx::Death, {},
                    [&field = _field, id = _cardId, z = getFighterOrder(), at = _body->position(), key = _event.key()] {
                        field.AddParticleSoulForFighterDie(id, z, at, key);
                    });
    const Ref<Action> vanish = act::eased(Ease::In, act::scaleTo(CollapseTime, 0, _body->scaleY() * 1.3f));
    // The step is over when she has collapsed, after 0.25 s. The death effect runs on its own and
    // tells the battle when it ends.
    _body->runAction(act::sequence({vanish, act::hide(), act::call(_done)}));
}

void Fighter::startBuff() {
    // The event's value is the slot itself, and its target mask tells a rising attribute from a
    // falling one: 2 means falling.
    const tagbuffer slot{_event.value};
    if (slot == BuffStoredPower) _storedPower = true;
    // These three show only when they hurt.
    if (slot != BuffPoison && slot != BuffBurning && slot != BuffBleeding)
        show(slot, 0, _event.targetMask != FallingMask);
    const dic_data_skills& skill = skillOrBlank(_event.argument);
    showGXAnimation(skill.buffKind == BuffShowsEffect ? hitEffectOf(skill) : Figure{}, {.shadow = true}, _done);
}

void Fighter::transform() {
    // Refused for a pet, for a fighter already transformed, and for a card without a row at the
    // offset id.
    if (_firstForm || isPet() || !ConstantsLoader::soldierConf(_cardId + ChangedFormOffset))
        return skip("she has no other form");
    _body->runAction(later(0.125f, [this] { showGXAnimation(fight_fx::Transform, {}); }));
    // The change of bodies waits for the end of the charge; the flash starts 0.125 s into it.
    perform(Charge, [this] { TransformattionTo(); });
}

void Fighter::TransformattionTo() {
    // The effects belong to the old body and must go before createBody() replaces their manager.
    _buffers->destroyAllBuffers();
    // Kept, hidden, for TransformationBack(). The reference also keeps the old body alive while
    // this runs from its own movement callback.
    _firstForm = _body;
    _firstForm->stop();
    _firstForm->setVisible(false);
    _look = FightLook::ofCard(_cardId + ChangedFormOffset);
    createBody();
    // Waits on the new body, so the step ends half a second after she appears in it.
    _body->runAction(later(FormChangeTime, _done));
}

void Fighter::TransformationBack() {
    // Does nothing unless she is transformed and alive, so it may be called for any fighter.
    if (!_firstForm || _dead) return;
    _buffers->destroyAllBuffers();
    _body->removeFromParent();
    _body = std::exchange(_firstForm, nullptr);
    _look = FightLook::ofCard(_cardId);
    _buffers.emplace(_body);
    // Shows the first form again at her station, and must precede the effect, which is placed
    // where the body is.
    recover();
    showGXAnimation(fight_fx::TransformBack, {});
}
