// The play speeds of the player model's attack and skill actions, the per-tick animation step of a
// character, and what a character does when a one-shot action has played through.
#include "characters/animation_speed.h"

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/upcalls.h"
#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/character_sounds.h"
#include "characters/idle_life.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/party_manager.h"
#include "data/world_number.h"

namespace {

// speed = base + per point × the hero's attack (or magic) speed, for each listed action range.
struct SpeedRow {
    // Both ends are included, so a single action is written with the same number twice.
    int first, last;
    float base, perPoint;
    // True takes the hero's magic speed, false the attack speed. In rows with perPoint 0 the
    // choice changes nothing and the base stands alone.
    bool magic;
};

// No action is covered by two rows, so the order of the rows does not matter. Keep it that way
// when adding one, since a later row would overwrite an earlier one. With attack speed 100, action
// 38 plays at 0.6 + 0.004 × 100 = 1.0 and action 247 at 0.4 + 0.002 × 100 = 0.6.
constexpr SpeedRow kSpeeds[] = {
    {38, 38, 0.6f, 0.004f, false},    {39, 49, 0.25f, 0.004f, false},   {54, 57, 0.25f, 0.004f, false},
    {71, 71, 0.25f, 0.004f, false},   {80, 80, 0.25f, 0.004f, false},   {84, 84, 0.25f, 0.004f, false},
    {90, 90, 0.25f, 0.004f, false},   {93, 93, 0.25f, 0.004f, false},   {96, 96, 0.25f, 0.004f, false},
    {99, 100, 0.25f, 0.004f, false},  {145, 145, 0.25f, 0.004f, false}, {50, 53, 0.3f, 0.004f, false},
    {58, 61, 0.3f, 0.004f, false},    {63, 63, 0.3f, 0.004f, false},    {68, 70, 0.3f, 0.004f, false},
    {98, 98, 0.3f, 0.004f, false},    {101, 101, 0.3f, 0.004f, false},  {130, 135, 0.3f, 0.004f, false},
    {137, 137, 0.3f, 0.004f, false},  {62, 62, 0.27f, 0.004f, false},   {64, 65, 0.24f, 0.004f, false},
    {82, 82, 0.2f, 0.004f, false},    {92, 92, 0.2f, 0.004f, false},    {138, 138, 0.2f, 0.004f, false},
    {136, 136, 0.4f, 0.004f, false},  {247, 249, 0.4f, 0.002f, false},  {252, 252, 0.4f, 0.002f, false},
    {250, 251, 0.3f, 0.002f, false},  {253, 253, 0.3f, 0.002f, false},  {282, 282, 0.25f, 0.002f, false},
    {150, 150, 0.25f, 0.004f, true},  {183, 183, 0.55f, 0.004f, true},  {146, 149, 0.29f, 0.002f, true},
    {86, 86, 0.3f, 0.002f, true},     {151, 151, 0.3f, 0.002f, true},   {155, 159, 0.3f, 0.002f, true},
    {85, 85, 0.4f, 0.002f, true},     {95, 95, 0.4f, 0.002f, true},     {152, 152, 0.4f, 0.002f, true},
    {164, 164, 0.4f, 0.002f, true},   {72, 72, 0.5f, 0.002f, true},     {154, 154, 0.5f, 0.002f, true},
    {153, 153, 0.6f, 0.002f, true},   {97, 97, 0.377f, 0.002f, true},   {160, 160, 0.25f, 0.002f, true},
    {165, 171, 0.25f, 0.002f, true},  {161, 163, 0.15f, 0.002f, true},  {184, 184, 0.69f, 0.002f, true},
    {185, 185, 0.35f, 0.002f, true},  {66, 66, 0.38f, 0.0f, false},     {67, 67, 0.34f, 0.0f, false},
    {246, 246, 0.33f, 0.0f, false},   {73, 73, 0.3f, 0.0f, false},      {83, 83, 0.3f, 0.0f, false},
    {87, 87, 0.3f, 0.0f, false},      {94, 94, 0.3f, 0.0f, false},      {176, 176, 0.3f, 0.0f, false},
    {81, 81, 0.28f, 0.0f, false},     {139, 139, 0.28f, 0.0f, false},   {172, 175, 0.25f, 0.0f, false},
    {177, 177, 0.2f, 0.0f, false},    {254, 255, 0.35f, 0.0f, false},
};

constexpr int kDeathBlood = 6;

bool IsPlayerBody(const OBJECT* o) { return o->Type == MODEL_PLAYER; }

int World() { return g_MapManager.WorldActive; }

// Blood at the blood bone once per death; the pose stays.
void BleedOnce(CHARACTER* c, OBJECT* o) {
    // The callers leave the action as it is after bleeding, so they can come back here on later
    // ticks. The flag keeps those calls from spawning blood again.
    if (c->OneShotFlag) return;
    c->OneShotFlag = 1;
    SpawnBloodAtBone(o);
}

// Tells whether a finished player action gives way to a newly chosen stand. The gaps are actions
// that must go on, such as the walks 15 to 37, 77, 79, 143, 144, 259 and 260, and the pose 238
// that a buff holds.
bool ReturnsToStand(int a) {
    // The plain stands are among these. Choosing the same stand again changes no action, but gives
    // the idle sound another chance.
    if (a < 15 || a == 283) return true;
    if (a >= 247 && a <= 282) return !(a >= 259 && a <= 261) && !(a >= 270 && a <= 273);
    if (a >= 38 && a <= 230) {
        if (a == 72 || a == 74 || a == 75 || a == 77 || a == 79 || a == 143 || a == 144) return false;
        return !(a >= 110 && a <= 121);
    }
    return false;
}

// Scenery characters and NPCs pick their next idle action by model.
int NextSceneryAction(OBJECT* o) {
    const int a = o->CurrentAction;
    const int t = o->Type;
    // Handing back the current action keeps it, because SetAction ignores a request for the action
    // already set.
    if (t >= 168 && t <= 174) return a;
    if (t == 1014 || t == 1015) return Random() % 16 < 12 ? 0 : 1 + Random() % 2;
    if (t == 1082) {
        // Skin serves as a memory here: 1 means action 1 was just chosen, so the next choice is 0
        // and action 1 does not come twice in a row.
        if (o->Skin == 0 && Random() % 16 < 4) {
            o->Skin = 1;
            return 1;
        }
        o->Skin = 0;
        return 0;
    }
    if (t == 1083) return Random() % 5 < 4 ? 0 : 1;
    if (t == 1092 || t == 1093 || t == 1113) return Random() % 5 < 4 || a == 1 ? 0 : 1;
    // A variation (1 to 3) can follow action 0 alone, with a chance of one in three; after a
    // variation the figure goes back to 0.
    if (t == 1097) return a == 0 && Random() % 3 == 0 ? 1 + Random() % 3 : 0;
    if (t == 1098) return Random() % 3 < 2 || a == 1 ? 0 : 1;
    if (t >= 1099 && t <= 1102) return Random() % 5 < 2 ? 0 : 2 + Random() % 3;
    // These models rest in action 1 and vary with 2 to 4, whereas the group above rests in 0.
    if (t >= 1103 && t <= 1106) return Random() % 5 < 2 ? 1 : 2 + Random() % 3;
    if (t == 1110) return 0;
    if (t == 1111) return Random() % 3 < 2 || a == 1 || a == 2 ? 0 : 1 + Random() % 2;
    if (t == 1117 || t == 1118 || t == 1120 || t == 1121) return Random() % 5 < 4 ? 0 : 1 + Random() % 2;
    if (t == 1119) return Random() % 5 < 3 ? 0 : 1 + Random() % 2;
    return Random() % 2;
}

}  // namespace

