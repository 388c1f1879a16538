// Pictures for the sample data: generated patterns and the writer into their containers.
#pragma once
#include <string>
#include <vector>

#include "datakit/datakit.h"

namespace datakit {

// RGB, top row first. Patterns: solid, checker, gradient, chrome, glow.
std::vector<unsigned char> MakePicture(int w, int h, const std::string& pattern, int r, int g, int b);
// Writes the picture under its game name (".jpg", ".tga" or ".bmp") as its container. A ".tga" fades in
// from its transparent left edge unless it is opaque; with blackClear its pure black pixels are clear
// and every other one opaque.
bool WriteContainerPicture(const BuildContext& ctx, const std::string& gameName, int w, int h,
                           const std::vector<unsigned char>& rgbTopFirst, bool opaque = false,
                           bool blackClear = false);

}  // namespace datakit
