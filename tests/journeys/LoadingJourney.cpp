/*
 * Checks the loading screen and the choice of sheets a battle needs. SetUp stops at the account
 * screen, which then serves as the opener. The tests follow a loading screen until its target
 * replaces it, and edit the card tables to see which sheets result.
 */
#include "data/ConstantsLoader.h"
#include "data/DatabaseMgr.h"
#include "data/MajorInfo.h"
#include "data/sheets/BattleRows.h"
#include "data/sheets/CardRows.h"
#include "engine/armature/ArmatureCache.h"
#include "tests/journeys/support/Journey.h"
#include "ui/LoadLayer.h"
#include "ui/SheetSets.h"

namespace {

// Stands in for a battle.
struct Fight : BaseLayer {};

struct LoadingJourney : Journey {
    void SetUp() override {
        useOwnAccountLogin();  // Its screen stays put, as an opener has to.
        launch();
        settle();
    }
};

TEST_F(LoadingJourney, ABattleTakesTheLoadingScreensPlace) {
    // 424242 is added by hand to the ids that the table supplies.
    std::vector<int> everyCard = {424242};
    for (const auto& [id, card] : DatabaseMgr::Data_soldier) everyCard.push_back(id);

    eng::Node* opener = waitFor("layerAccount");
    LoadLayer::openOver(*opener, LoadLayer::GuildFight, eng::make<Fight>(), everyCard);
    const eng::Node* fight = waitFor("Fight");
    // The battle takes over the overlay's tag under the opener, which stays; open, further down,
    // replaces the opener as well.
    EXPECT_EQ(fight, opener->child(LoadLayer::OverlayTag));
    EXPECT_FALSE(shows("LoadLayer"));

    LoadLayer::open(LoadLayer::Battle, eng::make<Fight>());
    waitFor("LoadLayer");
    shot("loading-battle");
    waitFor("Fight");
    EXPECT_FALSE(shows("layerAccount"));
}

TEST_F(LoadingJourney, TheHubsLoadingScreenShowsAtOnceAndItsHeroineStepsInOnceHerPictureIsThere) {
    constexpr int Figure = 153;  // where she stands
    const auto figures = [&] { return node(Figure).children().size(); };
    // Without cards, she is the default heroine, whom the login may have shown.
    MajorInfo::getInstance()->cards.clear();
    // Unloading her picture makes the first screen start without her.
    eng::armatures::unload(ConstantsLoader::soldierConf(PlayerState::DefaultAvatar)->showcaseFile);

    LoadLayer::open(LoadLayer::Hub);
    // Screens are told apart by serial, as a new node could be given a freed one's address.
    const int first = waitFor("LoadLayer")->serial();
    EXPECT_EQ(figures(), 0u) << "the screen does not wait for her";
    waitUntil([&] { return figures() == 1; }, "the heroine");
    step(1);
    // Still one after a second: she must not be added twice.
    EXPECT_EQ(figures(), 1u);

    // Her picture is there now, so the next one shows her at once.
    LoadLayer::open(LoadLayer::Hub);
    waitUntil([&] { return waitFor("LoadLayer")->serial() != first; }, "the second loading screen");
    EXPECT_EQ(figures(), 1u);
}

TEST_F(LoadingJourney, ACardBringsTheSheetsOfWhatItHas) {
    dic_data_soldier& card = DatabaseMgr::Data_soldier.at(1);
    card.battleSheets = "body,cape";
    card.hitSheets = "hit";
    DatabaseMgr::Data_skill.at(card.skillId).sheets = "spell";
    EXPECT_THAT(sheet_sets::battle({1}), testing::IsSupersetOf({"body", "cape", "hit", "spell"}));

    card.hitFile = "1";
    DatabaseMgr::Data_skill.at(card.skillId).sheets = "1.0";
    // Only body and cape remain, hence the 2: with hitFile at 1 the hit sheet is left out, and 1.0
    // names no sheet.
    EXPECT_EQ(sheet_sets::battle({1}).size(), sheet_sets::battle({}).size() + 2);
}

}  // namespace
