// Test helper: points gl entries at a recorder that logs each call and keeps a software matrix stack.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/quad_batch.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

namespace glrec {

struct Call {
    std::string name;
    std::vector<double> args;
    // Decoded from an array draw (its Begin, corners and End) rather than called one by one.
    bool array = false;
};

// The calls as logged, with nothing drawn first: a query the quad batch makes past its stand-ins is
// logged while quads are still held.
inline std::vector<Call>& LoggedCalls() {
    static std::vector<Call> calls;
    return calls;
}

// Quads held back for one draw are drawn before the calls are read.
inline std::vector<Call>& Calls() {
    FlushQuadBatch();
    return LoggedCalls();
}

// Column-major 4x4 like OpenGL's.
struct Mat4 {
    double m[16];
};

inline Mat4 Identity() {
    Mat4 r{};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
}

inline Mat4 Mul(const Mat4& a, const Mat4& b) {
    Mat4 r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

struct State {
    GLenum mode = GL_MODELVIEW;
    std::vector<Mat4> modelview{Identity()};
    std::vector<Mat4> projection{Identity()};
    float depthValue = 1.0f;  // what ReadPixels of GL_DEPTH_COMPONENT answers
    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // the current colour, as GetFloatv answers it
    // The client arrays: enabled flag, floats per element and pointer (floats, or bytes for colours).
    struct Array {
        bool enabled = false;
        int size = 0;
        GLenum type = GL_FLOAT;
        GLsizei stride = 0;
        const void* data = nullptr;
    };
    Array vertices, texCoords, colours;
    std::vector<Mat4>& Stack() { return mode == GL_PROJECTION ? projection : modelview; }
};

inline State& St() {
    static State s;
    return s;
}

// Array draws since the last Clear.
inline int& ArrayDrawCount() {
    static int n = 0;
    return n;
}

// Set while an array draw is replayed through the table's immediate entries.
inline bool& InArrayDraw() {
    static bool in = false;
    return in;
}

inline void Log(const char* name, std::vector<double> args = {}) {
    LoggedCalls().push_back({name, std::move(args), InArrayDraw()});
}

inline void MultTop(const Mat4& m) { St().Stack().back() = Mul(St().Stack().back(), m); }

inline void RecEnable(GLenum c) { Log("Enable", {double(c)}); }
inline void RecDisable(GLenum c) { Log("Disable", {double(c)}); }
inline void RecBlendFunc(GLenum s, GLenum d) { Log("BlendFunc", {double(s), double(d)}); }
inline void RecDepthMask(GLboolean f) { Log("DepthMask", {double(f)}); }
inline void RecDepthFunc(GLenum f) { Log("DepthFunc", {double(f)}); }
inline void RecAlphaFunc(GLenum f, GLclampf r) { Log("AlphaFunc", {double(f), r}); }
inline void RecBindTexture(GLenum t, GLuint n) { Log("BindTexture", {double(t), double(n)}); }
inline void RecBegin(GLenum m) { Log("Begin", {double(m)}); }
inline void RecEnd() { Log("End"); }
inline void RecVertex2f(GLfloat x, GLfloat y) { Log("Vertex2f", {x, y}); }
inline void RecVertex3f(GLfloat x, GLfloat y, GLfloat z) { Log("Vertex3f", {x, y, z}); }
inline void RecVertex3fv(const GLfloat* v) { Log("Vertex3f", {v[0], v[1], v[2]}); }
inline void RecTexCoord2f(GLfloat s, GLfloat t) { Log("TexCoord2f", {s, t}); }
inline void RecTexCoord2fv(const GLfloat* v) { Log("TexCoord2f", {v[0], v[1]}); }
inline void SetCurrentColour(float r, float g, float b, float a) {
    float* c = St().colour;
    c[0] = r, c[1] = g, c[2] = b, c[3] = a;
}
inline void RecColor3f(GLfloat r, GLfloat g, GLfloat b) {
    SetCurrentColour(r, g, b, 1.0f);
    Log("Color3f", {r, g, b});
}
inline void RecColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    SetCurrentColour(r, g, b, a);
    Log("Color4f", {r, g, b, a});
}
inline void RecColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    SetCurrentColour(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    Log("Color4ub", {double(r), double(g), double(b), double(a)});
}
// The vector forms go through the table's scalar entries, so a test's own hooks see them.
inline void RecColor3fv(const GLfloat* v) { gl.Color3f(v[0], v[1], v[2]); }
inline void RecColor4fv(const GLfloat* v) { gl.Color4f(v[0], v[1], v[2], v[3]); }
inline State::Array* ClientArray(GLenum a) {
    if (a == GL_VERTEX_ARRAY) return &St().vertices;
    if (a == GL_TEXTURE_COORD_ARRAY) return &St().texCoords;
    if (a == GL_COLOR_ARRAY) return &St().colours;
    return nullptr;
}
inline void RecEnableClientState(GLenum a) {
    if (State::Array* arr = ClientArray(a)) arr->enabled = true;
}
inline void RecDisableClientState(GLenum a) {
    if (State::Array* arr = ClientArray(a)) arr->enabled = false;
}
inline void SetArray(State::Array& arr, GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
    arr.size = size;
    arr.type = type;
    arr.stride = stride;
    arr.data = p;
}
inline void RecVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
    SetArray(St().vertices, size, type, stride, p);
}
inline void RecTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
    SetArray(St().texCoords, size, type, stride, p);
}
inline void RecColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
    SetArray(St().colours, size, type, stride, p);
}
// The element i of an array as doubles (floats, or unsigned bytes for colours).
inline std::vector<double> Element(const State::Array& arr, int i) {
    std::vector<double> out;
    const bool bytes = arr.type == GL_UNSIGNED_BYTE;
    const size_t width = bytes ? 1 : sizeof(float);
    const size_t stride = arr.stride ? size_t(arr.stride) : width * size_t(arr.size);
    const char* at = static_cast<const char*>(arr.data) + stride * size_t(i);
    for (int k = 0; k < arr.size; ++k)
        out.push_back(bytes ? double(reinterpret_cast<const unsigned char*>(at)[k])
                            : double(reinterpret_cast<const float*>(at)[k]));
    return out;
}
// An array draw is replayed as the Begin, corners and End it stands for, through the table's own
// entries (so a test's hooks see them), each call marked as from an array; a list of quads as one
// Begin and End per quad, as the quads are independent of each other.
// Replays array element i as the immediate calls it stands for.
inline void ReplayElement(int i) {
    const State& st = St();
    if (st.texCoords.enabled) {
        const std::vector<double> t = Element(st.texCoords, i);
        gl.TexCoord2f(GLfloat(t[0]), GLfloat(t[1]));
    }
    if (st.colours.enabled) {
        const std::vector<double> c = Element(st.colours, i);
        if (st.colours.type == GL_UNSIGNED_BYTE)
            gl.Color4ub(GLubyte(c[0]), GLubyte(c[1]), GLubyte(c[2]), st.colours.size == 4 ? GLubyte(c[3]) : 255);
        else if (st.colours.size == 4)
            gl.Color4f(GLfloat(c[0]), GLfloat(c[1]), GLfloat(c[2]), GLfloat(c[3]));
        else
            gl.Color3f(GLfloat(c[0]), GLfloat(c[1]), GLfloat(c[2]));
    }
    if (st.vertices.enabled) {
        const std::vector<double> v = Element(st.vertices, i);
        if (st.vertices.size == 2)
            gl.Vertex2f(GLfloat(v[0]), GLfloat(v[1]));
        else
            gl.Vertex3f(GLfloat(v[0]), GLfloat(v[1]), GLfloat(v[2]));
    }
}
inline void RecDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++ArrayDrawCount();
    InArrayDraw() = true;
    gl.Begin(mode);
    for (int i = first; i < first + count; ++i) {
        if (mode == GL_QUADS && i > first && (i - first) % 4 == 0) {
            gl.End();
            gl.Begin(mode);
        }
        ReplayElement(i);
    }
    gl.End();
    InArrayDraw() = false;
}
// The box fixtures tell their passes apart by mesh: with this on, an indexed draw that holds several
// meshes (a body pass over meshes alike is one draw) is replayed as one draw a mesh. Each mesh's
// corners lie past all of the mesh's before it; a box's faces share no corners either, so only cuts
// after a whole number of boxes (36 corners) are taken.
inline bool& SplitMeshDraws() {
    static bool on = false;
    return on;
}
constexpr int kBoxDrawCorners = 36;
// Entry i of an index array of the type (unsigned ints, shorts or bytes).
inline int IndexAt(GLenum type, const GLvoid* indices, int i) {
    return type == GL_UNSIGNED_INT     ? int(static_cast<const GLuint*>(indices)[i])
           : type == GL_UNSIGNED_SHORT ? int(static_cast<const GLushort*>(indices)[i])
                                       : int(static_cast<const GLubyte*>(indices)[i]);
}
// An indexed draw is replayed the same way, element by element in the order of its indices.
inline void ReplayIndexed(GLenum mode, const GLvoid* indices, GLenum type, int from, int to) {
    ++ArrayDrawCount();
    InArrayDraw() = true;
    gl.Begin(mode);
    for (int i = from; i < to; ++i) ReplayElement(IndexAt(type, indices, i));
    gl.End();
    InArrayDraw() = false;
}
inline void RecDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    if (!SplitMeshDraws() || type != GL_UNSIGNED_INT || count <= kBoxDrawCorners) {
        ReplayIndexed(mode, indices, type, 0, count);
        return;
    }
    const GLuint* index = static_cast<const GLuint*>(indices);
    std::vector<GLuint> laterLeast(size_t(count) + 1, ~GLuint(0));
    for (int i = count - 1; i >= 0; --i) laterLeast[size_t(i)] = std::min(index[i], laterLeast[size_t(i) + 1]);
    int start = 0;
    GLuint most = 0;
    for (int i = 0; i < count; ++i) {
        most = std::max(most, index[i]);
        const int end = i + 1;
        if (end < count && (end - start) % kBoxDrawCorners == 0 && most < laterLeast[size_t(end)]) {
            ReplayIndexed(mode, indices, type, start, end);
            start = end;
        }
    }
    ReplayIndexed(mode, indices, type, start, count);
}
inline void RecFogi(GLenum p, GLint v) { Log("Fogi", {double(p), double(v)}); }
inline void RecFogf(GLenum p, GLfloat v) { Log("Fogf", {double(p), v}); }
inline void RecFogfv(GLenum p, const GLfloat* v) { Log("Fogfv", {double(p), v[0], v[1], v[2], v[3]}); }
inline void RecViewport(GLint x, GLint y, GLsizei w, GLsizei h) { Log("Viewport", {double(x), double(y), double(w), double(h)}); }
inline void RecMatrixMode(GLenum m) {
    St().mode = m;
    Log("MatrixMode", {double(m)});
}
inline void RecPushMatrix() {
    St().Stack().push_back(St().Stack().back());
    Log("PushMatrix", {double(St().mode)});
}
inline void RecPopMatrix() {
    if (St().Stack().size() > 1) St().Stack().pop_back();
    Log("PopMatrix", {double(St().mode)});
}
inline void RecLoadIdentity() {
    St().Stack().back() = Identity();
    Log("LoadIdentity", {double(St().mode)});
}
inline void RecTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    Mat4 t = Identity();
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    MultTop(t);
    Log("Translatef", {x, y, z});
}
inline void RecRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) {
    double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    double ux = x / len, uy = y / len, uz = z / len;
    double r = a * 3.14159265358979323846 / 180.0, c = std::cos(r), s = std::sin(r), k = 1 - c;
    Mat4 m = Identity();
    m.m[0] = ux * ux * k + c;
    m.m[1] = uy * ux * k + uz * s;
    m.m[2] = ux * uz * k - uy * s;
    m.m[4] = ux * uy * k - uz * s;
    m.m[5] = uy * uy * k + c;
    m.m[6] = uy * uz * k + ux * s;
    m.m[8] = ux * uz * k + uy * s;
    m.m[9] = uy * uz * k - ux * s;
    m.m[10] = uz * uz * k + c;
    MultTop(m);
    Log("Rotatef", {a, x, y, z});
}
inline void RecGetFloatv(GLenum p, GLfloat* v) {
    const Mat4* m = nullptr;
    if (p == GL_MODELVIEW_MATRIX) m = &St().modelview.back();
    if (p == GL_PROJECTION_MATRIX) m = &St().projection.back();
    if (m)
        for (int i = 0; i < 16; ++i) v[i] = float(m->m[i]);
    if (p == GL_CURRENT_COLOR) std::copy(St().colour, St().colour + 4, v);
    Log("GetFloatv", {double(p)});
}
inline void RecReadPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum ty, GLvoid* p) {
    if (f == GL_DEPTH_COMPONENT && ty == GL_FLOAT && w == 1 && h == 1) *static_cast<float*>(p) = St().depthValue;
    Log("ReadPixels", {double(x), double(y), double(w), double(h), double(f)});
}
inline void RecPerspective(GLdouble fovy, GLdouble aspect, GLdouble n, GLdouble f) {
    double t = 1.0 / std::tan(fovy * 3.14159265358979323846 / 360.0);
    Mat4 m{};
    m.m[0] = t / aspect;
    m.m[5] = t;
    m.m[10] = (f + n) / (n - f);
    m.m[11] = -1;
    m.m[14] = 2 * f * n / (n - f);
    MultTop(m);
    Log("gluPerspective", {fovy, aspect, n, f});
}
inline void RecOrtho2D(GLdouble l, GLdouble r, GLdouble b, GLdouble t) { Log("gluOrtho2D", {l, r, b, t}); }

