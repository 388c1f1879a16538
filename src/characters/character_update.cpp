// The per-tick action update of a character: timers, animation, attack release and deletion, and the
// idle-tile report of the Zivad Ivodov worlds.
#include "characters/character_update.h"

#include <cstdio>
#include <string>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_table.h"
#include "characters/combat_actions.h"
#include "characters/idle_life.h"
#include "characters/effects/monster_attack_effects.h"
#include "characters/effects/skill_release_effects.h"
#include "characters/effects/skill_visual_timing.h"
#include "characters/effects/swing_trail_update.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "characters/upcalls.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "world/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

// Advances one character by one tick, in a fixed order: model state, timers and death, animation,
// the running attack, then deletion and trailing effects. AttackTime drives the attack: zero means
// none, any other value counts up until it reaches g_AttackReleaseFrame, when the skill effects,
// arrows and target hit are fired and the pending fields cleared. DeleteCountdown works in the
// same way towards DeleteCharacter. The stand-tile report is driven from here too, but concerns
// only the hero and keeps its own clock in the s_Report variables.
int g_AttackReleaseFrame = 15;

// Puts the count at the release frame, so the next UpdateCharacterActions steps it past the
// threshold and releases in that tick. With the frame at 15, the count goes to 16 and 16 >= 15
// holds.
void ReleaseCharacterAttack(CHARACTER* c) { c->AttackTime = static_cast<uint8_t>(g_AttackReleaseFrame); }

