// The dark spirit pet of a character: making, moving, drawing and deleting it, and the server's
// commands and attacks.
#include "data/effect_type_numbers.h"
#include "pets/dark_spirit_pet.h"

#include <cmath>
#include <new>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/packet_builder.h"
#include "pets/upcalls.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "world/world_objects.h"

namespace {

constexpr int kStillBuff = 61;      // the owner is held: the spirit waits
constexpr int kInvisibleBuff = 18;  // the owner cannot be seen: the spirit keeps out of fights
constexpr int kResetCommand = 150;
constexpr int kHorseItemModel = MODEL_ITEM + 6660;
constexpr int kOwnerShoulderBone = 37;
constexpr int kOwnerBackBone = 42;
constexpr int kPetStreakBone = 6;

// The pet character's own fields, kept in its OBJECT's free slots.
uint8_t& PetState(OBJECT& o) { return o.UserByte1; }
// Zeroed by SetState; only the dash counts it up, as its time limit.
int32_t& StateFrames(OBJECT& o) { return o.UserInt1; }
// Chooses the point the flight is steered by: the target's position when set and a target exists,
// otherwise the owner's.
uint8_t& AimAtTarget(OBJECT& o) { return o.UserByte3; }
float& Speed(OBJECT& o) { return o.UserFloat4; }
float& Acceleration(OBJECT& o) { return o.UserFloat2; }
// Runs from 0 to 15 during a dash or an attack. MovePet advances it and RenderEffects picks the
// effects by it.
uint8_t& AttackCounter(OBJECT& o) { return o.UserByte5; }

float GroundDistance(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dy = a[1] - b[1];
    return std::sqrt(dx * dx + dy * dy);
}

// A bone point of an object's model, or its position when the model has no such bone.
void BonePoint(const OBJECT& o, int bone, const float offset[3], float out[3]) {
    BmdModel* m = GetModel(o.Type);
    VectorCopy(o.Position, out);
    if (!m || !o.BoneTransform || bone >= m->BoneCount) return;
    m->TransformPosition(o.BoneTransform[bone], offset, out, false);
    // The bone matrices are in the model's own space, so scale and position are applied here.
    for (int c = 0; c < 3; ++c) out[c] = out[c] * o.Scale + o.Position[c];
}

void SendResetCommand(int petType) {
    SendByteRequest(0xA7, {static_cast<uint8_t>(petType), kResetCommand, 0xFF, 0xFF});
}

}  // namespace

// The owner must not be null: its tile gives the starting place.
CSPetDarkSpirit::CSPetDarkSpirit(CHARACTER* owner) {
    m_iPetType = 0;
    m_pPetOwner = owner;
    CHARACTER& c = m_PetCharacter;
    c.Reset();
    RenewSlot(&c.Object);
    SetupCharacter(&c, MODEL_DARK_SPIRIT_PET, static_cast<uint8_t>(owner->PositionX),
                   static_cast<uint8_t>(owner->PositionY), 0.0f);
    OBJECT& o = c.Object;
    // A tile is 100 units wide and the 50 puts the spirit at its centre: tile 120 gives 12050.
    o.Position[0] = owner->PositionX * 100.0f + 50.0f;
    o.Position[1] = owner->PositionY * 100.0f + 50.0f;
    o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]);
    o.Angle[0] = o.Angle[1] = o.Angle[2] = 0.0f;
    o.Owner = nullptr;
    for (CharacterPart* part : {&c.Weapon[0], &c.Weapon[1], &c.Wing, &c.Helper}) part->Type = -1;
    // The set-up gives a model with bones its matrices already; only a model without any gets one here.
    if (!o.BoneTransform) o.BoneTransform = new float[1][3][4]();
    // No target yet. MovePet checks the range before it uses this as an index.
    c.TargetIndex = -1;
    m_byCommand = 0;
}

// The matrices belong to the pet's object and are freed with it; the pointer is cleared so that
// nothing later in the destruction finds the freed array.
CSPetDarkSpirit::~CSPetDarkSpirit() {
    delete[] m_PetCharacter.Object.BoneTransform;
    m_PetCharacter.Object.BoneTransform = nullptr;
}

