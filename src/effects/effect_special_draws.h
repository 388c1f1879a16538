// The effect types drawn with work of their own: bone glows, boss swords, flame streams, owner marks.
#pragma once

struct OBJECT;

// Type 445 sub-type 1: glows on the storm spirit's bones 54..59 and now and then smoke and water.
void RenderSummonStormBones(OBJECT* effect);
// Types 498 and 547: one glow over the point while the life time is 24 or less.
void RenderBossSwordGlow(OBJECT* effect);
// Type 505 sub-type 0: a pulsing glow on every bone of a player owner.
void RenderOwnerBoneGlow(OBJECT* effect);
// Type 322: the riding spear, its light fading with its life.
void RenderEffectModel322(OBJECT* effect);
// Type 506 sub-type 0: the two-mesh blade at the owner's bone 33.
void RenderHeldFlameBlade(OBJECT* effect);
// Types 542..546: the three meshes of a boss sword and glows at its bones (bones the model lacks
// are skipped).
void RenderBossSword(OBJECT* effect);
// Types 32089..32091: a stream of 20 glows along the velocity, stopped by a protected siege tile.
void RenderFlameStream(OBJECT* effect);
// Type 32378: fourteen marks on the owner's bones, their light pulsing.
void RenderOwnerBoneMarks(OBJECT* effect);
// Type 32429: decals under the owner or the effect and, for sub-type 0, red flares on the owner's bones.
void RenderRedFlareMarks(OBJECT* effect);
