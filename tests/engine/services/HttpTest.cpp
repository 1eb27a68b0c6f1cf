/*
 * Runs HTTP calls against a small server on the loopback interface that the test itself drives.
 * Each call's callback appends to a shared list of responses, and a call finishes only while the
 * main thread's tasks are being run, so the tests poll those tasks until it is no longer pending.
 */
#include "engine/services/Http.h"

#include <gmock/gmock.h>

#include "engine/base/Tasks.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackPeer.h"

namespace eng {
namespace {

using testing::EndsWith;
using testing::StartsWith;

struct HttpTest : testing::Test {
    HttpCall start(HttpRequest request) {
        return {std::move(request), [this](const HttpResponse& response) { responses.push_back(response); }};
    }
    bool completes(const HttpCall& call) {
        // Runs the queued tasks before each look at the call; just waiting would never deliver the
        // response.
        return eventually([&] { return runMainThreadTasks(), !call.isPending(); });
    }

    LoopbackPeer server;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, CarriesBinaryBodiesBothWaysWhateverTheStatus) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string binary("a\0b", 3);
    const HttpCall call = start({server.url("/in"), binary, "7"});
    EXPECT_THAT(server.serveHttp(binary, 404), AllOf(StartsWith("POST /in "), EndsWith(binary)));
    EXPECT_TRUE(PendingWork::any());
    ASSERT_TRUE(completes(call));

    ASSERT_EQ(responses.size(), 1u);
    // Any complete exchange counts as a success, even with status 404; failure is kept for calls
    // that got no answer.
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_EQ(std::tie(responses[0].status, responses[0].body, responses[0].tag), std::tuple(404, binary, "7"));
    EXPECT_FALSE(PendingWork::any());
}

TEST_F(HttpTest, FailsWithoutAServerAndReadsNoLocalFiles) {
    server.stopListening();
    for (const std::string& url : {server.url("/"), std::string("file:///etc/passwd"), std::string()}) {
        ASSERT_TRUE(completes(start({url})));
        EXPECT_FALSE(responses.back().succeeded) << url;
        EXPECT_NE(responses.back().error, "");
    }
}

TEST_F(HttpTest, ADestroyedCallHangsUpAndNeverCompletes) {
    {
        const HttpCall call = start({server.url("/")});
        server.accept();
    }
    EXPECT_LT(server.receive(4096).size(), 4096u);
    // Gives a completion that was already queued the chance to arrive, so that the empty list
    // proves something.
    runMainThreadTasks();
    EXPECT_TRUE(responses.empty());
    EXPECT_FALSE(PendingWork::any());
}

}  // namespace
}  // namespace eng
