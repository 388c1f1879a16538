// Afterimages, ghosts, auras and the guild mark on the armour (least form: the calls of the
// character renderer; nothing is drawn or made yet).
#pragma once

struct CHARACTER;
struct OBJECT;

// Recreates the character's aura effect when its aura byte asks for one and it is missing.
void RenewAuraEffect(CHARACTER* character);
// The guild mark quad on the armour of that type, at the offset from the armour's bone.
void RenderGuildMarkQuad(OBJECT* object, int armourType, const float offset[3]);
