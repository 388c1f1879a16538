// The one-frame sprites (least form: the slot search and the fields the creator sets).
#pragma once
#include "data/object_records.h"

constexpr int MAX_SPRITES = 1000;

extern OBJECT g_SpritePool[MAX_SPRITES];

// Takes a free slot for one frame; answers its index, 0 when all are in use.
int CreateBillboardSprite(int textureType, const float position[3], float scale, const float light[3],
                          OBJECT* owner, float rotation, int blendMode);