void SetPlayerActionSpeed(int action, float speed) {
    BmdModel& model = g_ModelTable[MODEL_PLAYER];
    // The speed table names actions up to 282, so without this check a model with fewer actions
    // would be written past its end.
    if (!model.Actions || action < 0 || action >= model.ActionCount) return;
    model.Actions[action].PlaySpeed = speed;
}

// The speeds go into the shared player model, so the hero's values also set the pace of other
// characters with that body. They are worked out here once, so a change of the hero's attributes
// shows after the next call.
void UpdateAttackAnimationSpeeds() {
    const float attack = g_HeroAttributes ? static_cast<float>(g_HeroAttributes->attackSpeed) : 0.0f;
    const float magic = g_HeroAttributes ? static_cast<float>(g_HeroAttributes->magicSpeed) : 0.0f;
    for (const SpeedRow& r : kSpeeds) {
        const float speed = r.base + r.perPoint * (r.magic ? magic : attack);
        for (int a = r.first; a <= r.last; ++a) SetPlayerActionSpeed(a, speed);
    }
}

bool AnimateCharacter(CHARACTER* c, OBJECT* o) {
    if (!c || !o) return false;
    BmdModel* model = GetModel(o->Type);
    float speed = 0.0f;
    // The base speed is looked up by the model's own current action, while the adjustments below
    // test the object's. An action the model lacks leaves the speed at 0.
    if (model && model->ActionCount > 0 && model->Actions && model->CurrentAction < model->ActionCount) {
        speed = model->Actions[model->CurrentAction].PlaySpeed;
        if (speed < 0.0f) speed = 0.0f;
    }
    const int a = o->CurrentAction;
    const float frame = o->AnimationFrame;
    if (c->Transformed && (a == 3 || a == 4)) speed *= 1.5f;
    // These slowdowns form one chain, so at most one applies in a tick. Action 67, set to 0.34 by
    // the table, drops to 0.17 past frame 6; action 81 drops from 0.28 to 0.028 past frame 5.5.
    if (a == 67 && frame > 6.0f) {
        speed /= 2.0f;
    } else if ((a == 81 || a == 83 || a == 94) && frame > 5.5f) {
        speed /= 10.0f;
    } else if (CCharacterManager::GetBaseClass(c->Class) == 4 && (a == 152 || a == 85 || a == 95) && frame > 1.0f &&
               frame < 3.0f) {
        // With magic speed 100, action 152 plays at 0.6; between frames 1 and 3 that becomes 0.3,
        // or 0.075 for a party member.
        speed /= CPartyManager::GetInstance()->IsPartyMember(c) ? 8.0f : 2.0f;
    }
    // Stands outside the chain and holds for the whole action: at magic speed 100 the table's 0.7
    // becomes 0.35.
    if (a == 72) speed /= 2.0f;
    if (!IsPlayerBody(o)) {
        if (o->Type >= 168 && o->Type <= 174) speed *= 2.0f;
        if (o->Type == 674 && a == 6 && frame > 6.0f) speed *= 4.0f;
        if (o->Type == 697 && a == 6) speed /= 2.0f;
    }
    // Leaving before PlayAnimation keeps the frame where it is. To the caller this false looks the
    // same as a finished action.
    if (o->Buffs.IsBuffed(61) || o->Buffs.IsBuffed(72)) return false;
    // True keeps the caller from choosing a follow-up action for a body without a model.
    if (!model) return true;
    const bool running = model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, speed);
    // ReturnsToStand answers false for 245 and 246, so their change to a stand has to happen here.
    if (!running && (a == 245 || a == 246)) SetCharacterStandAction(c);
    return running;
}

