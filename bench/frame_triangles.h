// A frame's triangles recorded while it is drawn, and drawn again in one draw with one state: the
// floor that no order of the frame's draws goes below on this renderer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/render_state.h"
#include "core/render_switches.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"

namespace bench {

// The state a run of recorded corners was drawn with: the bound texture's GL name and the switches.
struct DrawState {
    GLint texture = 0;
    RenderSwitches switches{};
    auto Key() const {
        return std::make_tuple(switches.Blend, texture, switches.AlphaTest, switches.Texture2D, switches.DepthTest,
                               switches.CullFace, switches.DepthMask);
    }
};

// Corners of triangles in eye space (x, y, z) with their texture coordinates, three a triangle, and
// the state of each draw they came from.
struct FrameTriangles {
    std::vector<float> positions;
    std::vector<float> texCoords;
    struct Run {
        DrawState state;
        int first = 0, corners = 0;
    };
    std::vector<Run> runs;
    int otherPrimitives = 0;  // draws of lines or points, left out
    int Corners() const { return static_cast<int>(positions.size() / 3); }
    int Triangles() const { return Corners() / 3; }
};

namespace detail {

// The client arrays are read as the test recorder reads them; unlike it, this one passes every draw on.
using ArrayPointer = glrec::State::Array;

struct Recorder {
    platform::GlApi real;
    FrameTriangles* out = nullptr;
    ArrayPointer vertices, texCoords;
    // The corners of an immediate Begin/End, and the texture coordinate they take.
    GLenum immediateMode = 0;
    std::vector<float> immediatePositions, immediateTex;
    float currentTex[2] = {0, 0};
};

inline Recorder& Rec() {
    static Recorder r;
    return r;
}

// Corner positions (3 floats) and texture coordinates (2) of one primitive run, turned into triangles
// in eye space by the current modelview.
inline void AddPrimitives(GLenum mode, const std::vector<float>& pos, const std::vector<float>& tex) {
    Recorder& r = Rec();
    const size_t n = pos.size() / 3;
    std::vector<size_t> order;
    switch (mode) {
        case GL_TRIANGLES:
            for (size_t i = 0; i + 2 < n; i += 3) order.insert(order.end(), {i, i + 1, i + 2});
            break;
        case GL_QUADS:
            for (size_t i = 0; i + 3 < n; i += 4) order.insert(order.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
            break;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            for (size_t i = 1; i + 1 < n; ++i) order.insert(order.end(), {0, i, i + 1});
            break;
        case GL_TRIANGLE_STRIP:
            for (size_t i = 0; i + 2 < n; ++i)
                order.insert(order.end(), i % 2 ? std::initializer_list<size_t>{i + 1, i, i + 2}
                                                : std::initializer_list<size_t>{i, i + 1, i + 2});
            break;
        case GL_QUAD_STRIP:
            for (size_t i = 0; i + 3 < n; i += 2) order.insert(order.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
            break;
        default:
            ++r.out->otherPrimitives;
            return;
    }
    FrameTriangles::Run run;
    run.first = r.out->Corners();
    run.corners = static_cast<int>(order.size());
    r.real.GetIntegerv(GL_TEXTURE_BINDING_2D, &run.state.texture);
    run.state.switches = SaveRenderSwitches();
    r.out->runs.push_back(run);
    float m[16];
    r.real.GetFloatv(GL_MODELVIEW_MATRIX, m);
    for (size_t i : order) {
        const float* p = &pos[i * 3];
        for (int row = 0; row < 3; ++row)
            r.out->positions.push_back(m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row]);
        r.out->texCoords.push_back(tex[i * 2]);
        r.out->texCoords.push_back(tex[i * 2 + 1]);
    }
}

inline void AddArrayCorner(int i, std::vector<float>& pos, std::vector<float>& tex) {
    Recorder& r = Rec();
    const std::vector<double> p = glrec::Element(r.vertices, i);
    pos.insert(pos.end(), {float(p[0]), float(p[1]), r.vertices.size > 2 ? float(p[2]) : 0.0f});
    if (r.texCoords.data) {
        const std::vector<double> t = glrec::Element(r.texCoords, i);
        tex.insert(tex.end(), {float(t[0]), float(t[1])});
    } else {
        tex.insert(tex.end(), {0.0f, 0.0f});
    }
}

inline void VertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
    glrec::SetArray(Rec().vertices, size, type, stride, p);
    Rec().real.VertexPointer(size, type, stride, p);
}
inline void TexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
    glrec::SetArray(Rec().texCoords, size, type, stride, p);
    Rec().real.TexCoordPointer(size, type, stride, p);
}
inline void DisableClientState(GLenum array) {
    if (array == GL_TEXTURE_COORD_ARRAY) Rec().texCoords.data = nullptr;
    Rec().real.DisableClientState(array);
}
inline void DrawArrays(GLenum mode, GLint first, GLsizei count) {
    std::vector<float> pos, tex;
    for (GLsizei i = 0; i < count; ++i) AddArrayCorner(first + i, pos, tex);
    AddPrimitives(mode, pos, tex);
    Rec().real.DrawArrays(mode, first, count);
}
inline void DrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    std::vector<float> pos, tex;
    for (GLsizei i = 0; i < count; ++i) AddArrayCorner(glrec::IndexAt(type, indices, i), pos, tex);
    AddPrimitives(mode, pos, tex);
    Rec().real.DrawElements(mode, count, type, indices);
}
inline void Begin(GLenum mode) {
    Recorder& r = Rec();
    r.immediateMode = mode;
    r.immediatePositions.clear();
    r.immediateTex.clear();
    r.real.Begin(mode);
}
inline void End() {
    Recorder& r = Rec();
    AddPrimitives(r.immediateMode, r.immediatePositions, r.immediateTex);
    r.real.End();
}
inline void ImmediateCorner(float x, float y, float z) {
    Recorder& r = Rec();
    r.immediatePositions.insert(r.immediatePositions.end(), {x, y, z});
    r.immediateTex.insert(r.immediateTex.end(), {r.currentTex[0], r.currentTex[1]});
}
inline void Vertex2f(GLfloat x, GLfloat y) {
    ImmediateCorner(x, y, 0);
    Rec().real.Vertex2f(x, y);
}
inline void Vertex2i(GLint x, GLint y) {
    ImmediateCorner(static_cast<float>(x), static_cast<float>(y), 0);
    Rec().real.Vertex2i(x, y);
}
inline void Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
    ImmediateCorner(x, y, z);
    Rec().real.Vertex3f(x, y, z);
}
inline void Vertex3fv(const GLfloat* v) {
    ImmediateCorner(v[0], v[1], v[2]);
    Rec().real.Vertex3fv(v);
}
inline void TexCoord2f(GLfloat s, GLfloat t) {
    Rec().currentTex[0] = s, Rec().currentTex[1] = t;
    Rec().real.TexCoord2f(s, t);
}
inline void TexCoord2fv(const GLfloat* v) { TexCoord2f(v[0], v[1]); }

}  // namespace detail

