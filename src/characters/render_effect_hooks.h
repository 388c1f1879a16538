// What the character effect renderers ask of the subsystems above them: whether a lasting effect or
// ribbon is already there, the removal of ribbons, the summoner's target effects and the hero's lock.
#pragma once

struct OBJECT;

struct RenderEffectHooks {
    // Whether a live effect of the type, owner and sub-type exists.
    bool (*HasEffect)(int type, const OBJECT* owner, int subType);
    // Whether a live ribbon of the type, target and sub-type exists.
    bool (*HasRibbon)(int type, const OBJECT* target, int subType);
    // Frees the live ribbons of the type, target and sub-type (-1 any).
    void (*RemoveRibbons)(int type, const OBJECT* target, int subType);
    // The summoner's lasting effect of the skill on the object, made once and taken away.
    void (*AddSummonTargetEffect)(int skill, OBJECT* object);
    void (*RemoveSummonTargetEffect)(int skill, OBJECT* object);
    // True while the hero may not act (an event's waiting time).
    bool (*IsHeroActionLocked)();
};

// Null fields keep their defaults: nothing exists, nothing is removed or made, the hero is free.
void RegisterRenderEffectHooks(const RenderEffectHooks& hooks);
// Every field is set.
const RenderEffectHooks& GetRenderEffectHooks();
