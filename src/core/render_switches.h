// The cached render switches saved at one moment and put back later, to draw something as it would have been drawn then.
#pragma once

struct RenderSwitches {
    int Blend;
    bool AlphaTest, Texture2D, DepthTest, CullFace, DepthMask;
};

RenderSwitches SaveRenderSwitches();
// The blend state's own call (fog follows it), then every switch as it was saved.
void RestoreRenderSwitches(const RenderSwitches& saved);
