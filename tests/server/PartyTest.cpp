/*
 * Sends requests with ids, counts and positions that the rules do not allow, and expects each to
 * be refused and the role to stay as it was. The bag and the formation are copied out in one edit
 * before the requests and compared in another after the last, so a change left by any of them
 * would show there.
 */
#include "server/model/Cards.h"
#include "server/model/Pets.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using PartyTest = ServerTest;

TEST_F(PartyTest, ForgedRequestsAboutTheFormationAndTheBagChangeNothing) {
    constexpr int Lyra = 53, Potion = 10021, Letter = 10051, Ruby = 30101, BestRuby = 30501, FiveStarSoul = 20007;
    enterAsNewRole();
    Bag bag;
    Formation formation;
    edit([&](Role& role) {
        // Six of each are held, so that a sale of 7 is one too many and the other refusals do not
        // come from an empty bag.
        for (const int id : {Letter, Ruby, BestRuby, FiveStarSoul}) role.grant(Reward::item(id, 6));
        role.grant(Reward::pet(1));
        bag = role.state<Bag>();
        formation = role.state<Formation>();
    });
    const Profile before = profile();

    // Two portions of 3 potions make 6, more than a new role holds. Three times 715,827,883 is
    // 2,147,483,649, two past the largest 32-bit int, so a wrapped product would be negative and
    // pass for a small need.
    const std::vector<std::tuple<const char*, int, Writer>> forged{
        {"a card that is not owned", 29, Writer().i32(2).i8(2)},
        {"a card that stands already", 29, Writer().i32(Lyra).i8(2)},
        {"a locked position", 30, Writer().i8(0).i8(5)},
        {"a position outside the board", 33, Writer().i8(-1)},
        {"a pet before its position opens", 32, Writer().i32(1)},
        {"a gift used in the bag", 351, Writer().i32(Letter)},
        {"a negative sale", 352, Writer().i32(FiveStarSoul).i32(-1)},
        {"more than she holds", 352, Writer().i32(FiveStarSoul).i32(7)},
        {"a gem as a potion", 353, Writer().i32(Ruby).i16(1).i32(Lyra).i32(1)},
        {"too many potions in all", 353, Writer().i32(Potion).i16(2).i32(Lyra).i32(3).i32(1).i32(3)},
        {"a count that overflows", 354, Writer().i32(Ruby).i32(715'827'883)},
        {"the best gem", 354, Writer().i32(BestRuby).i32(1)},
        {"five stars for free", 393, Writer().i32(FiveStarSoul).i8(255)},
        {"favour before it opens", 302, Writer().i32(1).i8(0)},
        {"an unknown interaction", 304, Writer().i32(1).i8(3)},
    };
    for (const auto& [what, command, body] : forged) EXPECT_NE(client->call(command, body).status, status::Ok) << what;

    EXPECT_EQ(profile().coins, before.coins);
    edit([&](Role& role) {
        EXPECT_EQ(role.state<Bag>().counts, bag.counts);
        EXPECT_EQ(role.state<Formation>().cards, formation.cards);
        EXPECT_EQ(findCard(role, Lyra)->level, 1);
    });
}

}  // namespace
}  // namespace server
