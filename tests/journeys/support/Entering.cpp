// The journeys' way from the launch to the hub.
#include "engine/scene/Layer.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"
#include "ui/SkipButton.h"

namespace {

namespace tag {
enum { Enter = 9, CreateRole = 21 };
}

}  // namespace

void Journey::tapEnter(Here here) {
    // A game that already runs, as after restart(), is kept, and options changed since its launch
    // are not applied here.
    if (!_driver) launch(here);
    waitFor("WaitLayer", Patience, here);  // Until then the logo covers the button.
    tap(tag::Enter, "layerAccount1", here);
}

void Journey::reachHub(Here here) {
    waitFor("MainLayer", Patience, here);
    settle(here);
}

void Journey::enterAgain(Here here) {
    tapEnter(here);
    reachHub(here);
}

void Journey::enterAsVeteran(Here here) {
    // Has to come before enterAgain(), which may launch the game with these options.
    options.veteran = true;
    enterAgain(here);
}

void Journey::enterAsNewPlayer(Tutorial tutorial, Here here) {
    tapEnter(here);
    tap(SkipButtonTag, "TriggerMsgLayer", here);
    tap(tag::CreateRole, "layerNickName", here);
    waitFor("StageNode", Patience, here);
    if (tutorial == Tutorial::Finished) {
        // The server's role and the game's own copy both hold the step, so both are cleared;
        // otherwise they would disagree.
        server().withRole([](server::Role& role) { role.profile().guideStep = 0; });
        player().guideStep = 0;
    }
    tapAt(eng::windowCentre());
    reachHub(here);
}
