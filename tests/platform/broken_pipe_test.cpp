// A peer or display that went away never ends the client: after the first socket, a broken pipe is a
// failed write, not a signal that kills the process.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "platform/socket.h"

TEST(BrokenPipe, AWriteToAClosedPeerFailsInsteadOfEndingTheProcess) {
    const int handle = platform::SocketCreate();
    ASSERT_NE(handle, platform::INVALID_SOCKET_HANDLE);
    platform::SocketClose(handle);
    int ends[2];
    ASSERT_EQ(0, ::pipe(ends));
    ::close(ends[0]);
    const char byte = 'x';
    EXPECT_EQ(-1, ::write(ends[1], &byte, 1));  // without the ignore, SIGPIPE ends the test here
    EXPECT_EQ(EPIPE, errno);
    ::close(ends[1]);
}
