/*
 * Feeds hand-written server messages to the parsers of player data and checks the state they leave
 * in the shared singletons. Most messages go through parse(), which tries each cut-off version
 * before the whole one, so a parser must not store anything until it has read its message to the
 * end. The fixture fills in a few database rows by hand, and the tests use these ids for known
 * items and others for unknown ones. Its destructor forgets the role and destroys the singletons,
 * so that tests do not see each other's state.
 */
#include "data/DatabaseMgr.h"
#include "data/PushStores.h"
#include "data/serviceAllMsg.h"
#include "data/serviceMajor.h"
#include "data/servicePack.h"
#include "data/serviceQuorvel.h"
#include "data/serviceRole.h"
#include "data/sheets/AllRows.h"
#include "engine/services/KeyValueStore.h"
#include "tests/src/data/Hex.h"

namespace {

using testing::ElementsAre;

// Writes the login block of role "r" plus the given character. After the profile come three
// formation entries: position 1 with card 53 (0x35), position 1 again with card 56, and position 4
// with card 1. Stage 9, elite stage 1001, fight value 1234 and two flags close it.
std::string roleBlock(char id) {
    return std::string("00000025 02'r") + id +
           "' 03'Ann' 000c 0002 01 0038 0014 001e 00000028 00000032 0000003c 00000046 00000050"
           "03 01 ffffffff 0035  01 00000000 0038  04 00000000 0001  00000009 000003e9 000004d2 01 00";
}

// What follows a card's id: level 2 with 130 experience, a weapon with one line, and a red dot.
const std::string CardEntry =
    "01 03 00000002 00000082 00000001 00000002 00000003 00000004 00000005 00000006 000186a1 01 01 0007 02"
    "01 02 02'+9' 00 00000064 01";
// Follows a pet's id: skill 9, level 4 and stage 2 come first, mood 8 and 9 gifts last.
const std::string PetEntry = "00000009 0004 02 00000005 01't' 00000006 00000007 00000008 00000009";
// Four entries for three items. Item 10001 (0x2711) comes twice, with count 1 and later 3; 20001
// has 2 and 30101 has 9995.
const std::string Bag =
    "00000004 00002711 04 02 00 00000001 00000005  00004e21 00 04 01 00000002 00000000"
    "         00007595 00 05 00 0000270b 00000000  00002711 04 02 00 00000003 00000006";

class PlayerStateTest : public testing::Test, public BaseListener {
protected:
    PlayerStateTest() {
        DatabaseMgr::getInstance();
        // These rows come before the first use of MajorInfo, because tests read cards.at(1) and
        // similar records before they parse anything.
        for (const int id : {1, 53, 56, 1001}) DatabaseMgr::Data_soldier[id].quality = 4;
        DatabaseMgr::Data_soldier[53].type = 1;
        DatabaseMgr::Data_star[4].summonFragments = 20;
        // What a card of quality 4 has used up on reaching level 2: a total of 130 on the wire is
        // then shown as 30.
        DatabaseMgr::Data_soldier_exp[1].total4 = 100;
        // Indexing alone creates an empty row, which is enough to make favour 2 and pet 3 known
        // ids.
        DatabaseMgr::Data_cj[2];
        DatabaseMgr::Data_pet_adv[3];
        DatabaseMgr::Data_good[10003].value = 10;
        player = MajorInfo::getInstance();
    }
    ~PlayerStateTest() override {
        player->forgetRole();
        Singletons::destroyAll();
    }