// Restarts the state's tick count on every change. Speed, aim and the attack counter are left
// alone, so a caller that needs them fresh sets them itself.
void CSPetDarkSpirit::SetState(int state) {
    OBJECT& o = m_PetCharacter.Object;
    PetState(o) = static_cast<uint8_t>(state);
    StateFrames(o) = 0;
}

void CSPetDarkSpirit::SetCommand(int key, int command) {
    OBJECT& o = m_PetCharacter.Object;
    m_byCommand = static_cast<uint8_t>(command);
    // A dash or an attack under way keeps its aim, so a new command does not turn it off its
    // course. Command 3 then sets the aim again whatever the state.
    if (GetState() != kDash && GetState() != kAttack) AimAtTarget(o) = 0;
    if (command == 3) {
        m_pPetTarget = GetCharacter(FindCharacterByKey(key));
        m_PetTargetObject = m_pPetTarget ? &m_pPetTarget->Object : nullptr;
        AimAtTarget(o) = 1;
    }
}

// The attack type is added to kDash to give the state, so type 0 is a dash. The target pointers
// are renewed even when the owner is held, but the target index and the state then stay as they
// were.
void CSPetDarkSpirit::SetAttack(int key, int attackType) {
    const int index = FindCharacterByKey(key);
    m_pPetTarget = GetCharacter(index);
    m_PetTargetObject = m_pPetTarget ? &m_pPetTarget->Object : nullptr;
    const OBJECT& owner = m_pPetOwner->Object;
    if (owner.Buffs.IsBuffed(kStillBuff)) return;
    CHARACTER& c = m_PetCharacter;
    c.TargetIndex = static_cast<int16_t>(index);
    // With an invisible owner the state is set without aim, speed or sound. The next MovePet finds
    // the target gone, takes the spirit out of the fight and sends the reset command.
    if (owner.Buffs.IsBuffed(kInvisibleBuff)) {
        SetState(attackType + kDash);
        return;
    }
    AttackCounter(c.Object) = 0;
    SetState(attackType + kDash);
    if (GetState() == kDash) {
        AimAtTarget(c.Object) = 1;
        // A dash starts at 20 to 29 units a tick. MovePet adds the acceleration after each step
        // and raises it by 0.2, so from 20 the steps are 20, 20.5, 21.2, 22.1.
        Speed(c.Object) = static_cast<float>(Random() % 10 + 20);
        Acceleration(c.Object) = 0.5f;
        PlaySoundEffect(466);
    } else if (GetState() == kAttack) {
        PlaySoundEffect(464);
    }
}

