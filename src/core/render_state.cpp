// Cached OpenGL switches and the seven numbered blend states.
#include "core/render_state.h"
#include "core/render_switches.h"

#include "core/upcalls.h"
#include "platform/gl_api.h"

// Mirrors the OpenGL switches in globals so that a call which changes nothing is skipped. Each
// blend function selects a numbered blend through SwitchBlend, then sets culling, alpha test,
// texturing and fog to suit, so callers get a whole drawing mode from one call. The mirror holds
// only while these switches are changed through these functions; a direct OpenGL call would make
// later changes be skipped wrongly. Functions that call DrawHeldMeshPasses do so before changing
// any switch themselves.
int g_iBlendState = 0;
bool g_bAlphaTestEnabled = false;
bool g_bTexture2DEnabled = false;
bool g_bDepthTestEnabled = false;
bool g_bCullFaceEnabled = false;
bool g_bDepthMaskEnabled = false;
bool g_bFogEnabled = false;
int g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;

namespace {


void SetCap(bool& cached, bool wanted, GLenum cap) {
    if (cached == wanted) return;
    cached = wanted;
    if (wanted)
        gl.Enable(cap);
    else
        gl.Disable(cap);
}

void SetAlphaTest(bool on) { SetCap(g_bAlphaTestEnabled, on, GL_ALPHA_TEST); }
void SetTexture2D(bool on) { SetCap(g_bTexture2DEnabled, on, GL_TEXTURE_2D); }

// The part every blend state shares: the function only when the number changes.
void SwitchBlend(int state, GLenum src, GLenum dst) {
    // Comparing the number is enough because each state is passed with the same factors wherever
    // it is used.
    if (g_iBlendState == state) return;
    g_iBlendState = state;
    // The factors are not sent for state 0; the next other state sets its own.
    if (state == 0) {
        gl.Disable(GL_BLEND);
        return;
    }
    gl.Enable(GL_BLEND);
    gl.BlendFunc(src, dst);
}

// Fog follows the world's setting on every call; only additive blending hides it.
void ApplyFog(bool on) {
    // Without fog in the world GL_FOG is left untouched, whichever way the call asks.
    if (!g_bFogEnabled) return;
    if (on)
        gl.Enable(GL_FOG);
    else
        gl.Disable(GL_FOG);
}

}  // namespace

void EnableDepthTest() { SetCap(g_bDepthTestEnabled, true, GL_DEPTH_TEST); }
void DisableDepthTest() {
    // Runs even if the depth test is already off, and must come before the switch so that the held
    // passes are still drawn with the current setting.
    DrawHeldMeshPasses();
    SetCap(g_bDepthTestEnabled, false, GL_DEPTH_TEST);
}
void EnableCullFace() { SetCap(g_bCullFaceEnabled, true, GL_CULL_FACE); }
void DisableCullFace() { SetCap(g_bCullFaceEnabled, false, GL_CULL_FACE); }

void EnableTexture2D() { SetTexture2D(true); }
void DisableTexture2D() { SetTexture2D(false); }

void EnableDepthMask() {
    if (g_bDepthMaskEnabled) return;
    g_bDepthMaskEnabled = true;
    gl.DepthMask(GL_TRUE);
}

void DisableDepthMask() {
    if (!g_bDepthMaskEnabled) return;
    g_bDepthMaskEnabled = false;
    gl.DepthMask(GL_FALSE);
}

void EnableAlphaTest(bool alphaTest) {
    EnableDepthMask();
    SetAlphaTest(alphaTest);
    SetTexture2D(false);
}

void DisableAlphaBlend() {
    SwitchBlend(0, GL_ONE, GL_ZERO);
    EnableCullFace();
    EnableDepthMask();
    SetAlphaTest(false);
    SetTexture2D(true);
    ApplyFog(true);
}

void EnableAlphaBlendMultiply() {
    DrawHeldMeshPasses();
    // Multiplies the picture by the source: 0.5 over 0.8 gives 0.4, and white changes nothing.
    SwitchBlend(1, GL_ZERO, GL_SRC_COLOR);
    EnableCullFace();
    EnableDepthMask();
    SetAlphaTest(false);
    SetTexture2D(true);
    ApplyFog(true);
}

