// The render pass of the effects: their models, bone sprites and streams, and the cut-scene pass.
#pragma once

struct OBJECT;

constexpr int EFFECT_SLOTS = 300;
// Model effects are model numbers below this; texture effects lie above.
constexpr int EFFECT_MODEL_TYPE_END = 10089;

// Slot 0..199 of the effect pool, 200..299 of the hero pool; null outside.
OBJECT* GetEffectSlot(int slot);
// Every live effect: the visible flag by the view, then its draw. Band 0 is the ordinary pass,
// band 1 the second pass of water-surface worlds (only model effects with a blend mesh).
void RenderEffectModels(int band);
// The effects kept for the world-39 cut-scene, drawn late.
void RenderCutsceneEffects(int band);
