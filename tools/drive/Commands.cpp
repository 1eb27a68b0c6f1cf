/*
 * Turns one line of text into a call on the driver and one JSON object. execute() takes the first
 * word, looks it up in Commands and hands the handler a copy of the words that remain. A handler
 * that adds nothing leaves the answer at {"ok":true}; one that refuses its arguments calls fail()
 * and leaves the game as it was.
 */
#include "tools/drive/Commands.h"

#include <map>

#include "bridge/NativeMethods.h"
#include "data/MajorInfo.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "tools/drive/Answer.h"
#include "tools/drive/SceneTree.h"
#include "tools/drive/Words.h"

namespace drive {
namespace {

// Game time, not real time: 1800 frames of 1/60 s.
constexpr float DefaultWaitSeconds = 30;

// An empty optional is never >= 0, so a missing or unreadable number fails the same test as a
// negative one. Words after the number are refused too, while 0 is accepted.
std::optional<float> readSeconds(Words& words) {
    const auto seconds = toNumber<float>(words.next());
    return seconds >= 0 && words.atEnd() ? seconds : std::nullopt;
}

// Checks only that there are exactly two numbers; a point outside the window passes.
std::optional<eng::Vec2> readPoint(Words& words) {
    const auto x = toNumber<float>(words.next());
    const auto y = toNumber<float>(words.next());
    if (!x || !y || !words.atEnd()) return {};
    return eng::Vec2(*x, *y);
}

void step(Driver& driver, Words words, Answer& answer) {
    const auto seconds = readSeconds(words);
    if (!seconds) return answer.fail("usage: step SECONDS");
    driver.step(*seconds);
}

void wait(Driver& driver, Words words, Answer& answer) {
    const std::string className = words.next();
    // The default stands in only for a missing limit. One that cannot be read is refused.
    const auto seconds = words.atEnd() ? DefaultWaitSeconds : readSeconds(words);
    if (className.empty() || !seconds) return answer.fail("usage: wait CLASS [SECONDS]");
    // The class is looked up before each frame, so a node that is already on show succeeds without
    // running one.
    if (!driver.runUntil([&] { return topmost(ofClass(className)) != nullptr; }, *seconds)) {
        answer.fail("no " + className + " became visible");
    }
}

// The phase is a template argument, so each instance is a plain function that fits the table in
// Commands.
template <void (Driver::*Phase)(eng::Vec2)>
void touch(Driver& driver, Words words, Answer& answer) {
    const auto point = readPoint(words);
    if (!point) return answer.fail("a point is two numbers: X Y");
    (driver.*Phase)(*point);
}

void tap(Driver& driver, Words words, Answer& answer) {
    // Reads from a copy, so that touch() still finds both X and Y in `words` when the first word
    // is not a tag.
    const std::string first = Words(words).next();
    if (!first.starts_with('#')) return touch<&Driver::tap>(driver, words, answer);
    const auto tag = toNumber<int>(first.substr(1));
    // A # without a number after it is answered like a tag that no widget has. If several widgets
    // match, the one drawn last is tapped.
    const eng::Node* widget = tag ? topmost(touchableWithTag(*tag)) : nullptr;
    if (!widget) return answer.fail("no visible, touchable widget has the tag " + first.substr(1));
    driver.tap(centreOf(*widget));
}

// Takes the rest of the line as it stands, so a text with blanks needs no quotes.
void type(Driver& driver, Words words, Answer& answer) {
    if (!driver.type(words.rest())) answer.fail("no text field has the focus");
}

template <void (Driver::*Action)()>
void act(Driver& driver, Words, Answer&) {
    (driver.*Action)();
}

// The call with its arguments bound; empty when there is no native method that takes them.
eng::Task nativeCall(const std::string& name, const std::vector<std::string>& with) {
    static const std::map<std::string, void (*)()> withoutArguments = {
        {"viewEndCallback", native::viewEndCallback}, {"getViewEndJNI", native::getViewEndJNI},
        {"setGameOver", native::setGameOver},         {"cancelSocket", native::cancelSocket},
        {"sendPelkoCharge", native::sendPelkoCharge}, {"replaceLoginSecne", native::replaceLoginSecne}};
    // Both the name and the number of arguments must match, so payResult with two words gives an
    // empty task.
    const auto is = [&](const char* method, size_t count) { return name == method && with.size() == count; };

    if (with.empty() && withoutArguments.contains(name)) return withoutArguments.at(name);
    // The number is checked here, before the task exists, so the task can dereference it without a
    // test. Each task holds its own copy of the words and does not depend on the caller's vector.
    if (is("payResult", 1) && toNumber<int>(with[0])) return [with] { native::payResult(*toNumber<int>(with[0])); };
    if (is("setLoginUrl", 2)) return [with] { native::setLoginUrl(with[0], with[1]); };
    if (is("googlePlayCharge", 3)) return [with] { native::googlePlayCharge(with[0], with[1], with[2]); };
    if (is("googlePlayChargeChannel", 4)) {
        return [with] { native::googlePlayChargeChannel(with[0], with[1], with[2], with[3]); };
    }
    return {};
}

// Arguments are split at blanks, so none of them can contain one.
void java(Driver& driver, Words words, Answer& answer) {
    const std::string name = words.next();
    std::vector<std::string> arguments;
    while (!words.atEnd()) arguments.push_back(words.next());
    const eng::Task call = nativeCall(name, arguments);
    if (!call) return answer.fail("no native method " + name + " takes these arguments");
    driver.callFromJava(call);
}

// Nodes come in drawing order, so of two that overlap the later one lies on top.
void tree(Driver&, Words, Answer& answer) {
    answer.array("nodes", visibleNodes(), [&](const eng::Node* node) {
        const eng::NodeInfo info = infoOf(*node);
        const eng::Rect box = node->worldBounds();
        answer.object([&] {
            answer.add("class", node->className());
            answer.add("tag", node->tag());
            answer.add("name", node->name());
            answer.add("text", info.text);
            answer.add("image", info.image);
            answer.add("touchable", info.touchable);
            // The corner, then the width and height, not the opposite corner.
            answer.array("rect", std::array{box.x, box.y, box.width, box.height}, [&](double v) { answer.value(v); });
        });
    });
}

// Runs no frame, so it shows the state that the previous command left behind.
void player(Driver&, Words, Answer& answer) {
    const MajorInfo& player = *MajorInfo::getInstance();
    answer.add("roleId", player.roleId);
    answer.add("name", player.name);
    answer.add("level", player.level);
    answer.add("vip", player.vip);
    answer.add("premium", player.premium);
    answer.add("coins", player.coins);
    answer.add("third", player.third);
    answer.add("stamina", player.stamina);
    answer.add("energy", player.energy);
    answer.add("guideStep", player.guideStep);
}

void stats(Driver& driver, Words, Answer& answer) {
    answer.add("liveNodes", eng::Node::liveCount());
    // Counting draws the scene with its pixels, so textureBytes, which is read afterwards,
    // includes textures uploaded by that drawing.
    answer.add("drawCalls", driver.drawCalls());
    answer.add("textureBytes", eng::Texture::totalBytes());
    answer.array("missing", eng::missingNames(), [&](const std::string& name) { answer.value(name); });
    answer.add("missingDropped", eng::missingDropped());
    answer.array("java", driver.host().java().calls(), [&](const DesktopJava::Call& call) {
        // Works on a copy, to put the method's name in front: each call becomes one flat array,
        // the name first and then its arguments.
        JavaArguments parts = call.arguments;
        parts.insert(parts.begin(), call.method);
        // An array inside an array has no key, hence the null.
        answer.array(nullptr, parts, [&](const JavaValue& part) {
            std::visit([&](const auto& content) { answer.value(content); }, part);
        });
    });
}

void bench(Driver& driver, Words words, Answer& answer) {
    const auto frames = toNumber<int>(words.next());
    // A missing or unreadable count becomes 0 and is refused along with the negatives.
    if (frames.value_or(0) <= 0) return answer.fail("usage: bench FRAMES");
    const FrameTimes times = driver.bench(*frames);
    answer.add("meanMs", times.meanMs);
    answer.add("p99Ms", times.p99Ms);
    answer.add("cpuMs", times.cpuMs);
}

void shot(Driver& driver, Words words, Answer& answer) {
    // The file name is the whole rest of the line, so it may contain blanks.
    if (words.atEnd()) return answer.fail("usage: shot FILE");
    if (!driver.shot(words.rest())) answer.fail("cannot write " + words.rest());
}

// A new command needs a handler with this signature and an entry here; execute() stays as it is.
const std::map<std::string, void (*)(Driver&, Words, Answer&)> Commands = {
    {"step", step},
    {"wait", wait},
    {"tap", tap},
    {"down", touch<&Driver::down>},
    {"move", touch<&Driver::move>},
    {"up", touch<&Driver::up>},
    {"type", type},
    {"back", act<&Driver::back>},
    {"background", act<&Driver::background>},
    {"foreground", act<&Driver::foreground>},
    {"java", java},
    {"tree", tree},
    {"player", player},
    {"stats", stats},
    {"bench", bench},
    {"shot", shot},
};

}  // namespace

std::string execute(Driver& driver, std::string_view line) {
    // A Windows line end leaves its \r on the line, and Words does not count that as a blank:
    // "back\r" would name no command.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Words words(line);
    const std::string name = words.next();
    Answer answer;
    // An empty line is answered as an unknown command, so each line in still gives one line out.
    if (const auto command = Commands.find(name); command != Commands.end())
        command->second(driver, words, answer);
    else
        answer.fail("unknown command: " + name);
    return answer.finish();
}

}  // namespace drive