void AdvanceCharacterAnimation(CHARACTER* c, OBJECT* o, BmdModel* model) {
    if (!c || !o) return;
    bool idleFigure = false;
    if (o->Kind == 4 && IsPlayerBody(o) && IsFigureSkin(o->Skin) && (World() == 0 || World() == 2)) {
        // Written again on each tick, so a turn given to such a figure elsewhere does not last.
        o->Angle[0] = o->Angle[1] = 0.0f;
        o->Angle[2] = World() == 0 ? 90.0f : 0.0f;
        idleFigure = true;
    }
    ShowNpcIdleText(c, o);
    if (!AnimateCharacter(c, o)) {
        c->StepSounds[0] = c->StepSounds[1] = 0;
        if (!IsPlayerBody(o))
            EndMonsterAction(c, o);
        else if (idleFigure)
            PickIdleVariation(c, o);
        else
            EndPlayerAction(c, o);
        // Tested after the end step, so it sees the action just chosen, not the one that ended.
        if (o->CurrentAction == 0 || o->CurrentAction == 1) PlayCharacterSounds(o);
        // The action starts over at frame 8 instead of 0, which skips its opening frames.
        if (o->Type == 232) o->AnimationFrame = 8.0f;
    }
    if (!model || !model->Actions || model->CurrentAction >= model->ActionCount) return;
    // Frames count from 0, so a model action with 10 keys ends at frame 9.
    const bool lastFrame = model->CurrentFrame == model->Actions[model->CurrentAction].KeyCount - 1;
    if (!lastFrame) return;
    if (o->Type == 738 && (o->CurrentAction == 0 || o->CurrentAction == 1))
        SetAction(o, Random() % 10 == 0 ? 1 : 0, true);
    else if (o->Type == 1053)
        SetAction(o, Random() % 32 == 0 ? 1 : 0, true);
}

void EndPlayerAction(CHARACTER* c, OBJECT* o) {
    if (!c || !o) return;
    const int a = o->CurrentAction;
    if (a == 231 || a == 232) {
        BleedOnce(c, o);
        return;
    }
    if (ReturnsToStand(a)) SetCharacterStandAction(c);
    // Action 72 does not return to a stand; rewinding the frame makes it play again.
    if (a == 72) o->AnimationFrame = 0.0f;
}

void EndMonsterAction(CHARACTER* c, OBJECT* o) {
    if (!c || !o) return;
    const int a = o->CurrentAction;
    const int t = o->Type;
    if (t == 232) {
        // Written without SetAction, so the frame is not reset here; AdvanceCharacterAnimation
        // then places it at 8.
        o->CurrentAction = 1;
        return;
    }
    if (CastleSiegeWorld::SetMonsterAttackAction(c, o)) {
        // The siege code has picked a new action, which gets its first step in this same tick.
        AnimateCharacter(c, o);
        return;
    }
    if (World() == 1 && t == 40) {
        SetAction(o, 0, true);
        return;
    }
    if (t >= MODEL_MONSTER_FIRST && t <= MODEL_MONSTER_LAST) {
        if (a == kDeathBlood) {
            BleedOnce(c, o);
        } else if (a == 1 || a == 3 || a == 4 || a == 5 || a == 8 || a == 9 || a == 11) {
            // Actions not named in this chain, such as 0 and the walk 2, stay set and go on.
            SetAction(o, 0, true);
        } else if (a == 7 && (t == 728 || t == 729)) {
            SetAction(o, 0, true);
        } else if (a == 7 && t == 760) {
            o->CurrentAction = 0;  // written directly: the prior action stays
        }
        // Keeps monsters out of the random scenery choice below, whatever their action.
        return;
    }
    SetAction(o, NextSceneryAction(o), true);
}
