/*
 * Fills HostOptions from the command line with CLI11, which writes straight into the struct while
 * it parses.
 */
#include "host/desktop/HostOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace {

std::string usersDataFolder() {
    // An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/kvgame, otherwise
    // HOME=/home/me gives /home/me/.local/share/kvgame, and with neither the path is relative to
    // the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/kvgame";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/kvgame";
}

}  // namespace

std::variant<HostOptions, int> parseHostOptions(int argc, char** argv, const std::string& description) {
    HostOptions options{.dataDir = usersDataFolder()};
    CLI::App parser(description);
    // The help shows the value held at this moment, so the default has to be in place before the
    // option is added.
    parser.add_option("--data-dir", options.dataDir, "Settings and saves")->type_name("DIR")->capture_default_str();
    parser.add_option("--assets", options.assets, "The resource path: searched before the baked package")
        ->type_name("DIR");
    parser.add_option("--login-url", options.loginUrl, "The platform login to use; no practice server is started")
        ->type_name("URL");
    parser.add_option("--login-centre", options.loginCentre, "Use the own-account login at that host")
        ->type_name("HOST");
    parser.add_flag("--veteran", options.veteran,
                    "Practice server: a second, well-advanced role with every feature open");
    parser.add_option("--seed", options.seed, "Practice server: repeatable random choices")->type_name("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. exit() prints the help or the error and
        // returns 0 for help.
        return parser.exit(error);
    }
    return options;
}
