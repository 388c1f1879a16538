// Rectangles, pictures and numbers in the virtual 640 x 480 space, and camera-facing sprites.
#pragma once
#include <cstdint>

#include "core/math_3d.h"

typedef float vec2_t[2];
struct TextureBinding;

constexpr int TEXTURE_DIGITS = 30003;       // digits 0..9 in the upper half, the miss picture below
constexpr int TEXTURE_HIT = 31770;          // "Interface\\Hit.tga"
constexpr int TEXTURE_BLOOD = 32084;        // "Effect\\blood.tga"

float ConvertX(float x);
float ConvertY(float y);
void SetVector2(vec2_t out, float a, float b);

// Interface primitives, between Begin2DMode and End2DMode.
// mode 0 white, 1 black, used when alpha > 0; otherwise the current colour.
void RenderColorRect(float x, float y, float width, float height, float alpha = 0.0f, int mode = 0);
void EndRenderColor();
void RenderBitmap(int texture, float x, float y, float width, float height, float u = 0.0f, float v = 0.0f,
                  float uWidth = 1.0f, float vHeight = 1.0f, bool scaleSize = true, bool scalePosition = true,
                  float alpha = 0.0f);
// colour: red in the low byte, then green, blue, alpha.
void RenderBitmapColor(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                       float vHeight, uint32_t colour);
void RenderBitmapAlpha(int texture, float x, float y, float width, float height, float u, float v, float uWidth,
                       float vHeight);
// (x, y) is the centre; angle in degrees.
void RenderBitmapLocalRotate(int texture, float x, float y, float width, float height, float angle, float u = 0.0f,
                             float v = 0.0f, float uWidth = 1.0f, float vHeight = 1.0f);
// (x, y) is the centre; angle in radians.
void RenderBitmapRotate(int texture, float x, float y, float width, float height, float angle, float u = 0.0f,
                        float v = 0.0f, float uWidth = 1.0f, float vHeight = 1.0f);
// Digits centred on x; returns the x after the last digit. Negative numbers draw nothing.
float RenderNumber(float x, float y, int number, float width, float height);

// World primitives, with the camera of the last SetupCamera3D and the identity model-view.
// `components` is the texture's channel count when the caller has it at hand, -1 to look it up.
void RenderSprite(int texture, const vec3_t position, float width, float height, const vec3_t colour,
                  float rotation = 0.0f, float u = 0.0f, float v = 0.0f, float uWidth = 1.0f, float vHeight = 1.0f,
                  int components = -1);
// `count` sprites of one picture, size, turn and cell, each at its own place in its own colour: one bind
// and one primitive.
void RenderSpriteRun(int texture, const vec3_t* positions, const vec3_t* colours, int count, float width, float height,
                     float rotation, float u, float v, float uWidth, float vHeight, int components);
// The same two with the texture resolved by the caller (`binding` is ResolveTexture(texture)): no lookup at all.
void RenderSprite(int texture, const vec3_t position, float width, float height, const vec3_t colour, float rotation,
                  float u, float v, float uWidth, float vHeight, const TextureBinding& binding);
void RenderSpriteRun(int texture, const vec3_t* positions, const vec3_t* colours, int count, float width, float height,
                     float rotation, float u, float v, float uWidth, float vHeight, const TextureBinding& binding);
void RenderSpriteUV(int texture, const vec3_t position, float width, float height, const vec2_t textureCorners[4],
                    const vec3_t vertexColours[4], float alpha);
// -1 the miss picture, -2 the hit picture, otherwise the digits; other negatives draw nothing.
void RenderNumberSprite(const vec3_t position, int number, const vec3_t colour, float alpha, float scale);
void RenderQuad3D(float halfWidth, float halfHeight, const mat34_t matrix);
