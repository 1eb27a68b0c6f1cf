#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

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

// The way to a screen on a higher floor or beside one's own. All are defined in app/Routes.cpp.
namespace routes {

// Application. Safe from any thread: whether the first screen exists.
bool hasLaunched();

// Messages, over the running scene.
void showToast(const std::string& text, float seconds = 1);
// The two-button confirm box of the given type (0 or 1); either callback may be empty.
void showConfirmBox(const std::string& text, int type, std::function<void()> onOk = {},
                    std::function<void()> onCancel = {});
void showLevelUp();
// Offers to buy what a reply's status says the player is short of.
void showQuickBuy(int status);

// Login
void showLogoScreen();
void showLoginScreen();
// Has the platform login screen, when there is one, fetch the login URL.
void fetchPlatformLogin();

// Hub
bool isHub(const eng::Node* node);
void refreshHubRedDots(eng::Node* hub);

// Tutorial
void showGuide(int step, const GuideEntry& entry);
void hideGuide();
// The floating guide figure, over the running scene, and the help picture that a tap on her opens.
void showGuideFigure();
void showHelpPicture();

// The platform's charge reports, which go to the VIP screen when it is open.
void reportGooglePlayCharge(const std::string& first, const std::string& second, const std::string& third);
void reportGooglePlayChannelCharge(const std::string& first, const std::string& second, const std::string& third,
                                   const std::string& fourth);
void reportPlatformCharge();

}  // namespace routes