namespace {

void AlphaBlend(bool depthMask) {
    SwitchBlend(2, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DisableCullFace();
    // False leaves the depth mask as the previous state set it; only true forces it on.
    if (depthMask) EnableDepthMask();
    SetAlphaTest(true);
    SetTexture2D(true);
    ApplyFog(true);
}

}  // namespace

void EnableAlphaBlend(bool depthMask) {
    if (!depthMask) DrawHeldMeshPasses();
    AlphaBlend(depthMask);
}

void EnableGroundShadowBlend() { AlphaBlend(false); }

void EnableAdditiveBlend() {
    SwitchBlend(3, GL_ONE, GL_ONE);
    DisableCullFace();
    DisableDepthMask();
    SetAlphaTest(false);
    SetTexture2D(true);
    // Fog would tint even black texels, and ONE, ONE would then add that tint to the picture.
    ApplyFog(false);
}

void EnableSubtractBlend() {
    DrawHeldMeshPasses();
    // Darkens by the source colour: 0.25 over 0.8 leaves 0.8 * 0.75 = 0.6.
    SwitchBlend(4, GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    DisableCullFace();
    DisableDepthMask();
    SetAlphaTest(false);
    SetTexture2D(true);
    ApplyFog(true);
}

void EnableScreenBlend() {
    // The source is weighted by its own inverse: 0.5 over 0.2 gives 0.25 + 0.2 = 0.45, and full
    // white adds nothing.
    SwitchBlend(5, GL_ONE_MINUS_SRC_COLOR, GL_ONE);
    DisableCullFace();
    DisableDepthMask();
    SetAlphaTest(false);
    SetTexture2D(true);
    ApplyFog(true);
}

void EnableAlphaBlendNoDepth() {
    DrawHeldMeshPasses();
    // Same factors as state 2, but a number of its own, as alpha test and depth writes are off
    // here.
    SwitchBlend(6, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DisableCullFace();
    DisableDepthMask();
    SetAlphaTest(false);
    SetTexture2D(true);
    ApplyFog(true);
}

TextureBinding ResolveTexture(int textureId) {
    // Widened before negating, since -INT_MIN does not fit an int; id -5 gives name 5.
    if (textureId < 0) return {static_cast<uint32_t>(-static_cast<int64_t>(textureId)), 4};
    return ResolveRegistryTexture(static_cast<uint32_t>(textureId));
}

void BindTexture(int textureId) {
    // Tested here as well as in the overload, to spare the lookup for an id already bound.
    if (textureId == g_iBoundTexture && textureId != BOUND_TEXTURE_UNKNOWN) return;
    BindTexture(textureId, ResolveTexture(textureId).name);
}

void BindTexture(int textureId, uint32_t name) {
    // Ids are compared, not names, so -5 and a registry id standing for name 5 bind separately.
    // The second test keeps the unknown marker from matching itself.
    if (textureId == g_iBoundTexture && textureId != BOUND_TEXTURE_UNKNOWN) return;
    g_iBoundTexture = textureId;
    gl.BindTexture(GL_TEXTURE_2D, name);
}

RenderSwitches SaveRenderSwitches() {
    return {g_iBlendState, g_bAlphaTestEnabled, g_bTexture2DEnabled, g_bDepthTestEnabled, g_bCullFaceEnabled,
            g_bDepthMaskEnabled};
}

void RestoreRenderSwitches(const RenderSwitches& saved) {
    // The blend call comes first because it also sets culling, alpha test, texturing and perhaps
    // the depth mask, which the lines below then put right.
    switch (saved.Blend) {
    case 1: EnableAlphaBlendMultiply(); break;
    case 2: EnableAlphaBlend(saved.DepthMask); break;
    case 3: EnableAdditiveBlend(); break;
    case 4: EnableSubtractBlend(); break;
    case 5: EnableScreenBlend(); break;
    case 6: EnableAlphaBlendNoDepth(); break;
    default: DisableAlphaBlend(); break;
    }
    SetAlphaTest(saved.AlphaTest);
    SetTexture2D(saved.Texture2D);
    // SetCap is used directly because DisableDepthTest would also draw the held passes.
    SetCap(g_bDepthTestEnabled, saved.DepthTest, GL_DEPTH_TEST);
    SetCap(g_bCullFaceEnabled, saved.CullFace, GL_CULL_FACE);
    if (saved.DepthMask)
        EnableDepthMask();
    else
        DisableDepthMask();
}

// Changes only the records and sends no switch to OpenGL; g_bFogEnabled stays, being the world's
// setting.
void ResetRenderStateCache() {
    g_iBlendState = 0;
    g_bAlphaTestEnabled = false;
    g_bTexture2DEnabled = false;
    g_bDepthTestEnabled = false;
    g_bCullFaceEnabled = false;
    g_bDepthMaskEnabled = false;
    g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;
    platform::ForgetClientArrays();
}
