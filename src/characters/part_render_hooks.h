// What the part renderers ask of the subsystems above them: the effect quality setting and the
// removal of effects; the interface and the effect pools register them at start-up.
#pragma once

struct OBJECT;

struct PartRenderHooks {
    // The effect quality setting of the option window, 0 to 4.
    int (*GetRenderLevel)();
    // Frees the live effects of the type owned by owner with the sub-type (-1 any); whether any was.
    bool (*RemoveEffectsOf)(int type, const OBJECT* owner, int subType);
    // Frees the live particles of the texture type; whether any was.
    bool (*RemoveParticleOfType)(int type);
};

// Null fields keep their defaults: the full effect quality (4) and no effect removed.
void RegisterPartRenderHooks(const PartRenderHooks& hooks);
// Every field is set.
const PartRenderHooks& GetPartRenderHooks();
