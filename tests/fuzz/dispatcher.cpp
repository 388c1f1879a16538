// Fuzz target: arbitrary bytes through frame cutting, deciphering and both dispatchers; sockets never connect.
#include <cstddef>
#include <cstdint>

#include "dispatcher_feed.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartDispatcher();
    return 0;
}

// Input: one byte choosing game or chat-room mode, then the chunks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz_support::FeedChunks(data[0] & 1, data, size, 1);
    return 0;
}
