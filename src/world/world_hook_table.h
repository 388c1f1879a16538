// The weather slots that the effect code still asks through a table.
#pragma once

struct Particle;

// The world passes call these by name (world/upcalls.h); these fields remain for the callers in
// characters/ and effects/, whose tests set them, until those programs link fakes.
struct WorldModuleHooks {
    // A free weather slot that no weather creator of the older worlds took: true when filled or ended.
    bool (*CreateAmbientParticle)(Particle* particle);
};

struct WorldBehaviourHooks {
    // The weather slots of the behaviour worlds: filling a free one, moving a live one; true when done.
    bool (*CreateAmbientParticle)(Particle* particle);
    bool (*MoveAmbientParticle)(Particle* particle);
};

// Fields left null keep their default: a hook nobody registered declines (false, nothing done).
void SetWorldModuleHooks(const WorldModuleHooks& hooks);
void SetWorldBehaviourHooks(const WorldBehaviourHooks& hooks);
// Every field is set.
const WorldModuleHooks& WorldModules();
const WorldBehaviourHooks& WorldBehaviours();
