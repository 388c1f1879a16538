// One draw of client-side vertex arrays: corners laid out one after another, no shared indices.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gl_api.h"

// Float arrays of one batch of corners: positions of `positionSize` floats, texture coordinates of
// two (or none) and colours of `colourSize` floats (or none).
struct CornerArrays {
    std::vector<float> positions;
    std::vector<float> texCoords;
    std::vector<float> colours;
    int positionSize = 3;
    int colourSize = 0;
    // Empties the arrays, keeping their storage for the next batch.
    void Clear(int positionFloats, int colourFloats);
    // Sizes the arrays for a batch whose every float the caller writes (2 texture floats a corner, or
    // none); the storage kept from the last batch is not filled first.
    void Size(size_t corners, int positionFloats, bool textured, int colourFloats);
    int Count() const { return static_cast<int>(positions.size()) / positionSize; }
};

// Draws the corners in one call; the current colour is left as the last corner's, as a run of
// immediate calls would leave it.
void DrawCornerArrays(GLenum mode, const CornerArrays& corners);
