// A fighter's attacks. Each completes at its hit, so that the target's hurt plays while she finishes the blow.
#include "battle/fighters/Fighter.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

constexpr int PlaysAsPlainAttack = 999;
constexpr int ComboRestartFrame = 7;

// Where a skill goes.
enum MoveType { AtTarget, AtLane, AtRow, AtTeam };

// The station that the caster runs up to, or that an aimed effect appears on.
int aimOf(const dic_data_skills& skill, int firstTarget) {
    // Stations count through the front row first, then the back row.
    const bool inBackRow = firstTarget >= Station::RowLength;
    switch (skill.moveType) {
    // An effect cast in place on a back-row target appears at the front station of the same lane;
    // a caster who runs goes to the target itself.
    case AtLane: return skill.inPlace && inBackRow ? firstTarget - Station::RowLength : firstTarget;
    case AtRow: return inBackRow ? Station::BackMiddle : Station::FrontMiddle;
    case AtTeam: return Station::FrontMiddle;
    default: return firstTarget;
    }
}

// A flying link is the row's missile; a placed one is its hit effect.
template <class Row>
Link linkOf(const Row& row, std::vector<int> targets) {
    return {.effect = row.linkFlies ? missileOf(row) : hitEffectOf(row),
            .kind = row.linkFlies ? Link::Kind::Flying : Link::Kind::Placed,
            .targets = std::move(targets),
            .sounds = row.hitSounds};
}

}  // namespace

// With `mayLink` false, a card that attacks in place hits without a link effect. The hit carries
// its own copies of the targets and the completion, so a later event cannot change them.
void Fighter::plainAttack(bool mayLink) {
    const std::vector<int> targets = _event.targets();
    if (targets.empty()) return skip("no target");
    // A plain attack is a single blow, after which strike() sends her home.
    _returnPending = false;

    const bool inPlace = card().attacksInPlace;
    const Completion hit = [this, targets, links = inPlace && mayLink, done = _done] {
        if (links) return _linker.link(linkOf(card(), targets), done);
        playOneOf(card().hitSounds);
        done();
    };
    const Completion attack = [this, hit, inPlace] {
        playOneOf(card().attackSounds);
        playOneOf(card().attackVoices);
        strike(Attack, "att", hit, inPlace);
    };
    inPlace ? attack() : moveTo(targets.front(), attack);
}

void Fighter::skillEvent() {
    // Stored power takes precedence: with it, this value still leads to the skill.
    if (!_storedPower && _event.value == PlaysAsPlainAttack) return plainAttack(false);
    _control->setMorale(-_control->morale());

    const dic_data_skills& skill = *_look.skill;
    const bool aidsHerTeam = skill.inPlace && skill.buffKind != 0;
    // A skill in place that gives a buff can do without targets, since nothing on its path reads
    // the first one. For the others this check is what lets skillAttack() call front().
    if (!aidsHerTeam && _event.targets().empty()) return skip("no target");
    if (skill.moveType < AtTarget || skill.moveType > AtTeam) return skip("unknown move type");

    _comboSteps = 0;
    // A non-zero argument announces combo steps, so she stays beside the target until AtkComboEnd.
    _returnPending = !isPet() && _event.argument != 0;
    // Her charge was played when the power was stored, so the blow follows directly.
    if (_storedPower) return skillAttack();
    if (skill.showsCharge) {
        Armature* glow = _field.fighterLayer().addChild(fight_fx::Charge.create(), field_z::Charge);
        glow->setPosition(_body->position());
        glow->playAndRemove();
        playOneOf(fight_fx::ChargeSound);
    }
    if (isPet()) return skillAttack();

    if (_cardId <= LastHeroineId) _field.cutIn().show(isFirstTeam(), _cardId, field_z::Dimmer);
    // Lifts her above the dimmer. Her dash or the next stand() sets another order.
    _body->setZOrder(field_z::Caster);
    charge([this] { skillAttack(); });
}

