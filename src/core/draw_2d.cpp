// Rectangles, pictures and numbers in the virtual 640 x 480 space, and camera-facing sprites.
#include "core/draw_2d.h"

#include <cmath>
#include <cstring>

#include "core/camera.h"
#include "core/screen_size.h"
#include "core/quad_batch.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

namespace {

// Builds the four corners of each shape on the CPU and sends them to OpenGL in one of two spaces.
// The flat functions scale virtual units to window pixels and flip the rows, which fits the
// bottom-left origin of Begin2DMode; most hand their quad to BatchQuad2D, the others draw at once.
// The sprite functions take a world position through g_mCameraMatrix and add the corners in eye
// space, so a camera set-up must come first and the modelview matrix must be the identity, or the
// camera would be applied twice.
float WindowHeight() { return static_cast<float>(g_iWindowHeight); }

// The decimal digits of a non-negative number, most significant first; returns their count.
int Digits(int number, int out[10]) {
    int count = 0;
    unsigned n = static_cast<unsigned>(number);
    // The test comes after the first digit, so 0 still yields one digit; the digits arrive lowest
    // first and are reversed below.
    do {
        out[count++] = static_cast<int>(n % 10);
        n /= 10;
    } while (n && count < 10);
    for (int i = 0; i < count / 2; ++i) {
        int t = out[i];
        out[i] = out[count - 1 - i];
        out[count - 1 - i] = t;
    }
    return count;
}

// Top-left, bottom-left, bottom-right, top-right of a rectangle already in window pixels.
void RectCorners(float x, float y, float w, float h, vec2_t out[4]) {
    float H = WindowHeight();
    SetVector2(out[0], x, H - y);
    SetVector2(out[1], x, H - y - h);
    SetVector2(out[2], x + w, H - y - h);
    SetVector2(out[3], x + w, H - y);
}

// Same corner order as RectCorners, so index i of both arrays belongs to one vertex; v grows
// downward in the picture.
void TexCorners(float u, float v, float uw, float vh, vec2_t out[4]) {
    SetVector2(out[0], u, v);
    SetVector2(out[1], u, v + vh);
    SetVector2(out[2], u + uw, v + vh);
    SetVector2(out[3], u + uw, v);
}

// A picture drawn with texturing off comes out as a blank box of the current colour, and a colour
// rectangle just before it switched texturing off: each picture switches it on (a cached switch).
void BindPicture(int texture) {
    EnableTexture2D();
    BindTexture(texture);
}

// Quads of one texture in a row go to the driver in one draw.
void DrawTexturedFan(const vec2_t pos[4], const vec2_t tex[4], float alpha) { BatchQuad2D(pos, tex, alpha); }

}  // namespace

float ConvertX(float x) { return static_cast<float>(g_iWindowWidth) * x / 640.0f; }
float ConvertY(float y) { return static_cast<float>(g_iWindowHeight) * y / 480.0f; }

void SetVector2(vec2_t out, float a, float b) {
    out[0] = a;
    out[1] = b;
}

