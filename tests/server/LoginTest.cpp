#include <httplib.h>
#include <unistd.h>

#include <fstream>

#include "data/RoleInfo.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Eventually.h"

namespace server {
namespace {

using Login = ServerTest;

std::string savedBytes(const TempDir& folder) {
    std::ostringstream all;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        all << std::ifstream(file.path()).rdbuf();
    return all.str();
}

std::string contentOf(Received reply) {
    std::string body;
    while (!reply.body.failed() && reply.body.remaining() > 0) body += static_cast<char>(reply.body.GetChar());
    return fmt::format("{} {} {}", reply.command, reply.status, body);
}

TEST_F(Login, ANewAccountMakesARoleAndFindsItAfterARestart) {
    start();
    const auto document = connect();
    EXPECT_EQ(document["state"].asInt(), 1);
    EXPECT_EQ(document["currServer"]["serverPort"].asInt(), server->gamePort());
    EXPECT_EQ(document["serverList"].at(0)["serverAddr"].asString(), "127.0.0.1");
    EXPECT_FALSE(client->call(1, login()).body.GetBool());

    const std::string name = client->call(3).body.GetString();
    ASSERT_EQ(createRole(name).status, 0);
    EXPECT_EQ(client->next().command, 2003);
    EXPECT_EQ(client->next().command, 2008);
    EXPECT_EQ(client->call(11, Writer().i32(17)).status, 0);

    start();
    connect();
    ReadBuffer again = client->call(1, login()).body;
    EXPECT_TRUE(again.GetBool());
    EXPECT_EQ(again.GetInt(), 17);
    again.GetString();
    EXPECT_EQ(again.GetString(), name);
}

TEST_F(Login, TokensRealmsAndNamesAreChecked) {
    enterAsNewRole();
    EXPECT_EQ(createRole("Another").status, 22);
    const std::string annsId = userId, oldToken = token;
    connect();
    connect("someone else");

    EXPECT_EQ(client->call(15).status, 1) << "not logged in";
    EXPECT_EQ(client->call(1, Writer().str(annsId).str(token).i32(1)).status, 1) << "another account's token";
    EXPECT_EQ(client->call(4, Writer().str(oldToken)).status, 1) << "a replaced token";
    EXPECT_EQ(client->call(4, Writer().str("")).status, 1);
    for (const int realm : {2, 3, 4, 9}) EXPECT_EQ(client->call(1, login(realm)).status, 23) << realm;
    EXPECT_EQ(createRole("Ann").status, 20);
    for (const char* unfit : {"A", "seventeen letters", "two\nlines", " Ann"}) EXPECT_EQ(createRole(unfit).status, 21);
    EXPECT_EQ(client->call(15).status, 1) << "a refused creation logs nobody in";
    EXPECT_EQ(createRole("龍龍龍龍龍龍龍龍").status, 0);
}

TEST_F(Login, ACutConnectionResumesWithTheTokenAndAHeldRequestIsLostWithIt) {
    enterAsNewRole();
    const int coins = profile().coins;
    server->holdNext(6);
    client->send(requestBytes(6, Writer().i8(1)));
    EXPECT_EQ(client->call(8, Writer().i8(1)).command, 1008);
    server->setReachable(false);
    server->cutConnections();
    EXPECT_EQ(client->next().command, -1);
    EXPECT_FALSE(TestClient(server->gamePort()).connected());

    server->setReachable(true);
    server->releaseHeld();
    client = std::make_unique<TestClient>(server->gamePort());
    EXPECT_EQ(client->call(4, Writer().str(token)).status, 0);
    EXPECT_EQ(profile().coins, coins);
    EXPECT_EQ(client->call(6, Writer().i8(1)).status, 0);
    EXPECT_EQ(server->requestCount(6), 2);
}

// After a reconnect the game resends, in order, each request whose reply it has not seen: some were answered before the
// connection ended, and some never arrived.
TEST_F(Login, ACopyResentAfterAReconnectIsAnsweredAsBeforeAndCarriedOutOnce) {
    enterAsNewRole();
    constexpr int Buy = 6, HubScreen = 7;
    const std::string buyCoins = requestBytes(Buy, Writer().i8(1), HubScreen);
    // Sends the purchase `times` times; the replies are taken on their way out, so the game never sees them.
    const auto buyLosingReplies = [&](int times) {
        std::vector<std::string> replies;
        server->tamper([&](Bytes& package) {
            const Received reply = Received::from(std::string(package.begin(), package.end()));
            if (reply.command != Buy + 1000) return;
            replies.push_back(contentOf(reply));
            package.clear();
        });
        const int sent = server->requestCount(Buy) + times;
        for (int i = 0; i < times; ++i) client->send(buyCoins);
        EXPECT_TRUE(eventually([&] { return server->requestCount(Buy) == sent; }));
        server->tamper(nullptr);
        return replies;
    };

    // Two purchases of the same offer, whose replies the game never saw: the second costs more.
    const std::vector<std::string> bought = buyLosingReplies(2);
    ASSERT_EQ(bought.size(), 2u);
    const std::string &first = bought[0], &second = bought[1];
    EXPECT_NE(first, second);
    const Profile paid = profile();
    reconnect();
    EXPECT_THAT(buyLosingReplies(2), testing::ElementsAre(first, second));
    EXPECT_EQ(profile().premium, paid.premium);
    EXPECT_EQ(profile().coins, paid.coins);

    // Its answers were lost too, and the copies come once more; then one that never arrived is carried out.
    reconnect();
    EXPECT_THAT(buyLosingReplies(2), testing::ElementsAre(first, second));
    server->holdNext(Buy);
    client->send(buyCoins);
    ASSERT_TRUE(eventually([&] { return server->requestCount(Buy) == 7; }));
    reconnect();
    EXPECT_EQ(contentOf(client->call(buyCoins)), first);
    EXPECT_EQ(contentOf(client->call(buyCoins)), second);
    const std::string third = contentOf(client->call(buyCoins));
    EXPECT_NE(third, second);
    EXPECT_LT(profile().premium, paid.premium);

    // That one matched no answer, so nothing after it is taken for a copy.
    const int before = profile().premium;
    EXPECT_NE(contentOf(client->call(buyCoins)), third);
    EXPECT_LT(profile().premium, before);
}

// A request that the player makes again after a reconnect is the same bytes as an answer of the last connection: it
// is new when it does not continue the run of copies, or when it comes a gap after them.
TEST_F(Login, ARepeatAfterAReconnectThatIsNoCopyIsCarriedOutAndPaid) {
    enterAsNewRole();
    constexpr int Buy = 6, HubScreen = 7;
    const std::string buyCoins = requestBytes(Buy, Writer().i8(1), HubScreen);
    // Each ended connection is left open, as by a game that has not yet read on to its end, so that its replies may
    // be unread.
    std::vector<std::unique_ptr<TestClient>> ended;
    const auto reconnect = [&] {
        server->cutConnections();
        ended.push_back(std::exchange(client, std::make_unique<TestClient>(server->gamePort())));
        ASSERT_EQ(client->call(4, Writer().str(token)).status, 0);
    };
    const auto buyIsPaid = [&] {
        const Profile before = profile();
        EXPECT_EQ(client->call(buyCoins).status, 0);
        return profile().premium < before.premium && profile().coins > before.coins;
    };

    // Within the gap, a request that skips an answer does not continue the run.
    server->setCopyGap(std::chrono::minutes(1));
    ASSERT_TRUE(buyIsPaid());
    EXPECT_EQ(client->call(8, Writer().i8(1)).command, 1008);
    ASSERT_TRUE(buyIsPaid());
    reconnect();
    EXPECT_FALSE(buyIsPaid()) << "the first request may be a copy of any answer";
    EXPECT_TRUE(buyIsPaid()) << "taken for a copy of an answer that is not next";

    // Its reply was seen, and the player buys again once the copies could have come.
    server->setCopyGap(std::chrono::milliseconds(0));
    reconnect();
    EXPECT_TRUE(buyIsPaid()) << "taken for a copy after the gap";
}

Bytes withoutReplyTo(int command, Bytes package) {
    if (Received::from(std::string(package.begin(), package.end())).command == command + 1000) package.clear();
    return package;
}

// The game read the reply to the first of two coin purchases, and resends the second and a stamina refill: the run of
// copies begins at the second purchase, however the first copy alone could be taken.
TEST_F(Login, ARunOfCopiesIsMatchedWhereverItCanGoOn) {
    enterAsNewRole();
    constexpr int Buy = 6, HubScreen = 7;
    const std::string buyCoins = requestBytes(Buy, Writer().i8(1), HubScreen);
    const std::string buyStamina = requestBytes(Buy, Writer().i8(3), HubScreen);
    client->call(buyCoins);
    server->tamper([](Bytes& package) { package = withoutReplyTo(Buy, package); });
    client->send(buyCoins);
    client->send(buyStamina);
    ASSERT_TRUE(eventually([&] { return server->requestCount(Buy) == 3; }));
    server->tamper(nullptr);
    const Profile paid = profile();

    reconnect();
    EXPECT_EQ(client->call(buyCoins).status, 0);
    EXPECT_EQ(client->call(buyStamina).status, 0);
    EXPECT_EQ(profile().premium, paid.premium);
    EXPECT_EQ(profile().stamina, paid.stamina);
}

// The game reads a package in each turn, also in the one in which it sends, and still reads the next after the
// server has ended the connection: the reply to a purchase on a new connection has surely been read, and a purchase
// like it after the next reconnect is the player's own. A reply that never reached the game still has its copy.
TEST_F(Login, ARequestLikeOneWhoseReplyTheGameReadIsCarriedOut) {
    enterAsNewRole();
    constexpr int Buy = 6, HubScreen = 7;
    const std::string buyCoins = requestBytes(Buy, Writer().i8(1), HubScreen);
    const auto buyIsPaid = [&] {
        const Profile before = profile();
        EXPECT_EQ(client->call(buyCoins).status, 0);
        return profile().premium < before.premium;
    };

    reconnect();
    ASSERT_TRUE(buyIsPaid());
    reconnect();
    EXPECT_TRUE(buyIsPaid()) << "bought again";

    server->tamper([](Bytes& package) { package = withoutReplyTo(Buy, package); });
    client->send(buyCoins);
    ASSERT_TRUE(eventually([&] { return server->requestCount(Buy) == 3; }));
    server->tamper(nullptr);
    reconnect();
    EXPECT_FALSE(buyIsPaid()) << "the lost reply's copy";
}

// After the server ends a connection, the game reads on to its end and then closes its side. When that close leaves
// nothing unread, every reply was read, however many packages came without a request; when it leaves some, their
// requests may come again as copies.
TEST_F(Login, AConnectionThatTheGameReadToItsEndLeavesNoCopies) {
    enterAsNewRole();
    constexpr int Buy = 6, HubScreen = 7, ChatLine = 2100;
    const std::string buyCoins = requestBytes(Buy, Writer().i8(1), HubScreen);
    const auto reconnect = [&] {
        client = std::make_unique<TestClient>(server->gamePort());
        ASSERT_EQ(client->call(4, Writer().str(token)).status, 0);
    };
    // Pushes that no request of the game follows, ahead of the purchase's reply.
    const auto chat = [&] {
        for (int i = 0; i < 16; ++i) server->push(ChatLine, {1, 2, 3});
    };

    server->cutConnections();
    reconnect();
    chat();
    const Profile before = profile();
    EXPECT_EQ(client->call(buyCoins).status, 0);
    ASSERT_LT(profile().premium, before.premium);
    server->cutConnections();
    while (client->next().command != -1) continue;
    reconnect();
    const Profile bought = profile();
    EXPECT_EQ(client->call(buyCoins).status, 0);
    EXPECT_LT(profile().premium, bought.premium) << "bought again";

    chat();
    const int sent = server->requestCount(Buy) + 1;
    client->send(buyCoins);
    ASSERT_TRUE(eventually([&] { return server->requestCount(Buy) == sent; }));
    const Profile paid = profile();
    server->cutConnections();
    reconnect();
    EXPECT_EQ(client->call(buyCoins).status, 0);
    EXPECT_EQ(profile().premium, paid.premium) << "the unread reply's copy";
}

TEST_F(Login, TheCentreRegistersLogsInAndChangesCredentialsKeepingNoSecret) {
    const std::string host = fmt::format("127.{}.{}.{}", 1 + (getpid() >> 16), getpid() >> 8 & 255, getpid() & 255);
    EXPECT_FALSE(PracticeServer::start({.loginCentreHost = "0.0.0.0"}));
    start({.loginCentreHost = host});
    EXPECT_FALSE(PracticeServer::start({.loginCentreHost = host})) << "the port is taken";
    EXPECT_TRUE(server->hasLoginCentre());
    // One that was not asked for gives way, and the game plays without it.
    const auto without = PracticeServer::start({.loginCentreHost = host, .loginCentreOptional = true});
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->hasLoginCentre());
    const auto post = [&](int command, const std::vector<std::string>& texts) {
        Writer body;
        for (const auto& text : texts) body.str(text);
        const auto response =
            httplib::Client(host, 8081)
                .Post("/DroviLogin/GameLoginCenter", requestBytes(command, body), "application/octet-stream");
        const Received reply = Received::from(response ? response->body : "");
        EXPECT_EQ(reply.command, command + 1);
        return reply;
    };

