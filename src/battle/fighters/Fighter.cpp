/*
 * Runs a fighter's queue of steps and the movements, dashes and effects they are built from.
 * update() starts the front step, whose action() leads to handleMessage() with a callback that
 * marks it over; the step is then popped and the next may start in the same frame. Attacks are
 * over at their hit, so _attacking stays set until she stands again and holds back steps that need
 * her body. Callbacks from the armature drive the rest: a frame event triggers the hit, and a
 * completed movement triggers what follows it.
 */
#include "battle/fighters/Fighter.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace eng;

namespace {

// Several times what the longest step, a skill with its cut-in, takes.
constexpr float StepTimeLimit = 6;
constexpr float DashTime = 0.125f;
constexpr int ShadowFromFrames = 8;
// Figures are short: at its full height her number would seem to be that of the fighter in the next lane.
constexpr Vec2 NumbersDrop{0, 56};

// Whether the event is played with her body, and so waits until she is back from her last attack.
bool needsBody(FightCode code) {
    using enum FightCode;
    // Events left out, such as poison damage or a morale change, may play in the middle of her
    // attack. Combo steps are left out too, since they are meant to cut into the blow before them.
    constexpr std::array WithBody{atkCom,    atkSkill,      hurtCom, hurtSkill, hurtCrit,       hurtParry,
                                  HurtCombo, hurtSkillCrit, dodge,   death,     Transformation, AbilityToStore};
    return std::ranges::count(WithBody, code) > 0;
}

}  // namespace

void BaseAct::action() {
    // The flag is captured by value, so a callback that comes late marks its own step and not the
    // one now at the front.
    _fighter->handleMessage(_event, [over = _over] { *over = true; });
}

// The order of the members matters: isPet() reads _station, and card() reads _look, so both must
// be set before they are used here.
Fighter::Fighter(const teamInfoData& member, bool firstTeam, Battlefield& field, Node& panels)
    : _field(field),
      _station{firstTeam, member.station},
      _cardId(member.cardId),
      _look(isPet() ? FightLook::ofPet(_cardId) : FightLook::ofCard(_cardId)),
      _dust(fight_fx::Dust.create()),
      _dash(fight_fx::Dash.create()),
      _control(FightControl::create(member.maxHp, member.hp, card().name, firstTeam)),
      _linker(field.fighterLayer(), field.cutIn(), _station) {
    for (Armature* trail : {_dust, _dash}) {
        trail->setVisible(false);
        field.fighterLayer().addChild(trail, getFighterOrder());
    }
    createBody();
    _control->setHead(card().headIcon);
    _control->setPosition(_station.bar());
    _control->setVisible(!isPet());
    panels.addChild(_control, {}, stationKey(firstTeam, member.station));
}

void Fighter::createBody() {
    if (!_look.figure) log("fight: card %d has no figure", _cardId);
    _body = _look.figure ? _look.figure.create() : make<Armature>();
    _body->setMovementCallback([this](MovementEvent event, const std::string&) { onMovementEvent(event); });
    _body->setFrameCallback([this](const std::string& event) { onFrameEvent(event); });
    _body->setPosition(_station.stand());
    _body->setScaleX(isFirstTeam() ? -1 : 1);
    _field.fighterLayer().addChild(_body, getFighterOrder());
    // The effect slots hang on one body, so each new body gets a new manager.
    _buffers.emplace(_body);
    stand();
}

void Fighter::leave() {
    _buffers->destroyAllBuffers();
    // _firstForm is null unless she is transformed.
    for (Armature* part : {_body, _firstForm, _dust, _dash}) {
        if (part) part->removeFromParent();
    }
    for (Armature* effect : _gx) effect->removeFromParent();
}

void Fighter::addActionMsg(const BaseAct& act) {
    if (!act.over()) _queue.push_back(act);
}

bool Fighter::mayStart(const msgObject& event) const { return !_attacking || !needsBody(event.code); }

// A step that ends inside action() is popped at once, so a run of instant events takes a single
// frame. _waited also counts the time a step is held back by _attacking.
void Fighter::update(float dt) {
    _waited += dt;
    while (!_queue.empty()) {
        BaseAct& step = _queue.front();
        if (!_started && mayStart(step.event())) {
            _started = true;
            step.action();
        }
        if (!step.over()) {
            if (_waited < StepTimeLimit) return;
            log("fight: event %d of order %d never ended", static_cast<int>(step.event().code), step.event().order);
            recover();
            // The step was held back, not stuck. recover() has cleared _attacking and _waited, so
            // it gets its start now instead of being dropped.
            if (!_started) continue;
        }
        _queue.pop_front();
        _started = false;
        _waited = 0;
    }
    _waited = 0;
    // Says that the queue is empty; she may still be on her way back from the last blow.
    _finished = true;
}

