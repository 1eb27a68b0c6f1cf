/*
 * Plays recorded fights on the battle screen and checks what remains: health, places, completion
 * codes, the log and what was sent. Most records are written by hand as a list of deeds, while the
 * larger fights come from the server's simulation and pass through its wire format. The fixture
 * opens a battle and collects its completion codes; a test then waits for the end before it reads
 * the fighters. Stage fights, story fights and backdrops are created directly and put on screen
 * through the scene manager.
 */
#include "base/ReadBuffer.h"
#include "battle/replay/mapBackGround.h"
#include "battle/result/FightResult.h"
#include "battle/stage/DropSoul.h"
#include "battle/stage/FightLayer.h"
#include "core/SceneMgr.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "replies/RadioMgr.h"
#include "server/fight/Records.h"
#include "tests/journeys/support/BattleJourney.h"

namespace {

using enum FightCode;

class BattleReplay : public BattleJourney {
protected:
    void SetUp() override { enterAsVeteran(); }

    // A tower's fight, which stays on screen when it has ended.
    FightArenaLayer& play(FightInfoData only, bool win = true) {
        // The completion codes go into the fixture's list, so a test can tell a fight that ended
        // twice from one that ended once.
        battle::Options options;
        options.onEnd = [this](int code) { completions.push_back(code); };
        FightArenaLayer& battle = open(FightTypeFrom::Tower, {{std::move(only)}, win, {}}, options);
        settle();
        return battle;
    }
    void waitForEnd(float seconds = Patience) {
        waitUntil([&] { return !completions.empty(); }, "the fight's end", seconds);
    }
    // Six heroines whom the veteran's hub shows, with a pet, against six.
    server::Fight sixAgainstSix() {
        server::Fight fight;
        server().withWorld([&](server::World& world) {
            server::Team first = server::enemyTeam(world, {Lyra, Brynn, Ragna, Cinder, Seraphine, 56}, 40);
            server::Team second = server::enemyTeam(world, {14, 13, 16, 7, 11, Clover}, 40);
            first.pet = {.id = 1, .stage = 3};
            second.pet = {.id = 4, .stage = 3};
            fight = server::simulate(world, first, second);
        });
        return fight;
    }
    // Writes the fight to bytes and reads it back, so the battle plays what a client would
    // receive. A record that cannot be read throws here and fails the test.
    static FightInfoData onlyWave(const server::Fight& fight) {
        server::Writer record;
        server::writeTowerRecord(record, fight);
        ReadBuffer body(record.bytes(), IO_Endian::Big);
        return readFightRecord(body, FightTypeFrom::Tower).value().waves[0];
    }

