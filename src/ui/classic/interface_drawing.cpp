// Drawing helpers of the window framework that the classic controls use too.
#include "ui/classic/interface_drawing.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_text_helpers.h"

uint32_t MakeColorRGBA(int red, int green, int blue, int alpha) { return MakeColorARGB(alpha, red, green, blue); }

void RenderImage(int texture, float x, float y, float width, float height) {
    BitmapEntry* e = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(texture));
    const float tw = e->Width > 0 ? e->Width : 1.0f, th = e->Height > 0 ? e->Height : 1.0f;
    const float u = 0.5f / tw, v = 0.5f / th;
    RenderBitmap(texture, x, y, width, height, u, v, 1.0f - 2 * u, 1.0f - 2 * v);
}

void RenderFrame(float x, float y, float width, float height, uint32_t colour) {
    EnableAlphaBlend(true);
    gl.Color4ub(static_cast<GLubyte>(colour), static_cast<GLubyte>(colour >> 8), static_cast<GLubyte>(colour >> 16),
                static_cast<GLubyte>(colour >> 24));
    RenderColorRect(x, y, width, height);
    EndRenderColor();
}