void Fighter::skip(const char* reason) {
    log("fight: event %d of order %d skipped: %s", static_cast<int>(_event.code), _event.order, reason);
    // Completing the step lets the queue go on at once instead of waiting for the time limit.
    _done();
}

// Puts her back on her station, whatever she was in the middle of.
void Fighter::recover() {
    _waited = 0;
    // Cleared before stand(), which would otherwise leave her at the drawing order of the attack.
    _returnPending = false;
    _comboSteps = 0;
    // Also cancels the pending arrival, which would move her and call its completion after she is
    // back.
    _dash->stopAllActions();
    _dash->setVisible(false);
    _dust->setVisible(false);
    _body->stopAllActions();
    _body->setVisible(!_dead);
    _body->setPosition(_station.stand());
    _field.cutIn().hideBlankScreen();
    stand();
}

void Fighter::stand() {
    // From here on, steps that need her body may start again.
    _attacking = false;
    _onHitFrame = _onMovementEnd = nullptr;
    // Between the blows of a combo she is still beside her target, and keeps the order that draws
    // her in front.
    if (!_returnPending) _body->setZOrder(getFighterOrder());
    _body->play(Stand);
}

void Fighter::run() {
    if (!isPet()) _body->play(Run);
}

void Fighter::onMovementEvent(MovementEvent event) {
    if (event != MovementEvent::Complete) return;
    // Art without the expected frame event still lands its hit, at the end of the movement and
    // before its follow-up.
    if (_onHitFrame) {
        log("fight: %s has no frame event \"%s\"", _body->armatureName().c_str(), _hitFrame.c_str());
        std::exchange(_onHitFrame, nullptr)();
    }
    // Emptied before the call, because the callback may start another movement and set a new one.
    if (_onMovementEnd) std::exchange(_onMovementEnd, nullptr)();
}

void Fighter::onFrameEvent(const std::string& event) {
    if (event == "miss") _field.cutIn().hideBlankScreen();
    if (event == _hitFrame && _onHitFrame) std::exchange(_onHitFrame, nullptr)();
}

// Her body is hidden and stays at the start while the _dash trail runs to the goal; on arrival the
// body is placed there and shown. The _dust trail does not move.
void Fighter::dash(Vec2 goal, int zOrder, Completion onArrival) {
    // The hidden body may still be finishing a movement, whose callbacks must not fire during the
    // dash.
    _onHitFrame = _onMovementEnd = nullptr;
    for (Armature* trail : {_dust, _dash}) {
        trail->setPosition(_body->position());
        trail->setScaleX(goal.x > _body->x() ? -1 : 1);
        trail->setZOrder(zOrder);
        trail->setVisible(true);
        trail->play(0);
    }
    _body->setVisible(false);
    _body->setZOrder(zOrder);
    const auto arrive = [this, goal, onArrival = std::move(onArrival)] {
        for (Armature* trail : {_dust, _dash}) {
            trail->stop();
            trail->setVisible(false);
        }
        _body->setPosition(goal);
        _body->setVisible(!_dead);
        onArrival();
    };
    _dash->stopAllActions();
    _dash->runAction(act::sequence({act::moveTo(DashTime, goal), act::call(arrive)}));
}

void Fighter::showGXAnimation(const Figure& effect, GxOptions options, Completion onEnd) {
    // Without a figure the completion runs at once, so a step that waits for an effect cannot hang
    // on a missing one.
    if (!effect) return onEnd ? onEnd() : void();
    for (Armature* last : std::exchange(_gx, {})) last->removeFromParent();

    const auto place = [&](int depth) {
        Armature* copy = _gx.emplace_back(effect.create());
        copy->setPosition(_body->position());
        copy->setScaleX(options.mirrored ? -1 : 1);
        copy->playAndRemove();
        return _field.fighterLayer().addChild(copy, _body->zOrder() + depth);
    };
    Armature* front = place(1);
    if (options.shadow && front->frameCount() >= ShadowFromFrames) place(-1);
    if (!onEnd) return;
    // Only the front copy reports the end, so the completion does not run twice when there is a
    // shadow.
    front->setMovementCallback([onEnd = std::move(onEnd)](MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) onEnd();
    });
}

void Fighter::show(tagbuffer slot, int value, bool rising) {
    _buffers->active(slot, _body->position() - NumbersDrop, value, isFirstTeam(), rising);
}

void Fighter::addGuangHuan(int group) { _body->addChild(fight_fx::Aura.create(), -1)->play(std::to_string(group)); }

// One window width to the right at her station's own height, so that DefendRunForMap() brings her
// in along a straight line.
void Fighter::waitOffScreen() { _body->setX(_station.stand().x + windowSize().width); }

void Fighter::DefendRunForMap(float seconds) { _body->runAction(act::moveTo(seconds, _station.stand())); }

void Fighter::RefreshControl(int hp) {
    _storedPower = false;
    _control->Refresh(hp);
    _buffers->destroyAllBuffers();
    recover();
}
