/*
 * Taps its way from the hub through the map to a stage's popup, each step waiting for its screen,
 * and checks that game and server agree on the player's figures.
 */
#pragma once

#include "data/ConstantsLoader.h"
#include "data/sheets/StageRows.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"

// A journey that finds its way from the hub to a stage.
class StageJourney : public Journey {
protected:
    enum Kind { Story = 5, Elite = 6 };
    enum { HubStages = 120, NextPage = 9, PreviousPage = 10, PageNumber = 12, Fight = 31, ClosePopup = 32 };

    void openMap(Kind kind) {
        tap(HubStages, "MainLayer");
        tap(kind, "layerPass");
        waitForMap();
    }

    void waitForMap() {
        waitFor("ChapterPage");
        settle();
    }

    // The configured position does not say which page the stage is on, so turn to that page first.
    void tapStage(int stageId) { tapAt(ConstantsLoader::passConf(stageId)->position); }

    // On the page that is shown.
    void openStage(int stageId) {
        tapStage(stageId);
        waitFor("PopupMapInfo");
        step(0.3f);
    }

    void expectInStepWithServer() {
        // Call this once replies have arrived, or the server's figures may be ahead of the game's.
        server().withRole([this](server::Role& role) {
            const server::Profile& own = role.profile();
            EXPECT_EQ(std::tie(player().level, player().exp, player().stamina, player().coins, player().premium),
                      std::tie(own.level, own.exp, own.stamina, own.coins, own.premium));
        });
    }
};
