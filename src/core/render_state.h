// Cached OpenGL switches and the seven numbered blend states; OpenGL is touched only on a change.
#pragma once
#include <climits>
#include <cstdint>

extern int g_iBlendState;  // 0..6, 0 = blending off
extern bool g_bAlphaTestEnabled;
extern bool g_bTexture2DEnabled;
extern bool g_bDepthTestEnabled;
extern bool g_bCullFaceEnabled;
extern bool g_bDepthMaskEnabled;
extern bool g_bFogEnabled;    // a setting of the current world, not a cache
extern int g_iBoundTexture;   // BOUND_TEXTURE_UNKNOWN until the first BindTexture

// No id is known to be bound: the next BindTexture binds whatever it is given. Not -1, which is
// the OpenGL texture name 1 bound through a negative id.
constexpr int BOUND_TEXTURE_UNKNOWN = INT_MIN;

void EnableDepthTest();
void DisableDepthTest();
void EnableCullFace();
void DisableCullFace();
void EnableDepthMask();
void DisableDepthMask();

// The texturing switch, cached like the others.
void EnableTexture2D();
void DisableTexture2D();

// Untextured drawing: depth writes on, alpha test as asked, texturing off; blend state untouched.
void EnableAlphaTest(bool alphaTest);

// The blends whose result depends on what lies under the fragment (multiply, translucent without depth
// writes, subtract), and the depth test switched off, first draw the additive passes held back to be
// drawn together (DrawHeldMeshPasses), so the picture is the one drawn in order. Additive and screen
// blends add to what lies under, in any order; a depth-writing blend hides what lies behind it.
void DisableAlphaBlend();                 // state 0
void EnableAlphaBlendMultiply();          // state 1
void EnableAlphaBlend(bool depthMask);    // state 2
void EnableAdditiveBlend();               // state 3
void EnableSubtractBlend();               // state 4
void EnableScreenBlend();                 // state 5
void EnableAlphaBlendNoDepth();           // state 6
// State 2 without depth writes for the flat ground shadows: they lie on the ground, behind every body
// standing on it along the view, so a body's held additive passes need not be drawn before them.
void EnableGroundShadowBlend();

// What a texture id stands for in OpenGL, as the texture registry above answers it; an id the registry
// does not hold is the empty texture (name 0, no components).
struct TextureBinding {
    uint32_t name;
    int components;
};
// A negative id is the OpenGL name -id with four components; any other is the registry's.
TextureBinding ResolveTexture(int textureId);

// Binds what ResolveTexture gives for the id, unless the id is bound already.
void BindTexture(int textureId);
// The same for a caller that has resolved the id already: `name` is ResolveTexture(textureId).name.
void BindTexture(int textureId, uint32_t name);

// Back to the program-start values (a new context, or between tests).
void ResetRenderStateCache();
