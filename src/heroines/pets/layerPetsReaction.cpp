// How the favour and pets screen answers a gift.
#include "core/AudioMgr.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Panel.h"
#include "heroines/pets/PetTags.h"
#include "heroines/pets/layerPets.h"
#include "ui/effects/effectsMgr.h"

using namespace eng;

namespace {

// Where a reaction shows, measured from PanelOrigin.
struct Spots {
    Vec2 gain, mood;
    // Indexed by interaction, so there must be one spot for each gift button: four for favour,
    // three for pets.
    std::vector<Vec2> buttons;
};
constexpr Vec2 PanelOrigin{420, -36};
const Spots FavourSpots{{264, 237}, {264, 201}, {{459, 498}, {459, 372}, {459, 244}, {459, 119}}};
const Spots PetSpots{{263, 220}, {263, 182}, {{85, 114}, {257, 114}, {430, 114}}};

constexpr int MovementsPerInteraction = 4;
constexpr int FirstPetReaction = 2;
constexpr int ContentAbove = 50;
constexpr int OverlayZOrder = 100;
constexpr float BannerTime = 1.5f;

}  // namespace

// Expects the record to be updated and the panel rebuilt already: `before` holds the old values,
// companion() gives the new ones, and the differences float up.
void layerPets::react(const Companion& before, Ref<Widget> levelUpPopup) {
    if (levelUpPopup) celebrate(std::move(levelUpPopup));
    const Companion now = companion(_selected);
    const Spots& spots = _mode == Mode::Favour ? FavourSpots : PetSpots;
    addTxtEffect(now.gainSince(before), PanelOrigin + spots.gain);
    addTxtEffect(now.mood - before.mood, PanelOrigin + spots.mood);
    effectsMgr::addParticle(this, "particle/jingyandan1.plist", PanelOrigin + spots.buttons[_interaction]);
    animate(_interaction);
    if (!_sound.empty()) AudioMgr::getInstance()->play(_sound, AudioType::Effect);
}

void layerPets::celebrate(Ref<Widget> popup) {
    // A second level-up replaces an overlay that is still open.
    if (_overlay) _overlay->removeFromParent();
    Panel* overlay = effectsMgr::addEffect5(this, {320, 370}, true);
    overlay->setZOrder(OverlayZOrder);
    _overlay = overlay;
    // The captured popup reference keeps it alive until the banner has played. The tap that closes
    // the overlay is set up only then, and the fireworks are scheduled on the overlay itself.
    overlay->after(BannerTime, [overlay, popup] {
        overlay->addChild(popup);
        overlay->schedule("fireworks", 1, [overlay](float) {
            for (const int kind : {1, 2}) effectsMgr::addEffect6(overlay, kind);
        });
        overlay->onTap([](Widget& shade) { shade.removeFromParent(); });
    });
}

void layerPets::addTxtEffect(int value, Vec2 point) {
    const auto spare = std::ranges::find(_floatingTexts, false, &Node::isVisible);
    // No change shows nothing, and when all five texts are in flight a further one is dropped. The
    // hide at the end of the action frees the text.
    if (value == 0 || spare == _floatingTexts.end()) return;
    Text& text = **spare;
    // The sign is always written: 5 becomes "+5" and -3 stays "-3".
    text.setText(fmt::format("{:+}", value));
    text.setPosition(point);
    text.setVisible(true);
    text.runAction(act::sequence({act::moveBy(0.5f, {0, 10}), act::hide()}));
}

// Favour has four movements per interaction, one for each mood band: interaction 2 in band 1 plays
// 2 * 4 + 1 = 9. For pets interaction 1 plays 2 + 1 = 3. At rest a pet plays 1 with a mood above
// 50, otherwise 0, and favour plays 0.
int layerPets::calAnimationHelper(std::optional<int> interaction) const {
    const int mood = companion(_selected).mood;
    if (_mode == Mode::Favour) return interaction ? *interaction * MovementsPerInteraction + moodBand(mood) : 0;
    return interaction ? FirstPetReaction + *interaction : mood > ContentAbove;
}

void layerPets::animate(std::optional<int> interaction) {
    const int movement = calAnimationHelper(interaction);
    _blocker->setTouchEnabled(interaction.has_value());
    if (auto* aura = _panel->find<Armature>(pet_tag::PetAura)) aura->play(movement);
    _figure->play(movement, interaction ? Armature::Loop::Once : Armature::Loop::Forever);
    if (!interaction) return;
    _figure->setMovementCallback([this](MovementEvent event, const std::string&) {
        // The callback stays on the figure after the reaction. The blocker is enabled only during
        // one, so a movement completed at rest does not restart the animation.
        if (event == MovementEvent::Complete && _blocker->isTouchEnabled()) animate({});
    });
}
