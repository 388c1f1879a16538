// OpenGL 1.x and GLU reached through one table of function pointers, so tests can record calls.
#pragma once
#include <GL/gl.h>
#include <GL/glu.h>

// X(return type, name, parameter list, argument list). Game code calls gl.Name(...).
#define VASK_GL_FUNCTIONS(X)                                                                        \
    X(void, Begin, (GLenum mode), (mode))                                                            \
    X(void, End, (void), ())                                                                         \
    X(void, Vertex2f, (GLfloat x, GLfloat y), (x, y))                                                \
    X(void, Vertex2i, (GLint x, GLint y), (x, y))                                                    \
    X(void, Vertex3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                  \
    X(void, Vertex3fv, (const GLfloat* v), (v))                                                      \
    X(void, Normal3f, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                  \
    X(void, Normal3fv, (const GLfloat* v), (v))                                                      \
    X(void, TexCoord2f, (GLfloat s, GLfloat t), (s, t))                                              \
    X(void, TexCoord2fv, (const GLfloat* v), (v))                                                    \
    X(void, Color3f, (GLfloat r, GLfloat g, GLfloat b), (r, g, b))                                   \
    X(void, Color3fv, (const GLfloat* v), (v))                                                       \
    X(void, Color4f, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a))                     \
    X(void, Color4fv, (const GLfloat* v), (v))                                                       \
    X(void, Color3ub, (GLubyte r, GLubyte g, GLubyte b), (r, g, b))                                  \
    X(void, Color4ub, (GLubyte r, GLubyte g, GLubyte b, GLubyte a), (r, g, b, a))                    \
    X(void, Enable, (GLenum cap), (cap))                                                             \
    X(void, Disable, (GLenum cap), (cap))                                                            \
    X(GLboolean, IsEnabled, (GLenum cap), (cap))                                                     \
    X(void, BlendFunc, (GLenum s, GLenum d), (s, d))                                                 \
    X(void, AlphaFunc, (GLenum func, GLclampf ref), (func, ref))                                     \
    X(void, DepthMask, (GLboolean flag), (flag))                                                     \
    X(void, DepthFunc, (GLenum func), (func))                                                        \
    X(void, CullFace, (GLenum mode), (mode))                                                         \
    X(void, FrontFace, (GLenum mode), (mode))                                                        \
    X(void, ShadeModel, (GLenum mode), (mode))                                                       \
    X(void, PolygonMode, (GLenum face, GLenum mode), (face, mode))                                   \
    X(void, ColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), (r, g, b, a))           \
    X(void, StencilFunc, (GLenum func, GLint ref, GLuint mask), (func, ref, mask))                   \
    X(void, StencilOp, (GLenum f, GLenum zf, GLenum zp), (f, zf, zp))                                \
    X(void, StencilMask, (GLuint mask), (mask))                                                      \
    X(void, ClearStencil, (GLint s), (s))                                                            \
    X(void, LineWidth, (GLfloat w), (w))                                                             \
    X(void, PointSize, (GLfloat s), (s))                                                             \
    X(void, Hint, (GLenum target, GLenum mode), (target, mode))                                      \
    X(void, Scissor, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))                         \
    X(void, Viewport, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h))                        \
    X(void, Clear, (GLbitfield mask), (mask))                                                        \
    X(void, ClearColor, (GLclampf r, GLclampf g, GLclampf b, GLclampf a), (r, g, b, a))              \
    X(void, ClearDepth, (GLclampd d), (d))                                                           \
    X(void, MatrixMode, (GLenum mode), (mode))                                                       \
    X(void, LoadIdentity, (void), ())                                                                \
    X(void, LoadMatrixf, (const GLfloat* m), (m))                                                    \
    X(void, MultMatrixf, (const GLfloat* m), (m))                                                    \
    X(void, PushMatrix, (void), ())                                                                  \
    X(void, PopMatrix, (void), ())                                                                   \
    X(void, Translatef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                \
    X(void, Rotatef, (GLfloat a, GLfloat x, GLfloat y, GLfloat z), (a, x, y, z))                     \
    X(void, Scalef, (GLfloat x, GLfloat y, GLfloat z), (x, y, z))                                    \
    X(void, Ortho, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),         \
      (l, r, b, t, n, f))                                                                            \
    X(void, Frustum, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f),       \
      (l, r, b, t, n, f))                                                                            \
    X(void, GetFloatv, (GLenum p, GLfloat* v), (p, v))                                               \
    X(void, GetDoublev, (GLenum p, GLdouble* v), (p, v))                                             \
    X(void, GetIntegerv, (GLenum p, GLint* v), (p, v))                                               \
    X(const GLubyte*, GetString, (GLenum name), (name))                                              \
    X(GLenum, GetError, (void), ())                                                                  \
    X(void, Fogi, (GLenum p, GLint v), (p, v))                                                       \
    X(void, Fogf, (GLenum p, GLfloat v), (p, v))                                                     \
    X(void, Fogfv, (GLenum p, const GLfloat* v), (p, v))                                             \
    X(void, Lightfv, (GLenum l, GLenum p, const GLfloat* v), (l, p, v))                              \
    X(void, GenTextures, (GLsizei n, GLuint* t), (n, t))                                             \
    X(void, DeleteTextures, (GLsizei n, const GLuint* t), (n, t))                                    \
    X(void, BindTexture, (GLenum target, GLuint tex), (target, tex))                                 \
    X(void, TexImage2D,                                                                              \
      (GLenum t, GLint l, GLint fmt, GLsizei w, GLsizei h, GLint b, GLenum f, GLenum ty,             \
       const GLvoid* p),                                                                             \
      (t, l, fmt, w, h, b, f, ty, p))                                                                \
    X(void, TexSubImage2D,                                                                           \
      (GLenum t, GLint l, GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum ty,               \
       const GLvoid* p),                                                                             \
      (t, l, x, y, w, h, f, ty, p))                                                                  \
    X(void, TexParameteri, (GLenum t, GLenum p, GLint v), (t, p, v))                                 \
    X(void, TexEnvi, (GLenum t, GLenum p, GLint v), (t, p, v))                                       \
    X(void, TexEnvf, (GLenum t, GLenum p, GLfloat v), (t, p, v))                                     \
    X(void, PixelStorei, (GLenum p, GLint v), (p, v))                                                \
    X(void, ReadPixels,                                                                              \
      (GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum ty, GLvoid* p),                      \
      (x, y, w, h, f, ty, p))                                                                        \
    X(void, EnableClientState, (GLenum array), (array))                                              \
    X(void, DisableClientState, (GLenum array), (array))                                             \
    X(void, VertexPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* p),               \
      (size, type, stride, p))                                                                       \
    X(void, TexCoordPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* p),             \
      (size, type, stride, p))                                                                       \
    X(void, ColorPointer, (GLint size, GLenum type, GLsizei stride, const GLvoid* p),                \
      (size, type, stride, p))                                                                       \
    X(void, DrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))             \
    X(void, DrawElements, (GLenum mode, GLsizei count, GLenum type, const GLvoid* indices),          \
      (mode, count, type, indices))                                                                  \
    X(void, Flush, (void), ())                                                                       \
    X(void, Finish, (void), ())

