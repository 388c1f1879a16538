// Draws of client-side vertex arrays: corners laid out one after another, or picked by index.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Arrays of corners drawn by index: positions of `positionSize` floats, texture coordinates of two
// floats (or null) and colours of `colourSize` floats (or null), one entry per corner.
struct IndexedArrays {
    const float* positions = nullptr;
    int positionSize = 3;
    const float* texCoords = nullptr;
    const float* colours = nullptr;
    int colourSize = 0;
};

// The current colour `count` times over, four floats a corner, for a draw whose corners all take the
// current colour: sent as an array, it keeps the colour array on. The software driver builds a new
// vertex layout whenever an array is switched on or off, which in a crowded frame of lit and unlit
// passes took a tenth of the frame.
const float* CurrentColourArray(int count);

// Draws `count` corners picked by `indices` in one call; the current colour is left as the last
// picked corner's, as drawing those corners one by one would leave it.
void DrawIndexedArrays(GLenum mode, const IndexedArrays& arrays, const uint32_t* indices, int count);
