// What the four fortress worlds' objects share: bone points, spawns with the fortress defaults, the burst,
// the red sparks of buff 81, the gate snapping rows and the checked target of a monster.
#pragma once
#include <cstddef>

#include "data/object_records.h"

struct CHARACTER;
class BmdModel;

namespace fortress {

// sin(g_fWorldTime * k).
float Pulse(float k);
// The object's frame in [from, to).
bool InFrame(const OBJECT* object, float from, float to);
// The play speed of the object's current action in its model (0 past the action table).
float ActionSpeed(const BmdModel* model, const OBJECT* object);

// A bone's world point through the model's bone table for the object, moved by a local offset; false for a
// bone the model does not have.
bool BonePoint(BmdModel* model, OBJECT* object, int bone, const float* offset, float out[3]);
// The same through the object's own matrices, placed in the world.
bool MatrixPoint(BmdModel* model, OBJECT* object, int bone, const float* offset, float out[3]);

// An effect with the object's angle, target key -1 unless given, no skill, the effect's own scale unless given.
void Effect(int type, const float position[3], int subType, const float colour[3], OBJECT* object,
            OBJECT* owner = nullptr, int targetKey = -1, float scale = 0.0f);
void ParticleAt(int type, const float position[3], int subType, float scale, const float colour[3], OBJECT* object,
              OBJECT* owner = nullptr);
void Sprite(int texture, const float position[3], float scale, const float colour[3], OBJECT* owner,
            float rotation = 0.0f);

// Poses the object's model into the shared bone buffer at the frame; false for a model without a skeleton.
bool PoseSharedBones(OBJECT* object, BmdModel* model, float frame);

// The sampled pass: from the tick's first frame, n poses a step of speed / divisor apart, each posed into
// the shared bone buffer before step(sample) runs.
template <class Step>
void SampledPass(OBJECT* object, BmdModel* model, int n, float divisor, Step step) {
    const float speed = ActionSpeed(model, object);
    float frame = object->AnimationFrame - speed;
    for (int i = 0; i < n; ++i, frame += speed / divisor)
        if (PoseSharedBones(object, model, frame)) step(i);
}

// The pair of bones of the shared bone buffer added to the character's weapon trail (long life).
void WeaponTrailPoint(CHARACTER* character, BmdModel* model, int b1, int b2, const float colour[3], int kind, int key);
// The pair of bones of the shared bone buffer added to the object's own trail (life in ticks, -1 by isShort).
void ObjectTrailPoint(OBJECT* object, BmdModel* model, int b1, int b2, const float colour[3], int kind, bool isShort,
                      int key, int life);

// The sub-stepped weapon trail: from the tick's first frame, n poses a step of speed / divisor apart, each
// adding the pair of bones of the shared bone buffer to the character's trail (long life, the key given).
void SampledTrail(CHARACTER* character, OBJECT* object, BmdModel* model, int b1, int b2, int n, float divisor,
                  const float colour[3], int kind, int key = 0);

// The ring of bursts at the object and two effects 238 on it.
void Burst(OBJECT* object);
// Red sparks on every fifth bone, one in six, while buff 81 is on the object.
void Buff81Sparks(OBJECT* object, BmdModel* model);

// The position of the character the monster attacks; null when its target index names no live character.
const float* TargetPosition(const CHARACTER* character);
OBJECT* TargetObject(const CHARACTER* character);

// One row of a gate's fixed places: tile ranges (inclusive) of a world and where the gate stands there.
struct GatePlace {
    int model, world;
    int fromX, toX, fromY, toY;
    float x, y;
    float scale;  // 0: the scale is kept
};
// Moves the gate to the first row holding its tile in the world; false when none does.
bool SnapGate(OBJECT* object, int world, const GatePlace* rows, size_t count);

// True when the hero stands farther than 500 from the object in the ground plane.
bool FarFromHero(const OBJECT* object);
// A walk of one of the two steps, drawn with equal chance.
int EitherWalkSound();

}  // namespace fortress
