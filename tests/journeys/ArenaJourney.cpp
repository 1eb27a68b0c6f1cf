/*
 * Plays the arena's three modes through the screen: climbing a ladder, racing for a score and
 * snatching treasure. Each test starts at the veteran's hub, enters a mode by touching its band,
 * and compares the labels shown with the player's state and the number of requests sent. The
 * server runs beside the game, so a test can lower the rivals' cards to be sure of winning, or set
 * the next reply to get a list its world would not give. Both have to be done before the tap that
 * makes the client ask.
 */
#include <set>

#include "engine/widgets/Text.h"
#include "hub/HubTags.h"
#include "modes/arena/LadderArc.h"
#include "server/model/Cards.h"
#include "server/model/Roster.h"
#include "tests/journeys/support/Journey.h"
#include "ui/Palette.h"
#include "ui/widgets/MyTipsNode.h"

namespace {

using server::Writer;

namespace ladder {
// The three modes reuse names such as Rules, Fight and Energy with different tags, so each has its
// own namespace.
enum { Ranking = 10, Rules = 11, Reports = 12, Back = 19, Fight = 20, Energy = 369, Points = 371, Rank = 375 };
}
namespace race {
enum { Redraw = 250, Revenge = 252, Rules = 253, Ranking = 254, Score = 922, Name = 1473, Fight = 1542, Energy = 1714 };
}
namespace hunt {
enum { Back = 2632, Snatch = 2645, Name = 2657, Rules = 2660, Cell = 2664, CloseRules = 2675 };
}
// The ladder's arc and the treasure's holders both build their plates with these tags.
enum { PlateName = 230, PlateLit = 232 };

// A touch at exactly the lower edge of a band belongs to it.
constexpr eng::Vec2 LadderBand{40, 384}, RaceBand{40, 192}, TreasureBand{40, 191};

class ArenaJourney : public Journey {
protected:
    void SetUp() override { enterAsVeteran(); }

