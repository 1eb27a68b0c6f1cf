/*
 * Keeps the saved list of role ids with an index from names to ids, and fills an empty world with
 * bots. Names, levels and the bot mark live in each role's Profile, so rename has to change the
 * index and the profile together. addBots adds, names and equips one bot after another, and a
 * single random engine runs through the naming and equipping, so the order of the draws decides
 * what each bot becomes.
 */
#include "server/model/Roster.h"

#include <algorithm>

#include "server/model/Team.h"

namespace server {

namespace {

constexpr int FirstRoleId = 100'001;
constexpr int BotCount = 60;
constexpr int LowestBotLevel = 3;

constexpr const char* NameStarts[] = {"Amber", "Ash",   "Dawn", "Dusk",  "Ember",  "Frost", "Gale",  "Iron",
                                      "Ivy",   "Jade",  "Moon", "Night", "Raven",  "Rose",  "Snow",  "Star",
                                      "Storm", "Thorn", "Wild", "Wren",  "Silver", "Sun",   "Swift", "Mist"};
constexpr const char* NameEnds[] = {"blade", "bloom", "brook", "crest", "fall", "heart", "leaf", "light",
                                    "mere",  "song",  "spark", "vale",  "ward", "wind",  "wing", "wood"};

struct Roster {
    static constexpr const char* Key = "roster";

    // In order of creation. addRole numbers a role by the length of this list, so removing an
    // entry would let an id be given out twice.
    std::vector<std::string> ids;
    std::map<std::string, std::string> idsByName;

    void fields(Archive& a) { a(ids, idsByName); }
};

void equipBot(Role& bot, int level, std::mt19937& random) {
    World& world = bot.world();
    Profile& profile = bot.profile();
    profile.isBot = true;
    profile.level = level;
    profile.vip = static_cast<int>(random() % (1 + level / 8));

    auto rows = heroines(world);
    std::ranges::shuffle(rows, random);
    // This may only shorten the list: growing it would add null pointers, which the loop below
    // follows.
    rows.resize(std::min<size_t>(rows.size(), unlockedPositions(bot)));
    for (const auto* row : rows) {
        // The draw takes off 0 to 2 levels, so even a bot of level 3 gets cards of level 1 or
        // more.
        bot.state<Cards>().owned[row->id] = {.id = row->id,
                                             .level = level - static_cast<int>(random() % LowestBotLevel),
                                             .rank = level / 7,
                                             .weaponEquipped = level > 15,
                                             .weaponLevel = level / 2};
        profile.avatar = row->id;
    }
    arrangeStrongest(bot);

    const auto& pets = world.rows<dic_data_pet_adv>();
    // Each draw shifts all that follow, so changing this condition changes every later bot too.
    if (level > 20 && !pets.empty()) gainFightingPet(bot, std::next(pets.begin(), random() % pets.size())->first);
}

}  // namespace

std::vector<Role> allRoles(World& world) {
    std::vector<Role> roles;
    for (const std::string& id : world.state<Roster>().ids) roles.emplace_back(world, id);
    return roles;
}

std::vector<Role> bots(World& world) {
    auto roles = allRoles(world);
    std::erase_if(roles, [](const Role& role) { return !role.profile().isBot; });
    return roles;
}

std::optional<Role> findRole(World& world, const std::string& id) {
    if (std::ranges::count(world.state<Roster>().ids, id) == 0) return std::nullopt;
    return Role(world, id);
}

std::optional<Role> findRoleByName(World& world, const std::string& name) {
    const auto& ids = world.state<Roster>().idsByName;
    const auto found = ids.find(name);
    if (found == ids.end()) return std::nullopt;
    return Role(world, found->second);
}

Role addRole(World& world) {
    auto& ids = world.state<Roster>().ids;
    // The size is read before the list grows: the first id is 100001, the sixty-first 100061.
    Role role(world, ids.emplace_back(std::to_string(FirstRoleId + ids.size())));
    role.profile().createdDay = World::today();
    role.profile().refilledAt = World::now();
    return role;
}

bool isFitName(const std::string& name) {
    constexpr int Shortest = 2, Longest = 16, LongestUtf8Character = 4;
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    const auto length = std::ranges::count_if(name, startsCharacter);
    // The length check comes first because front and back need a name that is not empty. The byte
    // limit stops stray continuation bytes, which count as no character: a length of 2 allows 8
    // bytes.
    return length >= Shortest && length <= Longest && std::ssize(name) <= length * LongestUtf8Character &&
           name.front() != ' ' && name.back() != ' ' && std::ranges::none_of(name, isControl);
}

bool rename(Role& role, const std::string& name) {
    auto& ids = role.world().state<Roster>().idsByName;
    // A role's own present name counts as taken too.
    const int refusal = !isFitName(name) ? status::BadName : ids.contains(name) ? status::NameTaken : status::Ok;
    if (refusal != status::Ok) {
        role.world().refuse(refusal);
        return false;
    }
    // Must run while the profile still holds the old name, or that name would stay taken. For a
    // role without a name it removes nothing.
    ids.erase(role.profile().name);
    ids[name] = role.id();
    role.profile().name = name;
    return true;
}

std::string freeName(World& world, std::mt19937& random) {
    constexpr int TriesWithoutNumber = 20;
    for (int tries = 0;; ++tries) {
        std::string name = NameStarts[random() % std::size(NameStarts)];
        name += NameEnds[random() % std::size(NameEnds)];
        // There are 24 * 16 = 384 plain names. From the 21st try on, the growing number makes new
        // ones, so the loop ends even when all of those are taken.
        if (tries >= TriesWithoutNumber) name += std::to_string(tries);
        if (!findRoleByName(world, name)) return name;
    }
}

void addBots(World& world) {
    if (!world.state<Roster>().ids.empty()) return;
    // The default seed is fixed, so each new world draws the same sequence.
    std::mt19937 sameInEveryWorld;
    for (int i = 0; i < BotCount; ++i) {
        Role bot = addRole(world);
        rename(bot, freeName(world, sameInEveryWorld));
        // Spreads the levels evenly from 3 at i = 0 to 60 at i = 59. Multiplying before dividing
        // matters: i / 59 alone would be 0 until the last bot.
        equipBot(bot, LowestBotLevel + i * (HighestPlayerLevel - LowestBotLevel) / (BotCount - 1), sameInEveryWorld);
    }
}

}  // namespace server
