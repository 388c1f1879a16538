// The text renderer as the core code's upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// How many bytes WrapTextByWidthA puts on each line; 0 (before each test) keeps a piece to one line,
// cut at the stride.
extern int g_iWrapBytesPerLine;

}  // namespace fakes