    // Gives the parser every shorter body first: each must be refused and leave `untouched` true.
    template <class Owner, class Untouched>
    void parse(bool (Owner::*parser)(ReadBuffer*), const std::string& written, Untouched untouched) {
        const std::string bytes = hexBytes(written);
        for (size_t size = 0; size < bytes.size(); ++size) {
            ReadBuffer cut = readerOf(bytes.substr(0, size));
            // A failed check leaves this helper but not the test that called it. The size in the
            // message tells after how many bytes the message was cut.
            ASSERT_FALSE((Owner::getInstance()->*parser)(&cut)) << size;
            ASSERT_TRUE(untouched()) << size;
        }
        ReadBuffer whole = readerOf(bytes);
        ASSERT_TRUE((Owner::getInstance()->*parser)(&whole));
        // Bytes left over would mean that the parser and the written message disagree about the
        // layout.
        EXPECT_EQ(whole.remaining(), 0u);
    }
    template <class Owner>
    void parse(bool (Owner::*parser)(ReadBuffer*), const std::string& written) {
        // For messages whose earlier state needs no check; the cut versions must still be refused.
        parse(parser, written, [] { return true; });
    }

    void recordEvents(BaseService* service, BaseListener* listener) {
        service->addListener(listener, [this](const ActionData& event) {
            // The data is read as a BagChange only after the type has been tested, since other
            // events do not carry one.
            const bool removed = event.type == service_event::Bag && static_cast<BagChange*>(event.data)->removed;
            events += fmt::format("{}/{}{} ", event.type, event.value, removed ? " removed" : "");
        });
    }

    // Returns the indices of the raised flags in rising order, so expected lists must be sorted.
    static std::vector<int> raisedDots() {
        std::vector<int> raised;
        for (int flag = 0; flag < allmsg::Count; ++flag)
            if (serviceAllMsg::getInstance()->getAllMsg()->flags[flag]) raised.push_back(flag);
        return raised;
    }

