#include "host/desktop/Host.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/Director.h"
#include "engine/base/Files.h"
#include "engine/services/Audio.h"
#include "engine/services/KeyValueStore.h"
#include "net/LoginCentre.h"

namespace {

// The baked package lies beside the programs.
std::string bakedPackage() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

// A login centre on a loopback address is the practice server's; any other is somebody else's.
bool needsPracticeServer(const HostOptions& options) {
    return options.loginUrl.empty() && (options.loginCentre.empty() || options.loginCentre.starts_with("127."));
}

// Behind the platform login the practice server keeps its login centre too, for the profile's account changes. Its
// address is the process's own, so that games side by side do not share the port.
std::string practiceCentreHost(const HostOptions& options) {
    if (!options.loginCentre.empty()) return options.loginCentre;
    const int id = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), id >> 8 & 0xFF, id & 0xFF);
}

}  // namespace

std::unique_ptr<Host> Host::launch(const HostOptions& options, eng::View::Mode mode) {
    std::unique_ptr<Host> host(new Host);
    if (!eng::director().openView(AppDelegate::Title, AppDelegate::DesignSize, mode)) return nullptr;
    eng::files::setWritablePath(options.dataDir);
    if (needsPracticeServer(options) && !host->startServer(options)) return nullptr;

    eng::files::setSearchPaths({bakedPackage()});
    // Without a centre the profile's account and password panels stay closed.
    LoginCentre::host = !host->_server                  ? options.loginCentre
                        : host->_server->hasLoginCentre() ? practiceCentreHost(options)
                                                          : "";
    LoginCentre::ownAccountLogin = !options.loginCentre.empty();
    host->_java = std::make_unique<DesktopJava>(
        options.assets, host->_server ? host->_server->loginUrl() : options.loginUrl, host->_server != nullptr);
    if (!eng::director().launch(host->_application)) return nullptr;
    if (!LoginCentre::ownAccountLogin) host->_java->showSplash();
    return host;
}

bool Host::startServer(const HostOptions& options) {
    // It plays by the same sheets as the game.
    std::vector<std::string> folders = {bakedPackage()};
    if (!options.assets.empty()) folders.insert(folders.begin(), options.assets);
    eng::files::setSearchPaths(folders);

    _server = server::PracticeServer::start({.dataDir = options.dataDir,
                                             .seed = options.seed,
                                             .veteran = options.veteran,
                                             .loginCentreHost = practiceCentreHost(options),
                                             .loginCentreOptional = options.loginCentre.empty()});
    return _server != nullptr;
}

Host::~Host() {
    _java.reset();
    eng::director().shutDown();
    eng::audio::shutDown();
    eng::closeSettings();
}
