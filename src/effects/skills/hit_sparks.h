// The sparks where a blow lands and the blood drops at a struck monster's blood bone.
#pragma once

struct CHARACTER;
struct OBJECT;

// One big spark and twenty small ones at the hit point, turned like the character's body.
void SpawnHitSparkBurst(int first, CHARACTER* character, const float hitPoint[3], const float angle[3]);
// Two drops within 50 units of the model's blood bone (its head bone); some monsters leave other remains.
void SpawnBloodAtBone(OBJECT* object);
