// Time-shifted copies of a body, glows at bones, the guild mark on a player's back and the
// periodically renewed aura effect.
#pragma once

class BmdModel;
struct CHARACTER;
struct CharacterPart;
struct OBJECT;

// The object drawn through the world-object renderer with two fading copies of earlier frames.
void RenderObjectAfterimage(OBJECT* object, bool drawFlag, bool highlight);
// The part drawn with two fading copies lagging behind on the line from the action's start position.
void RenderCharacterGhosts(CHARACTER* character, CharacterPart* part, bool drawFlag, bool highlight, float lag1,
                           float lag2);
// A sprite at the origin of a bone of the model animated last; the sprite slot (-1 for a bone the
// model does not have, or a full pool).
int CreateBoneSprite(BmdModel* model, int texture, int bone, float scale, const float colour[3], OBJECT* owner);
// Two pulsing glows at a pair of the object's bones; the second point is kept in BonePoints 0.
void RenderBonePairGlow(OBJECT* object, int boneA, int boneB, float scale);
// One warm pulsing glow at an offset on one of the object's bones.
void RenderBoneGlow(OBJECT* object, int texture, float scale, int bone, float x, float y, float z);
// The guild mark texture on the armour's back; the offset from bone 26 (null: the armour's own).
void RenderGuildMarkQuad(OBJECT* object, int armourType, const float offset[3]);
// Makes the character's aura effect again every five seconds while its aura byte asks for one.
void RenewAuraEffect(CHARACTER* character);
