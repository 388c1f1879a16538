// The object record OBJECT with its alpha easing, the character record CHARACTER with its parts, path and
// pet records, the key tracks of effects, and the character table storage.
#pragma once
#include <cstdint>
#include <vector>

#include "data/buffs/buff.h"
#include "data/pet_info.h"

class CPhysicsCloth;
class CSIPartsMDL;
class CSParts;
class CSPetDarkSpirit;
struct OBJECT;

// A pointer kept across ticks to an object of a pool, with the generation of the slot that it saw. A slot
// freed and taken again between two looks holds another object: the follower must not take it for its own.
struct FollowedObject {
    OBJECT* Object;
    uint32_t Generation;

    FollowedObject& operator=(OBJECT* object);  // notes the object's generation
    operator OBJECT*() const { return Object; }
    OBJECT* operator->() const { return Object; }
    // The slot has been taken again since the object was noted.
    bool Stale() const;
};

// Four growable key tracks of an effect: two of vectors, two of floats.
class EffectKeys {
public:
    struct VectorKey {
        float StartTime;
        float EndTime;
        float Start[3];
        float End[3];
    };
    struct FloatKey {
        float StartTime;
        float EndTime;
        float Start;
        float End;
    };
    static constexpr int TRACK_A = 0;
    static constexpr int TRACK_B = 1;

    // The first key whose [start, end) holds x gives the value; without one the output is kept.
    void SampleVector(float out[3], float x, int track) const;
    void SampleFloat(float* out, float x, int track) const;
    void SampleVectorA(float out[3], float x) const { SampleVector(out, x, TRACK_A); }
    void SampleVectorB(float out[3], float x) const { SampleVector(out, x, TRACK_B); }
    void SampleFloatA(float* out, float x) const { SampleFloat(out, x, TRACK_A); }
    void SampleFloatB(float* out, float x) const { SampleFloat(out, x, TRACK_B); }
    void Clear();

    // Filled by the effect creator in the order the keys should be tried.
    std::vector<VectorKey> VectorTracks[2];
    std::vector<FloatKey> FloatTracks[2];
};

struct OBJECT {
    OBJECT() { Reset(); }
    virtual ~OBJECT() = default;
    // Every field but Buffs and Keys to zero or null; nothing owned is freed.
    void Reset();

    uint8_t Live;
    uint8_t CastShadow;
    uint8_t ShadowPass;
    uint8_t TerrainLit;
    uint8_t FallFlag;  // a dead body flies off the ground (a blow of skill 40 or 59, an event world's edge)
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
    uint8_t PowerLevel;  // the charge level of the skill being charged; no ground shadow at 3
    uint8_t UserByte7;
    uint8_t EntryBits;  // the 3-bit value of a monster's viewport entry
    uint8_t BurstFlag;  // one-shot: set by a burst, cleared by whoever shows it
    uint8_t WeaponLevel;  // the level of that weapon
    uint8_t Destructible;  // a world object that siege stones wear down (its damage kept in Timer)
    uint8_t DamageState;  // 0 whole, 99 broken
    uint8_t SubState;  // a character's siege sub-state, as the server last reported it
    CPhysicsCloth* Cloths;  // array of cloth objects, owned
    uint16_t UserWord2;
    int16_t UserWord3;
    int16_t WeaponType;  // a body's right-hand weapon: its model number minus 1137
    int32_t Type;
    int32_t Skin;
    int32_t UserInt1;
    int32_t HiddenMesh;
    int32_t UserInt2;
    int32_t BlendMesh;
    int32_t UserInt3;
    int32_t CreationTick;
    int32_t ExtraRenderFlags;  // effects and placed objects: extra render bits, apart from the creation tick
    int32_t CreationTime;
    int32_t DressedFlag;  // 1 on the player-shaped NPC dressed in the index-9 set
    int32_t StepCounter;  // bursts counted by some transformed bodies; their gestures start it over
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
    float AnimationSpeed;  // frames a logic tick, for objects that animate themselves (the item pets)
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
    float PriorPosition[3];  // where the object stood at the end of its previous update
    float Angle[3];
    float HeadAngle[3];
    float HeadTargetAngle[3];
    float BonePoints[6][3];
    float UserMatrix[3][4];
    float (*BoneTransform)[3][4];  // one matrix a bone, owned; null: the shared bone matrices stand in
    float CollisionBox[4][3];
    FollowedObject Owner;
    OBJECT* Prev;
    OBJECT* Next;
    Buff Buffs;
    int16_t SkillTarget;
    // Set by a world object that has spawned its fog wisps (-2); a wisp that ends clears it.
    int32_t ParticleMarker;
    EffectKeys Keys;
    // Set afresh each time a pool hands the slot to a new object (kept by Reset): followers of the old
    // one let go even when the slot is live again before they look.
    uint32_t Generation = 0;
};