// Records every triangle drawn through the gl table into `out` until StopRecordingTriangles; the
// draws still reach the table they went to before.
inline void StartRecordingTriangles(FrameTriangles* out) {
    detail::Recorder& r = detail::Rec();
    r = detail::Recorder{};
    r.real = gl;
    r.out = out;
    gl.VertexPointer = detail::VertexPointer;
    gl.TexCoordPointer = detail::TexCoordPointer;
    gl.DisableClientState = detail::DisableClientState;
    gl.DrawArrays = detail::DrawArrays;
    gl.DrawElements = detail::DrawElements;
    gl.Begin = detail::Begin;
    gl.End = detail::End;
    gl.Vertex2f = detail::Vertex2f;
    gl.Vertex2i = detail::Vertex2i;
    gl.Vertex3f = detail::Vertex3f;
    gl.Vertex3fv = detail::Vertex3fv;
    gl.TexCoord2f = detail::TexCoord2f;
    gl.TexCoord2fv = detail::TexCoord2fv;
}
inline void StopRecordingTriangles() { gl = detail::Rec().real; }

// The recorded triangles in one array draw: one picture, no blend, no alpha test, the depth state as
// the pass set it (a 3D camera or the 2D mode), the modelview the identity (the corners are in eye
// space already).
inline void DrawTrianglesInOneDraw(const FrameTriangles& t, int texture) {
    DisableAlphaBlend();
    EnableTexture2D();
    if (g_bAlphaTestEnabled) {
        gl.Disable(GL_ALPHA_TEST);
        g_bAlphaTestEnabled = false;
    }
    BindTexture(texture);
    gl.Color4f(1, 1, 1, 1);
    gl.MatrixMode(GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadIdentity();
    platform::UseClientArrays(true, false);
    gl.VertexPointer(3, GL_FLOAT, 0, t.positions.data());
    gl.TexCoordPointer(2, GL_FLOAT, 0, t.texCoords.data());
    gl.DrawArrays(GL_TRIANGLES, 0, t.Corners());
    gl.PopMatrix();
}

// The recorded triangles gathered by their state (blend, then picture, then the other switches) into
// one run of corners each: what a frame whose every pass could be drawn in any order would cost, with
// one draw a state. Corners keep their order within a state.
struct GroupedTriangles {
    FrameTriangles corners;  // one run a state
};
inline GroupedTriangles GroupByState(const FrameTriangles& t) {
    std::vector<size_t> order(t.runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&t](size_t a, size_t b) { return t.runs[a].state.Key() < t.runs[b].state.Key(); });
    GroupedTriangles g;
    for (size_t i : order) {
        const FrameTriangles::Run& run = t.runs[i];
        if (g.corners.runs.empty() || g.corners.runs.back().state.Key() != run.state.Key())
            g.corners.runs.push_back({run.state, g.corners.Corners(), 0});
        g.corners.runs.back().corners += run.corners;
        const size_t first = static_cast<size_t>(run.first), n = static_cast<size_t>(run.corners);
        g.corners.positions.insert(g.corners.positions.end(), t.positions.begin() + first * 3,
                                   t.positions.begin() + (first + n) * 3);
        g.corners.texCoords.insert(g.corners.texCoords.end(), t.texCoords.begin() + first * 2,
                                   t.texCoords.begin() + (first + n) * 2);
    }
    return g;
}

// Each state's corners in one draw, with that state's picture and switches, white.
inline void DrawGroupedTriangles(const GroupedTriangles& g) {
    gl.Color4f(1, 1, 1, 1);
    gl.MatrixMode(GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadIdentity();
    platform::UseClientArrays(true, false);
    gl.VertexPointer(3, GL_FLOAT, 0, g.corners.positions.data());
    gl.TexCoordPointer(2, GL_FLOAT, 0, g.corners.texCoords.data());
    for (const FrameTriangles::Run& run : g.corners.runs) {
        RestoreRenderSwitches(run.state.switches);
        BindTexture(-run.state.texture);
        gl.DrawArrays(GL_TRIANGLES, run.first, run.corners);
    }
    gl.PopMatrix();
}

}  // namespace bench
