/*
 * Feeds hand-written replies and texts to the social readers, checks the shape of a generated map
 * and follows messages to an entity that is later destroyed. The parts share no state, so the
 * tests can run in any order.
 */
#include <gmock/gmock.h>

#include "social/mail/MailProtocol.h"
#include "social/prototype/Entities.h"
#include "social/prototype/PrototypeMap.h"

using testing::ElementsAre;
using namespace std::string_view_literals;

namespace {

// The bytes must come as a string_view with its length, since they contain zeros at which a plain
// C string would end.
ReadBuffer bodyOf(std::string_view bytes) {
    return {{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, IO_Endian::Big};
}

TEST(FriendsProtocol, TheContactComesFirstThenOnlineFriendsByRankAndWhispersAreOldestFirst) {
    ReadBuffer body = bodyOf(
        "\2GM\0\0\0\1\0\x3c\0\0\0\0\x09\0"
        "\2"
        "\0\0\0\5\1"
        "\0\0\0\6\x09"  // one card outside the formation
        "\0\3"
        "\1a\0\0\0\1\1A\0\1\0\0\0\1\0\0\0\0\x09\0"
        "\0\0"
        "\0"  // away, rank 9
        "\1b\0\0\0\1\1B\0\1\0\0\0\1\0\0\0\0\x01\0"
        "\1\3"
        "\2"
        "\1B\0\0\0\1\3new\0"
        "\1B\0\0\0\1\3old\0"
        "\1c\0\0\0\1\1C\0\1\0\0\0\1\0\0\0\0\x01\0"
        "\1\0"
        "\0"
        "\0\0\0\x2a"sv);
    const FriendList list = readFriendList(body);
    ASSERT_FALSE(body.failed());
    // Nothing may be left over: a field read at the wrong width would shift those behind it.
    EXPECT_EQ(body.remaining(), 0u);
    std::vector<std::string> ids;
    for (const HaoYouData& entry : list.entries) ids.push_back(entry.roleId);
    EXPECT_THAT(ids, ElementsAre("gm_id", "c", "b", "a"));
    EXPECT_EQ(std::ranges::count_if(*list.entries[0].formation, &ZhenData::occupied), 1);
    EXPECT_EQ(list.entries[2].gift, GiftState::CanCollect);
    EXPECT_EQ(list.entries[2].whispers.front().text, "old");
    EXPECT_EQ(list.points, 42);
}

TEST(MailProtocol, MalformedPayloadsAreSkipped) {
    // Entries without exactly two parts are dropped: 7, 1:2:3 and the empty one. 10021:x has two,
    // so it stays, with its unreadable count as 0.
    EXPECT_THAT(
        parseAttachments("1:50,7,1:2:3,10021:x,,2:9"),
        ElementsAre(quorvel_daoju_data{0, 1, 50}, quorvel_daoju_data{0, 10021, 0}, quorvel_daoju_data{0, 2, 9}));
    const HaoYouData asker = yj_stringtohaoyou("x:53:12:3:900:7");
    EXPECT_THAT((std::array{asker.iconCardId, asker.level, asker.vip, asker.fightValue, asker.heroineCount}),
                ElementsAre(53, 12, 3, 900, 7));
    // With one field too few the whole text is refused, so even the level of 12, which is there,
    // stays 0.
    EXPECT_EQ(yj_stringtohaoyou("x:53:12:3:900").level, 0);
}

TEST(PrototypeMap, BuildsFifteenCellsThatHangTogether) {
    MapCreator map;
    map.buildMap();
    ASSERT_EQ(std::set(map.begin(), map.end()).size(), 15u);
    // A cell holds its row in the tens and its column in the units, so 34 and 44 are neighbours,
    // but 39 and 40 are not: 1 + 9 is 10. If each cell touches an earlier one, the map is in one
    // piece.
    for (auto cell = map.begin() + 1; cell != map.end(); ++cell) {
        EXPECT_TRUE(std::any_of(map.begin(), cell, [&](int earlier) {
            return std::abs(earlier / 10 - *cell / 10) + std::abs(earlier % 10 - *cell % 10) == 1;
        }));
    }
}

TEST(PrototypeMap, OnlyATelegramWithoutDelayReachesALivingEntity) {
    std::vector<int> heard;
    struct Listener : BaseGameEntity {
        explicit Listener(std::vector<int>& heard) : heard(heard) {}
        void act() override {}
        bool HandleMessage(const Telegram& telegram) override { return heard.push_back(telegram.message), true; }
        std::vector<int>& heard;
    };
    auto listener = std::make_unique<Listener>(heard);
    const int id = listener->id();
    GameEntityManager::Instance().RegisterEntity(listener.get());
    MessageDispatcher::Instance().DispatchMsg(0, 0, id, 1);
    // The first argument is the delay; this message is not heard even when the delayed ones are
    // dispatched right afterwards.
    MessageDispatcher::Instance().DispatchMsg(5, 0, id, 2);
    MessageDispatcher::Instance().DispatchDelayedMessages();
    // The manager was given a plain pointer, so it must have forgotten the entity before the next
    // message to that id.
    listener.reset();
    MessageDispatcher::Instance().DispatchMsg(0, 0, id, 3);
    EXPECT_THAT(heard, ElementsAre(1));
}

}  // namespace