void Fighter::charge(Completion onEnd) {
    playOneOf(card().chargeSounds);
    playOneOf(_look.skill->chargeSounds);
    perform(Charge, std::move(onEnd));
}

void Fighter::storePower() {
    _storedPower = true;
    _control->setMorale(-_control->morale());
    // This step ends with the charge, not at a hit; the skill itself comes with a later event.
    charge([this, done = _done] {
        stand();
        done();
    });
}

void Fighter::skillAttack() {
    _field.cutIn().showBlankScreenStepTwo(field_z::DimmerBehind);
    if (_look.skill->inPlace) return castSkill();
    moveTo(aimOf(*_look.skill, _event.targets().front()), [this] { castSkill(); });
}

void Fighter::castSkill() {
    playOneOf(_look.skill->castSounds);
    // The targets are those of the current event, so each combo step hits the ones it names
    // itself.
    strike(
        isPet() ? PetSkill : Skill, "spe", [this, targets = _event.targets()] { skillHit(targets); },
        _look.skill->inPlace);
}

void Fighter::comboStep() {
    castSkill();
    // The first combo step joins the movement at frame 7; later ones play it from the start.
    // castSkill() has to come first, as it starts the movement and sets its callbacks.
    if (_comboSteps++ == 0) _body->playFrom(ComboRestartFrame);
}

void Fighter::skillHit(const std::vector<int>& targets) {
    const dic_data_skills& skill = *_look.skill;
    // These skills have nothing to link, so the step is over at the hit frame. The rest complete
    // through the linker.
    if (!skill.inPlace || skill.buffKind != 0 || targets.empty()) {
        playOneOf(skill.hitSounds);
        return _done();
    }
    Link link = linkOf(skill, targets);
    // An aimed effect appears once, at its aim, instead of on each target: with AtTeam, targets 0,
    // 1 and 2 become the one station FrontMiddle.
    if (!skill.linkFlies && skill.aimed && skill.moveType != AtTarget) {
        link.targets = {aimOf(skill, targets.front())};
        link.zBase = field_z::AimedLinkBase;
    }
    _linker.link(link, _done);
}

void Fighter::strike(Motion motion, const char* hitFrame, Completion onHit, bool staysPut) {
    // perform() clears _onHitFrame, so the hit must be set after it. When the movement ends, she
    // stands if she never left or more blows are due, and otherwise dashes home. _attacking
    // outlives the step, which is over at the hit.
    perform(motion, [this, motion, staysPut] {
        if (motion != Attack) {
            _field.cutIn().hideBlankScreen();
            if (staysPut) log("spe  stand  Id%d = ", _cardId);
        }
        staysPut || _returnPending ? stand() : FightMoveCome();
    });
    _attacking = true;
    _hitFrame = hitFrame;
    _onHitFrame = std::move(onHit);
}

void Fighter::moveTo(int targetStation, Completion onArrival) {
    // One above the target's order, so that she is drawn in front of her.
    dash(_station.opposite(targetStation).melee(), getFighterOrder(targetStation) + 1, std::move(onArrival));
}

void Fighter::FightMoveCome(Completion onArrival) {
    const Completion arrive = [this, onArrival = std::move(onArrival)] {
        // Cleared before stand(), so that she gets her own drawing order back.
        _returnPending = false;
        _comboSteps = 0;
        stand();
        if (onArrival) onArrival();
    };
    // The end of a combo may cut her last blow short, before its own frame event has lifted the dimmer.
    if (_returnPending) _field.cutIn().hideBlankScreen();
    // After a combo cast in place there is no way to go, and the step completes at once.
    if (_body->position() == _station.stand()) return arrive();
    // AtkComboEnd can come after stand() has cleared this; steps that need her body must wait for
    // the dash too.
    _attacking = true;
    dash(_station.stand(), _body->zOrder(), arrive);
}