// GLU entries keep their full names as member names.
#define VASK_GLU_FUNCTIONS(X)                                                                       \
    X(void, gluPerspective, (GLdouble fovy, GLdouble aspect, GLdouble n, GLdouble f),                \
      (fovy, aspect, n, f))                                                                          \
    X(void, gluOrtho2D, (GLdouble l, GLdouble r, GLdouble b, GLdouble t), (l, r, b, t))              \
    X(void, gluLookAt,                                                                               \
      (GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz, GLdouble ux,    \
       GLdouble uy, GLdouble uz),                                                                    \
      (ex, ey, ez, cx, cy, cz, ux, uy, uz))                                                          \
    X(GLint, gluProject,                                                                             \
      (GLdouble ox, GLdouble oy, GLdouble oz, const GLdouble* model, const GLdouble* proj,           \
       const GLint* view, GLdouble* wx, GLdouble* wy, GLdouble* wz),                                 \
      (ox, oy, oz, model, proj, view, wx, wy, wz))                                                   \
    X(GLint, gluUnProject,                                                                           \
      (GLdouble wx, GLdouble wy, GLdouble wz, const GLdouble* model, const GLdouble* proj,           \
       const GLint* view, GLdouble* ox, GLdouble* oy, GLdouble* oz),                                 \
      (wx, wy, wz, model, proj, view, ox, oy, oz))                                                   \
    X(GLint, gluBuild2DMipmaps,                                                                      \
      (GLenum t, GLint c, GLsizei w, GLsizei h, GLenum f, GLenum ty, const void* d),                 \
      (t, c, w, h, f, ty, d))

