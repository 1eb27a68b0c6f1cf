/*
 * Brings the game up and takes it down. Launch opens the window, starts the managers, loads shared
 * pictures and language, runs the first screen and then raises m_bStart. Background and foreground
 * calls go to the frame loop and to Client. The managers are ended either by the engine's shutdown
 * event or by the destructor, whichever comes first.
 */
#include "app/AppDelegate.h"

#include "app/Client.h"
#include "app/Hooks.h"
#include "bridge/GameJniHelper.h"
#include "core/SceneMgr.h"
#include "data/DatabaseMgr.h"
#include "data/Language.h"
#include "data/MajorInfo.h"
#include "engine/app/Director.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"
#include "engine/script/ScriptEngine.h"
#include "hub/MainNoticeLayout.h"
#include "login/LogLayer.h"
#include "login/layerAccount.h"
#include "net/JsonHttpConnect.h"
#include "net/LoginCentre.h"
#include "scripting/triggers/TriggerParts.h"
#include "ui/widgets/SpiritBose.h"

namespace {

constexpr unsigned FirstLanguage = 0;

// The frame lists that most screens draw from, each with its texture.
constexpr std::pair<const char*, const char*> CommonSheets[] = {
    {"common_button.plist", "common_button.png"},
    {"message_box.plist", "message_box.png"},
    {"wenzianniu.plist", "wenzianniu.png"},
    {"ui_gongyong.plist", "ui_gongyong.png"},
    {"animated/ani_quorvel_soldier_card/x008_k0.plist", "animated/ani_quorvel_soldier_card/x008_k0.png"},
    {"animated/ani_quorvel_soldier_card/f001_k1.plist", "animated/ani_quorvel_soldier_card/f001_k1.png"},
    {"ui_sd_gy.plist", "ui_sd_gy.png"},
};

// Files under the platform's resource path win over files of the same name elsewhere: with paths
// a, b and resource path r the search order becomes r, a, b. An empty path leaves the order alone.
void searchResourcePathFirst() {
    const std::string resourcePath = GameJniHelper::getResourcePath();
    if (resourcePath.empty()) return;
    auto paths = eng::files::searchPaths();
    paths.insert(paths.begin(), resourcePath);
    eng::files::setSearchPaths(std::move(paths));
}

eng::Ref<eng::Node> createFirstScreen() {
    if (layerAccount::getHaveSDK()) return LogLayer::create();
    return layerAccount::create();
}

// Runs from the shutdown event and again from the destructor, so a second call must do no harm.
void endManagers() {
    Client::destroyInstance();
    Singletons::destroyAll();
}

}  // namespace

AppDelegate::~AppDelegate() {
    endManagers();
    m_bStart = false;
    // A game started again in the same process is a new run: what lives in class fields starts afresh.
    MajorInfo::forgetRoleSettings();
    MainNoticeLayout::_first = true;
}

bool AppDelegate::onLaunch() {
    eng::Director& director = eng::director();
    if (!director.openView(Title, DesignSize)) return false;
    director.setDesignSize(DesignSize);
    // Some managers hold nodes, which have to go before the engine's textures do.
    _engineShutDown = eng::events().listen(eng::ShutDownEvent, [](const eng::Event&) { endManagers(); });
    // Comes before the managers and sheets load, so that their files are looked up in the resource
    // path first.
    searchResourcePathFirst();

    Client::getInstance()->appDidFinishLaunching();
    Client::getInstance()->setConsole(true);
    DatabaseMgr::getInstance()->initialization();
    for (const auto& [frames, texture] : CommonSheets) eng::pictures::addSheet(frames, texture);
    QXT_LoadResource(FirstLanguage);

    registerTriggerClasses();
    director.hooks().scene = sceneCallback;
    // Set before createFirstScreen, which chooses between the two login screens by getHaveSDK.
    layerAccount::m_bHaveSDK = !LoginCentre::ownAccountLogin;
    SceneMgr::getInstance()->run(createFirstScreen());
    director.hooks().touch = screenCallback;
    director.hooks().button = buttonCallback;
    SpiritBose::addClickCallback(clickCallback);
    JsonHttpConnect::getInstance()->initialize();
    // Raised after the first screen is running, because another thread waits for it.
    m_bStart = true;
    // Scripts are searched in the same order as other files, the resource path included.
    for (const std::string& path : eng::files::searchPaths()) eng::scriptEngine().addSearchPath(path);
    return true;
}

// Frames stop before the managers are told, and start again before they hear of the return.
void AppDelegate::onBackground() {
    eng::director().stopFrames();
    Client::getInstance()->appDidEnterBackground();
}

void AppDelegate::onForeground() {
    eng::director().startFrames();
    Client::getInstance()->appWillEnterForeground();
}