// Null entries everywhere, then the recorder over the calls the drawing code makes.
inline void Install() {
    platform::LoadNullGlApi();
    Calls().clear();
    St() = State();
    InArrayDraw() = false;
    ArrayDrawCount() = 0;
    SplitMeshDraws() = false;
    gl.Enable = RecEnable;
    gl.Disable = RecDisable;
    gl.BlendFunc = RecBlendFunc;
    gl.DepthMask = RecDepthMask;
    gl.DepthFunc = RecDepthFunc;
    gl.AlphaFunc = RecAlphaFunc;
    gl.BindTexture = RecBindTexture;
    gl.Begin = RecBegin;
    gl.End = RecEnd;
    gl.Vertex2f = RecVertex2f;
    gl.Vertex3f = RecVertex3f;
    gl.Vertex3fv = RecVertex3fv;
    gl.TexCoord2f = RecTexCoord2f;
    gl.TexCoord2fv = RecTexCoord2fv;
    gl.Color3f = RecColor3f;
    gl.Color4f = RecColor4f;
    gl.Color4ub = RecColor4ub;
    gl.Color3fv = RecColor3fv;
    gl.Color4fv = RecColor4fv;
    gl.EnableClientState = RecEnableClientState;
    gl.DisableClientState = RecDisableClientState;
    gl.VertexPointer = RecVertexPointer;
    gl.TexCoordPointer = RecTexCoordPointer;
    gl.ColorPointer = RecColorPointer;
    gl.DrawArrays = RecDrawArrays;
    gl.DrawElements = RecDrawElements;
    gl.Fogi = RecFogi;
    gl.Fogf = RecFogf;
    gl.Fogfv = RecFogfv;
    gl.Viewport = RecViewport;
    gl.MatrixMode = RecMatrixMode;
    gl.PushMatrix = RecPushMatrix;
    gl.PopMatrix = RecPopMatrix;
    gl.LoadIdentity = RecLoadIdentity;
    gl.Translatef = RecTranslatef;
    gl.Rotatef = RecRotatef;
    gl.GetFloatv = RecGetFloatv;
    gl.ReadPixels = RecReadPixels;
    gl.gluPerspective = RecPerspective;
    gl.gluOrtho2D = RecOrtho2D;
}

