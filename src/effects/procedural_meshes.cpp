// The procedural mesh primitives of the effect code, each one begin/end per quad unless said otherwise.
#include "effects/procedural_meshes.h"

#include <cmath>

#include "core/camera.h"
#include "core/math_3d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "effects/noise_textures.h"
#include "platform/gl_api.h"

namespace {

float SinDeg(float a) { return std::sin(a * DEG_TO_RAD); }
float CosDeg(float a) { return std::cos(a * DEG_TO_RAD); }

// A zero-length offset has no direction to shade by: it takes the middle grey.
float ShadeOf(float along, float length) { return length > 0.0f ? along * 0.5f / length + 0.5f : 0.5f; }

}  // namespace

// Twelve quads of 30 degrees close the ring; r0 lies at the centre's height and r1 at h above it,
// so unequal radii give a cone. The lower edge is white and the upper edge topGrey. Blend state is
// left to the caller.
void RenderCylinderRibbon(int texture, const float centre[3], float r0, float r1, float h, float start, float topGrey,
                          float vOffset) {
    BindTexture(texture);
    for (int i = 0; i < 12; ++i) {
        // Angle 0 points along +y and grows towards +x. With i = 3 and a start of 15 the quad
        // spans 105 to 135 degrees; u comes from the index alone, so the texture turns with start.
        const float ta = static_cast<float>(i) * 30.0f + start, tb = static_cast<float>(i + 1) * 30.0f + start;
        const float u0 = static_cast<float>(i) / 12.0f, u1 = static_cast<float>(i + 1) / 12.0f;
        const struct {
            float r, angle, z, u, v, grey;
        } corners[4] = {{r0, ta, 0.0f, u0, 1.0f, 1.0f},
                        {r0, tb, 0.0f, u1, 1.0f, 1.0f},
                        {r1, tb, h, u1, 0.0f, topGrey},
                        {r1, ta, h, u0, 0.0f, topGrey}};
        gl.Begin(GL_QUADS);
        for (const auto& c : corners) {
            gl.TexCoord2f(c.u, c.v + vOffset);
            gl.Color3f(c.grey, c.grey, c.grey);
            gl.Vertex3f(centre[0] + c.r * SinDeg(c.angle), centre[1] + c.r * CosDeg(c.angle), centre[2] + c.z);
        }
        gl.End();
    }
}

void RenderScreenCylinderBand(int texture, const float point[3], float rIn, float rOut, float height, float start,
                              float vOffset, float outerV) {
    // point counts y from the top of the window and the vertices count it from the bottom: in a
    // window 600 high, 100 becomes 500.
    const float px = point[0], py = static_cast<float>(g_iWindowHeight) - point[1];
    BindTexture(texture);
    for (int i = 0; i < 12; ++i) {
        const float ta = static_cast<float>(i) * 30.0f + start, tb = static_cast<float>(i + 1) * 30.0f + start;
        const float u0 = static_cast<float>(i) / 12.0f, u1 = static_cast<float>(i + 1) / 12.0f;
        // Only the inner radius enters the shade, so both edges of a quad get the same greys. At 0
        // degrees the value is 1 and at 90 it is 0; elsewhere it can leave that range, with 1.21
        // at 315.
        auto shade = [rIn](float angle) {
            const float x = rIn * SinDeg(angle), z = -rIn * CosDeg(angle);
            return ShadeOf(-x - z, std::sqrt(x * x + z * z));
        };
        const float ga = shade(ta), gb = shade(tb);
        const struct {
            float r, angle, y, u, v, grey;
        } corners[4] = {{rIn, ta, 0.0f, u0, 1.0f, ga},
                        {rIn, tb, 0.0f, u1, 1.0f, gb},
                        {rOut, tb, height, u1, outerV, gb},
                        {rOut, ta, height, u0, outerV, ga}};
        gl.Begin(GL_QUADS);
        for (const auto& c : corners) {
            gl.TexCoord2f(c.u, c.v + vOffset);
            gl.Color3f(c.grey, c.grey, c.grey);
            // The depth share of the circle is dropped, so the ring is seen edge-on and its front
            // and back halves overlap.
            gl.Vertex2f(c.r * SinDeg(c.angle) + px, c.y + py);
        }
        gl.End();
    }
}

void RenderTexturedSphere(int texture, const float base[3], float radius, const float light[3], float start,
                          float vOffset) {
    // base is the lowest point of the sphere, not its centre.
    const float c[3] = {base[0], base[1], base[2] + radius};
    BindTexture(texture);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 18; ++j) {
            const int cells[4][2] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
            gl.Begin(GL_QUADS);
            for (const auto& rc : cells) {
                // theta runs from the bottom at 0 to the top at 180, because z is the negative
                // cosine. At both ends two corners of the quad meet in one point.
                const float theta = static_cast<float>(rc[0]) * 20.0f;
                const float phi = static_cast<float>(rc[1]) * 20.0f + start;
                const float o[3] = {radius * CosDeg(phi) * SinDeg(theta), radius * SinDeg(phi) * SinDeg(theta),
                                    -radius * CosDeg(theta)};
                // Brightest on the side towards -y, 1.0, and black on the side towards +y; a
                // radius of zero falls back to the middle grey.
                const float grey = ShadeOf(-o[1], VectorLength(o));
                gl.TexCoord2f(static_cast<float>(rc[1]) / 18.0f, static_cast<float>(rc[0]) / 9.0f + vOffset);
                gl.Color3f(light[0] * grey, light[1] * grey, light[2] * grey);
                gl.Vertex3f(c[0] + o[0], c[1] + o[1], c[2] + o[2]);
            }
            gl.End();
        }
}

