// The scripted body motions of a character: spin and push-back, the death fade and flight, the head
// turn of monsters, and the idle life of NPCs and player-model figures.
#include "characters/idle_life.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "characters/bone_registry.h"
#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/items/set_item_options.h"
#include "data/particle_type_numbers.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

constexpr int MODEL_SLIDER = 662;    // moves as slides
constexpr int MODEL_BOUNCER = 288;   // the bouncing object
constexpr int MODEL_FAST_FADE = 642;
constexpr int MODEL_SLOW_FADE = 674;
constexpr int MODEL_KEEPS_ALPHA = 726;

// Adds a single turn, so it suits angles down to -360: -30 becomes 330.
float Wrap360(float a) { return a < 0.0f ? a + 360.0f : a; }

}  // namespace

void UpdateCharacterPushBack(CHARACTER* c, OBJECT* o) {
    if (c->SpinCounter > 0) {
        // The turn shrinks with the counter: a start of 5 turns the body 50, 40, 30, 20 and 10
        // degrees, 150 in all.
        o->Angle[2] += 10.0f * c->SpinCounter;
        --c->SpinCounter;
    }
    if (c->PushCounter > 0) {
        // The share of the remaining distance covered per call. At 0.2 a body 100 units away is 80
        // away after one call and 64 after two; the slider, at 0.07, glides far longer.
        const float f = o->Type == MODEL_SLIDER ? 0.07f : 0.2f;
        if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
            o->Position[0] += (c->TargetX * TERRAIN_SCALE - o->Position[0]) * f;
            o->Position[1] += (c->TargetY * TERRAIN_SCALE - o->Position[1]) * f;
            // Easing never quite arrives: from a counter of 1, fifteen calls at 0.2 still leave
            // about 3.5 of 100 units. The snap below closes that gap and takes over the target
            // tile. Chaos Castle aims at the tile's corner, other worlds at its middle.
            if (++c->PushCounter > 15) {
                SetCharacterStandAction(c);
                o->Position[0] = c->TargetX * TERRAIN_SCALE;
                o->Position[1] = c->TargetY * TERRAIN_SCALE;
                c->PositionX = c->TargetX;
                c->PositionY = c->TargetY;
                c->PushCounter = 0;
            }
        } else {
            o->Position[0] += ((c->TargetX + 0.5f) * TERRAIN_SCALE - o->Position[0]) * f;
            o->Position[1] += ((c->TargetY + 0.5f) * TERRAIN_SCALE - o->Position[1]) * f;
            // The bouncer's height is left to the fall further down, which this would overwrite.
            if (o->Type != MODEL_BOUNCER) o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
            const uint8_t before = c->PushCounter++;
            // Tests the value from before the increment, so from the same start the push ends one
            // call later than in Chaos Castle, and without a snap.
            if (before > 15) {
                c->PushCounter = 0;
                if (o->Type == MODEL_SLIDER) SetCharacterStandAction(c);
            }
        }
    }
    if (o->Type == MODEL_BOUNCER) {
        o->Position[2] += o->FallSpeed;
        o->FallSpeed -= 6.0f;
        const float ground = GetTerrainHeight(o->Position[0], o->Position[1]) + 30.0f;
        if (o->Position[2] < ground) {
            o->Position[2] = ground;
            // Each bounce keeps 0.4 of the speed: landing at -30 sends it up again at 12.
            o->FallSpeed = -0.4f * o->FallSpeed;
        }
        for (int i = 0; i < 3; ++i) {
            o->Angle[i] += o->Motion[i];
            o->Motion[i] *= 0.8f;
        }
    }
}

void UpdateDeathFlight(CHARACTER*, OBJECT* o) {
    float m[3][4];
    EulerToMatrix(o->FlightAngle, m);
    // The motion vector holds acceleration, forward speed and gravity; the fall speed is the height
    // offset and the flight speed the vertical speed.
    const float forward[3] = {0.0f, o->Motion[1], 0.0f};
    float offset[3];
    RotateVector(forward, m, offset);
    // The position is rebuilt from FlightStart each time, so Motion[1] acts as the distance flown
    // and Motion[0] as its growth per call. The growth comes after the rotation and shows in the
    // next call.
    o->Motion[1] += o->Motion[0];
    o->FallSpeed += o->UserFloat1;
    // Lowered after use: with a vertical speed of 30 and a gravity of 5 the height offset runs 30,
    // 55, 75.
    o->UserFloat1 -= o->Motion[2];
    o->Angle[0] -= 5.0f;
    o->Position[0] = o->FlightStart[0] + offset[0];
    o->Position[1] = o->FlightStart[1] + offset[1];
    o->Position[2] = o->FlightStart[2] + o->FallSpeed;
}

