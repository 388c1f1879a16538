// One draw of client-side vertex arrays.
#include "core/array_draw.h"

#include <cstddef>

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

void DrawCornerArrays(GLenum mode, const CornerArrays& corners) {
    const int count = corners.Count();
    if (count <= 0) return;
    const bool textured = corners.texCoords.size() >= static_cast<std::size_t>(count) * 2;
    const bool coloured =
        corners.colourSize > 0 && corners.colours.size() >= static_cast<std::size_t>(count) * corners.colourSize;
    gl.EnableClientState(GL_VERTEX_ARRAY);
    gl.VertexPointer(corners.positionSize, GL_FLOAT, 0, corners.positions.data());
    if (textured) {
        gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl.TexCoordPointer(2, GL_FLOAT, 0, corners.texCoords.data());
    }
    if (coloured) {
        gl.EnableClientState(GL_COLOR_ARRAY);
        gl.ColorPointer(corners.colourSize, GL_FLOAT, 0, corners.colours.data());
    }
    gl.DrawArrays(mode, 0, count);
    if (coloured) gl.DisableClientState(GL_COLOR_ARRAY);
    if (textured) gl.DisableClientState(GL_TEXTURE_COORD_ARRAY);
    gl.DisableClientState(GL_VERTEX_ARRAY);
    // After an array draw the current colour is undefined; later draws of the pass rely on it.
    if (coloured) {
        const float* last = &corners.colours[static_cast<std::size_t>(count - 1) * corners.colourSize];
        if (corners.colourSize == 4)
            gl.Color4fv(last);
        else
            gl.Color3fv(last);
    }
}
