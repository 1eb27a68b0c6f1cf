/*
 * Runs both HTTP clients against a local server and records what their callbacks receive. A test
 * sends with post() or fetch(), lets the server answer, then ticks in finish() until no work is
 * pending; only then are the answers complete. Each answer is noted as the response code and the
 * reply's command or token, or "none".
 */
#include "net/HttpConnect.h"

#include <rapidjson/document.h>

#include "engine/base/Tasks.h"
#include "net/JsonHttpConnect.h"
#include "tests/src/StagedTest.h"
#include "tests/src/net/connection/Compressed.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct HttpConnectTest : StagedTest {
    HttpConnectTest() {
        HttpConnect::getInstance()->setURL(server.url("/centre"));
        JsonHttpConnect::getInstance()->setURL(server.url("/login"));
    }

    void post(eng::Node* from, std::string mark = "") {
        HttpConnect::getInstance()->send(makeRequest(CentreCommand::Login, "ann"), from,
                                         [=, this](HttpResponseCode code, RecvPackage* reply) {
                                             // The reply is null when the request failed, so it is
                                             // tested before use.
                                             note(code, mark + (reply ? std::to_string(reply->GetCommand()) : "none"));
                                         });
    }
    void fetch() {
        JsonHttpConnect::getInstance()->send(screen, [this](auto code, const rapidjson::Document& document) {
            // After a failure the document is no object, and looking up a key in it would not be
            // valid.
            note(code, document.IsObject() ? document["token"].GetString() : "none");
        });
    }
    void note(HttpResponseCode code, const std::string& what) {
        answers.push_back(fmt::format("{} {}", int(code), what));
    }
    static void finish() {
        ASSERT_TRUE(tickUntil([] { return !eng::PendingWork::any(); }));
    }

    // Nine header bytes with length 9 and command 4. The s suffix keeps the zero bytes, at which a
    // plain literal would end.
    const std::string bareReply = "\0\x09\0\x04\0\0\0\0\0"s;
    eng::Ref<eng::Node> screen = show<eng::Node>();
    std::vector<std::string> answers;
};

TEST_F(HttpConnectTest, PostsThePackageAndTakesOnlyAWholeHeaderAndASoundBodyForAReply) {
    // With its nine header bytes this body inflates to more than the largest package allowed.
    const Bytes bomb = compressedPackage(4, Bytes(RecvPackage::LargestInflated));
    for (const std::string& body : {bareReply, bareReply.substr(0, 8), std::string(bomb.begin(), bomb.end())}) {
        post(screen);
        // Length 13 is the nine-byte header plus a length byte and "ann"; the command is 3.
        EXPECT_THAT(server.serveHttp(body), testing::EndsWith("\r\n\r\n\0\x0D\0\3\0\0\0\0\0\3ann"s));
        finish();
    }
    server.stopListening();
    post(screen);
    finish();
    EXPECT_THAT(answers, ElementsAre("0 4", "2 none", "2 none", "2 none"));
    EXPECT_EQ(log.count("tag=3"), 4);
}

TEST_F(HttpConnectTest, BothCompletionsGoToTheLastCaller) {
    post(screen, "first ");
    post(screen, "second ");
    server.serveHttp(bareReply);
    server.serveHttp(bareReply);
    finish();
    // The client keeps one callback for all requests, so the second post() replaces the first
    // one's, and both replies arrive there.
    EXPECT_THAT(answers, ElementsAre("0 second 4", "0 second 4"));
}

TEST_F(HttpConnectTest, NoCompletionReachesAScreenThatHasLeft) {
    for (const bool destroyed : {false, true}) {
        screen = show<eng::Node>();
        post(screen);
        // Covers both a screen that is merely off the stage and one to which this test holds no
        // reference any more.
        if (destroyed) screen = nullptr;
        show<eng::Node>();
        server.serveHttp(bareReply);
        finish();
    }
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(HttpConnectTest, JsonThatDoesNotParseIsAFailureAndNoBodyIsLogged) {
    // A whole object, one without its closing brace, an empty body, and nesting so deep that a
    // parser recursing per level could run out of stack.
    for (const std::string& body : {R"({"token":"secret"})"s, R"({"token":"secret")"s, ""s, std::string(500000, '[')}) {
        fetch();
        EXPECT_THAT(server.serveHttp(body), testing::StartsWith("GET /login "));
        finish();
    }
    EXPECT_THAT(answers, ElementsAre("0 secret", "2 none", "2 none", "2 none"));
    // Two of the bodies contain this word, one that parses and one that does not.
    EXPECT_EQ(log.count("secret"), 0);
}

}  // namespace
