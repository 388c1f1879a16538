// What the model-specific passes ask of the subsystems above them: the object swing trails of the
// effect pools and the pulsing ground light of the castle-siege world.
#pragma once

struct ModelPassHooks {
    // Appends a pair of points to the object's swing trail (a new trail lives life when 0 or more).
    void (*AddObjectSwingPoint)(const void* owner, const float a[3], const float b[3], const float colour[3],
                                int kind, bool isShort, int key, int life);
    // A light laid on the terrain at (x, y); mode 64 scales light in place by the pulse.
    void (*RenderPulsingLight)(int texture, int mode, float x, float y, float width, float height, float light[3]);
};

// Null fields keep their defaults, which do nothing.
void RegisterModelPassHooks(const ModelPassHooks& hooks);
// Every field is set.
const ModelPassHooks& GetModelPassHooks();
