// Guilds: finding, founding and leaving one, and running it.
#include <fmt/format.h>

#include <algorithm>

#include "data/sheets/PlayerRows.h"
#include "server/core/Feature.h"
#include "server/model/Guilds.h"
#include "server/model/Mail.h"
#include "server/model/Roster.h"
#include "server/model/Team.h"

namespace server {

namespace status {
enum {
    // Answers a decision on a single applicant whose id is no longer on the guild's list.
    JoinedElsewhere = 430,
    InGuildAlready = 433,
    NotEligible = 434,
    GuildFull = 435,
    GuildNameTaken = 436,
    LeaderMustStay = 437,
    NoRuleChosen = 438,
    EnoughOfficers = 439,
    NoticeTooLong = 440,
};
}

namespace {

enum Command {
    Found = 710,
    SetNotice = 711,
    SetJoinRule = 712,
    Dissolve = 713,
    ListApplicants = 714,
    Decide = 715,
    ManageMember = 716,
    Enter = 721,
    ListGuilds = 722,
    Search = 723,
    Apply = 724,
    Quit = 725,
    ShowLog = 726,
    HandOver = 729,
};
// The order matters: decide accepts the range from Accept to RefuseAll and takes everything from
// AcceptAll upwards as a decision on all.
enum Decision { Accept = 1, Refuse, AcceptAll, RefuseAll };
enum Operation { Demote = 1, Promote, Kick };

constexpr int FoundingPrice = 200;
constexpr int GuildsPerPage = 8;
constexpr int ApplicantsPerPage = 4;
constexpr int MostOfficers = 3;
// In the unit of World::now(), to which quit adds it.
constexpr int WaitAfterQuitting = 5 * 60;
constexpr size_t LongestNotice = 480;  // Bytes.
// For a guild that already exists these are totals to fill up to, not numbers to add; see
// attractBotsTo.
constexpr int DailyApplicants = 2, VeteransApplicants = 7;

// A role's dealings with guilds.
struct GuildRecord {
    static constexpr const char* Key = "guild record";

    // Set by quit alone. A member who is kicked, or whose leader dissolves the guild, may apply
    // elsewhere at once. Zero means no wait.
    int64_t mayApplyAt = 0;
    // The applicants on the pages that she has loaded. Her decisions shift the list, so the next page goes on from
    // these.
    std::set<std::string> listedIds;

