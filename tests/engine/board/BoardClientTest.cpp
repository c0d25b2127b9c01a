/*
 * Checks how a board client hands answers back to a frame loop, with a real HTTP server on the
 * local machine and with an embedded service. Run takes a request and a callback; the request may
 * be answered elsewhere, but the callback runs only inside Pump. Both kinds of connection must
 * keep that rule, so callers need not know which one they have.
 */
#include "engine/board/BoardClient.h"
#include "engine/board/BoardHttpServer.h"
#include "engine/board/MemoryBoardStore.h"
#include "tests/engine/board/BoardProcesses.h"

#include <gtest/gtest.h>

using namespace hf;

namespace {
// Keeps a result for checking after the pump. Done captures this object's address, so the object
// must stay in place until the callback has run; an empty result means it has not.
template <typename T>
struct Answer {
    std::optional<BoardResult<T>> result;
    auto Done() {
        return [this](const BoardResult<T>& r) { result = r; };
    }
};

// Gives up after 1000 waits of 5 ms, about 5 s, so a stuck request fails the test instead of
// hanging it. The last Pump applies an answer that came in after the loop's own.
void PumpUntilIdle(BoardClient& client) {
    for (int i = 0; i < 1000 && client.Busy(); ++i) {
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    client.Pump();
}
}  // namespace

TEST(BoardClientTest, AppliesRemoteAnswersOnlyWhenPumpedAndInOrder) {
    auto service = std::make_shared<BoardService>(std::make_shared<MemoryBoardStore>());
    BoardHttpServer server(service, {});
    std::string error;
    ASSERT_TRUE(server.Bind(error)) << error;
    server.Start();
    BoardClient client(std::make_unique<HttpBoardConnection>("http://127.0.0.1:" + std::to_string(server.port())));

    std::vector<std::string> order;
    Answer<BoardSession> session;
    client.Run<BoardSession>([](BoardConnection& c) { return c.SignIn(); },
                             [&](const BoardResult<BoardSession>& r) { session.result = r, order.push_back("signin"); });
    // Queued without waiting for the sign-in, so the order checked below is the client's doing and
    // not the test's.
    client.Run<BoardPage>([](BoardConnection& c) { return c.Page("Day_LeaderBoard", 0, 10); },
                          [&](const BoardResult<BoardPage>&) { order.push_back("page"); });
    // The answers come in on the worker; nothing is applied until the frame loop pumps.
    for (int i = 0; i < 40; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // After 200 ms a local server has had ample time to answer, so an empty list shows that the
    // callbacks are waiting for Pump.
    EXPECT_TRUE(order.empty());
    PumpUntilIdle(client);
    ASSERT_TRUE(session.result && session.result->ok());
    EXPECT_EQ(order, (std::vector<std::string>{"signin", "page"}));
}

TEST(BoardClientTest, AnUnreachableBoardFailsWithinItsTimeoutAndSaysSo) {
    // Nothing is expected to listen on a free port. Timeouts of 1 second keep the failure well
    // within the 5 s that PumpUntilIdle waits.
    BoardClient client(std::make_unique<HttpBoardConnection>("http://127.0.0.1:" + std::to_string(test::FreePort()), BoardHttpTimeouts{1, 1}));
    Answer<BoardSession> answer;
    client.Run<BoardSession>([](BoardConnection& c) { return c.SignIn(); }, answer.Done());
    PumpUntilIdle(client);
    ASSERT_TRUE(answer.result);
    EXPECT_FALSE(answer.result->ok());
    EXPECT_NE(answer.result->error().find("the board cannot be reached"), std::string::npos) << answer.result->error();
}

TEST(BoardClientTest, AnEmbeddedBoardAnswersAtTheNextPump) {
    auto service = std::make_shared<BoardService>(std::make_shared<MemoryBoardStore>());
    BoardClient client(std::make_unique<EmbeddedBoardConnection>(service));
    Answer<BoardSession> answer;
    client.Run<BoardSession>([](BoardConnection& c) { return c.SignIn(); }, answer.Done());
    // Even a service in the same process must not call back from within Run.
    EXPECT_FALSE(answer.result);
    client.Pump();
    ASSERT_TRUE(answer.result && answer.result->ok());
}
