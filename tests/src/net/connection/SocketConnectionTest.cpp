/*
 * Runs a real SocketConnection against a peer on the loopback address and checks bytes on the
 * wire, packages handed out and lines logged. The test plays both ends: it sends through the
 * connection and answers from the server, or writes raw bytes from the server and takes packages
 * with getRecvData. A network thread moves the bytes in between, so results that hang on it are
 * polled with eventually. Traffic needs connect first, and again after a loss.
 */
#include "net/SocketConnection.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <filesystem>

#include "tests/src/net/connection/Compressed.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/LoopbackPeer.h"

namespace {

struct Asker : SocketHandler {
    void socketEventHandler(RecvPackage*) override {}
};

// Listing /proc/self/fd opens a descriptor of its own, which adds one to each count alike and so
// cancels out in a comparison.
int entriesOf(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

struct ConnectionTest : testing::Test {
    void connect() {
        ASSERT_TRUE(connection.connectServer());
        server.accept();
    }
    bool isLost() {
        return eventually([&] { return !connection.isConnect(); });
    }
    // Sends bytes and waits until the network thread has taken them all off the socket.
    void sendAlone(const Bytes& bytes) {
        server.send(bytes);
        // Without this wait two sends could reach the reader as one piece, and the cut between
        // them would go untested.
        ASSERT_TRUE(eventually([&] {
            int unread = 0;
            return ioctl(connection.getSocket(), FIONREAD, &unread) == 0 && unread == 0;
        }));
    }
    RecvPackage nextPackage() {
        std::optional<RecvPackage> package;
        // The poll that succeeds has already taken the package out, so it is stored here; after a
        // time-out value() throws and ends the test.
        EXPECT_TRUE(eventually([&] { return (package = connection.getRecvData()).has_value(); }));
        return package.value();
    }
    bool askForMail(int8_t mark, const SocketHandler& from, bool keep = true) {
        return connection.sendData(makeRequest(Command::MailList, mark), &from, keep);
    }
    // The ten bytes are the length, which counts itself, the command 40, two zeros, the handler id
    // with its high byte first, a zero and the mark. Id 300 gives 1, 44.
    static Bytes mailRequest(uint8_t mark, unsigned id) {
        return {0, 10, 0, 40, 0, 0, uint8_t(id / 256), uint8_t(id), 0, mark};
    }

    LogRecorder log;
    LoopbackPeer server;
    SocketConnection connection{LoopbackPeer::Address, server.port()};
    Asker asker;
};

TEST_F(ConnectionTest, AssemblesPackagesHoweverTheBytesAreCut) {
    connect();
    sendAlone({0});
    sendAlone({13, 0x04, 0x1A, 0});
    sendAlone({5, 0, 7, 0, 0x01});
    // Only 1 + 4 + 5 = 10 of the 13 bytes announced have come, cut inside the length, the header
    // and the body.
    EXPECT_FALSE(connection.getRecvData());
    EXPECT_TRUE(connection.isBusy());
    // The rest of the first, a bare header, and "hi" as a zlib stream, in one piece.
    server.send({0x02, 0x03, 0x04});
    server.send({0, 9, 0x07, 0xD6, 0, 0, 0, 0, 0});
    server.send({0, 20, 0x03, 0xEB, 0, 0, 0, 1, 1, 0x78, 0x9C, 0x63, 0xCA, 0xC8, 0x04, 0x00, 0x01, 0x42, 0x00, 0xD4});

    RecvPackage first = nextPackage();
    EXPECT_EQ(std::tuple(first.GetCommand(), first.GetStatus(), first.GetOrder()), std::tuple(1050, 5, 7));
    EXPECT_EQ(first.GetBuffer().GetInt(), 0x01020304);
    RecvPackage bare = nextPackage();
    EXPECT_EQ(bare.GetCommand(), 2006);
    EXPECT_EQ(bare.GetBuffer().remaining(), 0u);
    EXPECT_EQ(nextPackage().GetBuffer().GetString(), "hi");
    EXPECT_TRUE(eventually([&] { return !connection.isBusy(); }));
}

TEST_F(ConnectionTest, ResendsExactlyTheUnansweredKeptRequestsAfterALoss) {
    connect();
    EXPECT_FALSE(connection.Reconnect());
    auto gone = std::make_unique<Asker>();
    const unsigned goneId = gone->handlerId();
    askForMail(1, asker);
    askForMail(2, *gone);
    askForMail(3, asker, false);
    connection.sendData(makeRequest(Command::Reconnect), &asker, true);
    gone.reset();
    const Bytes first = server.receivePackage();
    EXPECT_EQ(first, mailRequest(1, asker.handlerId()));
    server.reply(first);
    // The reply must be taken in before the drop, or request 1 would still count as unanswered and
    // be sent again.
    ASSERT_TRUE(eventually([&] { return log.count("response command 1040") == 1; }));
    server.drop();
    ASSERT_TRUE(isLost());
    // False says only that nothing was sent: request 4 is kept all the same and goes out after
    // Reconnect.
    EXPECT_FALSE(askForMail(4, asker));
    EXPECT_FALSE(connection.Reconnect());

    connect();
    EXPECT_EQ(nextPackage().GetCommand(), 1040);  // from before the loss
    EXPECT_TRUE(connection.Reconnect());
    askForMail(5, asker);
    // Request 1 was answered, 3 was not to be kept, and the Reconnect command is left out although
    // it was sent with keep. Request 2 outlives its handler.
    for (const auto& [mark, id] : {std::pair{2, goneId}, {4, asker.handlerId()}, {5, asker.handlerId()}}) {
        const Bytes request = server.receivePackage();
        EXPECT_EQ(request, mailRequest(mark, id));
        server.reply(request);
    }
    for (int i = 0; i < 3; ++i) nextPackage();
    EXPECT_FALSE(connection.Reconnect());
}

TEST_F(ConnectionTest, ABadLengthOrABodyThatInflatesTooFarClosesTheConnection) {
    const Bytes bomb = compressedPackage(2003, Bytes(size_t(32) << 20));
    // A length of 8 is shorter than the nine-byte header, 0x8000 has the top bit of the length
    // set, and the last body inflates to 32 MB.
    for (const Bytes& package : {Bytes{0, 8, 4, 0x1A, 0, 0, 0, 1, 0}, {0x80, 0, 4, 0x1A, 0, 0, 0, 1, 0}, bomb}) {
        connect();
        server.send(package);
        ASSERT_TRUE(isLost());
        EXPECT_FALSE(connection.getRecvData());
    }
    EXPECT_EQ(log.count("sent a package that inflates past 102400 bytes, disconnect"), 1);
}

TEST_F(ConnectionTest, WhatWaitsForTheGameIsBoundedInBytesAndNothingIsLost) {
    constexpr int Sent = SocketConnection::ReceiveQueueBound / RecvPackage::LargestInflated + 3;
    // Reading stops once the bound is reached, so the last package taken in may go past it by its
    // whole size.
    constexpr size_t Bound = SocketConnection::ReceiveQueueBound + RecvPackage::LargestInflated + sizeof(RecvPackage);
    connect();
    // Each inflates to nearly the largest package and takes a hundred bytes on the wire.
    for (int i = 0; i < Sent; ++i) {
        Bytes body(RecvPackage::LargestInflated - 9);
        body[0] = uint8_t(i);
        server.send(compressedPackage(2001, body));
    }
    ASSERT_TRUE(eventually([&] { return connection.recvQueueBytes() >= SocketConnection::ReceiveQueueBound; }));
    // Three turns of the network thread, in which it reads nothing.
    for (int mark = 1; mark <= 3; ++mark) askForMail(int8_t(mark), asker, false);
    // That these arrive shows that the thread still writes while its reading is held back.
    for (int mark = 1; mark <= 3; ++mark) server.receivePackage();
    EXPECT_LE(connection.recvQueueBytes(), Bound);
    int unread = 0;
    ioctl(connection.getSocket(), FIONREAD, &unread);
    EXPECT_GT(unread, 0) << "the rest waits in the socket";

    for (int i = 0; i < Sent; ++i) {
        RecvPackage package = nextPackage();
        EXPECT_EQ(package.GetBuffer().GetChar(), i);
        EXPECT_LE(connection.recvQueueBytes(), Bound);
    }
    EXPECT_TRUE(eventually([&] { return !connection.isBusy(); }));
    EXPECT_EQ(connection.recvQueueBytes(), 0u);
}

TEST_F(ConnectionTest, WritingToADeadPeerIsALossAndNotASignal) {
    connect();
    server.drop();
    // With the reset's error taken, the next write is the kind that raises SIGPIPE.
    char byte;
    [[maybe_unused]] const auto result = read(connection.getSocket(), &byte, 1);
    askForMail(1, asker);
    EXPECT_TRUE(isLost());
}

TEST_F(ConnectionTest, ARequestThatIsTooLongIsNeitherSentNorKept) {
    connect();
    // Besides the text a chat request takes 12 bytes: 10228 + 12 = 10240 passes, one more does
    // not.
    EXPECT_FALSE(connection.sendData(makeRequest(Command::Chat, std::string(10229, 'x')), &asker, true));
    EXPECT_FALSE(connection.Reconnect());
    EXPECT_TRUE(connection.sendData(makeRequest(Command::Chat, std::string(10228, 'x')), &asker, true));
    EXPECT_EQ(server.receivePackage().size(), 10240u);
}

TEST_F(ConnectionTest, ReconnectingLeavesNoThreadOrSocketBehind) {
    connect();
    const int threads = entriesOf("/proc/self/task");
    const int files = entriesOf("/proc/self/fd");
    for (int i = 0; i < 20; ++i) {
        askForMail(1, asker, false);
        // Odd rounds disconnect first, even rounds connect over a connection that has not been
        // closed here.
        if (i % 2) connection.disconnect();
        connect();
    }
    EXPECT_TRUE(eventually([&] { return entriesOf("/proc/self/task") == threads; }));
    EXPECT_EQ(entriesOf("/proc/self/fd"), files);
    askForMail(2, asker);
    EXPECT_EQ(server.receivePackage(), mailRequest(2, asker.handlerId()));
}

TEST_F(ConnectionTest, ARefusedConnectEndsClosed) {
    server.stopListening();
    connection.connectServer();
    EXPECT_TRUE(isLost());
    EXPECT_EQ(connection.getSocket(), -1);
    // Cut to 16 bits, this port would be the server's own number again.
    EXPECT_FALSE(SocketConnection(LoopbackPeer::Address, server.port() + 65536).connectServer());
}

}  // namespace
