// The one-frame sprite pool.
#include "effects/sprite_pool.h"

OBJECT g_SpritePool[MAX_SPRITES];

int CreateBillboardSprite(int textureType, const float position[3], float scale, const float light[3],
                          OBJECT* owner, float rotation, int blendMode) {
    for (int i = 0; i < MAX_SPRITES; ++i) {
        OBJECT& o = g_SpritePool[i];
        if (o.Live) continue;
        o.Live = 1;
        o.Type = textureType;
        o.Scale = scale;
        o.Owner = owner;
        o.Angle[2] = rotation;
        o.Skin = blendMode;
        for (int c = 0; c < 3; ++c) {
            o.Position[c] = position ? position[c] : 0.0f;
            o.Light[c] = light ? light[c] : 0.0f;
        }
        return i;
    }
    return 0;
}