void RenderSparkCage(int texture, const float position[3], float angle) {
    UpdateSparkTexture(texture);
    BindTexture(texture);
    EnableAdditiveBlend();
    gl.PushMatrix();
    gl.Translatef(position[0], position[1], position[2]);
    gl.Rotatef(angle, 0.0f, 0.0f, 1.0f);
    // The negative half of the wave is cut to zero, and black adds nothing under additive
    // blending: the cage glows for about 1571 time units and then stays invisible for as long.
    float g = std::sin(g_fWorldTime * 0.002f);
    if (g < 0.0f) g = 0.0f;
    gl.Color3f(g, g, g);
    // kFaces counts corners from 1. Odd numbers lie at height 250 and the even number after each
    // lies below it at 0.
    static const float kCorner[9][3] = {{0, 0, 0},          {200, 200, 250},   {200, 200, 0},
                                        {200, -200, 250},   {200, -200, 0},    {-200, 200, 250},
                                        {-200, 200, 0},     {-200, -200, 250}, {-200, -200, 0}};
    // Four walls and the top: corner number and texture coordinate.
    static const struct {
        int corner;
        float u, v;
    } kFaces[5][4] = {{{8, 1, 1}, {7, 1, 0}, {5, 0, 0}, {6, 0, 1}},
                      {{1, 0, 1}, {3, 1, 1}, {4, 1, 0}, {2, 0, 0}},
                      {{8, 1, 1}, {4, 1, 0}, {3, 0, 0}, {7, 0, 1}},
                      {{1, 0, 1}, {2, 1, 1}, {6, 1, 0}, {5, 0, 0}},
                      {{1, 0, 1}, {5, 1, 1}, {7, 1, 0}, {3, 0, 0}}};
    gl.Begin(GL_QUADS);
    for (const auto& face : kFaces)
        for (const auto& v : face) {
            gl.TexCoord2f(v.u, v.v);
            gl.Vertex3fv(kCorner[v.corner]);
        }
    gl.End();
    gl.PopMatrix();
    DisableAlphaBlend();
}

void RenderFadePlane(const float point[3], int upright, float height, float uOff, float vOff) {
    // Both orientations share the corner order: the first and last corners are on the +400 edge
    // with alpha 1, the middle two on the opposite edge with alpha 0. The texture repeats twice
    // each way. Texture and blending come from the caller.
    const float uv[4][2] = {{uOff, -vOff}, {uOff, 2.0f - vOff}, {uOff + 2.0f, 2.0f - vOff}, {uOff + 2.0f, -vOff}};
    const float alpha[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    float v[4][3];
    const float x = point[0];
    if (!upright) {
        const float y = point[1], z = point[2] + height;
        const float xy[4][2] = {{x - 1200, y + 400}, {x - 1200, y - 1000}, {x + 1200, y - 1000}, {x + 1200, y + 400}};
        for (int k = 0; k < 4; ++k) {
            v[k][0] = xy[k][0];
            v[k][1] = xy[k][1];
            v[k][2] = z;
        }
    } else {
        // height is not used here: the upright plane stands 600 further along y and spans z - 10
        // to z + 400.
        const float y = point[1] + 600, z = point[2];
        const float xz[4][2] = {{x - 800, z + 400}, {x - 800, z - 10}, {x + 800, z - 10}, {x + 800, z + 400}};
        for (int k = 0; k < 4; ++k) {
            v[k][0] = xz[k][0];
            v[k][1] = y;
            v[k][2] = xz[k][1];
        }
    }
    gl.Begin(GL_QUADS);
    for (int k = 0; k < 4; ++k) {
        gl.Color4f(1.0f, 1.0f, 1.0f, alpha[k]);
        gl.TexCoord2f(uv[k][0], uv[k][1]);
        gl.Vertex3fv(v[k]);
    }
    gl.End();
}

void RenderFarRing() {
    // The ring is centred on the camera and moves with it, so its distance stays at half the far
    // limit wherever the camera goes.
    const float d = g_fCameraViewFar * 0.5f;
    for (int i = 0; i < 20; ++i) {
        const float ta = (static_cast<float>(i) - 0.5f) * 18.0f + 140.0f;
        const float tb = (static_cast<float>(i) + 0.5f) * 18.0f + 140.0f;
        const float u0 = static_cast<float>(i) / 20.0f, u1 = static_cast<float>(i + 1) / 20.0f;
        const struct {
            float angle, height, u, v;
        } corners[4] = {{ta, -800.0f, u0, 1.0f}, {tb, -800.0f, u1, 1.0f}, {tb, 800.0f, u1, 0.0f}, {ta, 800.0f, u0, 0.0f}};
        gl.Begin(GL_QUADS);
        for (const auto& c : corners) {
            gl.Color3f(1.0f, 1.0f, 1.0f);
            gl.TexCoord2f(c.u, c.v);
            // The extra 100 shifts the band upwards: it reaches from 700 below the camera to 900
            // above.
            gl.Vertex3f(g_vCameraPosition[0] + d * SinDeg(c.angle), g_vCameraPosition[1] + d * CosDeg(c.angle),
                        g_vCameraPosition[2] + c.height + 100.0f);
        }
        gl.End();
    }
}