namespace {

// Marks a record with no deletion pending. Any other value at or below zero means the deletion is
// due.
constexpr int DELETE_IDLE = -128;
constexpr int MODEL_GATE_CREATURE = 232;
constexpr uint16_t TW_REPORT_TILE = 0x08;

// -1 stands for no recorded tile, so the first call stores the hero's tile and starts the clock
// instead of reporting.
int s_ReportX = -1;
int s_ReportY = -1;
float s_ReportTime = 0.0f;

// Skills listed here suppress only the weapon sound at the end of ReleaseOnTarget; their effects
// still run.
bool IsSilentSkill(int skill) {
    static const int kSilent[] = {16,  26,  27,  28,  30,  31,  32,  33,  34,  35,  36,  37,  40,  43,
                                  47,  48,  53,  63,  64,  67,  68,  69,  70,  72,  75,  336, 342, 356,
                                  360, 363, 403, 404, 406, 413, 417, 420, 422, 423, 511, 515, 517};
    for (int s : kSilent)
        if (s == skill) return true;
    return false;
}

// Both of the first two equipment slots must hold a type in 2048..2559, ends included. Without
// hero attributes the answer is false, which leaves the lower sound range in use.
bool HoldsTwoSwords() {
    if (!g_HeroAttributes) return false;
    for (int slot = 0; slot < 2; ++slot) {
        const int t = g_HeroAttributes->equipment[slot].type;
        if (t < 2048 || t > 2559) return false;
    }
    return true;
}

// Joins the bones to their parents with ribbons, skipping dummies and roots. UserByte4 is the
// number of ticks left; the early return comes before the decrement, so ticks without a model or
// bone matrices are not used up.
void SpawnShockRibbons(OBJECT* o, BmdModel* model) {
    if (!model || !o->BoneTransform) return;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    for (int b = 0; b < model->BoneCount && b < MAX_BONES; ++b) {
        const BmdBone& bone = model->Bones[b];
        if (bone.Dummy || bone.Parent < 0 || bone.Parent >= model->BoneCount) continue;
        float from[3], to[3];
        model->TransformPosition(o->BoneTransform[b], zero, from, true);
        model->TransformPosition(o->BoneTransform[bone.Parent], zero, to, true);
        // Both ends are jittered anew on each call, so the ribbons flicker around the skeleton
        // instead of lying on it.
        RandomOffsetPosition(from, 20, from);
        RandomOffsetPosition(to, 20, to);
        SpawnRibbon(RIBBON_THUNDER_JOINT, from, to, o->Angle, 7, nullptr, 20.0f, -1, 0, 0, 0, nullptr, 0);
    }
    --o->UserByte4;
}

// light is the working light of the release, as the skill's own results left it.
void ReleaseOnTarget(CHARACTER* c, OBJECT* o, float light[3]) {
    // Only a real record of the table is a target.
    if (c->TargetIndex < 0 || c->TargetIndex >= MAX_CHARACTERS) return;
    CHARACTER& t = g_Characters[c->TargetIndex];
    OBJECT& to = t.Object;
    // The hit particles need damage above zero; the skill effects, ribbons and sound further down
    // are spawned for a miss as well.
    if (t.LastDamage > 0) {
        if (to.Type != 617) {
            for (int i = 0; i < 10; ++i) {
                const float p[3] = {to.Position[0] + static_cast<float>(Random() % 64 - 32),
                                    to.Position[1] + static_cast<float>(Random() % 64 - 32),
                                    to.Position[2] + static_cast<float>(Random() % 64 + 90)};
                SpawnParticle(32084, p, o->Angle, light, 0, 1.0f, nullptr);
            }
        }
        if (to.Type == 670) {
            for (int i = 0; i < 5; ++i) {
                if (Random() % 2 != 0) continue;
                const float p[3] = {to.Position[0], to.Position[1],
                                    to.Position[2] + 50.0f + static_cast<float>(Random() % 30)};
                SpawnEffect(318, p, to.Angle, light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            }
            PlaySoundEffect(136, &to);
        }
        CastleSiegeWorld::OnTargetHit(&to);
    }
    if (o->CurrentAction >= 60 && o->CurrentAction <= 64) SpawnHitSparkBurst(0, &t, to.Position, o->Angle);
    // Keeps the attacker's first two angles and replaces the third with the direction to the
    // target, so the effects point at it even if the attacker's body does not.
    const float facing[3] = {o->Angle[0], o->Angle[1], CalcAngle(o->Position[0], o->Position[1], to.Position[0],
                                                                 to.Position[1])};
    SpawnSkillTargetEffects(c, o, &t, facing, light);
    if (c->PendingReward == 2) {
        SpawnRibbon(RIBBON_LASER_JOINT, to.Position, o->Position, o->Angle, 0, o, 20.0f, -1, 0, 0, 0, nullptr, 0);
        SpawnRibbon(RIBBON_LASER_JOINT, to.Position, o->Position, o->Angle, 1, o, 20.0f, -1, 0, 0, 0, nullptr, 0);
    }
    // Picks one of four neighbouring sounds: 70..73, or 75..78 with two swords.
    if (!IsSilentSkill(c->Skill) && (c->MonsterType < 68 || c->MonsterType > 75))
        PlaySoundEffect((HoldsTwoSwords() ? 75 : 70) + Random() % 4, o);
}

// The summoned gate creatures carry their name and gate level above them.
void QueueGateCreatureLabel(const CHARACTER* c, const OBJECT* o) {
    char name[64];
    // The precision limits the read to the size of the Name array, so a name that fills it without
    // a terminator is not overrun.
    std::snprintf(name, sizeof name, "%.*s .", static_cast<int>(sizeof c->Name), c->Name);
    const std::string label = name + FormatTextNumber(g_TextTable.GetText(1176), c->Level);
    KorvathWorld::QueuePortalLabel(label.c_str(), o->Position);
}

}  // namespace

void GetObjectOffsetPosition(const OBJECT* o, float x, float y, float z, float out[3]) {
    float m[3][4];
    EulerToMatrix(o->Angle, m);
    const float offset[3] = {x, y, z};
    float r[3];
    RotateVector(offset, m, r);
    for (int k = 0; k < 3; ++k) out[k] = r[k] + o->Position[k];
}

int GetMountRibbonVariant(const CHARACTER* c) {
    switch (c->Helper.Option1) {
        case 1: return 0;
        case 2: return 2;
        case 4: return 3;
        default: return 1;
    }
}

void ResetChaosCastleStandTile() {
    s_ReportX = -1;
    s_ReportY = -1;
    s_ReportTime = 0.0f;
}

// Runs once per updated character, yet the extra calls do no harm because the wait is measured in
// world time. Entering a tile at 5000 ms makes the first check fall due at 15000 ms; a move to
// another tile starts the wait over.
void ReportChaosCastleStandTile() {
    if (!g_pHero || !CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    const int x = g_pHero->PositionX, y = g_pHero->PositionY;
    if (x != s_ReportX || y != s_ReportY) {
        s_ReportX = x;
        s_ReportY = y;
        s_ReportTime = g_fWorldTime;
        return;
    }
    if ((g_fWorldTime - s_ReportTime) / 1000.0f < 10.0f) return;
    if (g_TerrainAttribute[GetTerrainIndexWrapped(x, y)] & TW_REPORT_TILE) {
        CStreamPacketEngine engine;
        engine.Init(0xC1, 0xAF);
        engine.AddByte(2).AddByte(static_cast<uint8_t>(x)).AddByte(static_cast<uint8_t>(y));
        engine.Send(false, false);
    }
    // The clock restarts on an unflagged tile too, so the flag is next looked at ten seconds
    // later.
    s_ReportTime = g_fWorldTime;
}

void UpdateCharacterActions(CHARACTER* c, OBJECT* o) {
    const int world = g_MapManager.WorldActive;
    if (o->Type == MODEL_GATE_CREATURE) QueueGateCreatureLabel(c, o);
    BmdModel* model = GetModel(o->Type);
    if (model) {
        // The model is fetched by type, not by character, so this object's position, scale and
        // action must be put into it before the steps below work with it.
        VectorCopy(o->Position, model->Origin);
        model->Scale = o->Scale;
        model->CurrentAction = o->CurrentAction;
    }
    ReportChaosCastleStandTile();
    UpdateHeroTimers(c);
    UpdateCharacterPushBack(c, o);
    UpdateCharacterDeath(c, o, model);
    UpdateObjectAlpha(o);
    if (c->SparkTimer > 0.0f) c->SparkTimer -= 0.03f;
    if (model) AdvanceCharacterAnimation(c, o, model);

    if (c->Dying != 0) {
        // The byte wraps from 255 to 0, which ends the timer: the die action is applied up to then.
        ++c->Dying;
        // A count that starts at 1 reaches 15 on the fourteenth tick. In Blood Castle a set
        // FallFlag applies the action without that wait.
        if (c->Dying >= 15) SetCharacterDieAction(c);
        if (CMapManager::IsBloodCastle(world) && o->FallFlag) SetCharacterDieAction(c);
    }

    // The working light of this tick's release.
    float light[3] = {1.0f, 1.0f, 1.0f};
    if (!CMapManager::IsSiegeWarfareWorld(world) && o->UserByte4 > 0) SpawnShockRibbons(o, model);

    // Bone 42 is read below, hence the demand for more than 42 bones. The bluish light set here
    // stays in force for a release in the same tick.
    if ((o->CurrentAction == 81 || o->CurrentAction == 83 || o->CurrentAction == 94) && o->AnimationFrame > 5.5f &&
        model && o->BoneTransform && model->BoneCount > 42) {
        light[0] = 0.3f;
        light[1] = 0.5f;
        light[2] = 1.0f;
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        float p[3];
        model->TransformPosition(o->BoneTransform[42], zero, p, true);
        SpawnParticle(PARTICLE_FLARE01, p, o->Angle, light, 0, 1.0f, nullptr);
    }

    if (c->AttackTime != 0) {
        UpdateCharacterSkillEffects(c, o);
        UpdateMonsterBehaviour(c);
        ++c->AttackTime;
    }
    // The test against zero keeps an idle character from releasing when the release frame is zero
    // or less.
    if (c->AttackTime != 0 && c->AttackTime >= g_AttackReleaseFrame) {
        // Cleared ahead of the calls below, so a count that one of them starts is not wiped out.
        c->AttackTime = 0;
        o->UserWord2 = static_cast<uint16_t>(GetAttackableTargetKey(c, GetSelectedCharacter()));
        SpawnSkillReleaseEffects(c, o, light);
        FireReleaseArrows(c, o);
        ReleaseOnTarget(c, o, light);
        // Skill and PendingReward are read by ReleaseOnTarget, so they can be cleared only after
        // it has run.
        c->Skill = 0;
        c->PendingExperience = 0;
        c->PendingReward = 0;
    }

    // A countdown of 3 deletes on the third tick, while one already at 0 deletes on this tick.
    if (c->DeleteCountdown > 0) --c->DeleteCountdown;
    if (c->DeleteCountdown != DELETE_IDLE && c->DeleteCountdown <= 0) {
        // Back to the idle mark, otherwise the value would still be at or below zero and the next
        // tick would delete again.
        c->DeleteCountdown = DELETE_IDLE;
        DeleteCharacter(c, o);
    }

    UpdateType696Effect(o);
    UpdateAttackSwingTrail(c, o, model);
    if (o->Type == 288) SpawnPuffsAtObjectOffset(0, o, 0.0f, 0.0f, 0.0f);
    MovePetDarkSpirit(c);

    // Repeated on each tick of dying, so either buff is taken off again if it is registered
    // meanwhile.
    if (c->Dying != 0) {
        if (o->Buffs.IsBuffed(10)) o->Buffs.UnregisterBuff(10);
        if (o->Buffs.IsBuffed(11)) o->Buffs.UnregisterBuff(11);
    }
}
