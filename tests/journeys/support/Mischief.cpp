#include "tests/journeys/support/Mischief.h"

#include "engine/app/Director.h"
#include "net/Command.h"
#include "net/RecvPackage.h"
#include "server/core/Wire.h"
#include "tools/drive/SceneTree.h"

int numberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

eng::Vec2 Monkey::anyPoint() {
    const eng::Vec2 window = eng::windowSize().vec();
    return {below(static_cast<int>(window.x)), below(static_cast<int>(window.y))};
}

// Those drawn last are preferred: the others often lie under a popup.
eng::Vec2 Monkey::anyControl() {
    const auto controls =
        drive::visibleNodes([](eng::Node& node) { return drive::infoOf(node).touchable && drive::isInReach(node); });
    if (controls.empty()) return anyPoint();
    const int count = static_cast<int>(controls.size());
    const int reach = below(2) == 0 ? count : 1 + below(count);
    return drive::centreOf(*controls[count - 1 - below(reach)]);
}

void Monkey::move(drive::Driver& driver) {
    constexpr int DragFrames = 4;
    constexpr float LongestWait = 2;
    static const std::string Words[] = {"Ann", "0", "%s%n", "\u00e9\u4e2d", std::string(300, 'w')};

    const int roll = below(200);
    if (roll < 150) {
        driver.tap(anyControl());
    } else if (roll < 170) {
        driver.tap(anyPoint());
    } else if (roll < 188) {
        const eng::Vec2 from = anyControl(), to = below(2) == 0 ? anyControl() : anyPoint();
        driver.down(from);
        for (int frame = 1; frame <= DragFrames; ++frame) driver.move(from + (to - from) * (1.f * frame / DragFrames));
        driver.up(to);
    } else if (roll < 194) {
        driver.type(Words[below(std::size(Words))]);
    } else if (roll < 197) {
        driver.back();
    } else if (roll < 199) {
        driver.background();
        driver.foreground();
    } else {
        driver.host().server()->cutConnections();
    }

    // One move in four is hasty, and comes before the last has had its effect.
    if (below(4) == 0) return;
    driver.runUntil([&] { return !driver.isOutstanding(); }, LongestWait);
    driver.step(0.05f * below(8));
}

// Half of the time near the start, where the counts and kinds are.
size_t Spoiler::anyOffset(size_t size) {
    constexpr size_t Start = 24;
    return _random() % (_random() % 2 == 0 ? size : std::min(size, Start));
}

void Spoiler::operator()(std::vector<uint8_t>& package) {
    constexpr int SpoilsOneIn = 4;
    RecvPackage received(package);
    const bool isLogin = received.GetCommand() == replyTo(Command::Login);
    server::Bytes body;
    for (ReadBuffer& in = received.GetBuffer(); !in.failed();) body.push_back(in.GetChar());
    body.pop_back();
    if (isLogin || body.empty() || _random() % SpoilsOneIn != 0) return;

    const size_t offset = anyOffset(body.size());
    const auto field = std::span(body).subspan(offset, std::min<size_t>(1 << _random() % 3, body.size() - offset));
    switch (_random() % 4) {
    case 0: body.resize(offset); break;
    case 1: std::ranges::fill(field, 0); break;
    case 2: std::ranges::fill(field, 0xFF); break;
    default: std::ranges::fill(field, 0xFF), field[0] = 0x7F;
    }
    const server::Package spoilt{received.GetCommand(), received.GetStatus(), received.GetOrder(), std::move(body)};
    package = spoilt.encode().value_or(package);
}
