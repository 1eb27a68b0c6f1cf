/*
 * Parses the replies that fill the player's state. A parser first reads into something separate (a
 * draft, local containers or a trial copy) and changes the live state only once failed() shows
 * that the reading held. Cards, favours and pets go through Draft, since their records exist
 * already and must keep their addresses; stages and chapters are replaced outright. The order of
 * the reads is the reply's layout.
 */
#include <algorithm>
#include <span>

#include "base/ReadBuffer.h"
#include "data/MajorInfo.h"
#include "engine/base/Log.h"

namespace {

constexpr int FavourItemCounts = 3;
constexpr const char* UnknownCard = "read quorvel error!!";

// Edits to pre-created records, kept aside until the whole reply has been read.
template <class Record>
class Draft {
public:
    Draft(std::map<int, Record>& records, const char* unknownIdMessage)
        : _records(records), _unknownIdMessage(unknownIdMessage) {}

    // An unknown id gets a record too, so that its entry is read; apply() drops it.
    Record& edit(int id) {
        const auto known = _records.find(id);
        // Starts from a copy of the live record, so fields that the reply lacks keep their values.
        // A repeated id gives back the same draft, earlier edits included.
        return _edited.try_emplace(id, known == _records.end() ? Record{} : known->second).first->second;
    }

    // Assigns into the existing map nodes, so pointers to the records stay valid. The drafts are
    // moved from, so this can run only once.
    void apply() {
        for (auto& [id, record] : _edited) {
            if (const auto known = _records.find(id); known != _records.end())
                known->second = std::move(record);
            else
                eng::log("%s", _unknownIdMessage);
        }
    }

private:
    std::map<int, Record>& _records;
    std::map<int, Record> _edited;
    const char* _unknownIdMessage;
};

template <class ReadEntry>
void forEachEntry(ReadBuffer& in, int count, ReadEntry readEntry) {
    // A negative count fails the reply. One that is too large stops at the first failed read
    // instead of running on.
    if (count < 0) in.fail();
    for (int i = 0; i < count && !in.failed(); ++i) readEntry();
}

void readRoleBlock(ReadBuffer& in, PlayerState& player) {
    player.guideStep = in.GetInt();
    player.roleId = in.GetString();
    player.name = in.GetString();
    player.level = in.GetShort();
    player.vip = in.GetShort();
    player.sex = in.GetChar();
    player.avatar = in.GetShort();
    player.energy = in.GetShort();
    player.stamina = in.GetShort();
    player.exp = in.GetInt();
    player.nextLevelExp = in.GetInt();
    player.premium = in.GetInt();
    player.coins = in.GetInt();
    player.third = in.GetInt();
    // major2buffer() also reads into the live player, where try_emplace below would keep an old
    // position's card if it were still there.
    player.formation.clear();
    forEachEntry(in, in.GetChar(), [&] {
        game_data_quorvel entry;
        entry.position = in.GetChar();
        in.Skip(sizeof(int32_t));
        entry.id = in.GetShort();
        player.formation.try_emplace(entry.position, entry);
    });
    player.highestStage = in.GetInt();
    player.highestEliteStage = in.GetInt();
    player.fightValue = in.GetInt();
    player.inGuild = in.GetBool();
    player.openingRewardsOpen = in.GetBool();
}

game_data_goods readBagEntry(ReadBuffer& in) {
    constexpr int OtherSoulType = 4;
    game_data_goods entry;
    entry.id = in.GetInt();
    entry.useKind = in.GetChar();
    const int type = in.GetChar();
    // 4 becomes Soul (3); other values pass as sent, even those without a name in the enum.
    entry.type = type == OtherSoulType ? enum_quorvel_goods::Soul : static_cast<enum_quorvel_goods>(type);
    entry.flag = in.GetBool();
    entry.count = in.GetInt();
    entry.value = in.GetInt();
    return entry;
}

}  // namespace

bool MajorInfo::major2buffer(ReadBuffer* in) {
    // A trial reading tells whether the block is whole and whose it is.
    ReadBuffer trial = *in;
    PlayerState incoming;
    readRoleBlock(trial, incoming);
    if (trial.failed()) {
        in->fail();
        return false;
    }
    // Compared before the second reading overwrites roleId. An empty id means that no role was
    // read yet; the same role coming again keeps its records.
    if (!roleId.empty() && roleId != incoming.roleId) forgetRole();
    // The block is read again, not assigned from incoming, whose empty bag and card maps would
    // wipe the player's.
    readRoleBlock(*in, *this);
    return true;
}

