/*
 * Turns a journey's calls into touches, keys and waits on the running game's scene tree. Taps,
 * settle() and waitFor() come down to waitUntil(), which runs frames until a condition holds and
 * otherwise leaves the test through abandon(). launch() has to come before anything that uses the
 * driver or the server; with KV_HOSTILE set it also puts a heckler in front of the game's replies.
 * TearDown() looks for missing assets, prints the screen and the log after a failure, and then
 * ends the heckler and the game.
 */
#include "tests/journeys/support/Journey.h"

#include <fmt/format.h>
#include <unistd.h>

#include <thread>

#include "engine/app/Director.h"
#include "engine/render/Texture.h"
#include "net/SocketMgr.h"
#include "tests/journeys/support/Mischief.h"
#include "tests/support/Eventually.h"
#include "tests/support/FixedDate.h"

using drive::centreOf;
using drive::infoOf;
using drive::topmost;
using drive::visibleNodes;

namespace {

constexpr size_t LogLinesShown = 40;

// The login centre's port is fixed, so each test process takes a loopback address of its own.
std::string ownLoopbackAddress() {
    const int id = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), id >> 8 & 0xFF, id & 0xFF);
}

// With KV_HOSTILE set, every reply and push that a journey receives comes after copies of itself that end early; set
// to a seed rather than "cuts", after copies with a spoilt field as well. The journey may then fail, but not crash,
// hang or let a copy that ends early change the player's state.
bool isHostile() { return std::getenv("KV_HOSTILE"); }

std::optional<uint32_t> hostileSeed() {
    if (!isHostile() || std::string_view(std::getenv("KV_HOSTILE")) == "cuts") return std::nullopt;
    // The test's name is mixed in, so tests differ under one KV_HOSTILE number, while the same
    // test in the same build gets the same seed again.
    return std::hash<std::string>()(testing::UnitTest::GetInstance()->current_test_info()->name()) +
           numberFromEnvironment("KV_HOSTILE", 0);
}

}  // namespace

Within::Within(const char* className) : _isRoot(drive::ofClass(className)), _description(className) {
    _description.insert(0, " within ");
}

Within::Within(int tag)
    : _isRoot([tag](eng::Node& node) { return node.tag() == tag; }), _description(fmt::format(" within #{}", tag)) {}

// Compares addresses only. A null parent equals no node and so finds nothing, unlike a default
// Within, which has no test and holds every node.
Within::Within(const eng::Node* parent)
    : _isRoot([parent](eng::Node& node) { return &node == parent; }), _description(" within the given node") {}

bool Within::holds(eng::Node& node) const {
    // Climbs from the node towards the scene's root until an ancestor passes the test; the node
    // itself counts too.
    return !_isRoot || _isRoot(node) || (node.parent() && holds(*node.parent()));
}

// The path can be read here because dataDir is declared before options, and members are
// initialised in the order of their declaration.
Journey::Journey() : options{.dataDir = dataDir.path(), .seed = 1} { stopClockOnFixedDate(); }

// Defined here because the header only declares ReplyHeckler, and unique_ptr needs the whole type
// to delete it.
Journey::~Journey() = default;