inline FollowedObject& FollowedObject::operator=(OBJECT* object) {
    Object = object;
    Generation = object ? object->Generation : 0;
    return *this;
}

inline bool FollowedObject::Stale() const { return Object && Object->Generation != Generation; }

// The followed object unless its slot has been taken again since; then it is let go (null, as for nothing
// followed). A slot freed and not taken again still answers the old record, whose Live is 0.
inline OBJECT* HeldFollowed(FollowedObject& followed) {
    if (followed.Stale()) followed.Object = nullptr;
    return followed.Object;
}

// The followed object while its slot is live and still holds it; otherwise it is let go, so nothing
// follows whatever takes the slot next.
inline OBJECT* LiveFollowed(FollowedObject& followed) {
    if (followed.Object && (!followed.Object->Live || followed.Stale())) followed.Object = nullptr;
    return followed.Object;
}

// A pool hands the slot to a new object: it gets a generation no object had before (a heap record may
// reuse a freed one's address), so whatever followed the old one lets go.
void RenewSlot(OBJECT* o);

// One worn or held item of a character.
struct CharacterPart {
    int16_t Type;  // model number, -1 none
    uint8_t Level;
    uint8_t Option1;
    uint8_t ExtOption;
    uint8_t LinkBone;
    uint8_t CurrentAction;
    int16_t PriorAction;
    float AnimationFrame;
    float PriorAnimationFrame;
    float AnimationSpeed;  // frames a logic tick, for objects that animate themselves (the item pets)
    float PlaySpeed;
    uint8_t ClothCount;
    CPhysicsCloth* Cloths[2];  // owned
};

constexpr int MAX_PATH_STEPS = 15;

struct CharacterPath {
    uint8_t CurrentStep;
    uint8_t SubStep;
    uint8_t StepCount;
    uint8_t X[MAX_PATH_STEPS];
    uint8_t Y[MAX_PATH_STEPS];
};

// The heap-held countdown that hides the right-hand weapon while it runs.
struct CountdownHolder {
    uint8_t Flag;
    uint32_t Count;
};

struct CHARACTER {
    CHARACTER();
    virtual ~CHARACTER() = default;
    // Every field to its reset value; owned objects behind the pointers are dropped, not freed.
    void Reset();
    void ClearPetInfo(int index);
    // Pet record 0 (dark spirit) or 1 (dark horse); null for any other index.
    PetInfoRecord* GetPetInfo(int index);
    // Starts the countdown with count, replacing any running one.
    void SetLinkedValue(int32_t count);
    bool HasLinkedValue() const { return LinkedValue != nullptr; }
    // One step: true while the count before it was non-zero; at zero the holder goes.
    bool CountDownLinkedValue();

