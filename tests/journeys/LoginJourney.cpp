/*
 * Drives the login screens from launch to the hub and checks three sides of each step: what the
 * screen shows, what the account and player singletons hold, and which requests and platform calls
 * were made. Some tests log in through the platform, others through the account form that
 * useOwnAccountLogin() switches on before the launch. restart() runs the game again over the same
 * data directory, so what is still there afterwards was stored. The options have to be set before
 * launch() or reachLogin().
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "base/Routes.h"
#include "data/DatabaseMgr.h"
#include "data/RoleInfo.h"
#include "data/sheets/StoryRows.h"
#include "tests/journeys/support/Journey.h"
#include "ui/SkipButton.h"

namespace {

namespace platform {
enum { Servers = 7, ServerName = 8, Enter = 9, ServerNumber = 10 };
}
namespace own {
enum { LogIn = 4, Password = 6, UserName = 7, Servers = 9 };
}
namespace list {
enum { CurrentName = 13, Close = 15 };
}
namespace creation {
enum { Name = 20, Create = 21, AnotherName = 22 };
}

struct LoginJourney : Journey {
    static RoleInfo& account() { return *RoleInfo::getInstance(); }

    void reachLogin() {
        launch();
        waitFor("WaitLayer");
        settle();
    }

    // Needs the naming layer to be open, or about to open, and returns once the last tap has been
    // made in the story that follows. Callers then wait for the layer they expect next.
    void createRole(const std::string& name) {
        type(creation::Name, name, "layerNickName");
        tap(creation::Create);
        waitFor("StageNode");
        shot("story-2");
        tapAt({700, 184});  // Where the create button was.
    }

    // In the log, or in any file of the game's or the server's.
    void expectNowhere(const std::string& secret) {
        // An empty string is found in every file and a very short one may turn up by chance, so a
        // secret of fewer than six characters would make the search below meaningless. The
        // assertion leaves this helper only; the calling test goes on and is marked as failed.
        ASSERT_GT(secret.size(), 5u);
        EXPECT_EQ(log.count(secret), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            // The file is read whole and in binary, so a secret cannot be missed because it
            // straddles two reads or follows a zero byte.
            EXPECT_EQ(std::string(std::istreambuf_iterator(file), {}).find(secret), std::string::npos) << entry.path();
        }
    }
};

TEST_F(LoginJourney, ANewAccountReachesTheHubAndASecondLaunchFindsItsRole) {
    launch();
    waitFor("LogLayer");
    shot("logo");
    waitText("Dawn Valley");
    EXPECT_EQ(textOf(platform::ServerNumber), "S1");
    shot("login");
    tap(platform::Enter);
    waitFor("LoadLayer");
    step(2);
    shot("loading");
    waitFor("TriggerMsgLayer");
    step(0.1f);
    shot("story-1");
    tap(SkipButtonTag);

    waitFor("layerNickName");
    settle();
    // A copy is needed here, because the next tap replaces the text in the field.
    const std::string firstName = textOf(creation::Name);
    tap(creation::AnotherName);
    settle();
    EXPECT_NE(textOf(creation::Name), firstName);
    step(3);
    shot("role-creation");

    type(creation::Name, "");
    tap(creation::Create);
    waitText("Please enter a name.");
    // The empty name has been refused by now, and the count shows that the game did so without
    // asking the server.
    EXPECT_EQ(requestCount(Command::CreateRole), 0);
    type(creation::Name, "M");
    tap(creation::Create);
    waitText("A name needs");

    createRole("Marigold");
    waitFor("LoadLayer");
    step(2);
    shot("loading-hub");
    waitFor("MainLayer");
    settle();
    EXPECT_EQ(requestCount(Command::CardList), 1);
    EXPECT_EQ(javaCalls("submitExtendData").size(), 1u);
    // The token exists only after a login, so the search has to come this late; by now the logs
    // and stored files of the whole first run are there to be searched.
    expectNowhere(account().token);
    const std::string roleId = player().roleId;

    restart();
    enterAgain();
    EXPECT_EQ(player().roleId, roleId);
    EXPECT_TRUE(sees("Marigold"));
    EXPECT_EQ(javaCalls("submitExtendData").size(), 1u);
}

TEST_F(LoginJourney, OnlyAServerThatAdmitsPlayersIsEntered) {
    options.veteran = true;
    reachLogin();
    // Pairs a server's name with a part of the refusal that its state should bring.
    const std::pair<const char*, const char*> refusals[] = {{"Crowded Harbour", "is full"},
                                                            {"Sleeping Peaks", "is closed"}};
    for (const auto& [name, refusal] : refusals) {
        tap(platform::Servers);
        tapText(name, "layerServers");
        // The pick is taken over even though the server will refuse; the refusal comes with the
        // tap on Enter.
        EXPECT_EQ(textOf(platform::ServerName), name);
        tap(platform::Enter);
        waitText(refusal);
    }
    shot("login-refused", Toasts::Shown);
    step(1.5f);
    tap(platform::Servers);
    EXPECT_EQ(textOf(list::CurrentName), "Sleeping Peaks");
    shot("servers");
    tap(list::Close);
    EXPECT_EQ(textOf(platform::ServerName), "Sleeping Peaks");
    // Two refusals have been shown and still no login request was sent, so the game decides this
    // from the server list.
    EXPECT_EQ(requestCount(Command::Login), 0);

    tap(platform::Servers);
    tapText("Dawn Valley", "layerServers");
    tap(platform::Enter);
    waitFor("TriggerMsgLayer");  // The veteran's role is on another server.
}

TEST_F(LoginJourney, ARoleMadeAfterAnotherInheritsNeitherItsNameNorItsTutorialStep) {
    enterAsVeteran();
    // The guide table gets a fresh entry for step 30 that leads back to itself, so that
    // showGuide() below has a step to show whatever the table held before.
    constexpr int LateStep = 30;
    (DatabaseMgr::Data_guide[LateStep] = {}).backStep = LateStep;
    player().guideStep = LateStep;
    // Asserted, since without a tutorial under way there would be nothing for the next role to
    // inherit.
    ASSERT_TRUE(player().showGuide(waitFor("MainLayer")));
    settle();

    // The game is not restarted here: the singletons live on, and what the veteran left in them
    // would show up in the new role.
    routes::showLoginScreen();
    waitFor("WaitLayer");
    settle();
    tap(platform::Servers);
    tapText("Dawn Valley", "layerServers");
    tap(platform::Enter);
    tap(SkipButtonTag);
    // Checked before the new name is typed, as afterwards the old one would be overwritten and the
    // leak hidden.
    EXPECT_EQ(player().name, "");
    createRole("Marigold");
    waitFor("MainLayer");
    EXPECT_LT(player().guideStep, LateStep);
}

TEST_F(LoginJourney, AFailedFetchStartsThePlatformsLoginAgain) {
    // Nothing normally listens on port 1 of the own machine, so the fetch fails without reaching
    // any network.
    options.loginUrl = "http://127.0.0.1:1/login";
    launch();
    // The launch makes the first call and the failed fetch has to cause the second.
    waitUntil([&] { return javaCalls("LoginSDK").size() == 2; }, "a second login");
    EXPECT_EQ(account().token, Account::None);
}

TEST_F(LoginJourney, AnOwnAccountIsRegisteredKeptAndLoggedInWith) {
    useOwnAccountLogin();
    options.veteran = true;
    reachLogin();
    // Copies, because the restart below loads the account anew and the comparison needs the values
    // from before it.
    const std::string name = account().userName, password = account().password;
    EXPECT_EQ(textOf(own::UserName), name);
    EXPECT_FALSE(sees(password));
    shot("own-login");

    // Five characters in ten bytes are too short; six are long enough.
    type(own::Password, "ééééé");
    tap(own::LogIn);
    waitText("at least 6 characters");
    type(own::Password, "éééééé");
    tap(own::LogIn);
    waitText("Wrong account name or password.");
    shot("own-login-refused", Toasts::Shown);

    // Two other passwords were typed and refused above. The restart shows that neither took the
    // place of the registered one in the store.
    restart();
    settle();
    EXPECT_EQ(account().userName, name);
    EXPECT_EQ(account().password, password);
    tap(own::Servers);
    tapText("Dawn Valley", "layerServers");
    tap(own::LogIn);
    // The login centre's reply names the veterans' server, and the game login goes there rather than to the pick.
    waitFor("MainLayer");
    EXPECT_EQ(player().name, "Veteran");
    EXPECT_EQ(account().currentServer.name, "Veterans' Hall");
    expectNowhere(password);
    expectNowhere(account().token);

    // This time no server is picked before the login, and the veteran's role has to be found all
    // the same.
    restart();
    tap(own::LogIn);
    waitFor("MainLayer");
    EXPECT_EQ(player().name, "Veteran");
    EXPECT_THAT(javaCalls("submitExtendData"), testing::IsEmpty());
}

TEST_F(LoginJourney, AnAccountWhosePasswordCannotBeReadIsForgottenAndANewOneIsMade) {
    useOwnAccountLogin();
    reachLogin();
    const std::filesystem::path key = dataDir.path() / "storage.key";
    ASSERT_TRUE(std::filesystem::is_regular_file(key));
    const auto write = [&](const std::string& content) { std::ofstream(key, std::ios::binary) << content; };
    // The ways in which the key can be unusable: an empty file, one cut short, a different key of
    // 32 bytes, a directory in its place, and a named pipe, where a plain open for reading would
    // wait for a writer and hang the start.
    const std::function<void()> damages[] = {
        [&] { write(""); },
        [&] { write("cut short"); },
        [&] { write(std::string(32, 'k')); },  // a key, but another
        [&] { std::filesystem::create_directory(key); },
        [&] { ASSERT_EQ(mkfifo(key.c_str(), S_IRUSR | S_IWUSR), 0); },
    };
    for (int damage = 0; damage < std::ssize(damages); ++damage) {
        const std::string forgotten = account().userId;
        // Clears what the round before left at this path, be it a file or a directory; mkfifo()
        // fails if the name is still taken.
        std::filesystem::remove_all(key);
        damages[damage]();
        restart();
        settle();
        EXPECT_NE(account().userId, forgotten) << damage;
        // The log runs on through the restarts, so the count grows by one a round: 1 after the
        // first damage, 5 after the fifth.
        EXPECT_EQ(log.count("the stored password cannot be read"), damage + 1);
        EXPECT_GT(account().password.size(), 5u) << damage;
    }
    // The account made in the last round is a working one: it logs in and gets a role.
    tap(own::LogIn);
    tap(SkipButtonTag);
    createRole("Marigold");
    waitFor("MainLayer");
}

}  // namespace
