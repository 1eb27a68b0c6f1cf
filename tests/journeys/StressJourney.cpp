// Short, seeded rounds of abuse. scripts/stress runs the long ones.
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "core/BaseLayer.h"
#include "engine/app/Director.h"
#include "engine/render/Texture.h"
#include "engine/services/KeyValueStore.h"
#include "hub/HubTags.h"
#include "server/model/Role.h"
#include "tests/journeys/support/Journey.h"
#include "tests/journeys/support/Mischief.h"

namespace {

class StressJourney : public Journey {
protected:
    const int seed = numberFromEnvironment("KV_SEED", 1);
    const int moves = numberFromEnvironment("KV_MOVES", 150);

    static std::string screensShown() {
        std::string names;
        for (eng::Node* layer : drive::visibleNodes([](eng::Node& node) { return dynamic_cast<BaseLayer*>(&node); }))
            names += layer->className() + ' ';
        return names;
    }

    // Opens each screen of the hub once. Gives the live nodes and the textures' bytes after it.
    std::pair<int, size_t> playRound() {
        for (const int button : hub_tag::Screens) {
            tapAt(node(button, "MainLayer").worldBounds().centre());
            settle();
            routes::showHub();
            step(0.1f);
            settle();
        }
        step(3);  // for toasts and sparks to end
        return {eng::Node::liveCount(), eng::Texture::totalBytes()};
    }

    // The monkey may quit the game; it is then started again.
    void letMonkeyPlay(const std::function<void()>& afterLaunch) {
        constexpr int MostMovesOnOneScreen = 1500;
        Monkey monkey(seed);
        std::string screens;
        for (int move = 0, unchangedSince = 0; move < moves; ++move) {
            monkey.move(driver());
            if (eng::director().hasEnded()) {
                eng::forgetMissing();
                restart();
                enterAgain();
                afterLaunch();
            }
            if (std::exchange(screens, screensShown()) != screens) unchangedSince = move;
            ASSERT_LT(move - unchangedSince, MostMovesOnOneScreen) << "no way out of " << screens;
        }
    }
};

TEST_F(StressJourney, AMonkeyPlaysTheVeteran) {
    enterAsVeteran();
    letMonkeyPlay([] {});
}

TEST_F(StressJourney, AMonkeyPlaysANewRole) {
    enterAsNewPlayer();
    letMonkeyPlay([] {});
}

TEST_F(StressJourney, AMonkeyMeetsAHostileServer) {
    const auto turnHostile = [this] { server().tamper(Spoiler(seed)); };
    enterAsVeteran();
    turnHostile();
    letMonkeyPlay(turnHostile);
    eng::forgetMissing();  // a spoilt id may well name a picture that does not exist
}

// Every reply and push of a round of the hub's screens comes after copies of itself that end early, and with a seed
// after others that have a field set to 0, -1 or its maximum. The round goes on, and the copies that end early
// change nothing.
TEST_F(StressJourney, EveryReplyOfARoundComesAfterSpoiltCopies) {
    constexpr int FewestPackages = 40;
    options.veteran = true;
    launch();
    const ReplyHeckler& heckler = heckleReplies(seed);
    enterAsVeteran();
    playRound();
    EXPECT_GE(heckler.packagesMet(), FewestPackages);
    eng::forgetMissing();  // a spoilt id may well name a picture that does not exist
}

TEST_F(StressJourney, NothingGrowsFromRoundToRound) {
    enterAsVeteran();
    eng::setLogSink([](std::string_view) {});  // a kept log would grow
    const auto [nodes, textureBytes] = playRound();
    for (int round = 1; round <= numberFromEnvironment("KV_ROUNDS", 1); ++round) {
        const auto [nodesNow, textureBytesNow] = playRound();
        ASSERT_LE(nodesNow, nodes) << "in round " << round;
        ASSERT_LE(textureBytesNow, textureBytes) << "in round " << round;
        fmt::print("round {}: {} kB of heap in use\n", round, mallinfo2().uordblks / 1024);
    }
}

// Each life of the game is a process of its own, which counts up in the settings and the saved game until it is killed.
TEST_F(StressJourney, NothingConfirmedIsLostToAKill) {
    struct Progress {
        std::atomic<int> confirmed, life;
    };
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Progress& progress = *new (shared) Progress{};

    const auto live = [&](int life) {
        enterAsVeteran();
        const int before = progress.confirmed;
        if (player().coins < before || eng::settings().getInt("count") < before) return;
        for (int count = before + 1;; ++count) {
            server().withRole([count](server::Role& role) { role.profile().coins = count; });
            eng::settings().setInt("count", count);
            progress.confirmed = count;
            progress.life = life;
        }
    };

    std::mt19937 random(seed);
    for (int life = 1; life <= numberFromEnvironment("KV_KILLS", 3); ++life) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            EXPECT_NO_THROW(live(life));
            _exit(1);
        }
        // Every other life ends somewhere in its start-up; the others must find all that was confirmed.
        const bool killedEarly = life % 2 == 0;
        bool ended = false;
        while (!killedEarly && progress.life != life && !ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ended = waitpid(game, nullptr, WNOHANG) == game;
        }
        ASSERT_FALSE(ended) << "life " << life << " did not find the count " << progress.confirmed;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (killedEarly ? 1'500'000 : 50'000)));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
}

}  // namespace
