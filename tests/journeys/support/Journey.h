#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "data/MajorInfo.h"
#include "net/Command.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/drive/SceneTree.h"

class ReplyHeckler;

// Narrows a search to the nodes at or below one with a class or a tag: `tap(21, "paihangLayer")`.
class Within {
public:
    Within() = default;
    Within(const char* className);
    Within(int tag);
    Within(const eng::Node* parent);

    bool holds(eng::Node& node) const;
    const std::string& description() const { return _description; }

private:
    drive::NodeTest _isRoot;
    std::string _description;
};

// Plays the whole game by real touches, against a practice server of its own and from an empty data folder.
//
// Whatever waits and never sees it come ends the test there, showing the screen's tree and the log's end. A journey
// also fails when an asset or a tag was missing. With KV_SHOTS set to a folder, shot() and failures save pictures.
class Journey : public testing::Test {
protected:
    using Here = std::source_location;
    static constexpr float Patience = 60;  // seconds of game time

    Journey();
    ~Journey() override;
    void TearDown() override;

    // The game's life. Change `options` before launching.

    void launch(Here here = Here::current());
    // Ends the game and its server, and launches again on the same data.
    void restart(Here here = Here::current());
    void useOwnAccountLogin();
    // Spoils every reply and push before it arrives, from now until the game ends; see ReplyHeckler.
    ReplyHeckler& heckleReplies(std::optional<uint32_t> seed);

    // The way in, through the platform's login. Each launches the game unless it runs, and ends on the settled hub.

    enum class Tutorial { Pending, Finished };
    // A level-40 role with every feature open.
    void enterAsVeteran(Here here = Here::current());
    // A role made just now, at level 1.
    void enterAsNewPlayer(Tutorial tutorial = Tutorial::Pending, Here here = Here::current());
    // The role that the account has already, as after a restart().
    void enterAgain(Here here = Here::current());

    // Playing. A tap waits until its target is there and at rest, and the waiting overlay is gone.

    void tap(int tag, const Within& within = {}, Here here = Here::current());
    // Of several widgets with the tag, as in the rows of a list: the one at that index in drawing order.
    void tapNth(size_t index, int tag, const Within& within = {}, Here here = Here::current());
    // The topmost node that shows exactly this text.
    void tapText(const std::string& text, const Within& within = {}, Here here = Here::current());
    void tapAt(eng::Vec2 point) { driver().tap(point); }
    // The finger rests before it lifts, so that a list is moved and not flung, unless `fling`.
    void drag(eng::Vec2 from, eng::Vec2 to, bool fling = false);
    // Taps the text field and types in place of what it holds.
    void type(int fieldTag, const std::string& text, const Within& within = {}, Here here = Here::current());
    // From the server's side; returns once the game's network thread has noticed.
    void cutConnection();
    void back() { driver().back(); }
    void step(float seconds) { driver().step(seconds); }

    // Waiting.

    void waitUntil(const std::function<bool()>& condition, const std::string& what = "the condition",
                   float seconds = Patience, Here here = Here::current());
    // Gives the topmost visible node of the class.
    eng::Node* waitFor(const std::string& className, float seconds = Patience, Here here = Here::current());
    void waitGone(const std::string& className, float seconds = Patience, Here here = Here::current());
    // Like waitFor, one frame at a time: the bytes of the textures that were made in the frame in which it appeared.
    long texturesMadeAsItAppears(const std::string& className, Here here = Here::current());
    void waitText(const std::string& text, const Within& within = {}, Here here = Here::current());
    // Until no request is outstanding and no waiting overlay shows.
    void settle(Here here = Here::current());

    // Looking.

    // Whether a visible node's text contains this one.
    testing::AssertionResult sees(const std::string& text, const Within& within = {}) const;
    bool shows(const std::string& className) const { return drive::topmost(drive::ofClass(className)) != nullptr; }
    // The visible nodes with the tag, in drawing order.
    std::vector<eng::Node*> all(int tag, const Within& within = {}) const;
    // The topmost of them, which is waited for.
    eng::Node& node(int tag, const Within& within = {}, Here here = Here::current());
    std::string textOf(int tag, const Within& within = {}, Here here = Here::current());
    std::string imageOf(int tag, const Within& within = {}, Here here = Here::current());
    // The arguments of each call that the game has made to that Java method.
    std::vector<JavaArguments> javaCalls(const std::string& method);
    // Leaves out the toasts of earlier steps, unless the picture is of a toast.
    enum class Toasts { Hidden, Shown };
    void shot(const std::string& name, Toasts toasts = Toasts::Hidden);

    MajorInfo& player() const { return *MajorInfo::getInstance(); }
    server::PracticeServer& server() { return *driver().host().server(); }
    // How many of these requests have reached the server.
    int requestCount(Command command) { return server().requestCount(static_cast<int>(command)); }
    drive::Driver& driver() { return *_driver; }

    LogRecorder log;
    TempDir dataDir;
    HostOptions options;

private:
    void tapEnter(Here here);
    void reachHub(Here here);
    void tapWhenReady(const std::function<eng::Node*()>& find, const std::string& what, Here here);
    [[noreturn]] void abandon(const std::string& reason, Here here);

    std::unique_ptr<drive::Driver> _driver;
    std::unique_ptr<ReplyHeckler> _heckler;  // with KV_HOSTILE
};
