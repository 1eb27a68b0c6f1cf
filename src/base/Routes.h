#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class RecvPackage;
namespace eng {
class Node;
}

// How a screen enters the tutorial.
struct GuideEntry {
    eng::Node* screen = nullptr;
    bool resume = false;
    eng::Vec2 point{0, 0};        // where the step points, in place of its row's point; (0, 0): the row's
    std::function<void()> press;  // for a step that works the control itself
};

// A fight of the story, from a record that ships with the game.
struct StoryFight {
    std::string file;       // empty: the record that is built into the program
    bool withExtra = true;  // whether the record's members carry their 2-byte extra
    int roundLimit = -1;    // the replay ends when this round would begin; -1: none
    std::function<void()> onEnd;
};

// What the buy dialog sells.
enum class BuyKind : char { Coins = 1, Energy = 2, Stamina = 3 };

// The way to a screen on a higher floor or beside one's own. They are defined in app/Routes.cpp and, for
// the features, in app/routes/. A create route gives the screen for the caller to show, or null when there is none.
namespace routes {

using Screen = eng::Ref<eng::Node>;

// Application. Safe from any thread: whether the first screen exists.
bool hasLaunched();

// Messages, over the running scene.
void showToast(const std::string& text, float seconds = 1);
// The two-button confirm box of the given type (0 or 1); either callback may be empty.
void showConfirmBox(const std::string& text, int type, std::function<void()> onOk = {},
                    std::function<void()> onCancel = {});
void showLevelUp();

// Login
void showLoginScreen();
Screen createRoleCreation();
// Has the platform login screen, when there is one, fetch the login URL.
void fetchPlatformLogin();

// Hub
Screen createHub();
void showHub();
// The back button of a screen that the hub opens as a scene of its own. Opened over another screen instead, as a
// daily task's Go or a fight's result does, it removes itself and that screen comes back.
void leaveForHub(eng::Node& screen);
// Loads ahead the pictures that the hub shows first.
void loadHubAhead();
// The hub after a login, which also asks for the card list.
void showHubAfterLogin();
// For a screen that closes over the hub: hands control back to it, if there is a hub.
void returnToHub(const eng::Node* closingScreen);
void setHubShopSeconds(int seconds);
void openBuyDialog(eng::Node* parent, BuyKind kind, int zOrder = 0);
bool isHub(const eng::Node* node);
void refreshHubRedDots(eng::Node* hub);

// Tutorial
void showGuide(int step, const GuideEntry& entry);
void hideGuide();
// The floating guide figure, over the running scene, and the help picture that a tap on her opens.
void showGuideFigure();
void showHelpPicture();

// Heroines and items
Screen createHeroines();
Screen createFormation();
Screen createPets();
Screen createBag();
// The bag at its goods, to lie over another screen; its back button removes it and calls back.
Screen createBagOfGoods(std::function<void()> onReturn);
// Presents a heroine won on the exploration map, over the parent.
void revealPetHeroine(eng::Node* parent, int cardId, std::function<void()> onEnd);

// Story
// The battle waits for startStoryBattle(). Null for a record that cannot be read.
Screen createStoryBattle(const StoryFight& fight);
void startStoryBattle(eng::Node* battle);
void unloadStoryBattle(eng::Node* battle);
// Takes health off the two leading fighters once more, as the battle does when it enters the scene.
void woundStoryLeads(eng::Node* battle);

// Stages
// The choice of story or elite stages, and the map of the kind chosen last.
Screen createStageMap();
Screen createChapterMap();
// That map at a stage: with a halo around it, or plainly after its fight.
void showStage(int stageId);
void returnToStage(int stageId);

// Modes
Screen createArena();
Screen createExploration();
Screen createTreasureHunt();
// Both replace the scene, as the way back from an arena fight.
void showLadder(bool withReports);
void showRace();

// Guilds: the guild home or the screen that founds one, as the reply to the guild entry request says
Screen createGuildEntry(RecvPackage* reply);
void showGuildWarLobby();

// Social
Screen createProfile();
Screen createChat();
Screen createFriends();
Screen createMail();
Screen createRanking();

// Commerce
Screen createVip();
// Both give the VIP screen with its recharge list showing.
Screen createRecharge();
void openRecharge(eng::Node* parent, int zOrder = 0);
// The shop at its card draw, or at what it sells for honour.
Screen createShop();
Screen createHonourShop();
Screen createMysteryShop();

// Events
Screen createTasks();
Screen createRewardCentre();
Screen createActivityCentre();
void showActivityTab(int buttonTag, int listItem);
// The activity centre with the recharge list over it.
void showFirstRecharge();
Screen createRoleActivities(const std::map<int, bool>& openByType);

// The platform's charge reports, which go to the VIP screen when it is open.
void reportGooglePlayCharge(const std::string& first, const std::string& second, const std::string& third);
void reportGooglePlayChannelCharge(const std::string& first, const std::string& second, const std::string& third,
                                   const std::string& fourth);
void reportPlatformCharge();

}  // namespace routes
