/*
 * Works out from a record which animation files, pictures and sounds its replay may need, and
 * brings them in. The constructor only collects names, and the maps and sets fold repeats into one
 * entry. loadInBackground and load then walk the same collections, the first through callbacks and
 * the second directly, and the object holds references to the textures until unload.
 */
#include "battle/replay/BattleAssets.h"

#include "base/StrUtils.h"
#include "battle/fighters/BaseBuffer.h"
#include "battle/fighters/FightLook.h"
#include "data/ConstantsLoader.h"
#include "engine/services/Audio.h"

using namespace eng;

namespace {

void add(std::map<std::string, std::string>& armatures, std::initializer_list<Figure> figures) {
    for (const Figure& figure : figures) {
        // A blank figure is skipped. The file is the key and emplace keeps the first entry, so a
        // file given again with another armature changes nothing.
        if (figure) armatures.emplace(figure.file, figure.armature);
    }
}

}  // namespace

BattleAssets::BattleAssets(const FightRecord& record) {
    using namespace fight_fx;
    add(_armatures, {Dust, Dash, Charge, Death, Aura, fight_fx::Transform, TransformBack});
    addSounds({ChargeSound, DodgeSound});
    for (const auto& [file, armature] : BaseBuffer::ANI_BUFFER_DATA) _armatures.emplace(file, armature);
    for (const std::string& picture : BaseBuffer::pictureNames()) addPicture(picture);
    for (const FightInfoData& wave : record.waves) {
        addTeam(wave.first);
        addTeam(wave.second);
        // Most arguments name a skill, and not always one of the teams'.
        for (const msgObject& event : wave.events) addSkill(event.argument);
    }
}

void BattleAssets::addTeam(const FightTeam& team) {
    for (const teamInfoData& member : team.members) {
        const dic_data_soldier* card = ConstantsLoader::soldierConf(member.cardId);
        if (!card) continue;
        addCard(card->id);
        // The changed form is added whether or not the record has a Transformation event, and
        // brings its own figure, sounds and skill.
        addCard(card->id + ChangedFormOffset);
        addPicture(card->headIcon);
        if (card->id <= LastHeroineId) add(_portraits, {{card->showcaseFile, card->showcaseArmature}});
    }
    const FightLook pet = FightLook::ofPet(team.petId);
    add(_armatures, {pet.figure});
    addSkill(pet.skill->id);
}

void BattleAssets::addCard(int cardId) {
    const FightLook look = FightLook::ofCard(cardId);
    const dic_data_soldier& card = *look.card;
    add(_armatures, {look.figure, missileOf(card), hitEffectOf(card)});
    addSounds({card.attackSounds, card.attackVoices, card.hitSounds, card.chargeSounds, card.hurtSounds});
    addSkill(card.skillId);
}

void BattleAssets::addSkill(int skillId) {
    const dic_data_skills& skill = skillOrBlank(skillId);
    add(_armatures, {missileOf(skill), hitEffectOf(skill)});
    addSounds({skill.chargeSounds, skill.castSounds, skill.hitSounds});
}

void BattleAssets::addSounds(std::initializer_list<std::string> lists) {
    for (const std::string& list : lists) {
        // One string may list several paths: "a,b" gives two sounds, and a path that another card
        // uses too is stored once.
        for (const std::string& path : StrUtils::split(list, ',')) _sounds.insert(path);
    }
}

void BattleAssets::loadInBackground() {
    // Callbacks may come after this object is gone. The weak pointer then fails to lock and
    // nothing is added, where a shared one would keep the list and its textures alive.
    const std::weak_ptr<std::vector<Ref<Texture>>> arrived = _arrived;
    const auto hold = [arrived](Texture* texture) {
        if (const auto held = arrived.lock(); held && texture) held->emplace_back(texture);
    };
    for (const auto* group : {&_armatures, &_portraits}) {
        for (const auto& [file, name] : *group) {
            // A file that isn't loaded yet has no data to name its texture, so the texture is
            // fetched once the file is in. For a loaded file the texture alone is requested.
            if (!armatures::isLoaded(file)) {
                armatures::loadInBackground(file, [hold, name] {
                    if (const auto data = armatures::find(name)) hold(textures::get(data->textureFile).get());
                });
            } else if (const auto data = armatures::find(name)) {
                textures::loadInBackground(data->textureFile, hold);
            }
        }
    }
    for (const std::string& name : _pictures) textures::loadInBackground(pictures::textureFile(name), hold);
    for (const std::string& path : _sounds) audio::preloadEffectInBackground(path);
}

void BattleAssets::load() {
    for (const auto* group : {&_armatures, &_portraits}) {
        for (const auto& [file, name] : *group) {
            armatures::load(file);
            // The name can be looked up only after the file is loaded, hence the order of these
            // two steps.
            if (const auto data = armatures::find(name)) _held.push_back(textures::get(data->textureFile));
        }
    }
    for (const std::string& name : _pictures) _held.push_back(pictures::get(name).texture);
    for (const std::string& path : _sounds) audio::preloadEffect(path);
}

void BattleAssets::unload() {
    for (const auto& [file, name] : _armatures) armatures::unload(file);
    // Both lists must be cleared: a texture may be in each of them, and one reference is enough to
    // keep it.
    _held.clear();
    _arrived->clear();
}
