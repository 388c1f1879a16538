// The one-frame billboard sprites: queued by effect code during a frame, drawn and freed once.
#pragma once
#include "data/object_records.h"

constexpr int MAX_SPRITES = 1000;
// Texture FormationMark: a 3 x 3 atlas drawn at a fixed size, its cell chosen by the sub-type.
constexpr int SPRITE_FORMATION_MARK = 32241;

extern OBJECT g_SpritePool[MAX_SPRITES];

// Queues a camera-facing quad for this frame in the first free slot and answers its index; -1 when
// all slots are taken (nothing is queued). Blend mode 0 additive, 1 darkening, 2 alpha, 3 screen.
int CreateBillboardSprite(int textureType, const float position[3], float scale, const float light[3],
                          OBJECT* owner, float rotation, int blendMode);
// Marks every queued sprite visible.
void ShowBillboardSprites();
// Draws the queue in slot order: band 0 all, then freed; band 1 only up to height 350, kept queued;
// band 2 only above 300, then freed (the rest freed undrawn).
void RenderBillboardSprites(int band);
// Draws one queued sprite.
void RenderBillboardSprite(OBJECT* sprite);