void UpdateCharacterDeath(CHARACTER* c, OBJECT* o, BmdModel* model) {
    if (c->Dying == 0) return;
    const int world = g_MapManager.WorldActive;
    ClearStateBuffs(o);
    // DeathFade reaches 1 after about 20, 100 or 50 calls in these three cases, and fading out
    // takes about as long again.
    if (o->Type == MODEL_FAST_FADE && world == 7)
        c->DeathFade += 0.05f;
    else if (o->Type == MODEL_SLOW_FADE && o->UserInt2 >= 100)
        c->DeathFade += 0.01f;
    else
        c->DeathFade += 0.02f;

    // Up to 1 the body keeps its alpha; beyond that alpha is 2 minus DeathFade, so 1.5 gives 0.5.
    // MODEL_KEEPS_ALPHA is not faded here and is released once its alpha is below 0.01 by other
    // means.
    if (c->DeathFade >= 1.0f) {
        if (o->Type != MODEL_KEEPS_ALPHA) o->Alpha = 1.0f - (c->DeathFade - 1.0f);
        if (o->Alpha >= 0.01f) {
            o->Position[2] -= 0.4f;
        } else if (c != g_pHero) {
            // Clearing Live gives up the character once it can no longer be seen; the hero's
            // record is kept.
            o->Live = 0;
            c->DeathStyle = 0;
            o->FallFlag = 0;
            o->UserByte1 = 0;
            UnregisterBones(c);
        }
        DeleteCharacterCloth(c, o, nullptr);
    }

    if (CMapManager::IsBloodCastle(world)) {
        if (o->FallFlag) UpdateDeathFlight(c, o);
    } else if (CMapManager::IsChaosCastle(world)) {
        int limit = 25;
        if (o->FallFlag) {
            UpdateDeathFlight(c, o);
            limit = 15;
        }
        // Explosions come on odd counts in an eleven-count window, 15 to 25 or, in flight, 5 to
        // 15: six either way.
        if (c->Dying <= limit && c->Dying >= limit - 10 && (c->Dying & 1)) {
            const float p[3] = {o->Position[0] + static_cast<float>(Random() % 160 - 80),
                                o->Position[1] + static_cast<float>(Random() % 160 - 80),
                                o->Position[2] + static_cast<float>(Random() % 160 - 30)};
            SpawnExplosion(p, 1, 0);
        }
    } else if (c->DeathStyle == 40 || c->DeathStyle == 59) {
        if (c->Dying < 15) {
            // The brake grows by 1 per call: from a speed of 10 and a brake of 0 the steps are 10,
            // 9, 7, 4 and 0. The clamp keeps the body from sliding back.
            o->Motion[1] -= o->UserFloat1;
            o->UserFloat1 += 1.0f;
            if (o->Motion[1] < 0.0f) o->Motion[1] = 0.0f;
            // Along the flight angles the death message aimed, not the head, which still turns.
            MoveByAngle(o->Position, o->FlightAngle, o->Motion);
        }
        if (c->Dying <= 30 && c->DeathStyle == 40 && model && o->BoneTransform && model->BoneCount > 0) {
            const float light[3] = {0.3f, 0.3f, 1.0f};
            const float zero[3] = {0.0f, 0.0f, 0.0f};
            for (int i = 0; i < 10; ++i) {
                int bone = Random() % 32;
                // Draws past the last bone fall on it; with 20 bones, draws 19 to 31 all give bone
                // 19, which gets more of the flares.
                if (bone >= model->BoneCount) bone = model->BoneCount - 1;
                float p[3];
                model->TransformPosition(o->BoneTransform[bone], zero, p, false);
                for (int k = 0; k < 3; ++k) p[k] = p[k] * model->Scale + o->Position[k];
                SpawnParticle(PARTICLE_FLARE01, p, o->Angle, light, 5, 0.5f + (Random() % 100) / 50.0f, nullptr);
            }
        }
    }
    // Added on top of whichever branch ran above.
    if (g_iSceneState == 5 && (world == 7 || world == 67)) {
        for (int i = 0; i < 4; ++i) {
            const float p[3] = {o->Position[0] + static_cast<float>(Random() % 128 - 64),
                                o->Position[1] + static_cast<float>(Random() % 128 - 64),
                                o->Position[2] + static_cast<float>(Random() % 256)};
            SpawnParticle(PARTICLE_DROP01, p, o->Angle, o->Light, 0, 1.0f, nullptr);
        }
    }
}