// One tick of loose flight around the reference point, for both gliding and flying. The spirit is
// steered only when far off, moves by its stored motion, and gets a new motion at random beats;
// the motion then decides which of the two states it is in.
void CSPetDarkSpirit::FreeFlight(const float reference[3]) {
    OBJECT& o = m_PetCharacter.Object;
    const OBJECT& owner = m_pPetOwner->Object;
    AimAtTarget(o) = 0;
    if (!owner.Buffs.IsBuffed(kInvisibleBuff)) {
        float p[3];
        BmdModel* m = GetModel(o.Type);
        // Zero bones skips the random pick below, which would otherwise take a remainder by zero.
        const int bones = m && m->BoneCount > 0 ? (m->BoneCount < 66 ? m->BoneCount : 66) : 0;
        VectorCopy(o.Position, p);
        if (bones > 0 && o.BoneTransform) {
            const float zero[3] = {0, 0, 0};
            m->TransformPosition(o.BoneTransform[Random() % bones], zero, p, false);
            for (int c = 0; c < 3; ++c) p[c] = p[c] * o.Scale + o.Position[c];
        }
        const float colour[3] = {0.3f, 0.4f, 0.7f};
        SpawnParticle(32049, p, o.Angle, colour, 5, 0.8f);
    }
    const float distance = GroundDistance(reference, o.Position);
    // Closer than 150 units the heading is not steered, so the spirit drifts past the point
    // instead of sitting on it. Farther out it turns by at most 5 to 19 degrees a tick.
    if (distance >= 150.0f) {
        const float toward = CalcAngle(o.Position[0], o.Position[1], reference[0], reference[1]);
        o.Angle[2] = TurnAngle(o.Angle[2], toward, static_cast<float>(Random() % 15 + 5));
    }
    mat34_t m;
    EulerToMatrix(o.Angle, m);
    vec3_t step;
    RotateVector(o.Motion, m, step);
    VectorAdd(o.Position, step, o.Position);
    const bool riding = m_pPetOwner->Helper.Type == kHorseItemModel || g_MapManager.WorldActive == 55;
    const float preferred = reference[2] + (riding ? 350.0f : 250.0f);
    int chance = 28;
    // Below the preferred height the pitch moves 2 degrees a tick down to -15 and a beat comes on
    // average every 10 ticks instead of 28. More than 100 units above it the pitch moves up to 15,
    // with a beat every 20. In the band between, the pitch stays as it is.
    if (o.Position[2] < preferred) {
        o.Angle[0] = o.Angle[0] - 2.0f < -15.0f ? -15.0f : o.Angle[0] - 2.0f;
        chance = 10;
    } else if (o.Position[2] > preferred + 100.0f) {
        o.Angle[0] = o.Angle[0] + 2.0f > 15.0f ? 15.0f : o.Angle[0] + 2.0f;
        chance = 20;
    }
    if (Random() % chance == 0) {
        float w;
        if (distance >= 150.0f) {
            // Far away a beat pulls with 12.8 to 19.1, near with 3.2 to 3.9. The near case also
            // turns the heading by up to 59 degrees, always the same way round.
            w = -(12.8f + 0.1f * static_cast<float>(Random() % 64));
        } else {
            w = -(3.2f + 0.1f * static_cast<float>(Random() % 8));
            o.Angle[2] += static_cast<float>(Random() % 60);
        }
        // Averaging with the old motion smooths the change: from rest, two beats of -18 give -9
        // and then -13.5. Between beats the motion is kept.
        o.Motion[0] = (o.Motion[0] + w) / 2.0f;
        o.Motion[1] = 0.0f;
        o.Motion[2] = 0.1f * static_cast<float>(Random() % 64 - 32);
    }
    // Passing -12 takes strong beats, so a spirit that stays near its reference point settles in
    // kFly.
    PetState(o) = o.Motion[0] >= -12.0f ? kFly : kGlide;
}

