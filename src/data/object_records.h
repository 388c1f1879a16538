// The object record OBJECT and the character record CHARACTER with the character table storage (least form:
// the fields the model, world and effect code use, and the buff set; key tracks come with their code).
#pragma once
#include <cstdint>

#include "data/buff.h"

struct OBJECT {
    OBJECT() { Reset(); }
    virtual ~OBJECT() = default;
    // Every field to zero or null; owned arrays are not freed.
    void Reset();

    uint8_t Live;
    uint8_t CastShadow;
    uint8_t ShadowPass;
    uint8_t TerrainLit;
    uint8_t FallFlag;
    uint8_t UserByte1;
    uint8_t Visible;
    uint8_t AlphaFade;
    uint8_t OwnBones;
    uint8_t PartFlagB;
    uint8_t UserByte2;
    uint16_t CurrentAction;
    uint16_t PriorAction;
    uint8_t UserByte3;
    uint8_t TeleportState;
    uint8_t Kind;
    uint16_t UserWord1;
    uint8_t ClothCount;
    uint8_t UserByte4;
    uint8_t UserByte5;
    uint8_t UserByte6;
    uint8_t PowerLevel;
    uint8_t UserByte7;
    void* Cloths;
    uint16_t UserWord2;
    int16_t UserWord3;
    int32_t Type;
    int32_t Skin;
    int32_t UserInt1;
    int32_t HiddenMesh;
    int32_t UserInt2;
    int32_t BlendMesh;
    int32_t UserInt3;
    int32_t CreationTick;
    int32_t CreationTime;
    float Scale;
    float BlendMeshLight;
    float BlendMeshScrollU;
    float BlendMeshScrollV;
    float Timer;
    float OutlineScale;
    float UserFloat1;
    float UserFloat2;
    float FallSpeed;
    float UserFloat4;
    float AnimationFrame;
    float PriorAnimationFrame;
    float AlphaTarget;
    float Alpha;
    float Light[3];
    float Motion[3];
    float UserVector2[3];
    float UserVector3[3];
    float BoundingBoxMin[3];
    float BoundingBoxMax[3];
    float FlightAngle[3];
    float FlightStart[3];
    float Position[3];
    float Angle[3];
    float HeadAngle[3];
    float HeadTargetAngle[3];
    float BonePoints[6][3];
    float UserMatrix[3][4];
    float (*BoneTransform)[3][4];  // one matrix a bone, owned; null: the shared bone matrices stand in
    float CollisionBox[4][3];
    OBJECT* Owner;
    OBJECT* Prev;
    OBJECT* Next;
    int16_t SkillTarget;
    int32_t HelperLook;
    // Active buffs; after the plain fields, so Reset's clearing leaves the set alone.
    Buff Buffs;
};

struct CHARACTER {
    CHARACTER() { Reset(); }
    virtual ~CHARACTER() = default;
    void Reset();

    uint8_t SafeZone;
    uint8_t Class;
    char Name[32];
    int16_t Key;
    int16_t TargetIndex;
    uint16_t Level;
    uint16_t MonsterType;
    uint8_t ArrivalCountdown;  // frames of a monster's arrival scatter left
    uint8_t GuildStatus;       // 0x80, 0x40, 0x20 for the three ranks, 255 for none
    int16_t GuildMarkIndex;    // slot of g_GuildMarks, -1 for none
    uint8_t DeathTimer;        // 0 when not dying
    uint8_t QuestThreeDone;    // class-change quest 3 is done
    int32_t TileX;
    int32_t TileY;
    OBJECT Object;
};

constexpr int MAX_CHARACTERS = 400;  // record 400 is the spare

extern CHARACTER g_Characters[MAX_CHARACTERS + 1];
extern CHARACTER* g_pHero;

CHARACTER* GetCharacter(int index);

// Eases the object's alpha toward its target once a tick; the blend-mesh light never stays above it.
OBJECT* UpdateObjectAlpha(OBJECT* object);