    // Needs the hub on screen, since the way in starts from its Arena button.
    void enter(eng::Vec2 band, const char* screen) {
        tap(hub_tag::Arena);
        waitFor("ArenaMainLayer");
        shot("arena");
        tapAt(band);
        waitFor(screen);
        settle();
    }
    // Replaces one reply only, so it must be called before the step that sends the command, and
    // once more for each further reply.
    void answerNext(Command command, const Writer& body, int status = 0) {
        server().overrideNextReply(static_cast<int>(command), status, body.bytes());
    }
    void skipToResult() {
        waitFor("FightArenaLayer");
        tap(123, "FightArenaLayer");
        waitFor("FightResult");
    }
    // The result is left in two taps, on 306 and then on 311. The final settle lets the screen
    // beneath take in the new numbers before a test reads them.
    void takePrizeAndReturnTo(const char* screen) {
        skipToResult();
        tap(306, "FightResult");
        tap(311, "FightResult");
        waitFor(screen);
        settle();
    }
    // Changes the server's bots and not what the client has already read, so it must come before
    // the fight is asked for. Ranks and names stay as they are.
    void weakenEveryoneElse() {
        server().withRole([](server::Role& role) {
            for (server::Role& bot : server::bots(role.world())) {
                for (auto& [id, card] : bot.state<server::Cards>().owned) card.level = 1;
            }
        });
    }
    void lookAt(int button, const char* screen, const char* popup, const std::string& name) {
        tap(button, screen);
        waitFor(popup);
        settle();
        step(0.3f);
        shot(name);
    }
    void dismiss(const char* popup) {
        tapAt({5, 300});
        waitGone(popup);
    }
    // Reading stops at the first character that is no digit, so "80/100" would give 80. A label
    // that does not begin with a number throws and fails the test.
    int number(int tag, const Within& within = {}) { return std::stoi(textOf(tag, within)); }
    // The cast is unchecked, so the tag must belong to text labels only.
    std::vector<std::string> texts(int tag) {
        std::vector<std::string> shown;
        for (eng::Node* label : all(tag)) shown.push_back(static_cast<eng::Text*>(label)->text());
        return shown;
    }
    LadderArc& arc() { return static_cast<LadderArc&>(*waitFor("LadderArc")); }
};

TEST_F(ArenaJourney, ClimbsTheLadderAndReplaysTheFight) {
    enter(LadderBand, "ArenaLayer");
    shot("ladder");
    const int rank = number(ladder::Rank), energy = number(ladder::Energy);
    // A copy, because the ladder is read again after the fight and the rival is still needed for
    // the names in the replay.
    const FighterInfo rival = *arc().selected();
    EXPECT_EQ(rival.rank, rank - 1);

    // The dot comes from a bot's challenge, so it has to be waited for. Opening the reports clears
    // it, which is checked further down.
    waitUntil([&] { return node(ladder::Reports).child(MyTipsNode::Tag); }, "the dot of a bot's challenge");
    lookAt(ladder::Ranking, "ArenaLayer", "PopupArenaRank", "ladder-ranking");
    EXPECT_TRUE(all(1787).empty()) << "no scores";
    dismiss("PopupArenaRank");
    lookAt(ladder::Rules, "ArenaLayer", "PopupArenaRule", "ladder-rules");
    EXPECT_TRUE(sees("swap"));
    dismiss("PopupArenaRule");

    // Looking twice must cost one request: the second look is served from what the first one
    // fetched.
    for (int looks = 0; looks < 2; ++looks) {
        tapAt({600, 170});
        waitFor("ZhenXingLayer");
        step(0.4f);
        shot("ladder-formation");
        EXPECT_EQ(number(59, "ZhenXingLayer"), rival.power);
        EXPECT_EQ(textOf(80, "ZhenXingLayer"), rival.name + "'s formation");
        tap(78, "ZhenXingLayer");
        waitGone("ZhenXingLayer");
    }
    EXPECT_EQ(requestCount(Command::RivalFormation), 1);

    // Lowered only now, because the formation above is compared with the power that the ladder had
    // listed.
    weakenEveryoneElse();
    tap(ladder::Fight);
    takePrizeAndReturnTo("ArenaLayer");
    // The rival stood one rank higher, so winning moves the player from rank to rank - 1.
    EXPECT_EQ(number(ladder::Rank), rank - 1);
    EXPECT_EQ(number(ladder::Points), 10);
    EXPECT_EQ(player().energy, energy - 5);

    lookAt(ladder::Reports, "ArenaLayer", "PopupArenaReport", "ladder-reports");
    EXPECT_FALSE(node(ladder::Reports).child(MyTipsNode::Tag));
    // The two reports are the bot's challenge and the fight just won. The first one names the
    // player and then the rival, so the newest stands on top.
    ASSERT_EQ(all(247).size(), 2u);
    tapNth(0, 247);
    skipToResult();
    EXPECT_EQ(std::pair(textOf(333), textOf(334)), std::pair(player().name, rival.name));
    tap(338);
    waitFor("PopupArenaReport");
    waitText("Replay");
    tap(244);
    waitGone("PopupArenaReport");
    tap(ladder::Back, "ArenaLayer");
    waitFor("MainLayer");
}

TEST_F(ArenaJourney, TheArcSlidesWithinItsEndsAndAChangedLadderIsReadAgain) {
    enter(LadderBand, "ArenaLayer");
    // The wait lets the arc come to rest, so that the names are read from plates that have stopped
    // moving.
    const auto slide = [&](float dy) {
        drag({620, 290}, {620, 290 + dy});
        step(0.6f);
        return texts(PlateName);
    };
    const auto atBottom = texts(PlateName);
    EXPECT_EQ(atBottom.back(), player().name);
    // At the bottom a drag downwards changes nothing. Upwards, 19 springs back and 20 moves the
    // plates, so 20 is the least that counts; 20 the other way undoes it.
    EXPECT_EQ(slide(60), atBottom);
    EXPECT_EQ(slide(-19), atBottom);
    EXPECT_NE(slide(-20), atBottom);
    EXPECT_EQ(slide(20), atBottom);
    for (int i = 0; i < 8; ++i) slide(-120);
    shot("ladder-top");
    EXPECT_EQ(imageOf(454, all(PlateName).at(0)->parent()), "ui_saichang14.png");
    EXPECT_EQ(requestCount(Command::RivalFormation), 0) << "a drag is no tap";

    // Only the player is left on the ladder.
    answerNext(Command::RivalFormation, {}, 162);
    // Both replies are set before the tap, since the refused look at a rival leads to the ladder
    // being read again. The 1 is the rank that shows as 00001, and the closing 0 is an empty list
    // of rivals.
    answerNext(Command::Ladder, Writer().str("me").i32(1).i16(7).i32(0).i8(0));
    tapAt({700, 498});
    tapText("Cancel");
    waitText("00001");
    tap(ladder::Fight);
    tapAt({600, 60});
    // Gives a request wrongly sent by the two taps time to go out before the count is read.
    settle();
    EXPECT_EQ(requestCount(Command::LadderFight), 0);
    EXPECT_TRUE(all(PlateLit).empty());
}

TEST_F(ArenaJourney, RacesAndTakesRevenge) {
    enter(RaceBand, "ArenaRace");
    shot("race");
    const int score = number(race::Score);
    EXPECT_EQ(node(race::Energy).color(), palette::Alert);

    tap(race::Redraw);
    step(0.8f);
    shot("race-redraw");
    // Comes 0.8 seconds after the first tap and must be ignored. A second redraw would leave more
    // than three names, and a rival drawn twice would make the set smaller than three.
    tap(race::Redraw);
    step(1);
    const auto names = texts(race::Name);
    EXPECT_EQ(names.size(), 3u) << "the second tap started nothing";
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 3u);

