#include "tests/journeys/support/Mischief.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/StrUtils.h"
#include "data/MajorInfo.h"
#include "data/PushStores.h"
#include "data/serviceAllMsg.h"
#include "engine/app/Director.h"
#include "net/Command.h"
#include "net/RecvPackage.h"
#include "net/SocketDispatcher.h"
#include "net/SocketMgr.h"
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

namespace {

// Sets a field of 1, 2 or 4 bytes to 0, -1 or its largest value; half of the time near the start, where the counts
// and kinds are.
void spoilAField(std::span<uint8_t> body, std::mt19937& random) {
    constexpr size_t NearTheStart = 24;
    const size_t reach = random() % 2 == 0 ? body.size() : std::min(body.size(), NearTheStart);
    const size_t offset = random() % reach;
    const auto field = body.subspan(offset, std::min<size_t>(1 << random() % 3, body.size() - offset));
    switch (random() % 3) {
    case 0: std::ranges::fill(field, 0); break;
    case 1: std::ranges::fill(field, 0xFF); break;
    default: std::ranges::fill(field, 0xFF), field[0] = 0x7F;
    }
}

}  // namespace

void Spoiler::operator()(std::vector<uint8_t>& package) {
    constexpr int SpoilsOneIn = 4, CutsOneIn = 4;
    RecvPackage received(package);
    const bool isLogin = received.GetCommand() == replyTo(Command::Login);
    server::Bytes body;
    for (ReadBuffer& in = received.GetBuffer(); !in.failed();) body.push_back(in.GetChar());
    body.pop_back();
    if (isLogin || body.empty() || _random() % SpoilsOneIn != 0) return;

    if (_random() % CutsOneIn == 0)
        body.resize(_random() % body.size());
    else
        spoilAField(body, _random);
    const server::Package spoilt{received.GetCommand(), received.GetStatus(), received.GetOrder(), std::move(body)};
    package = spoilt.encode().value_or(package);
}

namespace {

ReplyHeckler* theHeckler = nullptr;

// What the driver's `player` answer shows and more: the role's totals, bag, cards, formation and stages, its red
// dots and the stores that pushes fill. A line a value, so that a change can be shown as the lines that differ.
std::string stateOfThePlayer() {
    std::string out;
    if (const MajorInfo* player = MajorInfo::existingInstance()) {
        const MajorInfo& p = *player;
        out += fmt::format("role {} {} sex {} avatar {} level {} exp {} of {} vip {}\n", p.roleId, p.name, p.sex,
                           p.avatar, p.level, p.exp, p.nextLevelExp, p.vip);
        out += fmt::format("stamina {} energy {} premium {} coins {} third {} fragments {}\n", p.stamina, p.energy,
                           p.premium, p.coins, p.third, p.universalFragments);
        out += fmt::format("guild {} {} {} fight value {} positions {} guide {} {}\n", p.inGuild, p.guildName,
                           p.guildApplicationPending, p.fightValue, p.unlockedPositions, p.guideStep, p.guideShown);
        out += fmt::format("stage {} highest {} {} sweep price {} features {} {} rewards {} shop {} {}\n",
                           p.currentStage, p.highestStage, p.highestEliteStage, p.sweepPrice, p.featureValueA,
                           p.featureValueB, p.openingRewardsOpen, p.mysteryShopOpen, p.mysteryShopSeconds);
        for (const auto& [id, item] : p.bag) out += fmt::format("bag {}: {}\n", id, item ? item->count : -1);
        for (const auto& [id, card] : p.cards) {
            if (!card.owned && card.fragments == 0) continue;
            out += fmt::format("card {}: level {} exp {} rank {} fragments {} formation {} {} weapon {} {}\n", id,
                               card.level, card.exp, card.rank, card.fragments, card.inFormation, card.position,
                               card.weaponLevel, card.weaponRank);
        }
        for (const auto& [position, card] : p.formation) out += fmt::format("formation {}: {}\n", position, card.id);
        for (const auto& [id, stage] : p.stages) {
            out += fmt::format("stage {}: open {} stars {} attempts {} free sweeps {}\n", id, stage.open, stage.stars,
                               stage.attemptsLeft, stage.freeSweepsLeft);
        }
    }
    // A store is made on first use, which may be the copy's; so one that holds nothing is left out like a missing one.
    const auto add = [&out](bool holdsAnything, const std::string& line) {
        if (holdsAnything) out += line + '\n';
    };
    if (serviceAllMsg* dots = serviceAllMsg::existingInstance()) {
        std::string flags;
        for (const bool flag : dots->getAllMsg()->flags) flags += flag ? '1' : '0';
        add(flags.find('1') != flags.npos, "red dots " + flags);
    }
    if (const ChatMgr* chat = ChatMgr::existingInstance()) {
        add(chat->getUpdate() || chat->linesStored > 0 || chat->lastChannel != game_data_chat::World,
            fmt::format("chat {} {} {} {} {}", chat->getUpdate(), chat->lastChannel, chat->linesStored,
                        chat->worldLines.size(), chat->guildLines.size()));
    }
    if (const FriendMgr* friends = FriendMgr::existingInstance()) {
        const game_data_chat message = friends->getChatData();
        add(friends->getUpdate() || !message.text.empty(),
            fmt::format("private message {} {}", friends->getUpdate(), message.text));
    }
    if (const NoticeMgr* notices = NoticeMgr::existingInstance()) {
        add(notices->getUpdate() || notices->marqueeOpen || !notices->notices.empty(),
            fmt::format("notices {} {} {}", notices->getUpdate(), notices->marqueeOpen, notices->notices.size()));
    }
    if (const UpGradeMgr* upgrade = UpGradeMgr::existingInstance()) {
        const int level = upgrade->getUpGradeData().level;
        add(upgrade->getUpdate() || level != 0, fmt::format("level-up {} {}", upgrade->getUpdate(), level));
    }
    if (const SpaceShopMgr* shop = SpaceShopMgr::existingInstance()) add(shop->getUpdate(), "mystery shop news");
    return out;
}

// The lines that only one of the states holds: "-" before them for the old state, "+" for the new.
std::string changedLines(const std::string& before, const std::string& after) {
    std::string changed;
    const auto onlyIn = [&changed](const std::string& state, const std::string& other, char mark) {
        for (const std::string& line : StrUtils::split(state, '\n'))
            if (other.find(line + '\n') == other.npos) changed += fmt::format("  {} {}\n", mark, line);
    };
    onlyIn(before, after, '-');
    onlyIn(after, before, '+');
    return changed;
}

// Every byte near the start, where the counts and kinds are; then steps of a field's width or more, so that a long
// body is not cut more often than this; and the last byte.
std::vector<size_t> cutPoints(size_t size) {
    constexpr size_t EveryByteUpTo = 24, MostCuts = 48, ShortestStep = 2;
    std::vector<size_t> points;
    for (size_t point = 0; point < std::min(size, EveryByteUpTo); ++point) points.push_back(point);
    if (size <= EveryByteUpTo) return points;
    const size_t step = std::max(ShortestStep, (size - EveryByteUpTo) / (MostCuts - EveryByteUpTo) + 1);
    for (size_t point = EveryByteUpTo; point < size - 1; point += step) points.push_back(point);
    points.push_back(size - 1);
    return points;
}

}  // namespace