    uint8_t OneShotFlag;
    int32_t NoPushBack;
    uint8_t StepSounds[2];
    uint8_t SafeZone;
    uint8_t Transformed;
    uint8_t ShadowOff;
    uint8_t BehaviourOn;
    uint8_t Class;
    uint8_t BodyVariant;
    uint8_t ControlFlags;
    uint8_t FullSetOption;
    uint8_t MarkKind;
    uint8_t GuildStatus;  // 0x80, 0x40, 0x20 for the three ranks, 255 for none
    uint8_t GuildKind;          // the guild's type, as the server reports it
    uint8_t GuildRelationship;  // its bond to the hero's guild, as the server reports it
    uint8_t AuraEffect;
    uint8_t GuildWarState;
    uint8_t KillSkill;
    uint8_t KillCount;
    uint8_t SavedSkillSlot;
    uint8_t PvpState;
    uint8_t SwornFaction;  // the Sworn family (team)
    uint8_t PKLevel;
    uint8_t PendingReward;  // 2 while the hero's kill waits for its swing to land
    uint8_t AttackTime;
    uint8_t EndDirection;
    uint8_t Dying;
    uint8_t RunCounter;
    uint16_t Skill;
    uint8_t AttackCounter;
    uint8_t QuestFlag;
    uint16_t DeathStyle;
    uint8_t SpinCounter;
    uint8_t PushCounter;
    uint8_t TargetX;
    uint8_t TargetY;
    uint8_t SkillTargetX;
    uint8_t SkillTargetY;
    uint8_t SparkleTimer;
    uint8_t SkillSlot;
    uint8_t SkillHit;  // the hit bit of the last skill message
    uint8_t SwingCount;  // the alternating swings of skills 23 and 327
    int32_t ExtraTargetIndex;  // skill 76's second target
    int16_t MonsterSkill;
    char Name[32];
    char OwnerName[11];   // a summoned creature's summoner
    uint8_t MonsterFlag;  // 128 or 0, from the monster's viewport entry
    uint8_t Moving;
    uint8_t PendingAction;
    int16_t GuildIndex;  // slot of the guild mark table, -1 for none
    int16_t Key;
    int16_t TargetIndex;
    uint16_t Level;
    int16_t MonsterType;
    int32_t PendingExperience;  // the damage of that kill
    int32_t LastDamage;
    uint16_t MoveSpeed;
    int32_t FrameCounter;
    int32_t PositionX;
    int32_t PositionY;
    int32_t DeleteCountdown;
    int32_t SkillTargetIndex;
    float LastAuraTime;
    float SparkTimer;
    float DeathFade;
    float SkillTargetPosition[3];
    float LightColour[3];
    CharacterPart BodyPart[6];  // head, helm, armour, pants, gloves, boots
    CharacterPart Weapon[2];    // right hand, left hand
    CharacterPart Wing;
    CharacterPart Helper;
    CharacterPart SparePart;  // only cleared
    CharacterPath Path;
    CSIPartsMDL* MarkSprite;  // owned
    CSPetDarkSpirit* Pet;     // owned
    PetInfoRecord PetItemInfo[2];
    CountdownHolder* LinkedValue;  // owned
    CSParts* MarkModel;            // owned
    int32_t FigureKey;
    uint16_t EventSkill;
    uint8_t EventSkillPending;
    OBJECT Object;
    uint8_t SwornRank;
    uint8_t SwornMark;  // the name label draws the Sworn mark while it is not 0
    uint8_t PetCreated;
    uint8_t Pickable;  // the cursor may select it; some worlds clear it
    // A figure drawn in a window (a letter's photo): the flags its drawing reads.
    uint8_t GestureWithWings;   // it wears wings in a gesture pose
    uint8_t LookFromEquipment;  // its part records show another look than its equipped items
    uint8_t InterfaceRender;    // drawn in the interface, outside every world: no world's own looks
};

constexpr int MAX_CHARACTERS = 400;  // record 400 is the spare

extern CHARACTER g_Characters[MAX_CHARACTERS + 1];
extern CHARACTER* g_pHero;

// Records 0..400 (400 the spare); any other index is logged and answers null.
CHARACTER* GetCharacter(int index);

// Eases the object's alpha toward its target once a tick; the blend-mesh light never stays above it.
OBJECT* UpdateObjectAlpha(OBJECT* object);