    RoleInfo account;
    Received registered = post(1, {"0", "0", "kv"});
    ASSERT_TRUE(account.role2buffer(&registered.body, true));
    EXPECT_EQ(account.servers.at(0).name, account.currentServer.name);
    EXPECT_EQ(account.currentServer.port, server->gamePort());
    Received listed = post(7, {account.userId, "0"});
    EXPECT_TRUE(account.role2buffer(&listed.body, false));

    const std::string &id = account.userId, &password = account.password;
    EXPECT_EQ(post(5, {id, "0", "ann-anew", password}).status, 1);
    EXPECT_EQ(post(5, {id, account.token, "ann", password}).status, 25);
    // Lengths are counted in characters: five in ten bytes are too few, twenty in forty bytes are not too many.
    EXPECT_EQ(post(5, {id, account.token, "ééééé", password}).status, 25);
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "é";
    EXPECT_EQ(post(5, {id, account.token, twenty, password}).body.GetString(), twenty);
    EXPECT_EQ(post(9, {id, account.token, password, "ééééé"}).status, 25);
    // Six characters, but more bytes than any 32 characters take.
    const std::string padded = "abcdef" + std::string(4 * 32 - 5, '\x80');
    EXPECT_EQ(post(5, {id, account.token, padded, password}).status, 25);
    EXPECT_EQ(post(9, {id, account.token, password, padded}).status, 25);
    EXPECT_EQ(post(5, {id, account.token, "ann-anew", password}).body.GetString(), "ann-anew");
    EXPECT_EQ(post(9, {id, account.token, "a guess", "open sesame"}).status, 24);
    EXPECT_EQ(post(9, {id, account.token, password, "open sesame"}).status, 0);
    EXPECT_EQ(post(3, {"0", "0", "ann-anew", password}).status, 24);

    ReadBuffer entry = post(3, {"0", "0", "ann-anew", "open sesame"}).body;
    userId = entry.GetString();
    token = entry.GetString();
    EXPECT_EQ(userId, id);
    EXPECT_EQ(TestClient(server->gamePort()).call(1, login()).status, 0);

    const std::string saved = savedBytes(dataDir);
    EXPECT_THAT(saved, testing::HasSubstr("ann-anew"));
    for (const std::string& secret : {password, token, std::string("open sesame")})
        EXPECT_EQ(saved.find(secret), std::string::npos);
}

}  // namespace
}  // namespace server