// One tick of the pet. Events that force a state come first, then the animation, then the movement
// of the state that results, and last the counters and the recall. A held owner stops all of it,
// the animation and the attack counter included.
void CSPetDarkSpirit::MovePet() {
    CHARACTER* owner = m_pPetOwner;
    if (!owner) return;
    OBJECT& own = owner->Object;
    if (own.Buffs.IsBuffed(kStillBuff)) return;
    OBJECT& o = m_PetCharacter.Object;
    // Marked as sent right after sending, so that the following ticks do not repeat it.
    if (!IsPetResetCommandSent()) {
        m_byCommand = 0;
        SendResetCommand(m_iPetType);
        MarkPetResetCommandSent();
    }
    const int target = m_PetCharacter.TargetIndex;
    // An index outside the table must not reach g_Characters, so without a valid target only the
    // owner's buff is asked about.
    const bool targetGone = (target < 0 || target >= MAX_CHARACTERS)
                                ? own.Buffs.IsBuffed(kInvisibleBuff)
                                : (g_Characters[target].Object.Buffs.IsBuffed(kInvisibleBuff) ||
                                   own.Buffs.IsBuffed(kInvisibleBuff));
    const int state = GetState();
    if (targetGone && (state == kDash || state == kClimb || state == kAttack)) {
        m_PetCharacter.TargetIndex = -1;
        SendResetCommand(m_iPetType);
        SetState(kReturn);
        Speed(o) = 3.0f;
    }
    // A safe zone sends the spirit back to its perch, and leaving one sets it gliding. The state
    // is read again because the check above may have changed it: outside a safe zone, a return set
    // there becomes a glide within the same tick.
    if (owner->SafeZone && GetState() != kPerched && GetState() != kReturn) {
        SetState(kReturn);
        Speed(o) = 3.0f;
    } else if (!owner->SafeZone && (GetState() == kPerched || GetState() == kReturn)) {
        SetState(kGlide);
    }
    if (BmdModel* m = GetModel(o.Type)) {
        // The action that follows when the current animation ends, indexed by state. The test
        // against kAttack keeps later states from reading past the table.
        static const uint16_t kEndAction[7] = {1, 0, 3, 2, 1, 3, 0};
        m->CurrentAction = o.CurrentAction;
        const bool going = m->PlayAnimation(&o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction,
                                            m_iPetType == 0 ? 0.4f : 0.1f);
        if (!going && GetState() <= kAttack) o.CurrentAction = kEndAction[GetState()];
    }
    float reference[3];
    // A copy, because the dash raises the point by 50 below and must not move the character it
    // came from.
    VectorCopy(AimAtTarget(o) && Target() ? m_pPetTarget->Object.Position : own.Position, reference);
    mat34_t matrix;
    vec3_t step;
    switch (GetState()) {
    case kGlide:
    case kFly:
        FreeFlight(reference);
        break;
    case kDash:
    case kClimb: {
        o.CurrentAction = 3;
        // Forward is along negative Y, turned by the pet's angles. The step is taken before the
        // new heading is worked out, so steering shows from the next tick on.
        const float ahead[3] = {0.0f, -Speed(o), 0.0f};
        EulerToMatrix(o.Angle, matrix);
        RotateVector(ahead, matrix, step);
        VectorAdd(o.Position, step, o.Position);
        if (GetState() == kDash) {
            reference[2] += 50.0f;
            const float d = FaceTarget(o.Position, o.Angle, reference, 10.0f);
            // The dash ends within 20 units of the raised point or on its 22nd tick, as the count
            // is 0 on the first tick and must exceed 20. Without the limit, a target that cannot
            // be reached would keep it dashing and gaining speed.
            if (d < 20.0f || StateFrames(o) > 20) {
                SetState(kClimb);
                o.Angle[0] = -45.0f;
                // Unless command 3 is standing, the reference goes back to the owner, so the climb
                // measures its distance from there.
                if (m_byCommand != 3) AimAtTarget(o) = 0;
            } else {
                Speed(o) += Acceleration(o);
                Acceleration(o) += 0.2f;
                ++StateFrames(o);
            }
        } else {
            // The climb starts with the speed the dash ended with and loses 1 a tick, until the
            // spirit is 250 units away over the ground and goes back to gliding.
            if (GroundDistance(reference, o.Position) >= 250.0f) SetState(kGlide);
            Speed(o) -= 1.0f;
        }
        break;
    }
    // The place is taken from the shoulder bone again each tick, so the spirit follows the owner's
    // animation as well as its steps.
    case kPerched: {
        const float offset[3] = {-10.0f, 0.0f, 10.0f};
        BonePoint(owner->Object, kOwnerShoulderBone, offset, o.Position);
        VectorCopy(own.Angle, o.Angle);
        o.Angle[2] -= 120.0f;
        break;
    }
    // Reached only in a safe zone, as the check above turns a return into a glide anywhere else.
    // The speed grows by 1 a tick, from 3 to 4 to 5, so the spirit catches up with a walking
    // owner, and within 50 units of the back bone it perches.
    case kReturn: {
        if (Speed(o) != 0.0f) {
            const float ahead[3] = {0.0f, -Speed(o), 0.0f};
            EulerToMatrix(o.Angle, matrix);
            RotateVector(ahead, matrix, step);
            VectorAdd(o.Position, step, o.Position);
        }
        const float zero[3] = {0, 0, 0};
        float back[3];
        BonePoint(owner->Object, kOwnerBackBone, zero, back);
        const float d = FaceTarget(o.Position, o.Angle, back, 10.0f);
        Speed(o) += 1.0f;
        if (d < 50.0f) SetState(kPerched);
        break;
    }
    // The attack only turns the spirit on the spot, by up to 40 degrees a tick. Its end is not
    // here: RenderEffects finishes it once the counter reaches 15.
    case kAttack:
        if (target >= 0 && target < MAX_CHARACTERS) {
            const float* t = g_Characters[target].Object.Position;
            o.Angle[2] = TurnAngle(o.Angle[2], CalcAngle(o.Position[0], o.Position[1], t[0], t[1]), 40.0f);
        }
        break;
    default:
        break;
    }
    // Stopping at 15 holds the value that RenderEffects waits for, however late the next drawing
    // comes.
    if ((GetState() == kDash || GetState() == kAttack) && AttackCounter(o) < 15) ++AttackCounter(o);
    if (g_iLogicTickCount % 60 == 0 && Random() % 100 == 0) PlaySoundEffect(465, &o);
    // Recall: a spirit left far below or behind for 91 ticks comes back over its owner.
    if (o.Position[2] < own.Position[2] - 200.0f || GroundDistance(o.Position, own.Position) > 640.0f) {
        // The count is not cleared when the spirit comes back in range, so the 91 ticks need not
        // follow one another.
        if (++m_PetCharacter.FrameCounter >= 91) {
            m_PetCharacter.FrameCounter = 0;
            VectorCopy(own.Position, o.Position);
            o.Position[2] += 250.0f;
        }
    }
}

