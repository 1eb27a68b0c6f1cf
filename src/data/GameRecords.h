#pragma once

#include <memory>
#include <string>
#include <vector>

class ReadBuffer;

// The bag's item types.
enum class enum_quorvel_goods { Weapon = 1, Goods = 2, Soul = 3, Gem = 5 };

// A stack of the bag.
struct game_data_goods {
    static constexpr int ExpPotion = 4;  // The use kind of experience potions.

    int id = -1;
    int count = 0;
    int useKind = 0;
    enum_quorvel_goods type = enum_quorvel_goods::Weapon;
    bool flag = false;
    int value = 0;  // The coins that one piece sells for.
};

// Shared, so that an open screen's record outlives its removal from the bag.
using GoodsRef = std::shared_ptr<game_data_goods>;

// The player's progress on a stage. The stage popup's reply fills the last three.
struct game_data_pass {
    int id = 0;
    int chapterId = 0;
    bool open = false;
    int stars = 0;
    int resetFigure = 0;
    int attemptsLeft = 0;
    int freeSweepsLeft = 0;
};

// The player's progress in a chapter.
struct game_data_plate {
    int id = 0;
    int value = 0;
    bool open = false;
};

// An attribute bonus that a heroine's favour gives.
struct game_data_light {
    int attributeType = 0;
    std::string text;
};

// One heroine's favour.
struct game_data_cj {
    int id = 0;
    int level = 0;
    int exp = 0;
    int nextLevelExp = 0;
    int mood = 0;       // 0 to 100.
    int giftCount = 0;  // Of the first interaction's item.
    int grade = 0;
    bool owned = false;
    std::vector<game_data_light> lights;
    int faction = 1;
    int factionBonus = 0;

    game_data_cj() = default;
    explicit game_data_cj(ReadBuffer* in) { buffer2cj(in); }
    // Reads what follows the id in a favour list.
    void buffer2cj(ReadBuffer* in);
};

// One pet.
struct game_data_pets {
    int id = 0;
    int skillId = 0;
    int level = 0;
    int stage = 1;  // Selects its form, counted from 1.
    int value = 0;
    std::string title;
    int exp = 0;
    int nextLevelExp = 0;
    int mood = 0;       // 0 to 100.
    int giftCount = 0;  // Of the first interaction's item.
    bool owned = false;

    game_data_pets() = default;
    explicit game_data_pets(ReadBuffer* in) { buffer2pet(in); }
    // Reads what follows the id in a pet list.
    void buffer2pet(ReadBuffer* in);
};

// A stack of gems.
struct game_data_gem_stone {
    int id = 0;
    int count = 0;
};
