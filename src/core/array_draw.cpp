// One draw of client-side vertex arrays.
#include "core/array_draw.h"

#include <cstddef>
#include <cstring>

void CornerArrays::Clear(int positionFloats, int colourFloats) {
    positions.clear();
    texCoords.clear();
    colours.clear();
    positionSize = positionFloats;
    colourSize = colourFloats;
}

void CornerArrays::Size(size_t corners, int positionFloats, bool textured, int colourFloats) {
    positionSize = positionFloats;
    colourSize = colourFloats;
    positions.resize(corners * static_cast<size_t>(positionFloats));
    texCoords.resize(textured ? corners * 2 : 0);
    colours.resize(corners * static_cast<size_t>(colourFloats));
}

namespace {

// The client arrays the draw uses switched on (and those it does not use off), the draw; then the
// current colour is the corner `last`'s, as it is undefined after an array draw and later draws of a
// pass rely on it. The arrays stay on for the next draw: every draw sets the pointers of those it uses.
template <typename DrawCall>
void DrawWithArrays(GLenum mode, const IndexedArrays& a, int last, DrawCall draw) {
    platform::UseClientArrays(a.texCoords != nullptr, a.colours != nullptr);
    gl.VertexPointer(a.positionSize, GL_FLOAT, 0, a.positions);
    if (a.texCoords) gl.TexCoordPointer(2, GL_FLOAT, 0, a.texCoords);
    if (a.colours) gl.ColorPointer(a.colourSize, GL_FLOAT, 0, a.colours);
    draw(mode);
    if (a.colours) {
        const float* colour = a.colours + static_cast<std::size_t>(last) * a.colourSize;
        if (a.colourSize == 4)
            gl.Color4fv(colour);
        else
            gl.Color3fv(colour);
    }
}

}  // namespace

void DrawCornerArrays(GLenum mode, const CornerArrays& corners) {
    const int count = corners.Count();
    if (count <= 0) return;
    IndexedArrays a;
    a.positions = corners.positions.data();
    a.positionSize = corners.positionSize;
    if (corners.texCoords.size() >= static_cast<std::size_t>(count) * 2) a.texCoords = corners.texCoords.data();
    if (corners.colourSize > 0 && corners.colours.size() >= static_cast<std::size_t>(count) * corners.colourSize) {
        a.colours = corners.colours.data();
        a.colourSize = corners.colourSize;
    }
    DrawWithArrays(mode, a, count - 1, [count](GLenum m) { gl.DrawArrays(m, 0, count); });
}

const float* CurrentColourArray(int count) {
    static std::vector<float> colours;
    static float filledColour[4];
    static size_t filled = 0;  // corners holding filledColour
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl.GetFloatv(GL_CURRENT_COLOR, colour);
    // Most draws repeat the last colour: only corners not yet holding it are written.
    if (std::memcmp(colour, filledColour, sizeof colour) != 0) {
        std::memcpy(filledColour, colour, sizeof colour);
        filled = 0;
    }
    const size_t corners = count > 0 ? static_cast<size_t>(count) : 0;
    if (colours.size() < corners * 4) colours.resize(corners * 4);
    for (; filled < corners; ++filled) std::memcpy(&colours[filled * 4], colour, sizeof colour);
    return colours.data();
}

void DrawIndexedArrays(GLenum mode, const IndexedArrays& arrays, const uint32_t* indices, int count) {
    if (count <= 0 || !indices || !arrays.positions) return;
    const int last = static_cast<int>(indices[count - 1]);
    DrawWithArrays(mode, arrays, last,
                   [count, indices](GLenum m) { gl.DrawElements(m, count, GL_UNSIGNED_INT, indices); });
}
