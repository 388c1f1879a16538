// The program's answers to the classic interface's upward calls, for programs that do not link it.
#pragma once

namespace fakes {

// A chat line holding this word is reported by the word filter (empty before each test: none is).
extern const char* g_FilteredChatWord;

}  // namespace fakes