void CSPetDarkSpirit::RenderPet(int flags) {
    OBJECT& o = m_PetCharacter.Object;
    if (m_pPetInfo) m_PetCharacter.Level = m_pPetInfo->level;
    if (!o.Live) return;
    // The view test works in tiles, hence the factor 0.01.
    o.Visible = IsInViewFrustum2D(o.Position[0] * 0.01f, o.Position[1] * 0.01f, -20.0f) ? 1 : 0;
    if (!o.Visible) {
        // Out of view, a dash or an attack is dropped for a glide, since its effects and the
        // attack's end depend on drawing. A perched spirit glides too, and in a safe zone the next
        // MovePet sends it back at this speed.
        Speed(o) = 3.0f;
        if (GetState() != kReturn) SetState(kGlide);
        return;
    }
    RenderWorldObject(&o, false, 0, flags);
    RenderEffects();
}

// Spawns what belongs to the current point of a dash or an attack. It can also change the state,
// because the attack ends here.
void CSPetDarkSpirit::RenderEffects() {
    OBJECT& o = m_PetCharacter.Object;
    const OBJECT& owner = m_pPetOwner->Object;
    const int counter = AttackCounter(o);
    if (GetState() == kDash && Target()) {
        if (counter <= 2) {
            for (int i = 0; i < 10; ++i)
                SpawnRibbon(32002, o.Position, o.Position, o.Angle, 1, &o, static_cast<float>(Random() % 40 + 20));
            if (counter == 1) {
                const float angle[3] = {45.0f, static_cast<float>(Random() % 180 - 90), 0.0f};
                const float colour[3] = {1.0f, 0.8f, 0.6f};
                SpawnEffect(EFFECT_BLADES, o.Position, angle, colour);
            }
        }
        // Odd counts from 5 on. The counter stays at 15, which is odd, so a long dash goes on
        // spawning this at each drawing while the spirit is more than 100 units above its owner.
        if (counter > 3 && (counter & 1) && o.Position[2] > owner.Position[2] + 100.0f) {
            const float colour[3] = {1.0f, 1.0f, 1.0f};
            const float offset[3] = {50.0f, 0.0f, 0.0f};
            float at[3];
            BonePoint(o, kPetStreakBone, offset, at);
            SpawnEffect(EFFECT_AIR_FORCE, at, o.Angle, colour, 0, &o);
        }
    } else if (GetState() == kAttack) {
        if (counter <= 14) {
            BmdModel* m = GetModel(o.Type);
            const int bones = m ? (m->BoneCount < 66 ? m->BoneCount : 66) : 0;
            const float colour[3] = {1.0f, 0.6f, 0.4f};
            // Starts at bone 0 or 1 and takes every second one, so a drawing covers half the bones
            // and different drawings fill in the others.
            for (int b = Random() % 2; b < bones; b += 2) {
                float p[3];
                VectorCopy(o.Position, p);
                if (o.BoneTransform) {
                    const float zero[3] = {0, 0, 0};
                    m->TransformPosition(o.BoneTransform[b], zero, p, false);
                    for (int c = 0; c < 3; ++c) p[c] = p[c] * o.Scale + o.Position[c];
                }
                SpawnParticle(32002, p, o.Angle, colour, 6, 1.3f);
            }
        } else if (Target()) {
            // The closing burst goes onto the target's object, not the spirit's. Clearing the
            // counter afterwards makes the next attack begin at its first effects.
            if (BmdModel* m = GetModel(o.Type)) m->CreateMeshEffects(0, 32002, 0, o.Angle, &m_pPetTarget->Object);
            SetState(kGlide);
            AttackCounter(o) = 0;
        }
    }
}