bool MajorInfo::quorvel2buffer(ReadBuffer* in) {
    Draft draft(cards, UnknownCard);
    forEachEntry(*in, in->GetShort(), [&] {
        game_data_quorvel& card = draft.edit(in->GetInt());
        card.readOwned(*in);
        card.makeExpRelative();
        card.redDot = in->GetBool();
    });
    // A card in both lists gets its fragments added to the draft made above; one listed only here
    // is not marked owned.
    forEachEntry(*in, in->GetShort(), [&] {
        game_data_quorvel& card = draft.edit(in->GetInt());
        card.fragments = in->GetInt();
        card.fragmentsNeeded = in->GetInt();
    });
    const int universal = in->GetInt();
    if (in->failed()) return false;

    draft.apply();
    universalFragments = universal;
    return true;
}

bool MajorInfo::cj2buffer(ReadBuffer* in) {
    Draft draft(favours, "read cj error!");
    forEachEntry(*in, in->GetShort(), [&] {
        game_data_cj& favour = draft.edit(in->GetInt());
        favour.buffer2cj(in);
        favour.owned = true;
    });
    // The array is shared with pet2buffer(): this reply sets indexes 0 to 2, while 3 and 4 keep
    // their values.
    auto counts = PetItemCounts::pPetGlobalData;
    for (int& count : std::span(counts).first(FavourItemCounts)) count = in->GetInt();
    in->Skip(sizeof(int8_t));
    if (in->failed()) return false;

    draft.apply();
    PetItemCounts::pPetGlobalData = counts;
    return true;
}

bool MajorInfo::pet2buffer(ReadBuffer* in) {
    Draft draft(pets, "read pet error!");
    forEachEntry(*in, in->GetChar(), [&] {
        game_data_pets& pet = draft.edit(in->GetInt());
        pet.buffer2pet(in);
        pet.owned = true;
    });
    auto counts = PetItemCounts::pPetGlobalData;
    for (int& count : std::span(counts).subspan(FavourItemCounts)) count = in->GetInt();
    if (in->failed()) return false;

    draft.apply();
    PetItemCounts::pPetGlobalData = counts;
    return true;
}

bool MajorInfo::pass2buffer(ReadBuffer* in) {
    std::map<int, game_data_pass> readStages;
    std::map<int, game_data_plate> readChapters;
    forEachEntry(*in, in->GetChar(), [&] {
        const game_data_plate chapter{in->GetInt(), in->GetInt(), in->GetBool()};
        // A closed chapter has no stage list in the reply and gets no record; the return moves on
        // to the next chapter.
        if (!chapter.open) return;
        forEachEntry(*in, in->GetChar(), [&] {
            const game_data_pass stage{in->GetInt(), chapter.id, in->GetBool(), in->GetChar()};
            readStages.try_emplace(stage.id, stage);
        });
        readChapters.try_emplace(chapter.id, chapter);
    });
    const int current = in->GetInt();
    const int price = in->GetInt();
    if (in->failed()) return false;

    stages = std::move(readStages);
    chapters = std::move(readChapters);
    currentStage = current;
    sweepPrice = price;
    // The reply doesn't name its mode, so the map's mode at this moment decides which of the two
    // values is set.
    if (StageMapMode::sType == StageMapMode::Normal) highestStage = current;
    if (StageMapMode::sType == StageMapMode::Elite) highestEliteStage = current;
    return true;
}

bool MajorInfo::BagPlayerBuffer(ReadBuffer* in) {
    const auto entries = readList(*in, in->GetInt(), readBagEntry);
    if (in->failed()) return false;

    // An item that stays keeps its record, so a screen that holds it sees the new values.
    auto previous = std::exchange(bag, {});
    // If an id comes twice, both entries land in one record and the last wins. Items missing from
    // the reply are released with previous, unless a screen still holds them.
    for (const game_data_goods& entry : entries) {
        GoodsRef& record = previous[entry.id];
        if (!record) record = std::make_shared<game_data_goods>();
        *record = entry;
        bag[entry.id] = record;
    }
    return true;
}
