#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "battle/record/FightRecord.h"
#include "engine/render/Texture.h"

// All that a record's replay can show or play, so that no frame of it has to wait for a file.
class BattleAssets {
public:
    BattleAssets() = default;
    explicit BattleAssets(const FightRecord& record);

    void addPicture(const std::string& name) { _pictures.insert(name); }
    // For the time that the loading screen shows. Each texture is held as it arrives, since the loading screen drops
    // what nothing holds, the hub's heroines among them.
    void loadInBackground();
    // Loads what is still missing, and keeps the textures in the cache.
    void load();
    // Unloads the fighters, their effects and the buffs.
    void unload();

private:
    void addTeam(const FightTeam& team);
    void addCard(int cardId);
    void addSkill(int skillId);
    void addSounds(std::initializer_list<std::string> lists);

    std::map<std::string, std::string> _armatures;  // their names, by file
    std::map<std::string, std::string> _portraits;  // the same; other screens share these, so they stay loaded
    std::set<std::string> _pictures;
    std::set<std::string> _sounds;
    std::vector<eng::Ref<eng::Texture>> _held;
    std::shared_ptr<std::vector<eng::Ref<eng::Texture>>> _arrived =
        std::make_shared<std::vector<eng::Ref<eng::Texture>>>();
};