void CSPetDarkSpirit::ShowBurst(int count) {
    OBJECT& o = m_PetCharacter.Object;
    const float light[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < count; ++i) SpawnRibbon(32131, o.Position, o.Position, o.Angle, 2, &o, 40.0f, -1, 0, 0, -1, light);
}

void CSPetDarkSpirit::ShowInfoEffect() { ShowBurst(5); }
void CSPetDarkSpirit::ShowInfoEffectLarge() { ShowBurst(15); }

// The character code's calls.
void DeletePetDarkSpirit(CHARACTER* character) {
    if (!character || !character->Pet) return;
    // Effects and followers are let go first: ribbons are spawned with the address of the pet's
    // object, which lies inside the pet and goes with it.
    DetachEffectsFromOwnerType(character->Pet->GetModelType());
    LetGoOfFollowers(&character->Pet->Character()->Object);
    delete character->Pet;
    // The other calls take a null pet as none, so this must be cleared with the delete.
    character->Pet = nullptr;
}

void CreatePetDarkSpirit(CHARACTER* character) {
    if (!character) return;
    // In Chaos Castle no spirit is made, and one the character already has is removed.
    // RemakePetDarkSpirit does not ask about the world.
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        DeletePetDarkSpirit(character);
        return;
    }
    RemakePetDarkSpirit(character);
}

void RemakePetDarkSpirit(CHARACTER* character) {
    if (!character) return;
    // The old pet goes first, as the pointer is about to be overwritten and its effects would keep
    // pointing at it.
    DeletePetDarkSpirit(character);
    character->Pet = new CSPetDarkSpirit(character);
}

void SetPetInfo(CHARACTER* character, const PetInfoRecord* info) {
    if (character && character->Pet) character->Pet->SetPetInfo(info);
}

void MovePetDarkSpirit(CHARACTER* character) {
    if (character && character->Pet) character->Pet->MovePet();
}

void RenderPetDarkSpirit(CHARACTER* character) {
    if (!character || !character->Pet) return;
    if (character->Object.Buffs.IsBuffed(kInvisibleBuff)) {
        // An invisible owner's spirit is drawn with other flags and keeps the pet record it had.
        character->Pet->RenderPet(10);
        return;
    }
    // Looked up before each drawing because RenderPet copies the level out of this record.
    if (g_HeroAttributes) character->Pet->SetPetInfo(GetPetInfoOfItem(&g_HeroAttributes->equipment[1]));
    character->Pet->RenderPet(0);
}

void SetPetCommand(CHARACTER* character, int targetKey, int command) {
    if (character && character->Pet) character->Pet->SetCommand(targetKey, command);
}

void SetPetAttack(CHARACTER* owner, int targetKey, int attackKind) {
    if (owner && owner->Pet) owner->Pet->SetAttack(targetKey, attackKind);
}