namespace platform {

// Holds one function pointer for each row of the two lists above, so that every call made through
// the table can be redirected at run time by assigning a member. The lists are the single source:
// the same rows declare the members here, fill the real table and choose the do-nothing functions
// in gl_api.cpp. A function added as a row is therefore covered by both loaders without further
// edits. Client array switching sits on top of the table and keeps its own record of what it last
// set, which has to be forgotten whenever the context or the entries change beneath it.
struct GlApi {
// Turns a row into a pointer member: the Vertex2f row becomes void(*Vertex2f)(GLfloat x, GLfloat
// y). The parameter list keeps its parentheses, which let its commas pass through the macro as one
// argument and then serve as the parentheses of the function type. The argument list goes unused
// here. The return type and parameter types have to match the library's declaration, because the
// real table initialises this member with that function's address, and a differing type does not
// compile.
#define VASK_GL_MEMBER(ret, name, params, args) ret(*name) params;
    // GL members come first and GLU members second, and kRealGl lists its addresses in the same
    // order without naming members. Moving rows within a list is harmless, since both sides expand
    // from it. Swapping the two lists here alone would pair members with the wrong functions. A GL
    // row leaves out the prefix because the real table pastes it on, so Clear finds ::glClear,
    // while a GLU row such as gluLookAt is used as written.
    VASK_GL_FUNCTIONS(VASK_GL_MEMBER)
    VASK_GLU_FUNCTIONS(VASK_GL_MEMBER)
#undef VASK_GL_MEMBER
};

// Points every entry at the real OpenGL and GLU functions (done once at start-up; also the default).
void LoadRealGlApi();
// Points every entry at a function that does nothing and returns zero (for tests without a context).
void LoadNullGlApi();

// The vertex array on, the texture coordinate and colour arrays as asked; each is switched only when
// it differs from what the last call left. Loading a table forgets that, so the next call switches all
// three; so does ForgetClientArrays (for a new context, or a table changed entry by entry).
void UseClientArrays(bool texCoords, bool colours);
// Makes no GL call, only marks the three arrays as unknown, so it needs no current context. After
// UseClientArrays(true, false) the record says on, on, off, and repeating that call sends nothing.
// In a fresh context, where all arrays start off, the stale record would suppress the enabling
// calls and the next array draw would have no vertices. Once forgotten, the same call sends two
// enables and one disable. Code that calls gl.EnableClientState or gl.DisableClientState directly
// leaves the record stale in the same way and needs this call afterwards.
void ForgetClientArrays();

}  // namespace platform

// The one table that callers share, in the global namespace so that a call reads gl.Clear(mask).
// Each call reads its pointer at that moment, so an assigned entry takes effect for everyone at
// once; a replacement needs the same signature. CreateGlContext finishes with LoadRealGlApi, which
// overwrites every entry, so replacements have to be put in after the context is made. The loaders
// write the entries one by one without a lock, so change the table only while no other thread is
// calling through it. The real entries need a current context to have any effect.
extern platform::GlApi gl;