// A test's own hooks over the recording table's draw calls (each hook logs through the table's own
// Rec* entry and records what it wants); texturing and blending start from the program-start cache.
struct DrawHooks {
    void (*begin)(GLenum);
    void (*end)();
    void (*color3f)(GLfloat, GLfloat, GLfloat);
    void (*color4f)(GLfloat, GLfloat, GLfloat, GLfloat);
    void (*vertex3f)(GLfloat, GLfloat, GLfloat);
    void (*vertex3fv)(const GLfloat*);
};
inline void InstallDrawHooks(const DrawHooks& h) {
    Install();
    gl.Begin = h.begin;
    gl.End = h.end;
    gl.Color3f = h.color3f;
    gl.Color4f = h.color4f;
    gl.Vertex3f = h.vertex3f;
    gl.Vertex3fv = h.vertex3fv;
    ResetRenderStateCache();
}

inline void Clear() {
    Calls().clear();
    ArrayDrawCount() = 0;
}

// How many recorded calls have this name (and, when given, this first argument).
inline int Count(const std::string& name) {
    int n = 0;
    for (auto& c : Calls()) n += c.name == name;
    return n;
}
inline int Count(const std::string& name, double first) {
    int n = 0;
    for (auto& c : Calls()) n += c.name == name && !c.args.empty() && c.args[0] == first;
    return n;
}
// How many array draws were made since the last Clear.
inline int ArrayDraws() {
    Calls();  // draws what is held back
    return ArrayDrawCount();
}
inline std::vector<Call> Named(const std::string& name) {
    std::vector<Call> out;
    for (auto& c : Calls())
        if (c.name == name) out.push_back(c);
    return out;
}

}  // namespace glrec
