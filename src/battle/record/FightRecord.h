#pragma once

#include <optional>
#include <vector>

#include "battle/record/FightEvent.h"
#include "data/Reward.h"

class ReadBuffer;

// Where a fight comes from. It decides the record's layout, the backdrop and what follows the replay.
enum class FightTypeFrom { Ladder, Replay, Exploration, Story, Race, GuildBoss, TreasureHunt, GuildWar, Tower };
// Which result screen follows, and so which tail ends the record.
enum class FightResultType { Stage, Ladder, Replay, Exploration, Race, GuildBoss, TreasureHunt };

// The type numbers of a fight's rewards. With ByItemId the id alone tells what it is.
namespace award_type {
enum { ByItemId = 0, Weapon = 1, Goods = 2, Coins = 3, Soul = 4, Card = 5 };
}

// One fighter of a team.
struct teamInfoData {
    int station = 0;
    int cardId = 0;
    int maxHp = 0;
    int hp = 0;
    int secondCardId = 0;
    int extra = 0;  // The number on her icon in the result.
};

// One side of a wave.
struct FightTeam {
    std::vector<teamInfoData> members;
    int petId = 0;  // A pet advance row times 1000 plus the form, counted from 1; 0: no pet.
};

// A drop of a stage's wave.
struct fightAward {
    int key = 0;  // The card whose soul carries it; 0: a plain reward of the stage.
    quorvel_daoju_data item;
};

// One wave. Only a stage's has an id, a flag and drops.
struct FightInfoData {
    int id = 0;
    FightTeam first;
    FightTeam second;
    std::vector<msgObject> events;
    int flag = 0;
    std::vector<fightAward> drops;
};

// A card's row in a result list.
struct quorvel_fight_data {
    int cardId = 0;
    int extra = 0;
    int value = 0;  // The damage she dealt.
    int figure = 0;
    int expGained = 0;

    bool operator==(const quorvel_fight_data&) const = default;
};

// What a record's tail tells the result screen.
struct FightSummary {
    struct GuildBoss {
        int bigFigure = 0;
        int coins = 0;
        int figure = 0;
        int third = 0;
    };

    // The rows start as the members of the last wave.
    void setLostDatas(const FightTeam& second, const FightTeam& first);
    // Reads the tail.
    void setDatas(bool won, ReadBuffer& in, FightResultType tail);

    FightResultType type = FightResultType::Stage;
    bool win = true;
    bool doubled = false;  // The coins count twice.
    int stars = 0;
    int exp = 0;
    int points = 0;
    int favourId = 0;  // Of a heroine won; 0: none.
    int petAdvId = 0;  // Of a pet won; 0: none.
    GuildBoss boss;
    std::vector<quorvel_daoju_data> awards;
    std::vector<quorvel_fight_data> firstRows;
    std::vector<quorvel_fight_data> secondRows;
};

// A whole fight, as the server computed it.
struct FightRecord {
    std::vector<FightInfoData> waves;     // Never empty in a record that was read.
    bool win = true;                      // Also where the record carries no outcome.
    std::optional<FightSummary> summary;  // None for the sources without a result screen.

    // One for each member of each wave; no pets.
    std::vector<int> cardIds() const;
};

// Both leave the reader just after the record. One that ends early gives nothing and fails the reader.
// Some story files carry no extra per member.
std::optional<FightRecord> readFightRecord(ReadBuffer& in, FightTypeFrom from, bool withExtra = true);
// The summary's awards are the plain drops of all waves.
std::optional<FightRecord> readStageRecord(ReadBuffer& in);
