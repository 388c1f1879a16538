// Test helper: points gl entries at a recorder that logs each call and keeps a software matrix stack.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "platform/gl_api.h"

namespace glrec {

struct Call {
    std::string name;
    std::vector<double> args;
};

inline std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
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
    std::vector<Mat4>& Stack() { return mode == GL_PROJECTION ? projection : modelview; }
};

inline State& St() {
    static State s;
    return s;
}

inline void Log(const char* name, std::vector<double> args = {}) { Calls().push_back({name, std::move(args)}); }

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
inline void RecColor3f(GLfloat r, GLfloat g, GLfloat b) { Log("Color3f", {r, g, b}); }
inline void RecColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { Log("Color4f", {r, g, b, a}); }
inline void RecColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) { Log("Color4ub", {double(r), double(g), double(b), double(a)}); }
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

inline void Clear() { Calls().clear(); }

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
inline std::vector<Call> Named(const std::string& name) {
    std::vector<Call> out;
    for (auto& c : Calls())
        if (c.name == name) out.push_back(c);
    return out;
}

}  // namespace glrec