    lookAt(race::Rules, "ArenaRace", "PopupArenaRule", "race-rules");
    dismiss("PopupArenaRule");
    lookAt(race::Ranking, "ArenaRace", "PopupArenaRank", "race-ranking");
    dismiss("PopupArenaRank");

    weakenEveryoneElse();
    lookAt(race::Revenge, "ArenaRace", "PopupRaceRevenge", "race-revenge");
    EXPECT_EQ(textOf(1677), "2/5");
    // The position is kept because the first tap may take the button away. Two quick taps must
    // still start a single fight, so the score rises by 30 once.
    const eng::Vec2 fightBack = drive::centreOf(node(1673));
    tapAt(fightBack);
    tapAt(fightBack);
    takePrizeAndReturnTo("ArenaRace");
    EXPECT_EQ(number(race::Score), score + 30);
    // Before the next fight, whose rival is drawn by chance and may be the other one on this list.
    lookAt(race::Revenge, "ArenaRace", "PopupRaceRevenge", "race-revenge-taken");
    EXPECT_EQ(textOf(1677), "1/5");
    dismiss("PopupRaceRevenge");

    tap(race::Fight + 1);
    takePrizeAndReturnTo("ArenaRace");
    // Revenge gave 30 and this fight gives 20, which makes 50 over the score at the start.
    EXPECT_EQ(number(race::Score), score + 50);
    EXPECT_EQ(textOf(race::Energy), "80/100");
    EXPECT_EQ(node(race::Energy).color(), palette::Text);

    // The purchase adds 50 to the 80 left, and the result of 130 is not cut down to the limit of
    // 100.
    tap(920);
    tap(445, "MainBuy");
    waitText("130/100");
}

TEST_F(ArenaJourney, ShortListsShowWhatThereIsAndSendNothingElse) {
    const auto raceOf = [](int rivals) {
        Writer body;
        // The values must follow the order in which the client reads them. The last byte is the
        // number of rivals and has to match the rows written after it.
        body.str("me").i32(5).i16(99).i32(1).i32(0).str("League").i8(rivals);
        for (int i = 0; i < rivals; ++i) body.str("id").str("Rival").i16(1).i16(9).i32(1).i32(2).i32(3);
        return body;
    };
    for (const int rivals : {0, 2}) {
        answerNext(Command::Race, raceOf(rivals));
        enter(RaceBand, "ArenaRace");
        tap(race::Redraw);
        step(2);
        EXPECT_EQ(std::ssize(all(race::Name)), rivals);
        // With two rivals the buttons for 0 and 1 exist and the one for 2 does not; with none, all
        // three are absent.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(all(race::Fight + i).empty(), i >= rivals);
        tap(255);
    }

    // One treasure whose list of holders is empty: with nobody to fight, the snatch button must
    // send nothing.
    answerNext(Command::TreasureList, Writer().i16(1).i32(100001).i32(50).i8(0));
    enter(TreasureBand, "indianaLayer");
    tap(hunt::Snatch);
    tap(hunt::Back);
    answerNext(Command::TreasureList, Writer().i16(0).i8(0));
    tap(hub_tag::TreasureHunt);
    waitText("No treasure");
    EXPECT_EQ(requestCount(Command::TreasureSnatch), 0);
}

TEST_F(ArenaJourney, SnatchesATreasureAndGetsANewList) {
    weakenEveryoneElse();
    enter(TreasureBand, "indianaLayer");
    const std::string first = textOf(hunt::Name);
    // Chooses the fifth treasure, so that the return to the first one after the fight shows that a
    // new list has been read.
    tapAt(drive::centreOf(*all(hunt::Cell).at(4)));
    EXPECT_NE(textOf(hunt::Name), first);
    const auto holders = texts(PlateName);
    EXPECT_EQ(std::set(holders.begin(), holders.end()).size(), 5u);
    tapAt({600, 285});
    ASSERT_EQ(all(PlateLit).size(), 1u);
    // The touched plate is known by the tag of its parent.
    EXPECT_EQ(node(PlateLit).parent()->tag(), 2);
    step(0.5f);
    shot("treasure");

    tap(hunt::Rules);
    shot("treasure-rules");
    tap(hunt::CloseRules);
    tap(hunt::Snatch);
    skipToResult();
    EXPECT_TRUE(all(hunt::Snatch).empty()) << "only the battle is drawn";
    tap(922, "FightResult");
    waitGone("FightArenaLayer");
    settle();
    // The first request came on entering and the second after the fight.
    EXPECT_EQ(requestCount(Command::TreasureList), 2);
    EXPECT_EQ(textOf(hunt::Name), first);

    tap(hunt::Back);
    waitFor("MainLayer");
    settle();
    EXPECT_EQ(player().energy, 90);
}

}  // namespace
