// The one-frame billboard sprites: queued by effect code during a frame, drawn and freed once.
#include "effects/sprite_pool.h"

#include "assets/upcalls.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "effects/effect_fields.h"

// Effect code takes the first free slot through CreateBillboardSprite, ShowBillboardSprites marks
// the taken slots visible, and RenderBillboardSprites draws them and frees them by clearing Live.
// Live is the one sign that a slot is in use, so a freed record keeps its old values until it is
// filled again. The size factor starts at 1 and moves on every draw according to Visible, so the
// marking has to come before the drawing.
OBJECT g_SpritePool[MAX_SPRITES];

namespace {

// The size factor of a sprite lives in the record's animation-frame field.
float& SizeFactor(OBJECT* o) { return o->AnimationFrame; }

void SetSpriteBlend(const OBJECT& o) {
    // The mark's Skin holds its atlas cell, not a blend mode, so it must be caught before the
    // switch.
    if (o.Type == SPRITE_FORMATION_MARK) {
        EnableAlphaBlend(true);
        return;
    }
    switch (o.Skin) {
    case 0: EnableAdditiveBlend(); break;
    case 1: EnableSubtractBlend(); break;
    case 2: EnableAlphaBlend(true); break;
    case 3: EnableScreenBlend(); break;
    default: break;  // whatever the state is
    }
}

// Cells run row by row: sub-type 5 is column 2, row 1, so u is 0.66 and v is 0.33.
void FormationMarkCell(int subType, float* u, float* v) {
    if (subType < 0 || subType > 7) subType = 0;
    *u = static_cast<float>(subType % 3) * 0.33f;
    *v = static_cast<float>(subType / 3) * 0.33f;
}

}  // namespace

int CreateBillboardSprite(int textureType, const float position[3], float scale, const float light[3],
                          OBJECT* owner, float rotation, int blendMode) {
    for (int i = 0; i < MAX_SPRITES; ++i) {
        OBJECT& o = g_SpritePool[i];
        if (o.Live) continue;
        o.Live = 1;
        o.Type = textureType;
        o.Skin = blendMode;
        o.Scale = scale;
        o.Owner = owner;
        o.Angle[2] = rotation;
        SizeFactor(&o) = 1.0f;
        for (int c = 0; c < 3; ++c) {
            o.Position[c] = position ? position[c] : 0.0f;
            EffectStartPosition(&o)[c] = o.Position[c];
            o.Light[c] = light ? light[c] : 0.0f;
        }
        return i;
    }
    return -1;
}

void ShowBillboardSprites() {
    for (OBJECT& o : g_SpritePool)
        if (o.Live) o.Visible = 1;
}

void RenderBillboardSprites(int band) {
    for (OBJECT& o : g_SpritePool) {
        // The bands overlap: a sprite at height 320 is drawn by band 1, stays live, and is drawn
        // again and freed by band 2.
        if (band == 1 && o.Position[2] > 350.0f) continue;
        if (band == 2 && o.Position[2] <= 300.0f) {
            o.Live = 0;
            continue;
        }
        if (!o.Live) continue;
        SetSpriteBlend(o);
        RenderBillboardSprite(&o);
        if (band != 1) o.Live = 0;
    }
}

void RenderBillboardSprite(OBJECT* sprite) {
    if (!sprite) return;
    float& factor = SizeFactor(sprite);
    // A hidden sprite shrinks by 0.1 a draw down to 0.2; a visible one grows back to 1.
    if (sprite->Visible)
        factor = factor + 0.1f > 1.0f ? 1.0f : factor + 0.1f;
    else
        factor = factor - 0.1f < 0.2f ? 0.2f : factor - 0.1f;
    if (sprite->Type == SPRITE_FORMATION_MARK) {
        float u = 0.0f, v = 0.0f;
        FormationMarkCell(sprite->Skin, &u, &v);
        RenderSprite(sprite->Type, sprite->Position, 64.0f, 64.0f, sprite->Light, sprite->Angle[2], u, v, 0.33f,
                     0.33f);
        return;
    }
    const float s = factor * sprite->Scale;
    BitmapEntry* texture = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(sprite->Type));
    RenderSprite(sprite->Type, sprite->Position, texture->Width * s, texture->Height * s, sprite->Light,
                 sprite->Angle[2]);
}
