// The steps the boss-sword sub-types share: key tracks, the time base, the held bones and copies.
#pragma once

struct OBJECT;

// t = 1 - life time / step counter (0 with no step counter).
float SwordTime(OBJECT* sword);
// Each track with keys sampled at t into the angle (plus the second angle when asked), position, scale, alpha.
void SampleSwordTracks(OBJECT* sword, float t, bool addSecondAngle);
void AddVectorKey(OBJECT* sword, int track, float t0, float t1, const float from[3], const float to[3]);
void AddFloatKey(OBJECT* sword, int track, float t0, float t1, float from, float to);
// The bone the boss holds a sword of the type at; -1 for a type it does not hold.
int SwordHoldingBone(int type);
// Bone positions of the type's model held at its bone of the owner; false when none can be given.
bool HeldSwordBones(OBJECT* sword, float (*bones)[3]);
// The bone count of the type's model when it can be posed (1..200 bones), else 0.
int PosableBoneCount(int type);
// A sword of the same type and sub-type at this one's place, angle, light and scale, owned as given.
void SpawnSwordCopy(OBJECT* sword, int type, int subType, OBJECT* owner);
