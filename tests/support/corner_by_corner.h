// Replays every array draw through immediate calls, corner by corner, as meshes were drawn before
// their passes went to the driver as arrays: a picture drawn both ways tells whether the arrays
// changed what a player sees.
#pragma once
#include <gtest/gtest.h>

#include "platform/gl_api.h"

// Replaces the array entries of the gl table with functions that remember each array's pointer and
// size, then draw by reading the remembered arrays one corner at a time between Begin and End.
// Install must run before the arrays are enabled and set, since earlier calls are not recorded
// here. The record is static, so it is shared by the whole process.
struct CornerByCorner {
    struct Array {
        bool on = false;
        int size = 0;
        const float* data = nullptr;
    };
    static Array& Of(GLenum which) {
        static Array vertex, tex, colour, other;
        // Arrays of other kinds share one slot that Corner never reads, so enabling them changes
        // nothing in the picture.
        return which == GL_VERTEX_ARRAY ? vertex : which == GL_TEXTURE_COORD_ARRAY ? tex
             : which == GL_COLOR_ARRAY ? colour : other;
    }
    static void Enable(GLenum a) { Of(a).on = true; }
    static void Disable(GLenum a) { Of(a).on = false; }
    static void Set(GLenum a, GLint size, const GLvoid* p) {
        Of(a).size = size;
        Of(a).data = static_cast<const float*>(p);
    }
    // Type and stride are dropped: Corner reads the data as tightly packed floats.
    static void Vertex(GLint s, GLenum, GLsizei, const GLvoid* p) { Set(GL_VERTEX_ARRAY, s, p); }
    static void Tex(GLint s, GLenum, GLsizei, const GLvoid* p) { Set(GL_TEXTURE_COORD_ARRAY, s, p); }
    static void Colour(GLint s, GLenum, GLsizei, const GLvoid* p) { Set(GL_COLOR_ARRAY, s, p); }
    static void Corner(int i) {
        const Array &v = Of(GL_VERTEX_ARRAY), &t = Of(GL_TEXTURE_COORD_ARRAY), &c = Of(GL_COLOR_ARRAY);
        // Colour and texture coordinates go before the vertex, because the vertex call emits the
        // corner with whatever values are current.
        if (c.on) c.size == 4 ? gl.Color4fv(c.data + i * 4) : gl.Color3fv(c.data + i * 3);
        if (t.on) gl.TexCoord2fv(t.data + i * 2);
        v.size == 2 ? gl.Vertex2f(v.data[i * 2], v.data[i * 2 + 1]) : gl.Vertex3fv(v.data + i * 3);
    }
    static void Draw(GLenum mode, GLint first, GLsizei count) {
        gl.Begin(mode);
        // With first 4 and count 3 this draws corners 4, 5 and 6; corner 5 of a three-float array
        // starts at float 15.
        for (int i = first; i < first + count; ++i) Corner(i);
        gl.End();
    }
    static void DrawIndexed(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
        // A failed assertion returns here, before Begin, so no primitive is left open.
        ASSERT_EQ(type, GLenum(GL_UNSIGNED_INT));
        gl.Begin(mode);
        for (int i = 0; i < count; ++i) Corner(int(static_cast<const GLuint*>(indices)[i]));
        gl.End();
    }
    static void Install() {
        gl.EnableClientState = Enable;
        gl.DisableClientState = Disable;
        gl.VertexPointer = Vertex;
        gl.TexCoordPointer = Tex;
        gl.ColorPointer = Colour;
        gl.DrawArrays = Draw;
        gl.DrawElements = DrawIndexed;
    }
};