    std::vector<int> completions;
};

TEST_F(BattleReplay, EveryEventCodePlaysAndLeavesTheHealthAndMoraleOfTheRecord) {
    constexpr int Rising = 1, Falling = 2, AttackBuff = 12;
    // The first number is a fighter's key: 0 to 9 are stations of the first side and 10 onwards
    // those of the second, so 11 is station 1 of the second side. The order matters, since health
    // and morale carry over from one deed to the next.
    const std::vector<Deed> deeds{
        {0, FightCode::round, 0, 4},
        // Blows in close, from afar, and by a pet
        {0, atkCom, 1},
        {10, hurtCom, 1, 100},
        {0, moraleAdd, 0, 60},
        {10, atkCom, 1, 1},
        {0, hurtParry, 1, 10},
        {1, atkCom, 2},
        {11, hurtCrit, 2, 200},
        {2, atkCom, 2},
        {11, dodge, 4},
        {6, atkSkill, 1},
        {10, hurtSkill, 64, 50, 2001},
        // A change of form, and then a combo
        {0, Transformation},
        {0, ConsumeHP, 0, 90},
        {0, atkSkill, 3, 0, 1},
        {10, hurtSkillCrit, 1, 300, 10017},
        {0, AtkCombo, 1},
        {10, HurtCombo, 1, 50},
        {0, AtkCombo, 1},
        {10, HurtCombo, 1, 50},
        {0, AtkComboEnd},
        {0, ReverseAddHp, 0, 40},
        // Stored power, buffs and their damage, and healing
        {2, AbilityToStore},
        {2, bufferIn, 0, BuffStoredPower},
        {2, moraleAdd, 0, 30, -1},
        {2, atkSkill, 3},
        {2, bufferOut, 0, BuffStoredPower},
        {1, bufferIn, Rising, AttackBuff, Clover},
        {1, bufferIn, Falling, AttackBuff},
        {1, moraleAdd, 0, 70},
        {1, moraleSub, 0, 5},
        {10, hurtPoison, 0, 1},
        {10, hurtFiring, 0, 2},
        {10, hurtStreamBleed, 0, 4},
        {3, atkSkill},
        {0, addHp, 0, 25, Seraphine},
        {1, addHp, 0, 500},
        {10, moraleSub, 0, 80},
        {1, atkSkill, 2, 999},
        {11, hurtCom, 2, 5000},
        {11, death},
    };
    std::set<FightCode> codes;
    for (const Deed& deed : deeds) codes.insert(deed.code);
    // Guards the script itself: if an edit dropped the only deed with some code, that code would
    // go untested unnoticed.
    ASSERT_EQ(codes.size(), 25u);

    auto& battle = play(wave(team({Ragna, Fern, Cinder, Seraphine}, 1002), team({Golem, Wolf}), deeds));
    // Counted once the battle has settled, so any file read after this was not loaded in advance.
    const int filesRead = eng::files::readCount();
    waitForEnd();
    EXPECT_EQ(eng::files::readCount(), filesRead);
    EXPECT_EQ(log.count("fight: "), 0) << "nothing was skipped or timed out";
    EXPECT_EQ(textOf(Round), "4");

    // Health starts at 1000. Fighter 0 loses 10 and 90 and regains 40 and 25, which makes 965.
    // Fighter 10 loses 100, 50, 300, 50 and 50, and then 1, 2 and 4, which leaves 443. The 500
    // given to fighter 1 cannot lift her above 1000, and the blow of 5000 stops at 0.
    const std::map<int, std::pair<int, int>> expected{{0, {965, 0}},  {1, {1000, 115}}, {2, {1000, 0}},
                                                      {3, {1000, 0}}, {10, {443, 0}},   {11, {0, 0}}};
    for (const auto& [key, state] : expected) {
        const Fighter& fighter = *battle.fighterAt(key);
        EXPECT_EQ(std::pair(fighter.control().hp(), fighter.control().morale()), state) << "key " << key;
        EXPECT_EQ(fighter.body().isVisible(), key != 11) << "key " << key;
        // Whoever ran up to an enemy must be back at her own station.
        EXPECT_LT(glm::distance(fighter.body().position(), Station{key < 10, key % 10}.stand()), 0.1f) << "key " << key;
    }
    EXPECT_EQ(battle.fighterAt(0)->card().id, Ragna + ChangedFormOffset);
    EXPECT_EQ(imageOf(146, &battle.fighterAt(10)->control()), "battle_life_2.png");
    // The bar starts anew after 100, so a morale of 115 shows as 15.
    EXPECT_EQ(static_cast<CustomLoadingBar&>(node(149, &battle.fighterAt(1)->control())).getPercent(), 15);
    EXPECT_THAT(completions, testing::ElementsAre(battle::Completed));
}

TEST_F(BattleReplay, WhatCannotBePlayedIsLoggedAndTheReplayEnds) {
    constexpr int NoSuchCard = 777;
    // The move type is read from the skill table and not from the record, so the table itself has
    // to hold the unknown value.
    const_cast<dic_data_skills*>(ConstantsLoader::skillConf(Aria))->moveType = 4;
    const std::vector<Deed> deeds{
        {0, FightCode{26}},   {5, atkCom, 1},
        {0, atkCom},          {0, atkSkill, 1},
        {0, Transformation},  {1, atkCom, 1},
        {1, atkSkill, 1},     {1, hurtCom, 1, 1},
        {6, atkCom, 1},       {0, AtkComboEnd},
        {0, bufferIn, 0, 99}, {10, death},
        {10, atkCom, 1},      {0, hurtSkill, 0, 7, NoSuchCard},
    };
    auto& battle = play(wave(team({Aria, NoSuchCard}, 1001), team({Slime}), deeds), false);
    waitForEnd(8);
    for (const char* reason : {"unknown code", "no fighter at 5", "no target", "unknown move type", "no other form",
                               "no frame event", "she is dead"}) {
        EXPECT_GT(log.count(reason), 0) << reason;
    }
    // The last deed names a card that does not exist, yet its 7 points are still taken: damage
    // does not depend on the attacker being known.
    EXPECT_EQ(battle.fighterAt(0)->control().hp(), Health - 7);
    EXPECT_THAT(completions, testing::ElementsAre(battle::Lost));
    eng::forgetMissing();
}

TEST_F(BattleReplay, AStepWhoseAnimationStallsIsGivenUp) {
    auto& battle = play(wave(team({Aria}), team({Slime}), {{0, atkCom, 1}, {10, hurtCom, 1, 10}}));
    // With its animation at a standstill the attack can never finish by itself, so only the time
    // limit can move the replay on.
    battle.fighterAt(0)->body().setSpeed(0);
    waitForEnd();
    EXPECT_EQ(log.count("never ended"), 1);
    // Giving up must leave nothing half done: the attacker is back at her station, and the blow
    // that follows still costs its 10 points.
    EXPECT_EQ(battle.fighterAt(0)->body().position(), (Station{true, 0}.stand()));
    EXPECT_EQ(battle.fighterAt(10)->control().hp(), Health - 10);
}

TEST_F(BattleReplay, SixAgainstSixStaysWithinItsDrawCallsAndReadsNoFile) {
    const server::Fight fight = sixAgainstSix();
    auto& battle = play(onlyWave(fight));

    const int filesRead = eng::files::readCount();
    int mostCalls = 0;
    for (int frame = 0; completions.empty(); ++frame) {
        // 36000 frames, or ten minutes at 60 frames a second, so a replay that never ends fails
        // instead of running on.
        ASSERT_LT(frame, 60 * 600);
        driver().frame();
        // The peak is what counts, so the renderer is asked after every single frame.
        mostCalls = std::max(mostCalls, eng::director().renderer().drawCalls());
        if (frame % 150 == 0) shot("six-" + std::to_string(frame));
    }
    RecordProperty("drawCalls", mostCalls);
    // The lower bound catches a counter that measures nothing, since 0 would pass the upper one.
    EXPECT_THAT(mostCalls, testing::AllOf(testing::Gt(0), testing::Le(60)));
    EXPECT_EQ(eng::files::readCount(), filesRead);
    EXPECT_EQ(log.count("fight: "), 0);
    for (const server::Entrant& entrant : fight.second.entrants) {
        // The replay must arrive at the health that the server's simulation had worked out.
        EXPECT_EQ(battle.fighterAt(stationKey(false, entrant.station))->control().hp(), entrant.endHp);
    }
}

// The loading screen drops the textures that nothing holds, the hub's heroines among them. The fight holds what it
// needs as it arrives, so that its first frame has next to nothing to decode: not six heroines and a backdrop.
TEST_F(BattleReplay, TheFightBeginsWithWhatItShowsAlreadyLoaded) {
    constexpr long SmallSheet = 1 << 20;
    // Opened without play(), which would return only when the screen is already there, too late to
    // count the textures made as it appears.
    battle::open(FightTypeFrom::Tower, {{onlyWave(sixAgainstSix())}, true, {}});
    EXPECT_LT(texturesMadeAsItAppears("FightArenaLayer"), SmallSheet);
}

TEST_F(BattleReplay, TheSpeedIsRememberedAndSkippingEndsTheFightOnce) {
    // Forty blows keep the fight going while the buttons are tapped.
    const FightInfoData slow = wave(team({Aria}), team({Slime}), std::vector<Deed>(40, {10, hurtCom, 1, 1}));
    play(slow);
    EXPECT_EQ(timeScale(), 1.2f);
    tap(Speed);
    EXPECT_EQ(timeScale(), 1.8f);
    tap(Skip);
    // The faster pace belongs to the battle alone, so game time must run normally again once it is
    // over.
    EXPECT_EQ(timeScale(), 1);
    // Leaves time for a second ending to arrive, which the count would then show.
    step(15);
    EXPECT_EQ(completions.size(), 1u);

    battle::open(FightTypeFrom::Tower, {{slow}, true, {}});
    waitFor("LoadLayer");
    waitFor("FightArenaLayer");
    // A new battle takes up the speed chosen in the last one. Leaving it halfway must restore
    // normal time just as its end does.
    EXPECT_EQ(timeScale(), 1.8f);
    routes::showHub();
    waitFor("MainLayer");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(BattleReplay, AShortRecordLeavesTheScreenAsItWas) {
    const int stamina = player().stamina;
    for (const bool stage : {false, true}) {
        // Built anew for each of the two ways in, because reading uses up the buffer. The four
        // bytes are too few for a record, so both must refuse before stamina is spent or the
        // screen changes.
        ReadBuffer body(std::vector<uint8_t>{1, 1, 0, 0}, IO_Endian::Big);
        EXPECT_FALSE(stage ? battle::openStage(1, true, body) : battle::open(FightTypeFrom::Ladder, body));
    }
    step(0.3f);
    EXPECT_TRUE(sees("record was incomplete"));
    EXPECT_TRUE(shows("MainLayer"));
    EXPECT_EQ(player().stamina, stamina);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(BattleReplay, AGuildWarsFightReturnsToItsHostUnlessTheWarHasEnded) {
    battle::Options options;
    // The reference keeps the host alive, so that it can still be asked whether it is running
    // after another screen has taken its place.
    const eng::Ref<eng::Node> host = options.host = waitFor("MainLayer");
    // With no enemies and no deeds the fight ends by itself at once.
    const FightRecord record{{wave(team({Aria}), team({}))}, true, {}};
    open(FightTypeFrom::GuildWar, record, options);
    EXPECT_FALSE(sees(player().name)) << "the host shows only the battle";
    waitGone("FightArenaLayer");
    EXPECT_TRUE(sees(player().name, host.get()));

    open(FightTypeFrom::GuildWar, record, options);
    // The news arrives while the battle is still on screen, so the way back must be decided at the
    // fight's end and not at its start.
    eng::notifications().post(notification::WarEnd);
    waitGone("FightArenaLayer");
    EXPECT_FALSE(host->isRunning());
}

TEST_F(BattleReplay, AStoryWaitsForItsStartAndStopsAtItsRoundLimit) {
    bool ended = false;
    // The 2 is the limit on rounds, and the function is called when the story's fight is over.
    const routes::Screen screen = routes::createStoryBattle({"", true, 2, [&] { ended = true; }});
    SceneMgr::getInstance()->replace(screen);
    // Time passes on purpose: without the call to start, the round must stay at 0.
    step(3);
    auto& battle = static_cast<FightArenaLayer&>(*screen);
    EXPECT_EQ(textOf(Round), "0");
    EXPECT_EQ(battle.fighterAt(4)->control().hp(), 8400);
    EXPECT_EQ(battle.fighterAt(14)->control().hp(), 55860);

    routes::startStoryBattle(screen);
    step(5);
    shot("story-fight");
    EXPECT_TRUE(all(Skip).empty() && all(Speed).empty());
    waitUntil([&] { return ended; });
    EXPECT_EQ(textOf(Round), "2");
    EXPECT_FALSE(shows("FightResult"));
}

// Each fallen enemy of a kind that drops something leaves a soul. The server hears of every soul tapped, with its
// wave; what the kind drops is won once.
TEST_F(BattleReplay, EveryFallenEnemyLeavesASoulTheFallenOfAStageStayGoneAndAnUntappedSoulIsLost) {
    constexpr int SmallPotion = 10021, MediumPotion = 10022, Souls = 14, AwardCount = 234;
    // Aria falls along with the three slimes, so that the next wave has to begin without her.
    FightInfoData first =
        wave(team({Aria, Lyra}), team({Slime, Slime, Slime}), {{0, death}, {10, death}, {11, death}, {12, death}});
    // The wolf is listed here although it is not in this wave. Its potion must not be won for
    // that: the awards at the end hold only the 1 from the slimes and the 2 from the second wave.
    first.drops = {{Slime, {award_type::Goods, SmallPotion, 1}}, {Wolf, {award_type::Goods, MediumPotion, 1}}};
    FightInfoData second =
        wave(team({Aria, Lyra}), team({Wolf}), {{10, atkCom, 1}, {1, hurtCom, 1, 5}, {10, death}});
    second.drops = {{Wolf, {award_type::Goods, MediumPotion, 2}}};
    const auto battle = FightLayer::create();
    battle->loadFightAllResource(3, false, {{first, second}, true, FightSummary{}});
    SceneMgr::getInstance()->replace(battle);

    const auto souls = [&] {
        std::vector<eng::Node*> found;
        for (const auto& node : battle->fighterLayer().children())
            if (node->className() == "DropSoul") found.push_back(node.get());
        return found;
    };
    waitFor("DropSoul");
    waitUntil([&] { return souls().size() == 3; }, "a soul for each slime");
    shot("soul");
    // The souls are looked up again for each tap, so that the second tap meets another soul than
    // the first.
    for (int tapped = 0; tapped < 2; ++tapped) tapAt(souls().front()->worldBounds().centre());
    EXPECT_EQ(textOf(Souls, "FightLayer"), "2");
    EXPECT_TRUE(sees("Small EXP PotionX1"));
    // The third soul is left alone until it disappears, and the count must stay at 2.
    waitUntil([&] { return souls().empty(); }, "the untapped soul's end");
    waitUntil([&] { return souls().size() == 1; }, "the wolf's soul");
    tapAt(souls().front()->worldBounds().centre());
    EXPECT_EQ(textOf(Souls, "FightLayer"), "3");
    EXPECT_TRUE(sees("Medium EXP PotionX2"));

    waitFor("FightResult");
    // The fallen Aria is not on the field in the second wave, while Lyra is there and loses 5
    // points.
    EXPECT_EQ(battle->fighterAt(0), nullptr);
    EXPECT_EQ(battle->fighterAt(1)->control().hp(), Health - 5);
    const auto& awards = static_cast<eng::ListView&>(node(result_tag::AwardList));
    std::vector<std::string> won;
    for (const auto& row : awards.items()) won.push_back(row->get<eng::Text>(AwardCount).text());
    EXPECT_THAT(won, testing::ElementsAre("1", "2")) << "the slimes' potion once, and the wolf's";
    settle();
    EXPECT_EQ(requestCount(Command::StageReward), 1);
    const std::vector<uint8_t> tapped = server().lastRequest(static_cast<int>(Command::StageReward));
    ASSERT_GE(tapped.size(), 4u);
    // The request begins with the number of souls tapped, 3, and then gives the wave of each: 0
    // and 0 for the slimes and 1 for the wolf.
    EXPECT_THAT(std::vector(tapped.begin(), tapped.begin() + 4), testing::ElementsAre(3, 0, 0, 1));
}

// Between the run-ins the bands stand; a touch on the backdrop, past the HUD, sets them going, and each touch more adds
// to their pace.
TEST_F(BattleReplay, ATouchOnAStagesBackdropReachesItPastTheHud) {
    std::vector<Deed> blows;
    // A long row of small blows keeps the team fighting, and so the bands at rest, during all the
    // measurements below.
    for (int blow = 0; blow < 40; ++blow) blows.push_back({0, hurtCom, 1, 1});
    const auto battle = FightLayer::create();
    battle->loadFightAllResource(3, false, {{wave(team({Aria, Lyra}), team({Golem}), blows)}, true, FightSummary{}});
    SceneMgr::getInstance()->replace(battle);
    waitUntil([&] { return log.count("kStatusFight") > 0; }, "the fight under way");

    const eng::Node& front = *waitFor("mapBackGround")->children().back();
    const auto travel = [&] {
        const float before = front.x();
        step(0.25f);
        // A band moves left and jumps back to the right when it has left the screen. From -950 to
        // 950 the difference is -1900, the remainder -940, and adding 960 gives the 20 really
        // travelled. This holds only while less than 960 is covered in the quarter second.
        const float moved = std::fmod(before - front.x(), 960.f);
        return moved < 0 ? moved + 960 : moved;
    };
    EXPECT_EQ(travel(), 0) << "the bands stand while the team fights";
    tapAt({480, 330});
    const float once = travel();
    EXPECT_GT(once, 0);
    tapAt({480, 330});
    const float twice = travel();
    EXPECT_NEAR(twice, 2 * once, once * 0.1);

    // A touch on a soul is the soul's alone.
    bool taken = false;
    eng::Node* soul = battle->fighterLayer().addChild(
        eng::make<DropSoul>(DropSoul::Art::load(), [&](bool tapped) { taken = tapped; }));
    // The touch is given in screen coordinates and the soul's place in those of its layer, so the
    // point is converted to put the soul right under the finger.
    soul->setPosition(battle->fighterLayer().toLocal({480, 330}));
    tapAt({480, 330});
    EXPECT_TRUE(taken);
    // The pace is still that of two touches, so the backdrop did not hear the third.
    EXPECT_NEAR(travel(), twice, once * 0.1);
}

TEST_F(BattleReplay, AStagesBandsScrollWithoutAGapAndEachEraHasItsBackdrop) {
    const auto backdrop = mapBackGround::create(1, false);
    SceneMgr::getInstance()->replace(backdrop);
    backdrop->runner();
    step(5);
    backdrop->runnerEnd();
    const auto& copies = backdrop->children();
    ASSERT_EQ(copies.size(), 6u);
    // The six children are three bands of two copies, with the copies of a band next to each other
    // in the list.
    for (size_t i = 0; i < copies.size(); i += 2) {
        const float left = std::min(copies[i]->x(), copies[i + 1]->x());
        // If the left copy stands at -300, its partner must stand at 660. The left one thus always
        // begins off the screen and the other follows 960 further on, which leaves no gap.
        EXPECT_THAT(left, testing::AllOf(testing::Gt(-960), testing::Lt(0)));
        EXPECT_NEAR(std::abs(copies[i]->x() - copies[i + 1]->x()), 960, 0.1);
    }

    for (int era = 1; era <= 3; ++era) {
        SceneMgr::getInstance()->replace(mapBackGround::create(era, true));
        step(2);
        shot("era-" + std::to_string(era));
    }
}

}  // namespace
