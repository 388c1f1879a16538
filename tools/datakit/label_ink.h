// Labels drawn into sample pictures with the client's own font lookup.
#pragma once
#include <string>
#include <vector>

namespace datakit {

// Draws the UTF-8 text centred in the rectangle (x, y, rw, rh) of an RGB picture w wide, top row first,
// in the ink colour, a size or a few smaller when it is wider than the rectangle; glyphs past the
// rectangle or the picture are clipped. False when no font exists.
bool DrawLabel(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh, const std::string& text,
               const int ink[3]);
// The same, the glyphs drawn `scale` times their size (each pixel a square), for titles on large pictures.
bool DrawLabelScaled(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh,
                     const std::string& text, const int ink[3], int scale);
// The same with a scale of its own across and down (each pixel a scaleX x scaleY block).
bool DrawLabelStretched(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh,
                        const std::string& text, const int ink[3], int scaleX, int scaleY);

}  // namespace datakit
