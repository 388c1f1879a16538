// The ribbon trail record, its pool of 500, the creator and the two pool queries.
#pragma once
#include <cstdint>

#include "data/object_records.h"

constexpr int MAX_RIBBON_TAILS = 50;

struct RibbonTrail {
    uint8_t Live;
    int32_t Type;
    int32_t TexType;
    int32_t SubType;
    uint8_t BlendMode;  // 1 additive, 2 alpha, 3 subtractive, 4 screen; other values keep the current state
    uint8_t FaceMask;   // 1 the band through corners 2 and 3, 2 the band through corners 0 and 1
    float Width;
    float Position[3];
    float StartPosition[3];
    float Angle[3];
    float TurningForce[3];
    float Light[3];
    FollowedObject Target;
    float TargetPosition[3];
    uint8_t RenderBand;  // 0 every pass, 1 only the first, 2 only the second
    int32_t NumTails;    // quads behind the head; -1 while not even segment 0 exists
    int32_t MaxTails;    // NumTails stays below it; at most MAX_RIBBON_TAILS
    float Tails[MAX_RIBBON_TAILS][4][3];  // segment 0 is the newest
    int32_t LifeTime;
    uint8_t Arrived;
    float Velocity;  // per tick along the local -y axis; the glow of a few types
    float Direction[3];
    int16_t TargetKey;
    uint16_t SkillIndex;
    uint8_t SkillCounter;
    int32_t Counter;
    uint8_t TexScroll;
    uint8_t TexMapping;  // 0 plain, 1 v swapped, 2 u mirrored, 3 u anchored at the head
    uint8_t TailEnabled;
    int32_t Params[5];
    uint8_t Serial;
    int32_t TargetIndex;
    int16_t Extra;
};

constexpr int MAX_RIBBONS = 500;

extern RibbonTrail g_RibbonPool[MAX_RIBBONS];

// What a type's creation reads of the creator's arguments beyond the record's fields.
struct RibbonSpawnArgs {
    const float* TargetPosition;  // the point argument, also when the ribbon follows a target
    float Width;
    int Link;
    bool HasLight;  // false when the creator passed no light (the record then holds white)
    float* CallerAngle = nullptr;  // the creator's own angle when it passed one it lets the creation turn
};
// A type's own creation values, laid over the common ones (width, no life, no tail) before the tail
// bound; false (nothing kept) for a type outside the ribbon type tables. 32284 uses those of 32220.
using RibbonCreation = void (*)(RibbonTrail* ribbon, const RibbonSpawnArgs& args);
bool RegisterRibbonCreation(int type, RibbonCreation creation);
// True when the type has creation values of its own (the effect catalogue lists them).
bool RibbonTypeHasCreation(int type);
// Forgets every type's creation values (tests).
void ClearRibbonCreations();

// Takes the first free slot (a full pool creates nothing); a null light means white.
void SpawnRibbon(int type, const float position[3], const float targetPosition[3], const float angle[3],
                 int subType, OBJECT* target, float width, int16_t targetKey = -1, uint16_t skillIndex = 0,
                 uint8_t serial = 0, int link = -1, const float* light = nullptr, int16_t extra = -1);
// The same, and the creation may write the creator's angle back: a bolt from a target (32135 sub-type 4)
// turns the creator's yaw to face the bolt's end.
void SpawnRibbonTurningCreator(int type, const float position[3], const float targetPosition[3], float angle[3],
                               int subType, OBJECT* target, float width, int16_t targetKey = -1,
                               uint16_t skillIndex = 0, uint8_t serial = 0, int link = -1,
                               const float* light = nullptr, int16_t extra = -1);
// A white ribbon from the point to the same point.
void SpawnPointRibbon(int type, const float at[3], const float angle[3], int subType, OBJECT* target, float width,
                      int16_t targetKey = -1, uint16_t skillIndex = 0);
// Files the ribbon under its target for the two queries below: the creator does it once the target
// is set, and so must anything that gives a live ribbon another target.
void NoteRibbonTarget(RibbonTrail* ribbon);
// Frees the ribbons of the type and sub-type (-1: any) that follow the target (null: any target).
void RemoveRibbons(int type, const OBJECT* target, int subType);
// Some live ribbon of the type and sub-type (-1: any) follows exactly this target (null: none).
bool HasRibbon(int type, const OBJECT* target, int subType);
