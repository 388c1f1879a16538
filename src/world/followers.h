// The follower slots: mounts and flying companions that go with an owner, their flight and drawing.
#pragma once

struct OBJECT;
struct ITEM;
struct CHARACTER;
class BmdModel;

constexpr int MAX_FOLLOWERS = 10;

extern OBJECT g_Followers[MAX_FOLLOWERS];

// Fills one slot object: true when the slot was live (it is kept), false when it was filled or
// when nothing is made (the Zivad Ivodov worlds).
bool CreateFollower(int model, const float position[3], OBJECT* owner, OBJECT* slot, int subType = 0);
// Puts the follower into the first free slot; nothing when all are live, in the Zivad Ivodov
// worlds, or for an owner that is not a player (except the flying companion).
void CreateFollowers(int model, const float position[3], OBJECT* owner, int subType = 0);
// One tick of a follower (inWindow: the portrait of a window, drawn in towns too); always true.
bool MoveFollower(OBJECT* follower, bool inWindow);
void MoveFollowers();
// One frame of a follower; always true.
bool RenderFollower(OBJECT* follower, bool inWindow);
void RenderFollowers();
// Frees every live slot owned by owner.
void RemoveFollowers(OBJECT* owner);
// The charge of mount 226 (its action 3): the shaking ring of blasts and the closing burst.
void UpdateMountChargeEffects(OBJECT* follower, BmdModel* model);
// The ring of blasts that some monsters raise around their target character as their frame runs.
void CreateEffectRingAroundTarget(CHARACTER* attacker, OBJECT* object, BmdModel* model, int frame);
// The helper items that bring a follower.
bool IsHelperPetItem(const ITEM* item);