    void fields(Archive& a) { a(mayApplyAt, listedIds); }
};

// Rounds up: 9 guilds at 8 a page give (9 + 7) / 8 = 2 pages, and an empty list gives 0.
int pagesFor(size_t count, int perPage) { return (static_cast<int>(count) + perPage - 1) / perPage; }

std::string folded(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Being let in and sent away

bool isEligible(Role& role, const JoinRule& rule) {
    // Both limits are inclusive, and a type outside the three known ones lets nobody in.
    switch (rule.type) {
    case JoinRule::Anyone: return true;
    case JoinRule::Level: return role.profile().level >= rule.value;
    case JoinRule::FightValue: return teamOf(role).fightValue() >= rule.value;
    default: return false;
    }
}

// Looks at neither room nor rule. Callers must have made sure of room first, as apply and decide
// do.
void admit(const Role& role, Guild& guild) {
    joinGuild(role, guild);
    if (role.profile().isBot) return;
    role.push(push::GuildMembership, Writer().i8(true));
    sendMail(role, {Mail::Notice, "Welcome to " + guild.name, "Your application was accepted.",
                    "Your application was accepted. Open the guild to meet its members."});
}

// Writes nothing to the guild's log; manageMember adds that line itself when it removes someone.
void expel(const Role& role) {
    leaveGuild(role);
    role.push(push::GuildMembership, Writer().i8(false));
}

// Smaller positions rank higher, so the comparison with Officer takes in the leader as well.
void announceApplicants(World& world, const Guild& guild) {
    if (guild.applicantIds.empty()) return;
    for (const auto& [id, position] : guild.members)
        if (position <= Position::Officer) Role(world, id).push(push::GuildApplication, {}, PendingPush::AfterReply);
}

// Gives false for a role already on the list, which lets attractBots count new applicants only.
bool addApplicant(Guild& guild, const Role& role) {
    if (std::ranges::count(guild.applicantIds, role.id()) > 0) return false;
    guild.applicantIds.push_back(role.id());
    return true;
}

void attractBots(World& world, Guild& guild, int count) {
    std::vector<Role> candidates = bots(world);
    std::ranges::reverse(candidates);
    // The order of the tests matters: addApplicant changes the list, so it comes last and runs
    // only for a bot without a guild that meets the rule. A count of zero or less adds nobody.
    for (Role& bot : candidates)
        if (count > 0 && !guildOf(bot) && isEligible(bot, guild.rule) && addApplicant(guild, bot)) --count;
    // Runs even when no bot was added, so officers are reminded of applicants who were already
    // waiting.
    announceApplicants(world, guild);
}

// The lists and the home

void writePage(Call& call, const std::string& text, int page) {
    // An empty text is found at the start of any name, which is how enter and ListGuilds get the
    // full list from the same code.
    std::vector<const Guild*> guilds;
    for (const auto& [id, guild] : call.world.state<Guilds>().byId)
        if (folded(guild.name).find(folded(text)) != std::string::npos) guilds.push_back(&guild);
    // Highest level first; guilds of equal level keep their order in byId, so pages stay
    // consistent between requests.
    std::ranges::stable_sort(guilds, std::greater(), &Guild::level);

    const int pages = pagesFor(guilds.size(), GuildsPerPage);
    // Pages count from 0. Clamping keeps a negative page from reaching drop, which must not get
    // one, and a huge one from overflowing the product. With 9 guilds, page 1 shows the ninth, and
    // page 50 becomes 2, which drops 16 and shows an empty list.
    const auto shown =
        guilds | std::views::drop(std::clamp(page, 0, pages) * GuildsPerPage) | std::views::take(GuildsPerPage);
    call.out.i32(pages).list8(shown, [&](const Guild* guild) {
        call.out.i32(guild->id).str(guild->name).i16(guild->level).i32(guild->icon);
        call.out.i32(guild->size()).i32(guild->capacity()).i8(guild->rule.type).i32(guild->rule.value);
    });
}

// The caller must already be a member, because her own position is looked up with at(). That is
// why found joins her to the guild before calling this.
void writeGuild(Call& call, const Guild& guild) {
    const auto positionOf = [&](const Role& role) { return static_cast<int>(guild.members.at(role.id())); };
    call.out.str(guild.name).i16(guild.level).i32(guild.icon).i32(guild.exp).i32(guild.nextLevelExp());
    call.out.i32(guild.size()).i32(guild.capacity()).i8(positionOf(call.role)).str(guild.notice);
    call.out.list32(membersOf(call.world, guild), [&](Role member) {
        const Profile& profile = member.profile();
        call.out.str(member.id()).str(profile.name).i32(profile.avatar).i16(profile.level);
        call.out.i32(teamOf(member).fightValue()).i8(positionOf(member));
    });
}

void enter(Call& call) {
    const Guild* guild = guildOf(call.role);
    // This byte tells the client which of two layouts follows: her own guild, or the first page of
    // guilds.
    call.out.i8(guild != nullptr);
    guild ? writeGuild(call, *guild) : writePage(call, "", 0);
}

void search(Call& call) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the text comes before the page in the request.
    const std::string text = call.in.GetString();
    writePage(call, text, call.in.GetInt());
}

void showLog(Call& call) {
    if (const Guild* guild = requireGuild(call.role))
        call.out.list8(guild->log, [&](const std::string& line) { call.out.str(line); });
}

// Coming and going

bool mayJoin(Call& call) {
    // Refusing does not leave the function; the test of refused() in the return is what turns it
    // into false.
    if (guildOf(call.role)) call.refuse(status::InGuildAlready);
    return call.role.requireFeature(feature::Guild) && !call.world.refused();
}

// The checks on name and icon all come before the price is paid and the guild is added.
void found(Call& call) {
    const std::string name = call.in.GetString();
    const int icon = call.in.GetInt();
    if (!mayJoin(call)) return;
    if (!isFitName(name)) return call.refuse(status::BadName);
    if (icon < 0 || icon >= Guild::Icons) return call.refuse(status::BadRequest);
    Guilds& guilds = call.world.state<Guilds>();
    // Compares whole names without regard to case, so "Rose" and "rose" cannot both exist, while
    // "Rose" and "Roses" can.
    if (std::ranges::any_of(guilds.byId, [&](const auto& each) { return folded(each.second.name) == folded(name); }))
        return call.refuse(status::GuildNameTaken);

    call.role.pay({Reward::Premium, FoundingPrice});
    Guild& guild = guilds.add(name, icon);
    guild.notice = "Welcome to our guild!";
    // Must precede attractBots, which announces the applicants to members already in the guild;
    // otherwise the founder would hear nothing of them.
    joinGuild(call.role, guild, Position::Leader);
    attractBots(call.world, guild, DailyApplicants);
    writeGuild(call, guild);
    call.out.i32(call.role.profile().premium);
}

void apply(Call& call) {
    Guild* guild = findGuild(call.world, call.in.GetInt());
    if (!mayJoin(call)) return;
    // If mayApplyAt is 1000 and it is now 900, the wait is 100; once the time has passed it is 0.
    // The upper bound keeps a clock that was set back from stretching the wait beyond the usual
    // length.
    const auto wait =
        std::clamp<int64_t>(call.role.state<GuildRecord>().mayApplyAt - World::now(), 0, WaitAfterQuitting);
    // Written before the remaining checks. A role who still has to wait gets this number as her
    // answer, not a refusal.
    call.out.i32(static_cast<int>(wait));
    if (wait > 0) return;
    // An unknown guild id gets the same answer as an unmet rule, and testing the pointer first
    // keeps the rule from being read through null.
    if (!guild || !isEligible(call.role, guild->rule)) return call.refuse(status::NotEligible);
    if (guild->size() >= guild->capacity()) return call.refuse(status::GuildFull);

    // A bot who leads a guild takes anyone who meets its rule.
    const std::string* leaderId = leaderIdOf(*guild);
    // She joins at once and is not put on the applicants' list. A guild without a leader falls
    // through to the list.
    if (leaderId && Role(call.world, *leaderId).profile().isBot) return admit(call.role, *guild);
    // Applying twice leaves one entry, though the officers are notified again.
    addApplicant(*guild, call.role);
    announceApplicants(call.world, *guild);
}

void dissolve(Call& call) {
    const Guild* guild = requireGuild(call.role, Position::Leader);
    if (!guild) return;
    const int id = guild->id;
    // Members leave through expel, so each of them, the leader included, gets the push before the
    // guild's entry is erased.
    for (const Role& member : membersOf(call.world, *guild)) expel(member);
    call.world.state<Guilds>().byId.erase(id);
}

void quit(Call& call) {
    Guild* guild = requireGuild(call.role);
    if (!guild) return;
    call.role.state<GuildRecord>().mayApplyAt = World::now() + WaitAfterQuitting;
    // A leader can quit only as the last member, which dissolves the guild. With others left, she
    // has to hand it over first.
    if (guild->members.at(call.role.id()) == Position::Leader)
        return guild->size() == 1 ? dissolve(call) : call.refuse(status::LeaderMustStay);
    guild->note(call.role.profile().name + " left the guild.");
    leaveGuild(call.role);
}

// Management

void setNotice(Call& call) {
    const std::string notice = call.in.GetString();
    Guild* guild = requireGuild(call.role, Position::Officer);
    if (!guild) return;
    // size() counts bytes, so letters of three bytes each fill the limit after 160.
    if (notice.size() > LongestNotice) return call.refuse(status::NoticeTooLong);
    guild->notice = notice;
    call.out.str(notice);
}

void setJoinRule(Call& call) {
    // Declarators are evaluated from left to right, so the type is read before the value.
    const int type = call.in.GetChar(), value = call.in.GetInt();
    Guild* guild = requireGuild(call.role, Position::Officer);
    if (!guild) return;
    // The range test relies on Anyone being the smallest type and FightValue the largest, and has
    // to come before the cast to the enum below.
    if (type < JoinRule::Anyone || type > JoinRule::FightValue || value < 0) return call.refuse(status::NoRuleChosen);
    // Applicants already waiting stay on the list, and decide does not test them against the new
    // rule.
    guild->rule = {JoinRule::Type(type), value};
}

void listApplicants(Call& call) {
    const int page = call.in.GetInt();
    const Guild* guild = requireGuild(call.role, Position::Officer);
    if (!guild) return;
    auto& listed = call.role.state<GuildRecord>().listedIds;
    // Loading the first page starts over; until then ids stay listed even after a decision on
    // them.
    if (page == 0) listed.clear();
    // A page with applicants on it lists at least one new id, so a role who has loaded n such
    // pages has n ids or more. A higher page number was not reached by paging.
    if (page < 0 || page > std::ssize(listed)) return call.refuse(status::BadRequest);

    std::vector<std::string> rest = guild->applicantIds;
    // Paging goes by who was shown, not by offset. Of 10 applicants, 4 are shown and 2 of those
    // refused: the next page still starts with the fifth, where skipping 4 entries would have lost
    // two people.
    std::erase_if(rest, [&](const std::string& id) { return listed.contains(id); });
    // Pages already seen plus those still to come. Ten applicants give 0 + 3, then 1 + 2, then 2 +
    // 1, so the total holds steady. It must be worked out before the loop below adds to listed.
    call.out.i32(page + pagesFor(rest.size(), ApplicantsPerPage));
    call.out.list32(rest | std::views::take(ApplicantsPerPage), [&](const std::string& id) {
        listed.insert(id);
        Role applicant(call.world, id);
        const Profile& profile = applicant.profile();
        call.out.str(id).i32(profile.avatar).str(profile.name).i16(profile.level).i32(teamOf(applicant).fightValue());
    });
}

// A decision on all covers those whom she has been shown; an acceptance, as many of them as there is room for.
void decide(Call& call) {
    const int decision = call.in.GetChar();
    const std::string chosenId = call.in.GetString();
    Guild* guild = requireGuild(call.role, Position::Officer);
    if (!guild) return;
    if (decision < Accept || decision > RefuseAll) return call.refuse(status::BadRequest);

    const bool onAll = decision >= AcceptAll, accepts = decision == Accept || decision == AcceptAll;
    const auto& listed = call.role.state<GuildRecord>().listedIds;
    // A copy, because the loop at the end erases from the guild's own list while it walks this
    // one.
    std::vector<std::string> covered = guild->applicantIds;
    // For a single decision this leaves one id, or none if that applicant is gone. For a decision
    // on all, applicants who arrived since the pages were loaded are left out.
    std::erase_if(covered, [&](const std::string& id) { return onAll ? !listed.contains(id) : id != chosenId; });
    if (!onAll && covered.empty()) return call.refuse(status::JoinedElsewhere);
    if (accepts) {
        const int room = guild->capacity() - guild->size();
        // Also keeps a negative room out of the conversion to size_t below, where it would become
        // a huge number.
        if (room <= 0) return call.refuse(status::GuildFull);
        // With room for 2 and 3 covered, the first two are let in and the third stays an
        // applicant. Taking the minimum matters, since resize would otherwise pad the list with
        // empty ids.
        covered.resize(std::min<size_t>(covered.size(), room));
    }
    call.out.list32(covered, [&](const std::string& id) {
        call.out.str(id);
        std::erase(guild->applicantIds, id);
        if (accepts) admit(Role(call.world, id), *guild);
    });
}

// Reads a role id. Refuses the request unless that is a member below the caller, who holds at least that position.
std::optional<Role> readSubordinate(Call& call, Position least) {
    const std::string id = call.in.GetString();
    const Guild* guild = requireGuild(call.role, least);
    // The comparison is strict, so nobody can name herself or someone of her own rank: an officer
    // reaches plain members only.
    if (guild && guild->members.contains(id) && guild->members.at(id) > guild->members.at(call.role.id()))
        return Role(call.world, id);
    call.refuse(status::NoGuildRight);
    return std::nullopt;
}

void manageMember(Call& call) {
    const int operation = call.in.GetChar();
    // An unknown operation also asks for the leader here, and is refused in the switch.
    const auto member = readSubordinate(call, operation == Kick ? Position::Officer : Position::Leader);
    if (!member) return;
    // Cannot be null, because readSubordinate has just found the member in this guild.
    Guild& guild = *guildOf(call.role);
    const std::string& name = member->profile().name;
    switch (operation) {
    case Demote: guild.members[member->id()] = Position::Member; return guild.note(name + " is no longer an officer.");
    case Promote:
        // The leader has a position of her own and does not count towards the limit.
        if (std::ranges::count(guild.members | std::views::values, Position::Officer) >= MostOfficers)
            return call.refuse(status::EnoughOfficers);
        guild.members[member->id()] = Position::Officer;
        return guild.note(name + " became an officer.");
    case Kick: expel(*member); return guild.note(name + " was removed from the guild.");
    default: return call.refuse(status::BadRequest);
    }
}

void handOver(Call& call) {
    const auto heir = readSubordinate(call, Position::Leader);
    if (!heir) return;
    Guild& guild = *guildOf(call.role);
    // The old leader becomes a plain member, not an officer. The heir is certain to be someone
    // else, so the next line cannot undo this one and the guild keeps exactly one leader.
    guild.members[call.role.id()] = Position::Member;
    guild.members[heir->id()] = Position::Leader;
    guild.note(fmt::format("{} handed the guild over to {}.", call.role.profile().name, heir->profile().name));
}

void attractBotsTo(Role& role, int count) {
    Guild* guild = guildOf(role);
    // Fills up to count: for 7 with 5 waiting it asks for 2 more, and with 9 waiting for -2, which
    // adds none. The cast to int is needed, as an unsigned difference would wrap round to a huge
    // number.
    if (guild && guild->members.at(role.id()) <= Position::Officer)
        attractBots(role.world(), *guild, count - static_cast<int>(guild->applicantIds.size()));
}

const Feature guilds("guild", [](Registry& on) {
    on.request(Enter, enter);
    on.request(ListGuilds, [](Call& call) { writePage(call, "", call.in.GetInt()); });
    on.request(Search, search);
    on.request(ShowLog, showLog);
    on.request(Found, found);
    on.request(Apply, apply);
    on.request(Dissolve, dissolve);
    on.request(Quit, quit);
    on.request(SetNotice, setNotice);
    on.request(SetJoinRule, setJoinRule);
    on.request(ListApplicants, listApplicants);
    on.request(Decide, decide);
    on.request(ManageMember, manageMember);
    on.request(HandOver, handOver);
    // The order counts: attractBotsTo does nothing for a role without a guild or below officer, so
    // it looks only after leadBotGuild has run.
    on.veteran([](Role& role) {
        leadBotGuild(role);
        attractBotsTo(role, VeteransApplicants);
    });
    on.newDay([](Role& role) { attractBotsTo(role, DailyApplicants); });
    on.login([](Role& role) {
        if (const Guild* guild = guildOf(role)) announceApplicants(role.world(), *guild);
    });
});

}  // namespace
}  // namespace server
