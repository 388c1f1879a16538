// The ribbon trail record and pool (least form: the creator's slot search and the fields it copies).
#pragma once
#include <cstdint>

struct OBJECT;

struct RibbonTrail {
    uint8_t Live;
    int32_t Type;
    int32_t TexType;
    int32_t SubType;
    float Width;
    float Position[3];
    float StartPosition[3];
    float Angle[3];
    float Light[3];
    OBJECT* Target;
    float TargetPosition[3];
    int32_t LifeTime;
};

constexpr int MAX_RIBBONS = 500;

extern RibbonTrail g_RibbonPool[MAX_RIBBONS];

// Takes the first free slot; a full pool creates nothing.
void SpawnRibbon(int type, const float position[3], const float targetPosition[3], const float angle[3],
                 int subType, OBJECT* target, float width, int targetKey = -1, int skillIndex = 0,
                 int skillCounter = 0, int counter = -1, void* extra = nullptr, int extraIndex = -1);
// Frees the ribbon trails of the type, target and sub-type (-1: any sub-type).
void RemoveRibbons(int type, const OBJECT* target, int subType);
