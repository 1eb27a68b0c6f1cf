/*
 * Sends one rule-breaking request for each row, about heroines, skills, weapons, gems or the
 * board, and checks for the exact refusal. The veteran's card is first raised to its limits, and
 * the coins are compared once at the end.
 */
#include "server/model/Cards.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using HeroineRequests = ServerTest;

TEST_F(HeroineRequests, WhatBreaksTheRulesIsRefusedAndCostsNothing) {
    // Requests name a weapon by 100000 plus its heroine's id, so 100002 belongs to card 2.
    constexpr int Armed = 2, Unarmed = 5, Weapon = 100000 + Armed;
    enterAsVeteran();
    edit([](Role& role) {
        Card& card = *findCard(role, Armed);
        // With the ranks at their highest and both levels equal to the player's, a single further
        // step is already too much: 7 for a rank, 141 for a level. A request's skill 1 is
        // skillLevels[0].
        card.rank = card.weaponRank = HighestRank;
        card.weaponLevel = card.skillLevels[0] = role.profile().level;
    });
    const int coins = profile().coins;

    const struct {
        const char* what;
        int command;
        Bytes body;
        int status;
    } cases[] = {
        {"summoning an owned card", 22, Writer().i32(Armed).bytes(), 2},
        {"summoning an enemy", 22, Writer().i32(1001).bytes(), 2},
        {"advancing past the last rank", 23, Writer().i32(Armed).bytes(), 7},
        {"a skill above the player's level", 25, Writer().i32(Armed).i8(1).bytes(), 141},
        {"a locked skill", 25, Writer().i32(Unarmed).i8(3).bytes(), 2},
        {"a skill that does not exist", 25, Writer().i32(Armed).i8(4).bytes(), 2},
        {"a weapon above the player's level", 322, Writer().i32(Weapon).bytes(), 141},
        {"a weapon that is not equipped", 322, Writer().i32(100000 + Unarmed).bytes(), 2},
        {"advancing a weapon past the last rank", 324, Writer().i32(Weapon).bytes(), 7},
        {"equipping twice", 325, Writer().i32(Armed).i8(1).bytes(), 2},
        {"a potion as a gem", 329, Writer().i32(Weapon).i32(10001).bytes(), 2},
        {"a gem of a type without a socket", 329, Writer().i32(Weapon).i32(30109).bytes(), 142},
        {"removing a gem that is not set", 330, Writer().i32(Weapon).i32(30101).bytes(), 2},
        {"a slot beyond the board", 382, Writer().i8(10).bytes(), 2},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(client->call(refused.command, Writer().raw(refused.body)).status, refused.status) << refused.what;
    // One comparison covers all fourteen rows, so a failure here does not tell which request took
    // coins.
    EXPECT_EQ(profile().coins, coins);
}

}  // namespace
}  // namespace server