    MajorInfo* player;
    std::string events;
};

TEST_F(PlayerStateTest, TheRoleBlockFillsTheProfile) {
    // A vip level of 10 is the value before login, against 2 in the block, so it shows that a cut
    // block has not filled in part of the profile.
    parse(&MajorInfo::major2buffer, roleBlock('1'), [&] { return player->vip == 10 && player->roleId.empty(); });

    EXPECT_EQ(player->roleId + player->name, "r1Ann");
    EXPECT_THAT((std::vector{player->guideStep, player->level, player->vip, player->sex, player->avatar, player->energy,
                             player->stamina, player->exp, player->nextLevelExp, player->premium, player->coins,
                             player->third, player->highestStage, player->highestEliteStage, player->fightValue}),
                ElementsAre(37, 12, 2, 1, 56, 20, 30, 40, 50, 60, 70, 80, 9, 1001, 1234));
    // Three entries share two positions, and card 53 wins position 1 over the later 56.
    EXPECT_EQ(player->formation.size(), 2u);
    EXPECT_EQ(player->formation.at(1).id, 53) << "a position keeps its first entry";
    EXPECT_TRUE(player->inGuild);
    EXPECT_FALSE(player->openingRewardsOpen);
}

TEST_F(PlayerStateTest, OnlyAnotherRoleStartsAfresh) {
    parse(&MajorInfo::major2buffer, roleBlock('1'));
    parse(&MajorInfo::BagPlayerBuffer, Bag);
    player->cards.at(1).owned = true;
    player->channel = "store";
    ChatMgr::getInstance()->push({});
    (*serviceAllMsg::getInstance()->getAllMsg())[allmsg::Mail] = true;
    // Samples four kinds of state that belong to a role: bag, cards, chat and red dots.
    const auto remembers = [&] {
        return std::array{!player->bag.empty(), player->cards.at(1).owned, !ChatMgr::getInstance()->worldLines.empty(),
                          !raisedDots().empty()};
    };

    parse(&MajorInfo::major2buffer, roleBlock('1'));
    EXPECT_THAT(remembers(), testing::Each(true));
    // The new role id stands near the front of the block, but the old state may go only once the
    // whole block has been read. A cut block must leave the bag as it was.
    parse(&MajorInfo::major2buffer, roleBlock('2'), [&] { return !player->bag.empty(); });
    EXPECT_THAT(remembers(), testing::Each(false));
    // The channel does not belong to the role and survives the change.
    EXPECT_EQ(player->channel, "store");
    EXPECT_EQ(player->level, 12);
}

TEST_F(PlayerStateTest, TheCardListFillsRecordsInPlaceAndSkipsUnknownCards) {
    // Taken before the message is parsed: the parser has to fill this same record, or the
    // reference would show old values.
    const game_data_quorvel& card = player->cards.at(1);
    // Card 1001 (0x3e9) is skipped, but its entry must still be read through to find card 1 behind
    // it. The second list gives fragments: the unknown card 99 and then 56 with 0x15 = 21. The
    // last word is the 77 universal fragments.
    parse(&MajorInfo::quorvel2buffer,
          "0002 000003e9" + CardEntry + "00000001" + CardEntry +
              "0002 00000063 00000001 00000001  00000038 00000015 00000014  0000004d",
          [&] { return !card.owned && player->cards.at(56).fragments == 0; });

    // These are 1, 53 and 56. Card 1001 has a database row and still gets no record.
    EXPECT_EQ(player->cards.size(), 3u);
    EXPECT_THAT((std::array{card.id, card.rank, card.level, card.exp, card.attributes.fightValue, card.attributes.speed,
                            card.weaponId, card.weaponLevel, card.weaponRank, card.weaponLevelUpCost}),
                ElementsAre(1, 3, 2, 30, 2, 6, 100001, 7, 2, 100));
    EXPECT_EQ(card.weaponLines.at(0).text, "+9");
    EXPECT_TRUE(card.owned && card.inFormation && card.redDot);
    EXPECT_EQ(player->cards.at(56).fragments, 21);
    EXPECT_EQ(player->universalFragments, 77);
}

TEST_F(PlayerStateTest, CardsSortAndShowDotsByTheirState) {
    game_data_quorvel& card = player->cards.at(56);
    EXPECT_EQ(card.Sequence(), 400'100);
    EXPECT_FALSE(card.calRedPoint());
    // Reaches the 20 fragments set for quality 4 in the constructor, which lifts the sort key by
    // 1,000,000 and raises the dot.
    card.fragments = 20;
    EXPECT_EQ(card.Sequence(), 1'400'100);
    EXPECT_TRUE(card.calRedPoint());

    card.owned = card.inFormation = true;
    card.rank = 2;
    // With 20 of 21 fragments the card has no dot; the unlocked weapon below then raises one by
    // itself.
    card.fragmentsNeeded = 21;
    EXPECT_EQ(card.Sequence(), 2'020'100);
    EXPECT_EQ(card.SequenceZhen(), 914'200);
    EXPECT_FALSE(card.calRedPoint());
    card.weaponUnlocked = true;
    EXPECT_TRUE(card.calRedPoint());
    player->guideStep = 101;
    EXPECT_EQ(card.Sequence(), 20'000'000);
    EXPECT_EQ(game_data_quorvel{}.Sequence(), 100) << "a card without a row";

    serviceQuorvel::Cards listed;
    // The list points at the player's own records, not at copies. Card 53 is missing because the
    // constructor gave it type 1 and nobody owns it.
    serviceQuorvel::getInstance()->selAllQuorvel(listed);
    EXPECT_THAT(listed, ElementsAre(&player->cards.at(1), &card)) << "an unowned leader is hidden";
    // Refills the list instead of adding to the two entries in it, and this time card 53 is
    // included.
    serviceQuorvel::getInstance()->selQuorvelByTimes(listed, 0, false);
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_FALSE(serviceQuorvel::getInstance()->addQuorvel(card));
}

TEST_F(PlayerStateTest, ALockedSkillIsShorterOnTheWire) {
    game_data_quorvel card;
    // The byte after a skill's id tells whether it is open. Skill 11 has 0 and goes on with its
    // attribute type 3 and text, so its level and cost keep their defaults of 1 and 0. Skill 12
    // has 1 and brings id 2 and level 5 as well, with a cost of 100 at the end.
    ReadBuffer in = readerOf(hexBytes("02 0000000b 00 03 01'a'  0000000c 01 02 0005 04 01'b' 00000064"));
    ASSERT_TRUE(card.skilles2buffer(&in));
    const auto fields = [](const auto& s) {
        return std::array{s.skillId, s.id, s.level, s.attributeType, s.upgradeCost};
    };
    EXPECT_THAT(fields(card.skills.at(0)), ElementsAre(11, 0, 1, 3, 0));
    EXPECT_THAT(fields(card.skills.at(1)), ElementsAre(12, 2, 5, 4, 100));
}

TEST_F(PlayerStateTest, FavourAndPetListsShareTheItemCounts) {
    // The counts 1, 2 and 3 near the end go into the first places of a shared array. The pet list
    // fills the last two with 4 and 5, and neither parser may clear the other's part.
    parse(&MajorInfo::cj2buffer,
          "0001 00000002 0003 00000004 00000005 00000006 00000007 0008 01 02 01'x' 03 0000000a"
          "00000001 00000002 00000003 00",
          [&] { return !player->favours.at(2).owned && PetItemCounts::pPetGlobalData[0] == 0; });
    // Pet 99 (0x63) has no row, yet its entry must be read through to reach pet 3.
    parse(&MajorInfo::pet2buffer, "02 00000063" + PetEntry + "00000003" + PetEntry + "00000004 00000005",
          [&] { return !player->pets.at(3).owned; });

    const auto& favour = player->favours.at(2);
    EXPECT_THAT((std::array{favour.level, favour.mood, favour.grade, favour.faction, favour.factionBonus}),
                ElementsAre(3, 6, 8, 3, 10));
    const auto& pet = player->pets.at(3);
    EXPECT_THAT((std::array{pet.skillId, pet.level, pet.stage, pet.mood, pet.giftCount}), ElementsAre(9, 4, 2, 8, 9));
    EXPECT_EQ(player->pets.size(), 1u);
    EXPECT_THAT(PetItemCounts::pPetGlobalData, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(PlayerStateTest, TheChapterListLeavesClosedChaptersOutAndFollowsTheMapMode) {
    StageMapMode::sType = StageMapMode::Elite;
    // Chapter 102 has an open flag of 0 and is left out. Chapter 101 lists stage 1001 twice, with
    // 3 stars and then none, and the 3 stay.
    parse(&MajorInfo::pass2buffer,
          "02 00000066 00000000 00  00000065 00000007 01 02 000003e9 01 03 000003e9 00 00  000003ea 00000005",
          [&] { return player->stages.empty(); });

    EXPECT_THAT(player->chapters, ElementsAre(testing::Key(101)));
    EXPECT_EQ(player->stages.at(1001).stars, 3);
    EXPECT_EQ(player->stages.at(1001).chapterId, 101);
    // The map mode decides which highest stage receives the 0x3ea = 1002; the other one stays 0.
    EXPECT_THAT((std::array{player->highestStage, player->highestEliteStage, player->sweepPrice}),
                ElementsAre(0, 1002, 5));
}

TEST_F(PlayerStateTest, BagEditsPostTheirEventsAndNeverFreeAHeldRecord) {
    parse(&MajorInfo::BagPlayerBuffer, Bag, [&] { return player->bag.empty(); });
    servicePack& pack = *servicePack::getInstance();
    EXPECT_EQ(pack.selGoodById(20001)->type, enum_quorvel_goods::Soul);
    std::vector<GoodsRef> goods;
    pack.selGoodsByType(goods, enum_quorvel_goods::Goods);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0]->count, 3) << "the later of two entries";
    // The sum would be 9995 + 10 = 10005, which is cut to 9999.
    pack.addGoods({.id = 30101}, 10);
    EXPECT_EQ(goods[1]->count, 9999);
    pack.addGoods({.id = 30199}, 12000);
    EXPECT_EQ(pack.selGoodById(30199)->count, 12000) << "a new item is not capped";

    BaseListener playerListener;
    recordEvents(&pack, this);
    recordEvents(serviceMajor::getInstance(), &playerListener);
    pack.useGoods(10001);
    pack.useGoods(77);
    pack.sellGood(10001, 2, 12);
    pack.useExpGoods(20001, 0);
    // One of three 10001 is used, so selling two removes the item, and a count of 0 removes 20001.
    // These are the two events marked as removed.
    EXPECT_EQ(events, "1/0 2/6 1/1 removed 1/0 removed ");
    EXPECT_EQ(player->coins, 12);

    parse(&MajorInfo::BagPlayerBuffer, "00000000");
    // The bag has just been emptied by a reply with no entries, but the reference taken earlier
    // still keeps its record alive.
    EXPECT_EQ(goods[1]->id, 30101);
}

TEST_F(PlayerStateTest, RedDotsComeFromPushesTheHubReplyAndTheNewestPack) {
    serviceAllMsg& dots = *serviceAllMsg::getInstance();
    // Indexed by kind minus 1: a push of kind 4 raises flag 1, and kind 5 raises flag 8.
    const int flagOfKind[] = {0, 2, 3, 1, 8, 9, 4, 6, 11, 12, 7, 10};
    for (int kind = 1; kind <= 12; ++kind) {
        // Lowers the dot of the previous kind, so that exactly one is left to compare.
        dots.forgetRole();
        parse(&serviceAllMsg::singleMsg, fmt::format("{:02x}", kind));
        EXPECT_THAT(raisedDots(), ElementsAre(flagOfKind[kind - 1]));
    }

    recordEvents(&dots, this);
    parse(&serviceAllMsg::singleMsg, "0d");
    parse(&serviceAllMsg::initiativeGetGameMsg, "0005 0006 01 00 01 00 00 02 03 01",
          [&] { return player->stamina == 0; });
    // Dot 10 was raised by kind 12 at the end of the loop and is still set.
    EXPECT_THAT(raisedDots(), ElementsAre(4, 5, 6, 10));
    EXPECT_THAT((std::array{player->stamina, player->energy, player->featureValueA, player->featureValueB}),
                ElementsAre(5, 6, 2, 3));
    // The twelve bytes stand for flags 0 to 12 without 5: the ones in places 0, 6 and 11, counted
    // from 0, raise 0, 7 and 12. Dots 4, 6 and 10 go out, while 5 keeps its value.
    parse(&serviceAllMsg::firstGetAllMsg, "01 00 00 00 00 00 01 00 00 00 00 01", [&] { return raisedDots()[0] == 4; });
    EXPECT_THAT(raisedDots(), ElementsAre(0, 5, 7, 12));
    // One event for each of the three accepted messages; the cut versions tried before them post
    // nothing.
    EXPECT_EQ(events, "5/0 5/0 5/0 ");
    dots.clearAllMsg();
    EXPECT_THAT(raisedDots(), ElementsAre(0, 5));

    // Item 10003 got the value 10 in the constructor, so level 9 is too low and level 10 is
    // enough. Item 10004 has no row and raises nothing.
    for (const auto& [pack, level, raised] : {std::tuple{10003, 9, false}, {10003, 10, true}, {10004, 10, false}}) {
        eng::settings().setInt("packnewgood", pack);
        player->level = level;
        dots.sendService();
        EXPECT_EQ(dots.getAllMsg()->flags[13], raised);
    }
}

TEST_F(PlayerStateTest, FeaturesAndGuidesHaveTheirThresholds) {
    dic_data_funcopen rule;
    rule.value = 20;
    // Pairs a test with the lowest number that passes it. For a value of 20, test 0 accepts 20
    // itself and test 1 needs more; tests 2 and 3 already pass at 2 and 1.
    for (const auto& [test, lowestOpen] : {std::pair{0, 20}, {1, 21}, {2, 2}, {3, 1}}) {
        rule.test = test;
        const auto passesAt = [&, test = test](int n) {
            // Only the argument that belongs to the test gets the number, so a rule that looked at
            // another one would see 0 and fail.
            return rule.passes(test == 0 ? n : 0, test == 1 ? n : 0, test == 2 ? n : 0, test == 3 ? n : 0);
        };
        EXPECT_TRUE(passesAt(lowestOpen) && !passesAt(lowestOpen - 1)) << test;
    }
    // No rule exists for 99, and a feature without a rule counts as open.
    EXPECT_TRUE(player->functionOpen(99));

    for (const int step : {0, 200}) {
        player->guideStep = step;
        // Raised beforehand to show that showGuide() lowers it when the step has no guide.
        player->guideShown = true;
        EXPECT_FALSE(player->showGuide(nullptr) || player->guideShown) << step;
    }
}

TEST_F(PlayerStateTest, TheServerListIsReversedAndNamesTheCurrentServer) {
    RoleInfo& account = *RoleInfo::getInstance();
    const std::string list = "00000002 00000001 01'A' 01'a' 00000050 00  00000002 01'B' 01'b' 00000051 ff";
    const auto read = [&](const std::string& written, bool withAccount) {
        ReadBuffer in = readerOf(hexBytes(written));
        return account.role2buffer(&in, withAccount);
    };

    // The text that should close an account reply is missing, so the token must stay "0" and not
    // become the "t" already read.
    EXPECT_FALSE(read("01'u' 01'n' 01'p' 01't' 00000000" + list, true));
    EXPECT_EQ(account.token, "0");
    ASSERT_TRUE(read("01'u' 01'n' 01'p' 01't' 00000000" + list + "01'x'", true));
    EXPECT_EQ(account.userId + account.userName + account.password + account.token + account.extra, "unptx");
    // The reply names no current server, as its id is 0, so the first of the reversed list is
    // taken: B, then A.
    EXPECT_EQ(account.currentServer.name + account.servers.at(0).name + account.servers.at(1).name, "BBA");
    // The state is a signed byte, and 0xff reads as -1.
    EXPECT_EQ(account.currentServer.state, -1);

    ASSERT_TRUE(read("00000007 01'G' 01'g' 00000052 01" + list, false));
    EXPECT_EQ(account.currentServer.port, 82);
    // Server 7 is described in the reply but is not in the list of 1 and 2, so it cannot be
    // chosen.
    EXPECT_FALSE(account.chooseCurrentServer());
    ASSERT_TRUE(read("00000000 00000000", false));
    EXPECT_EQ(account.currentServer.id, 0);
    EXPECT_EQ(account.currentServer.name + account.currentServer.address, "Gg") << "only the id changes";
    // Port 82 and state 1 are both left from the reply before.
    EXPECT_EQ(account.currentServer.port + account.currentServer.state, 83);
    EXPECT_EQ(account.chosenServer(), nullptr);
}

TEST_F(PlayerStateTest, ChatKeepsTwentyLinesForEachChannel) {
    ChatMgr& chat = *ChatMgr::getInstance();
    chat.push({.channel = 4});
    for (int i = 0; i < 21; ++i) chat.push({.text = std::to_string(i)});
    chat.setAlReadyUpdate();
    // Comes after the update mark was cleared, so this push alone has to raise it again.
    chat.push({.channel = 2});

    EXPECT_TRUE(chat.getUpdate());
    EXPECT_EQ(chat.lastChannel, 1);
    // Of the 21 lines "0" to "20" the oldest is dropped, so "1" is in front and "20" at the back.
    EXPECT_EQ(chat.worldLines.front().text + chat.worldLines.back().text, "120");
    EXPECT_EQ(chat.guildLines.size(), 1u);
}

}  // namespace