// With alpha at 0 or below, the rectangle takes the caller's current colour and leaves it set.
// Above 0, the current colour is white afterwards.
void RenderColorRect(float x, float y, float width, float height, float alpha, int mode) {
    EnableAlphaTest(false);
    vec2_t pos[4];
    RectCorners(ConvertX(x), ConvertY(y), ConvertX(width), ConvertY(height), pos);
    gl.Begin(GL_TRIANGLE_FAN);
    for (int i = 0; i < 4; ++i) {
        if (alpha > 0) {
            if (mode == 0)
                gl.Color4f(1.0f, 1.0f, 1.0f, alpha);
            else if (mode == 1)
                gl.Color4f(0.0f, 0.0f, 0.0f, alpha);
        }
        gl.Vertex2f(pos[i][0], pos[i][1]);
        if (alpha > 0) gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    gl.End();
}

void EndRenderColor() {
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    EnableTexture2D();
}

void RenderBitmap(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                  float vHeight, bool scaleSize, bool scalePosition, float alpha) {
    // The two flags are separate so that a caller can pass a position already in window pixels
    // with a size in virtual units, or the reverse.
    if (scalePosition) {
        x = ConvertX(x);
        y = ConvertY(y);
    }
    if (scaleSize) {
        width = ConvertX(width);
        height = ConvertY(height);
    }
    BindPicture(texture);
    vec2_t pos[4], tex[4];
    RectCorners(x, y, width, height, pos);
    TexCorners(u, v, uWidth, vHeight, tex);
    DrawTexturedFan(pos, tex, alpha);
}

void RenderBitmapColor(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                       float vHeight, uint32_t colour) {
    BindPicture(texture);
    vec2_t pos[4], tex[4];
    RectCorners(ConvertX(x), ConvertY(y), ConvertX(width), ConvertY(height), pos);
    TexCorners(u, v, uWidth, vHeight, tex);
    // Red sits in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
    GLubyte r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF, a = (colour >> 24) & 0xFF;
    gl.Begin(GL_TRIANGLE_FAN);
    for (int i = 0; i < 4; ++i) {
        gl.Color4ub(r, g, b, a);
        gl.TexCoord2f(tex[i][0], tex[i][1]);
        gl.Vertex2f(pos[i][0], pos[i][1]);
        // A vertex takes the colour current when it is issued, so going back to white here leaves
        // the corner just sent alone and keeps the tint from later draws.
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
    gl.End();
}

void RenderBitmapAlpha(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                       float vHeight) {
    BindPicture(texture);
    vec2_t pos[4], tex[4];
    RectCorners(ConvertX(x), ConvertY(y), ConvertX(width), ConvertY(height), pos);
    // The left edge samples only the middle half of the window.
    SetVector2(tex[0], u, v + vHeight / 4);
    // With v = 0 and vHeight = 1 the left edge runs from 0.25 to 0.75 and the right edge from 0 to
    // 1, so the picture looks stretched towards the left.
    SetVector2(tex[1], u, v + vHeight - vHeight / 4);
    SetVector2(tex[2], u + uWidth, v + vHeight);
    SetVector2(tex[3], u + uWidth, v);
    DrawTexturedFan(pos, tex, 0);
}

void RenderBitmapLocalRotate(int texture, float x, float y, float width, float height, float angle, float u,
                             float v, float uWidth, float vHeight) {
    float X = ConvertX(x), Y = WindowHeight() - ConvertY(y);
    float hw = ConvertX(width) / 2, hh = ConvertY(height) / 2;
    vec3_t angles = {0, 0, angle};
    mat34_t m;
    EulerToMatrix(angles, m);
    // Here x and y name the picture's middle. The corners are turned after scaling to pixels, so
    // the picture stays a true rectangle even where the window is not 4:3. Their order is that of
    // TexCorners, with y upward.
    const float corners[4][2] = {{-hw, hh}, {-hw, -hh}, {hw, -hh}, {hw, hh}};
    vec2_t pos[4], tex[4];
    for (int i = 0; i < 4; ++i) {
        vec3_t c = {corners[i][0], corners[i][1], 0}, r;
        RotateVector(c, m, r);
        SetVector2(pos[i], X + r[0], Y + r[1]);
    }
    TexCorners(u, v, uWidth, vHeight, tex);
    BindPicture(texture);
    DrawTexturedFan(pos, tex, 0);
}

void RenderBitmapRotate(int texture, float x, float y, float width, float height, float angle, float u, float v,
                        float uWidth, float vHeight) {
    float px = ConvertX(x), py = WindowHeight() - ConvertY(y);
    float rx = ConvertX(width) / 2, ry = -ConvertY(height) / 2;
    float c = std::cos(angle), s = std::sin(angle);
    vec2_t pos[4], tex[4];
    // The corners start on the axes through the middle, not at a rectangle's corners: at angle 0
    // they lie right, top, left and bottom, a diamond. At a quarter of pi the shape is an upright
    // rectangle with sides 0.707 of those given, so 100 x 100 pixels come out as about 71 x 71.
    // The angle is in radians, as std::cos takes it.
    SetVector2(pos[0], px + rx * c, py + ry * s);
    SetVector2(pos[1], px + rx * s, py - ry * c);
    SetVector2(pos[2], px - rx * c, py - ry * s);
    SetVector2(pos[3], px - rx * s, py + ry * c);
    TexCorners(u, v, uWidth, vHeight, tex);
    BindPicture(texture);
    DrawTexturedFan(pos, tex, 0);
}

float RenderNumber(float x, float y, int number, float width, float height) {
    if (number < 0) return x;
    int digits[10];
    int count = Digits(number, digits);
    // The shift counts whole widths while the digits advance by 0.7 of one. For 123 at x = 100 and
    // width 10 the digits start at 85, 92 and 99, and 106 is returned, where further text can
    // follow.
    x -= count * width / 2;
    for (int i = 0; i < count; ++i) {
        RenderBitmap(TEXTURE_DIGITS, x, y, width, height, digits[i] / 16.0f, 0.0f, 0.0625f, 0.5f, true, true, 0);
        x += width * 0.7f;
    }
    return x;
}

namespace {

// The turn of the last sprite drawn turned: a trail's sprites share one, and the matrix of an angle
// is always the same.
const float (*SpriteTurn(float degrees))[4] {
    static float last;
    static bool made = false;
    static mat34_t turn;
    // Without `made`, a first call with 0 degrees would match the zeroed `last` and hand out a
    // matrix never built. The returned matrix is shared and changes with the next different angle.
    if (!made || std::memcmp(&last, &degrees, sizeof degrees) != 0) {
        EulerZToMatrix(degrees, turn);
        last = degrees;
        made = true;
    }
    return turn;
}

// `known` is the caller's resolution of the texture, or null: then `components` < 0 looks the channels up.
void DrawSpriteRun(int texture, const TextureBinding* known, int components, const vec3_t* positions,
                   const vec3_t* colours, int count, float width, float height, float rotation, float u, float v,
                   float uWidth, float vHeight) {
    if (count <= 0) return;
    if (known) {
        EnableTexture2D();
        BindTexture(texture, known->name);
    } else {
        BindPicture(texture);
    }
    // Every sprite of the run has the same corners about its middle, turned or not.
    float hw = width / 2, hh = height / 2;
    // Bottom-left, bottom-right, top-right, top-left, with y upward in eye space; `tex` below
    // follows the same order, so v + vHeight goes with the bottom corners.
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    vec3_t offsets[4];
    if (rotation == 0) {
        for (int i = 0; i < 4; ++i) {
            offsets[i][0] = corners[i][0];
            offsets[i][1] = corners[i][1];
            offsets[i][2] = 0.0f;
        }
    } else {
        // The turned corners, each as RotateVector makes it: the four share their products but for the sign.
        const float (*m)[4] = SpriteTurn(rotation);
        for (int r = 0; r < 3; ++r) {
            const float a = m[r][0] * hw, b = m[r][1] * hh, z = m[r][2] * 0.0f;
            offsets[0][r] = -a + -b + z;
            offsets[1][r] = a + -b + z;
            offsets[2][r] = a + b + z;
            offsets[3][r] = -a + b + z;
        }
    }
    // Settled once for the whole run. A binding's own count wins over `components`, and the
    // binding must belong to `texture`, as that number is still compared with the blood and hit
    // textures below.
    const int channels = known ? known->components : components < 0 ? ResolveTexture(texture).components : components;
    const float tex[4][2] = {{u, v + vHeight}, {u + uWidth, v + vHeight}, {u + uWidth, v}, {u, v}};
    // Quads stay apart within one primitive, so the run draws as its sprites drawn one by one.
    gl.Begin(GL_QUADS);
    // The corners of a stretch of sprites are worked out first, four lanes at a time (x, y, z and a
    // spare): a middle goes to the eye by the camera's columns, in TransformVector's order of sums.
    using Lanes = float __attribute__((vector_size(16)));
    const float (*cam)[4] = g_mCameraMatrix;
    Lanes column[4], offset[4];
    // Column 3 is the translation. With the matrix held by columns, a middle becomes three scaled
    // columns plus that translation, and each corner one more addition.
    for (int j = 0; j < 4; ++j) column[j] = Lanes{cam[0][j], cam[1][j], cam[2][j], 0.0f};
    for (int i = 0; i < 4; ++i) offset[i] = Lanes{offsets[i][0], offsets[i][1], offsets[i][2], 0.0f};
    constexpr int kStretch = 32;
    Lanes corners3[kStretch][4];
    // The corner buffer has a fixed size, so long runs go in stretches: 70 sprites are worked out
    // as 32, 32 and 6, all within the one primitive.
    for (int first = 0; first < count; first += kStretch) {
        const int n = std::min(count - first, kStretch);
        for (int k = 0; k < n; ++k) {
            const float* at = positions[first + k];
            const Lanes eye = column[0] * at[0] + column[1] * at[1] + column[2] * at[2] + column[3];
            for (int i = 0; i < 4; ++i) corners3[k][i] = offset[i] + eye;
        }
        for (int k = 0; k < n; ++k) {
            const float* colour = colours[first + k];
            // Color3f sets alpha to 1. Textures with other channel counts take red as alpha, so a
            // grey of 0.5 draws at half alpha; blood and hit keep alpha 1 and only darken.
            if (channels == 3)
                gl.Color3f(colour[0], colour[1], colour[2]);
            else if (texture == TEXTURE_BLOOD || texture == TEXTURE_HIT)
                gl.Color4f(colour[0], colour[1], colour[2], 1.0f);
            else
                gl.Color4f(colour[0], colour[1], colour[2], colour[0]);  // grey fades the sprite
            // Written out: a loop over four corners costs a sixth of a sprite's work.
            const auto corner = [&](int i) {
                gl.TexCoord2f(tex[i][0], tex[i][1]);
                gl.Vertex3f(corners3[k][i][0], corners3[k][i][1], corners3[k][i][2]);
            };
            corner(0);
            corner(1);
            corner(2);
            corner(3);
        }
    }
    // The current colour stays that of the last sprite; a later draw that wants white must set it.
    gl.End();
}

}  // namespace

void RenderSprite(int texture, const vec3_t position, float width, float height, const vec3_t colour,
                  float rotation, float u, float v, float uWidth, float vHeight, int components) {
    // The arguments are the sprite's own three floats, a run of one.
    DrawSpriteRun(texture, nullptr, components, reinterpret_cast<const vec3_t*>(position),
                  reinterpret_cast<const vec3_t*>(colour), 1, width, height, rotation, u, v, uWidth, vHeight);
}

void RenderSprite(int texture, const vec3_t position, float width, float height, const vec3_t colour,
                  float rotation, float u, float v, float uWidth, float vHeight, const TextureBinding& binding) {
    DrawSpriteRun(texture, &binding, binding.components, reinterpret_cast<const vec3_t*>(position),
                  reinterpret_cast<const vec3_t*>(colour), 1, width, height, rotation, u, v, uWidth, vHeight);
}

// Both arrays must hold `count` entries, while size, rotation and texture window are shared by the
// run. A count of 0 or less draws nothing and binds nothing.
void RenderSpriteRun(int texture, const vec3_t* positions, const vec3_t* colours, int count, float width, float height,
                     float rotation, float u, float v, float uWidth, float vHeight, int components) {
    DrawSpriteRun(texture, nullptr, components, positions, colours, count, width, height, rotation, u, v, uWidth,
                  vHeight);
}

void RenderSpriteRun(int texture, const vec3_t* positions, const vec3_t* colours, int count, float width, float height,
                     float rotation, float u, float v, float uWidth, float vHeight, const TextureBinding& binding) {
    DrawSpriteRun(texture, &binding, binding.components, positions, colours, count, width, height, rotation, u, v,
                  uWidth, vHeight);
}

// The texture corners and colours go bottom-left, bottom-right, top-right, top-left. All four
// vertices share the middle's eye depth, so the sprite faces the camera; `alpha` is used as given,
// whatever channels the texture has.
void RenderSpriteUV(int texture, const vec3_t position, float width, float height, const vec2_t textureCorners[4],
                    const vec3_t vertexColours[4], float alpha) {
    BindPicture(texture);
    vec3_t eye;
    TransformVector(position, g_mCameraMatrix, eye);
    float hw = width / 2, hh = height / 2;
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    gl.Begin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        gl.Color4f(vertexColours[i][0], vertexColours[i][1], vertexColours[i][2], alpha);
        gl.TexCoord2f(textureCorners[i][0], textureCorners[i][1]);
        gl.Vertex3f(eye[0] + corners[i][0], eye[1] + corners[i][1], eye[2]);
    }
    gl.End();
}

void RenderNumberSprite(const vec3_t position, int number, const vec3_t colour, float alpha, float scale) {
    vec3_t colours[4];
    for (auto& c : colours) VectorCopy(colour, c);
    vec2_t tex[4];
    // Two negative values are codes for ready-made pictures: -1 draws one from the lower half of
    // the digit sheet at a fixed 45 x 20, ignoring `scale`, and -2 draws the hit texture, ignoring
    // `alpha`. Other negatives draw nothing.
    if (number == -1) {
        SetVector2(tex[0], 0.0f, 1.0f);
        SetVector2(tex[1], 0.125f, 1.0f);
        SetVector2(tex[2], 0.125f, 0.53125f);
        SetVector2(tex[3], 0.0f, 0.53125f);
        RenderSpriteUV(TEXTURE_DIGITS, position, 45, 20, tex, colours, alpha);
        return;
    }
    if (number == -2) {
        RenderSprite(TEXTURE_HIT, position, 32 * scale, 20 * scale, colour, 0, 0, 0, 0.84375f, 0.9375f);
        return;
    }
    if (number < 0) return;
    int digits[10];
    int count = Digits(number, digits);
    vec3_t p;
    VectorCopy(position, p);
    // The digits are placed in world space, stepping half of `scale` along both x and y, so the
    // row follows the ground's diagonal and not the screen's. Three digits at scale 16 start 15 +
    // 6 = 21 back in x and 6 back in y, then advance 8 on each axis.
    p[0] -= count * 5 + count * scale / 8;
    p[1] -= count * scale / 8;
    for (int i = 0; i < count; ++i) {
        float d = digits[i] / 16.0f;
        SetVector2(tex[0], d, 0.5f);
        SetVector2(tex[1], d + 0.0625f, 0.5f);
        SetVector2(tex[2], d + 0.0625f, 0.0f);
        SetVector2(tex[3], d, 0.0f);
        RenderSpriteUV(TEXTURE_DIGITS, p, scale, scale, tex, colours, alpha);
        p[0] += scale / 2;
        p[1] += scale / 2;
    }
}

void RenderQuad3D(float halfWidth, float halfHeight, const mat34_t matrix) {
    const float a = halfWidth, b = halfHeight;
    // The quad stands upright on the local x = y diagonal, with z as its height. halfWidth counts
    // along each axis, so 10 spans (-10, -10) to (10, 10), about 28.3 long. Texture and colour are
    // whatever the caller has set.
    const float corners[4][3] = {{-a, -a, -b}, {a, a, -b}, {a, a, b}, {-a, -a, b}};
    const float tex[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    gl.Begin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        vec3_t p;
        TransformVector(corners[i], matrix, p);
        gl.TexCoord2f(tex[i][0], tex[i][1]);
        gl.Vertex3f(p[0], p[1], p[2]);
    }
    gl.End();
}
