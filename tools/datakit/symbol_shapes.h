// The small drawn symbols of the sample interface pictures: the cursors and the glyphs of the classic
// windows' title buttons, grip, scroll arrows, check mark and envelopes.
#pragma once
#include <string>
#include <vector>

namespace datakit {

// Draws symbol `name` into the cell (x, y, cw, ch) of an RGB picture w x h (top row first): its body in
// the ink colour inside a one-pixel outline of the line colour. False for a name it does not know.
bool DrawSymbol(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int cw, int ch, const std::string& name,
                const int ink[3], const int line[3]);

}  // namespace datakit