ReplyHeckler::ReplyHeckler(std::optional<uint32_t> seed) {
    if (seed) _random.emplace(*seed);
    theHeckler = this;
    installOverGame();
    _watch = eng::director().scheduler().every(0, [this](float) { installOverGame(); });
}

ReplyHeckler::~ReplyHeckler() {
    SocketMgr* sockets = SocketMgr::existingInstance();
    if (sockets && sockets->pushCallback() == &receive) sockets->SetSocketCB(sockets->lossCallback(), _gamePush);
    theHeckler = nullptr;
    fmt::print("{} packages met, {} spoilt copies delivered\n", _packages, _copies);
}

// The game sets its push handler when a role logs in, and so over this one.
void ReplyHeckler::installOverGame() {
    SocketMgr* sockets = SocketMgr::existingInstance();
    if (!sockets || sockets->pushCallback() == &receive) return;
    _gamePush = sockets->pushCallback();
    sockets->SetSocketCB(sockets->lossCallback(), &receive);
}

bool ReplyHeckler::receive(RecvPackage* package) {
    ReplyHeckler& self = *theHeckler;
    self.heckle(*package);
    self.deliver(*package);
    if (const ReadBuffer& body = package->GetBuffer(); !body.failed()) {
        size_t& length = self._lengthsRead[package->GetCommand()];
        length = std::max(length, body.GetPos() - PackageStruct::Size);
    }
    return true;
}

void ReplyHeckler::deliver(RecvPackage& package) const {
    if (!_gamePush || !_gamePush(&package)) SocketDispatcher::getInstance()->Dispatch(&package);
}

void ReplyHeckler::heckle(RecvPackage& package) {
    constexpr int FaultsShown = 10, ValueCopies = 6;
    const ReadBuffer& whole = package.GetBuffer();
    if (whole.GetSize() < PackageStruct::Size) return;
    ++_packages;
    const std::span body(whole.GetData() + PackageStruct::Size, whole.GetSize() - PackageStruct::Size);
    const auto copyWith = [&](server::Bytes content) -> std::optional<RecvPackage> {
        const server::Package copy{package.GetCommand(), package.GetStatus(), package.GetOrder(), std::move(content)};
        const auto bytes = copy.encode();
        if (!bytes) return std::nullopt;
        ++_copies;
        return RecvPackage(*bytes);
    };

    const auto lengthRead = _lengthsRead.find(package.GetCommand());
    const size_t reach = lengthRead == _lengthsRead.end() ? body.size() : std::min(body.size(), lengthRead->second);
    const std::string before = stateOfThePlayer();
    for (const size_t cut : cutPoints(reach)) {
        auto copy = copyWith({body.begin(), body.begin() + cut});
        if (!copy) continue;
        deliver(*copy);
        // A copy that its screen read without running out is whole as far as the game can tell. It has had the
        // reply's effect, which the longer ones would only repeat.
        if (!copy->GetBuffer().failed()) break;
        const std::string after = stateOfThePlayer();
        if (after == before || ++_faults > FaultsShown) continue;
        ADD_FAILURE() << "package " << package.GetCommand() << " cut to " << cut << " of " << body.size()
                      << " bytes changed the player's state:\n"
                      << changedLines(before, after);
    }

    // The login's reply decides whether the role exists at all, which would take any journey elsewhere.
    if (!_random || body.empty() || package.GetCommand() == replyTo(Command::Login)) return;
    for (int i = 0; i < ValueCopies; ++i) {
        server::Bytes content(body.begin(), body.end());
        spoilAField(std::span(content).first(std::max<size_t>(reach, 1)), *_random);
        if (auto copy = copyWith(std::move(content))) deliver(*copy);
    }
}
