#pragma once

#include <array>
#include <map>
#include <string>

#include "base/Routes.h"
#include "base/Singleton.h"
#include "data/CardRecord.h"
#include "data/GameRecords.h"

// Which stages the stage map shows. `layerMap` derives from this; the floors below it use this name.
struct StageMapMode {
    enum { Normal = 0, Elite = 1 };
    static inline int sType = Normal;
};

// The player's counts of the items of favour interactions 1 to 3 and pet interactions 1 and 2. `layerPets` derives
// from this.
struct PetItemCounts {
    static inline std::array<int, 5> pPetGlobalData{};
};

// The values of MajorInfo that belong to one role.
struct PlayerState {
    static constexpr int DefaultAvatar = 53;

    std::string roleId;
    std::string name;
    int sex = 0;
    int avatar = DefaultAvatar;  // A card id.
    int level = 0;
    int exp = 0;  // Within the level.
    int nextLevelExp = 0;
    int vip = 10;
    int stamina = 0;
    int energy = 0;
    int premium = 0;
    int coins = 0;
    int third = 0;
    std::string guildName;
    int fightValue = 0;  // Of the formation.
    int unlockedPositions = 0;
    int universalFragments = 0;
    int currentStage = 0;
    int sweepPrice = 0;
    int guideStep = 0;  // 0: no tutorial.
    int highestStage = 0;
    int highestEliteStage = 0;
    int featureValueA = 0;
    int featureValueB = 0;
    bool inGuild = false;
    bool openingRewardsOpen = false;
    bool guideShown = false;
    bool guildApplicationPending = false;
    bool mysteryShopOpen = false;
    int mysteryShopSeconds = 0;

    std::map<int, GoodsRef> bag;
    // A record for every heroine, favour entry and pet of the sheets. Their addresses last until another role logs in.
    std::map<int, game_data_quorvel> cards;
    std::map<int, game_data_cj> favours;
    std::map<int, game_data_pets> pets;
    std::map<int, game_data_quorvel> formation;  // By position; only the card id and the position count.
    std::map<int, game_data_pass> stages;
    std::map<int, game_data_plate> chapters;
};

// The logged-in player's state. Made after the sheets are loaded.
class MajorInfo : public Singleton<MajorInfo>, public PlayerState {
public:
    static constexpr int EnergyCap = 100;

    MajorInfo() { loadQuorvelesData(); }

    // Each parser reads its reply whole and then applies it. One that ends early changes nothing and gives false.
    bool major2buffer(ReadBuffer* in);
    bool quorvel2buffer(ReadBuffer* in);
    bool cj2buffer(ReadBuffer* in);
    bool pet2buffer(ReadBuffer* in);
    bool pass2buffer(ReadBuffer* in);
    bool BagPlayerBuffer(ReadBuffer* in);

    // Forgets the role, with its push stores and red dots. Logging in as another role does this.
    void forgetRole();
    // The role's screen settings live in class fields, which outlive the game when it starts again in one process.
    static void forgetRoleSettings();

    // Whether a feature (see data/sheets/PlayerRows.h) is unlocked; a locked one shows its message.
    bool functionOpen(int featureId) const;
    // The same, silently.
    bool isFeatureOpen(int featureId) const;

    // Every screen's entry to the tutorial: true when it shows a step.
    bool showGuide(const GuideEntry& entry);
    bool showGuide(eng::Node* screen) { return showGuide(GuideEntry{screen}); }
    void hideGuide() const;
    // The setting that says whether the role has seen the feature guide that starts at this step.
    std::string guideSeenKey(int step) const;

    // Of the player's VIP level.
    int staminaCap() const;

    std::string channel = "qelmar";

private:
    void loadQuorvelesData();
};