void LookAtCharacter(OBJECT* o, OBJECT* target) {
    if (!o || !target) return;
    const float h = CalcAngle(o->Position[0], o->Position[1], target->Position[0], target->Position[1]);
    // A target within 90 degrees either side is looked at; beyond that the head goes back to
    // straight ahead.
    if (std::fabs(AngleDifference(o->Angle[2], h)) < 90.0f) {
        o->HeadTargetAngle[0] = Wrap360(o->Angle[2] - h);
        // Measured from 50 units above the body's origin: a target 100 higher gives 10, one at the
        // same height gives -10, stored as 350.
        o->HeadTargetAngle[1] = Wrap360((target->Position[2] - (o->Position[2] + 50.0f)) * 0.2f);
    } else {
        o->HeadTargetAngle[0] = 0.0f;
        o->HeadTargetAngle[1] = 0.0f;
    }
}

void UpdateHeadAngle(CHARACTER* c) {
    OBJECT& o = c->Object;
    switch (o.CurrentAction) {
        case 6: return;
        case 0:
            // A new glance comes about once in 32 calls and holds until the next: -64 to 63
            // degrees sideways and -16 to 31 in height, before wrapping.
            if (Random() % 32 == 0) {
                o.HeadTargetAngle[0] = Wrap360(static_cast<float>(Random() % 128 - 64));
                o.HeadTargetAngle[1] = Wrap360(static_cast<float>(Random() % 48 - 16));
            }
            return;
        case 2:
            // With a target index set, the head keeps its last aim if the character is not found;
            // only -1 goes on to the reset below.
            if (c->TargetIndex != -1) {
                CHARACTER* t = GetCharacterByIndex(c->TargetIndex);
                if (t) LookAtCharacter(&o, &t->Object);
                return;
            }
            break;
        default: break;
    }
    o.HeadTargetAngle[0] = 0.0f;
    o.HeadTargetAngle[1] = 0.0f;
}

void UpdateHeroTimers(CHARACTER* c) {
    if (!c || c != g_pHero || !g_HeroAttributes) return;
    uint16_t* timers = HeroEffectTimers();
    // Bit i belongs to timer i; the third is 0x08, not 0x04.
    static const uint8_t kBits[3] = {0x01, 0x02, 0x08};
    HeroAttributes* hero = g_HeroAttributes;
    for (int i = 0; i < 3; ++i) {
        if (timers[i] > 0) --timers[i];
        // A timer standing at zero passes here on every call, so its bit stays cleared and timer 1
        // repeats its recalculation.
        if (timers[i] != 0) continue;
        hero->effectFlag = static_cast<uint8_t>(hero->effectFlag & ~kBits[i]);
        if (i == 1) {
            // The applied flags are cleared before the three damage calculations, which follow in
            // the same call.
            CSItemOption::GetInstance()->ClearAppliedFlags();
            hero->CalculateAttackDamage();
            hero->CalculateMagicDamage();
            hero->CalculateClass5Damage();
        }
    }
}

void ShowNpcIdleText(CHARACTER* c, OBJECT* o) {
    if (!c || !o || o->Kind != 4) return;
    int text = -1;
    switch (o->Type) {
        case 1013:
            if (!CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive)) text = 1974;
            break;
        case 1019: text = 1975; break;
        case 1021: text = 1976; break;
        case MODEL_PLAYER:
            if (c->MonsterType == 257) text = 1827;
            break;
        default: break;
    }
    // Only the speaking models draw their one chance in two.
    if (text >= 0 && Random() % 2 == 0) SetSpeechBalloon(c, g_TextTable.GetText(text));
}

void PickIdleVariation(CHARACTER* c, OBJECT* o) {
    if (!o) return;
    const int r = Random() % 100;
    // A figure in another action first returns to action 1 and says nothing in that call, so two
    // gestures never follow directly through this method.
    if (o->CurrentAction != 1) {
        SetAction(o, 1, true);
        return;
    }
    int action = 1;
    // Out of 100 draws, 0 to 79 stay in action 1, and 191, 193, 205 and 199 get five each in
    // rising order; a draw of 87 gives 193.
    if (r >= 95)
        action = 199;
    else if (r >= 90)
        action = 205;
    else if (r >= 85)
        action = 193;
    else if (r >= 80)
        action = 191;
    SetAction(o, action, true);

    // The world-2 figure keeps its line until it changes its gesture.
    static int s_World2Text = 904;
    int text = 0;
    switch (g_MapManager.WorldActive) {
        case 2:
            if (action != o->PriorAction) s_World2Text = Random() % 2 == 0 ? 904 : 905;
            // The line is held in a static, so all figures in world 2 share it and a change by one
            // shows on the next to speak.
            text = s_World2Text;
            break;
        case 0: text = 823; break;
        default: break;
    }
    if (c) SetSpeechBalloon(c, g_TextTable.GetText(text));
}