void Journey::TearDown() {
    // Whatever a spoilt reply has left on the screen is prodded too.
    constexpr int Prods = 40;
    // The prodding comes before the checks below, so that a failure it causes is still reported
    // with the screen and the log.
    if (hostileSeed() && _driver && driver().host().server()) {
        Monkey monkey(*hostileSeed());
        for (int move = 0; move < Prods && !eng::director().hasEnded(); ++move) monkey.move(driver());
    }
    if (hostileSeed()) eng::forgetMissing();  // a spoilt id may well name a picture that does not exist
    EXPECT_THAT(eng::missingNames(), testing::IsEmpty()) << "assets or tags were missing";
    if (HasFailure() && _driver) {
        const auto lines = log.lines();
        // The smaller of the two sizes is taken because last() must not ask for more lines than
        // there are.
        const auto last = std::span(lines).last(std::min(lines.size(), LogLinesShown));
        fmt::print("--- on the screen\n{}--- the log's end\n{}\n", drive::outline(), fmt::join(last, "\n"));
        shot(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The heckler goes first: its destructor gives the sockets the game's own push handler back,
    // so it has to run while the game is still there.
    _heckler.reset();
    _driver.reset();
}

// Reports the failure at the journey's own line, which `here` carries down through the helpers.
// Throwing leaves every nested helper at once, where a fatal assertion would only return from the
// innermost function.
void Journey::abandon(const std::string& reason, Here here) {
    GTEST_MESSAGE_AT_(here.file_name(), here.line(), reason.c_str(), testing::TestPartResult::kFatalFailure);
    // GoogleTest takes this exception for a failure that is already reported, and goes on to the tear-down.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, nullptr, -1, ""});
}

void Journey::launch(Here here) {
    _driver = drive::Driver::launch(options);
    if (!_driver) abandon(fmt::format("the game did not launch:\n{}", fmt::join(log.lines(), "\n")), here);
    if (isHostile()) heckleReplies(hostileSeed());
}

void Journey::restart(Here here) {
    EXPECT_THAT(eng::missingNames(), testing::IsEmpty()) << "assets or tags were missing before the restart";
    _heckler.reset();
    _driver.reset();
    launch(here);
}

ReplyHeckler& Journey::heckleReplies(std::optional<uint32_t> seed) {
    // The old heckler has to be gone before the new one is made. Its destructor restores the
    // game's handler and clears the shared pointer to the current heckler, which would undo what
    // the new one's constructor had just set up.
    _heckler.reset();
    _heckler = std::make_unique<ReplyHeckler>(seed);
    return *_heckler;
}

// Takes effect at the next launch, since launch() is what passes the options on.
void Journey::useOwnAccountLogin() { options.loginCentre = ownLoopbackAddress(); }

// The lambda looks once per check and remembers the last bounds. A target that stands still is
// ready at the fourth check: the first only records its place, and the next three find it
// unchanged. One that keeps moving is ready at the sixtieth.
void Journey::tapWhenReady(const std::function<eng::Node*()>& find, const std::string& what, Here here) {
    // A target that never rests, such as a pulsing button, is tapped after a second.
    constexpr int FramesAtRest = 3, FramesInMotion = 60;
    eng::Rect place;
    int resting = 0, seen = 0;
    const auto isReady = [&] {
        const eng::Node* target = shows("WaitLayer") ? nullptr : find();
        // A target that vanishes or is covered by the waiting overlay loses both counts, so
        // resting and moving time are counted afresh when it returns.
        if (!target) return (resting = seen = 0), false;
        resting = std::exchange(place, target->worldBounds()) == target->worldBounds() ? resting + 1 : 0;
        return resting >= FramesAtRest || ++seen >= FramesInMotion;
    };
    waitUntil(isReady, what + " to tap", Patience, here);
    // `place` holds the bounds from the last check, so even a moving target is tapped where it was
    // just seen.
    driver().tap(place.centre());
}

void Journey::tap(int tag, const Within& within, Here here) {
    const auto matches = [&](eng::Node& node) { return drive::touchableWithTag(tag)(node) && within.holds(node); };
    tapWhenReady([&] { return topmost(matches); }, fmt::format("a touchable #{}{}", tag, within.description()), here);
}

void Journey::tapNth(size_t index, int tag, const Within& within, Here here) {
    const auto find = [&]() -> eng::Node* {
        const auto nodes = all(tag, within);
        // A row that is not there yet, or not in reach, counts as not found, so the tap goes on
        // waiting for it.
        return index < nodes.size() && drive::isInReach(*nodes[index]) ? nodes[index] : nullptr;
    };
    tapWhenReady(find, fmt::format("#{} at index {}{}", tag, index, within.description()), here);
}

void Journey::tapText(const std::string& text, const Within& within, Here here) {
    const auto matches = [&](eng::Node& node) {
        return infoOf(node).text == text && drive::isInReach(node) && within.holds(node);
    };
    tapWhenReady([&] { return topmost(matches); }, fmt::format("\"{}\"{}", text, within.description()), here);
}

void Journey::drag(eng::Vec2 from, eng::Vec2 to, bool fling) {
    constexpr int Steps = 12;
    constexpr float RestSeconds = 0.3f;
    driver().down(from);
    // Twelve even moves, the third a quarter of the way, and the last exactly on `to`, where the
    // finger then lifts.
    for (int i = 1; i <= Steps; ++i) driver().move(glm::mix(from, to, static_cast<float>(i) / Steps));
    if (!fling) step(RestSeconds);
    driver().up(to);
}

void Journey::type(int fieldTag, const std::string& text, const Within& within, Here here) {
    tap(fieldTag, within, here);
    eng::TextInput* field = eng::director().textInput();
    if (!field) abandon(fmt::format("a tap on #{} gave no text field the focus", fieldTag), here);
    constexpr int LongestText = 512;
    // The deletions are made whatever the field holds, so a text longer than 512 would keep its
    // beginning.
    for (int i = 0; i < LongestText; ++i) field->deleteBackward();
    driver().type(text);
}

void Journey::cutConnection() {
    server().cutConnections();
    EXPECT_TRUE(eventually([] { return !SocketMgr::getInstance()->GetSocket()->isConnect(); }));
}

void Journey::waitUntil(const std::function<bool()>& condition, const std::string& what, float seconds, Here here) {
    if (driver().runUntil(condition, seconds)) return;

    // Idle frames run flat out, so the limit can pass before a push that is on its way has even been written.
    using namespace std::chrono;
    // Waits up to two seconds of real time without running frames. Only when something becomes
    // outstanding is the condition tried again, for a second full span, so a wait of 60 seconds
    // can take 120 of game time before it fails.
    for (const auto limit = steady_clock::now() + 2s; steady_clock::now() < limit; std::this_thread::sleep_for(5ms)) {
        if (!driver().isOutstanding()) continue;
        if (driver().runUntil(condition, seconds)) return;
        break;
    }
    abandon("waited in vain for " + what, here);
}

eng::Node* Journey::waitFor(const std::string& className, float seconds, Here here) {
    waitUntil([&] { return shows(className); }, className, seconds, here);
    return topmost(drive::ofClass(className));
}

long Journey::texturesMadeAsItAppears(const std::string& className, Here here) {
    long made = 0;
    // `made` is overwritten in each frame, so only the frame that brings the class counts; if it
    // shows already, the result is 0.
    for (int frame = 0; !shows(className); ++frame) {
        if (frame == 60 * Patience) abandon("waited in vain for " + className, here);
        const auto before = static_cast<long>(eng::Texture::totalBytes());
        driver().frame();
        // Both totals are signed before they are subtracted, so a total that falls gives a
        // negative number and not a huge one.
        made = static_cast<long>(eng::Texture::totalBytes()) - before;
    }
    return made;
}

void Journey::waitGone(const std::string& className, float seconds, Here here) {
    waitUntil([&] { return !shows(className); }, className + " to go", seconds, here);
}

void Journey::waitText(const std::string& text, const Within& within, Here here) {
    waitUntil([&] { return static_cast<bool>(sees(text, within)); },
              fmt::format("the text \"{}\"{}", text, within.description()), Patience, here);
}

void Journey::settle(Here here) {
    // More than one frame, because a screen that a reply opens sends its own request as it enters.
    constexpr int QuietFrames = 3;
    int quiet = 0;
    const auto isSettled = [&] {
        // One busy frame starts the count again: after two quiet frames and a busy one, three more
        // quiet ones are needed.
        quiet = driver().isOutstanding() || shows("WaitLayer") ? 0 : quiet + 1;
        return quiet >= QuietFrames;
    };
    waitUntil(isSettled, "every request to be answered", Patience, here);
}

testing::AssertionResult Journey::sees(const std::string& text, const Within& within) const {
    const eng::Node* found =
        topmost([&](eng::Node& node) { return infoOf(node).text.find(text) != text.npos && within.holds(node); });
    if (found) return testing::AssertionSuccess() << "a " << found->className() << " shows it";
    return testing::AssertionFailure() << "nothing shows \"" << text << '"' << within.description();
}

std::vector<eng::Node*> Journey::all(int tag, const Within& within) const {
    return visibleNodes([&](eng::Node& node) { return node.tag() == tag && within.holds(node); });
}

eng::Node& Journey::node(int tag, const Within& within, Here here) {
    waitUntil([&] { return !all(tag, within).empty(); }, fmt::format("#{}{}", tag, within.description()), Patience,
              here);
    // Drawing order puts the topmost node last. No frame runs between the wait and this second
    // search, so the list is not empty.
    return *all(tag, within).back();
}

std::string Journey::textOf(int tag, const Within& within, Here here) { return infoOf(node(tag, within, here)).text; }

std::string Journey::imageOf(int tag, const Within& within, Here here) { return infoOf(node(tag, within, here)).image; }

std::vector<JavaArguments> Journey::javaCalls(const std::string& method) {
    std::vector<JavaArguments> found;
    for (const DesktopJava::Call& call : driver().host().java().calls()) {
        if (call.method == method) found.push_back(call.arguments);
    }
    return found;
}

void Journey::shot(const std::string& name, Toasts toasts) {
    const char* folder = std::getenv("KV_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    // A journey taps faster than a player, so the toasts and sparkles of earlier steps would litter the picture.
    eng::Node* scene = eng::director().runningScene();
    // The filter belongs to the running scene and outlasts the picture, so it is cleared below;
    // the check between them does not throw when saving fails. Particles are left out even when
    // toasts are shown.
    scene->setChildFilter([toasts](const eng::Node& child) {
        return (toasts == Toasts::Shown || child.className() != "Toast") && child.className() != "ParticleSystem";
    });
    EXPECT_TRUE(driver().shot(fmt::format("{}/{}.png", folder, name)));
    scene->setChildFilter({});
}
