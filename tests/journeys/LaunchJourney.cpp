/*
 * Checks what a launch reads and what a restart keeps, by setting state, launching and looking at
 * the singletons.
 */
#include "core/AudioMgr.h"
#include "data/DatabaseMgr.h"
#include "data/Text.h"
#include "engine/base/Files.h"
#include "tests/journeys/support/Journey.h"

namespace {

using LaunchJourney = Journey;

TEST_F(LaunchJourney, ThePlatformsResourcePathComesBeforeThePackage) {
    const TempDir resources;
    resources.write("ui_load7.png", "the platform's own");
    // Must be set before launch, which reads its files from there.
    options.assets = resources.path();
    launch();
    EXPECT_EQ(eng::files::read("ui_load7.png"), "the platform's own");
    // Tables and texts are absent from that folder, so they must still come from the package.
    EXPECT_FALSE(DatabaseMgr::Data_soldier.empty());
    EXPECT_NE(lang::text(text_id::Coins), "");
}

TEST_F(LaunchJourney, ASecondLaunchKeepsTheSettingsAndNothingElse) {
    launch();
    const int nodesAtFirst = eng::Node::liveCount();
    AudioMgr::getInstance()->setOpen(false, AudioType::Music);
    player().coins = 5;
    step(5);

    restart();
    EXPECT_FALSE(AudioMgr::getInstance()->isOpen(AudioType::Music));
    EXPECT_EQ(player().coins, 0);
    // An equal node count shows that the first run left no nodes behind.
    EXPECT_EQ(eng::Node::liveCount(), nodesAtFirst);
}

}  // namespace
