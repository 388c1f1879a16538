// The static scenery of a world: objects kept in 16 x 16 blocks, their file, passes and operate list.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/object_records.h"

// World objects keep their own values in slots of the object record.
inline uint8_t& ObjectAfterPass(OBJECT* o) { return o->UserByte5; }     // drawn again in the after pass
inline uint8_t& ObjectBlockNumber(OBJECT* o) { return o->UserByte7; }   // bx * 16 + by at creation
inline float& ObjectAnimationSpeed(OBJECT* o) { return o->UserFloat1; }
inline float& ObjectViewMargin(OBJECT* o) { return o->UserFloat4; }    // margin of its ground-area test
inline float* ObjectStartPosition(OBJECT* o) { return o->FlightStart; }
inline float* ObjectInitialPosition(OBJECT* o) { return o->UserVector3; }  // rest pose of the doors
inline float* ObjectInitialAngle(OBJECT* o) { return o->FlightAngle; }
// A world object's state word and counter, kept by the world's own rules (the gate, the lightning).
inline uint16_t& ObjectStateWord(OBJECT* o) { return o->UserWord1; }
inline int32_t& ObjectCounter(OBJECT* o) { return o->UserInt1; }

struct OBJECT_BLOCK {
    uint8_t Index;  // not used
    OBJECT* Head;
    OBJECT* Tail;
    bool Visible;
};

constexpr int OBJECT_BLOCK_COUNT = 16;
constexpr float OBJECT_BLOCK_SIZE = 1600.0f;
constexpr int MAX_OPERATE_OBJECTS = 200;
constexpr int OBJECT_RECORD_SIZE = 30;

struct OPERATE {
    bool Live;
    OBJECT* Owner;
};

extern OBJECT_BLOCK g_ObjectBlocks[OBJECT_BLOCK_COUNT * OBJECT_BLOCK_COUNT];
extern OPERATE g_OperateObjects[MAX_OPERATE_OBJECTS];
extern int g_WorldObjectRenderCounter;
// The gate swing's steps left (-1 none); the move pass lowers it by one after every pass.
extern int g_iGateSwingSteps;

OBJECT* CreateWorldObject(int type, const float position[3], const float angle[3], float scale);
int OpenWorldObjects(const char* path);
// The records of a decoded object file: its map number, or -2 when the body is shorter than its
// header; records past the end of the body, and records of a type without a model slot, are not
// created (the latter are logged).
int DecodeWorldObjects(const uint8_t* data, size_t size, int* unread = nullptr);
// Whether a type from an object file names a slot of the model table.
bool IsWorldObjectType(int type);
void DeleteWorldObject(OBJECT* object, OBJECT_BLOCK* block);
void RegisterOperateObject(OBJECT* object);
// The warp portals of the object, each at its position plus its offset; a turning portal (373, 374, 376,
// 377) takes the object's light, which goes dark for the object and the portals after it.
void SpawnWarpEffects(OBJECT* object, const float (*offsets)[3], const int* types, int count, int subType);
void RenderWorldObject(OBJECT* object, bool option, int a, int b);
void RenderWorldObjectEffects(OBJECT* object, bool option, int a, int b);
void DrawWorldObjectOverlays(OBJECT* object);
void RenderWorldObjects();
void RenderWorldObjectsAfter();
void MoveWorldObjects();
// Deletes every object of every block, walking each list from its tail.
void DeleteAllWorldObjects();
// Number of world objects in all blocks (tests and the dump).
int CountWorldObjects();
