// What a released attack or skill creates: the effects at the caster or its target tile, the
// lightning chain, and the effects that reach the target.
#include "characters/effects/skill_release_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_update.h"
#include "characters/combat_actions.h"
#include "characters/skill_release_context.h"
#include "characters/effects/skill_visual_timing.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "core/input.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/skill_manager.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

using namespace skill_release;

namespace {

// Turns a released skill into its visible effects and sound. SpawnSkillReleaseEffects packs the
// caster, its object and the light into a Release, works out the target tile and switches on the
// caster's skill number; a number without a case does nothing. The longer recipes are helpers that
// draw through the same Release. Lit effects take their colour from the light array, so a case
// that wants its own colour writes the array before making them. Skills 68, 70, 71 and 76 look up
// a target and draw nothing without a valid one.
constexpr int VK_LCONTROL = 162;
constexpr int CHAIN_VICTIMS = 10;

// A ring of 36 ribbons around the caster with two rising effects (skills 48 and 69).
void RibbonRing(const Release& r, int ribbonSub, int effectSub, bool whiteEffects) {
    float p[3];
    r.Above(100.0f, p);
    for (int k = 0; k < 36; ++k) {
        // 36 steps of 10 degrees close the circle. The two ground effects go out at k = 0 and k =
        // 20, turned by 0 and 200 degrees. whiteEffects decides only whether r.light is passed
        // along, as the caller left it.
        const float angle[3] = {-10.0f, 0.0f, 10.0f * static_cast<float>(k)};
        r.Ribbon(RIBBON_SPIRIT_JOINT, p, r.o->Position, angle, ribbonSub, r.o, 60.0f);
        if (k == 0 || k == 20)
            r.Effect(EFFECT_MAGIC_GROUND2, nullptr, effectSub, r.o, -1, 0, angle, whiteEffects ? r.light : nullptr);
    }
}

// Skills 64 and 75: a flash at each weapon's link bone, except for the weapons that carry none.
void WeaponBoneFlashes(const Release& r) {
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    float p[3];
    // The callers set the light first: orange for skill 64, white for 75. The type test stands
    // before the bone lookup, and a failed lookup skips that flash, so p is read only after a
    // lookup that succeeded. Slot 0 makes subtype 0 and slot 1 subtype 1.
    const int left = r.c->Weapon[1].Type;
    if (r.c->Weapon[0].Type != 3200 && GetBoneWorldPosition(r.o, r.c->Weapon[0].LinkBone, zero, p))
        r.LitEffect(330, p, 0);
    if (left != 3192 && !(left >= 4209 && left <= 4720) && GetBoneWorldPosition(r.o, r.c->Weapon[1].LinkBone, zero, p))
        r.LitEffect(330, p, 1);
}

// Skills 221 and 222: the same nine effects, in three lights or in one.
void NineFlames(const Release& r, const float* only) {
    struct Part {
        int type, sub;
        float scale;
        int lightGroup;
    };
    static const Part kParts[] = {{32376, 1, 7.0f, 0}, {32376, 0, 2.0f, 1}, {32376, 2, 1.0f, 1},
                                  {32376, 2, 0.2f, 1}, {32376, 2, 0.1f, 1}, {439, 1, 0.6f, 1},
                                  {440, 1, 0.6f, 1},   {441, 1, 0.6f, 1},   {32119, 0, 0.5f, 2},
                                  {32374, 0, 1.0f, 2}};
    static const float kLights[3][3] = {{2.0f, 0.1f, 0.1f}, {2.0f, 0.4f, 0.3f}, {1.4f, 0.2f, 0.2f}};
    // One effect per row, ten rows. lightGroup indexes kLights, so it must stay within 0 to 2; a
    // non-null only replaces all three lights. The light array keeps the last colour on return.
    for (const Part& p : kParts) {
        const float* l = only ? only : kLights[p.lightGroup];
        SetLight(r.light, l[0], l[1], l[2]);
        r.LitEffect(p.type, nullptr, p.sub, nullptr, -1, 0, nullptr, p.scale);
    }
}

// Skill 72: the caster sheds its buffs inside six rising bands.
void CleansingBands(const Release& r) {
    // Some of these buffs also carry lasting effects: with 72 gone, for instance, BuffEffects in
    // player_render_effects.cpp removes effect 218 subtype 4 at the character's next draw.
    r.o->Buffs.UnregisterBuffs({55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25});
    static const struct {
        float height, turn;
        int sub;
    } kBands[] = {{100, 45, 5}, {90, 135, 6}, {80, 225, 7}, {80, 90, 5}, {70, 180, 6}, {60, 270, 7}};
    for (const auto& b : kBands) {
        float p[3];
        r.Above(b.height, p);
        const float angle[3] = {0.0f, 0.0f, b.turn};
        r.Ribbon(322, p, r.o->Position, angle, b.sub, r.o, 170.0f);
    }
}

// Skill 78: three pairs of blades, in the middle and 80 to either side.
void BladeTriplet(const Release& r) {
    // The keyed effects are given no position, so the caster itself is moved and turned for them
    // and put back after each spot. Without the restore inside the loop the offsets would add up:
    // a step of 80 followed by one of -80 would end near the middle instead of on the other side.
    float savedPosition[3], savedAngle[3];
    VectorCopy(r.o->Position, savedPosition);
    VectorCopy(r.o->Angle, savedAngle);
    const struct {
        float side, turn;
    } kSpots[] = {{0.0f, 0.0f}, {80.0f, 10.0f}, {-80.0f, -10.0f}};
    for (const auto& s : kSpots) {
        float p[3];
        GetObjectOffsetPosition(r.o, s.side, 0.0f, 0.0f, p);
        VectorCopy(p, r.o->Position);
        r.o->Angle[2] = savedAngle[2] + s.turn;
        r.KeyedEffect(415, nullptr);
        r.KeyedEffect(416, nullptr);
        VectorCopy(savedPosition, r.o->Position);
        VectorCopy(savedAngle, r.o->Angle);
    }
    SetAction(r.o, RidingCastAction(r.c), true);
}

bool QualifiesForChain(const OBJECT* caster, CHARACTER* v, float reach) {
    const OBJECT& o = v->Object;
    if (!o.Live) return false;
    // Kind 2 qualifies unless it is in action 6. Kind 1 must also be attackable and needs the left
    // control key held at the moment of the scan, since the key is polled here per candidate.
    const bool monster = o.Kind == 2 && o.CurrentAction != 6;
    const bool player = o.Kind == 1 && o.CurrentAction != 231 && IsAttackableCharacter(v) &&
                        CInput::GetInstance().IsKeyPressed(VK_LCONTROL);
    if (!monster && !player) return false;
    // Height is ignored, and dividing by 100 turns world units into the unit of reach: dx = 300
    // and dy = 400 give 500, which becomes 5.0 and still lies inside a reach of 5.
    const float dx = o.Position[0] - caster->Position[0], dy = o.Position[1] - caster->Position[1];
    return std::sqrt(dx * dx + dy * dy) / 100.0f <= reach;
}

// Skill 76: bolts from above the caster to its target and to up to ten more in reach.
void LightningChain(const Release& r) {
    CHARACTER* victims[CHAIN_VICTIMS];
    int count = 0;
    const float reach = CSkillManager::GetSkillDistance(76, nullptr);
    // Victims are taken in index order, not by distance; with more than ten in reach, the later
    // indices are left out.
    for (int i = 0; i < MAX_CHARACTERS && count < CHAIN_VICTIMS; ++i)
        if (QualifiesForChain(r.o, &g_Characters[i], reach)) victims[count++] = &g_Characters[i];
    const int target = r.c->SkillTargetIndex;
    if (target < 0 || target >= MAX_CHARACTERS) return;
    // The variant shifts the ribbon subtypes: v for the wide bolts, v + 3 and v + 4 for the narrow
    // ones, v + 11 for the short ribbons at the caster. With v = 1 those are 1, 4, 5 and 12.
    const int v = GetMountRibbonVariant(r.c);
    float start[3];
    GetObjectOffsetPosition(r.o, 0.0f, -140.0f, 130.0f, start);
    auto bolt = [&](OBJECT* to, int sub, float width, OBJECT* follow) {
        const float angle[3] = {static_cast<float>(Random() % 360), 0.0f, static_cast<float>(Random() % 360)};
        r.Ribbon(390, start, to->Position, angle, sub, follow, width);
    };
    OBJECT* main = &g_Characters[target].Object;
    // The chosen target is not put through QualifiesForChain, so it gets these four bolts whatever
    // its distance or action.
    for (int i = 0; i < 2; ++i) {
        bolt(main, v, 100.0f, main);
        bolt(main, v + 3, 80.0f, nullptr);
    }
    for (int k = 0; k < count; ++k) {
        OBJECT* to = &victims[k]->Object;
        for (int i = 0; i < 2; ++i) {
            bolt(to, v, 100.0f, to);
            bolt(to, v + 4, 80.0f, to);
        }
    }
    for (int i = 0; i < 6; ++i) {
        float p[3];
        GetObjectOffsetPosition(r.o, 0.0f, static_cast<float>(Random() % 40 - 10), 130.0f, p);
        const float angle[3] = {static_cast<float>(Random() % 360), 0.0f, static_cast<float>(Random() % 360)};
        r.Ribbon(RIBBON_NSKILL, p, p, angle, v + 11, nullptr, 60.0f);
    }
}

}  // namespace

void SpawnSkillReleaseEffects(CHARACTER* c, OBJECT* o, float light[3]) {
    if (!c || !o) return;
    const Release r = BeginRelease(c, o, light);
    const int skill = c->Skill;
    float tile[3];
    // Worked out before the switch, though only the cases aimed at a tile read it; skills 39 and
    // 5445 to 5449 also overwrite its height.
    r.TilePoint(tile);
    switch (skill) {
        case 5:
        case 378:
        case 483:
            r.KeyedEffect(EFFECT_BURNING_GROUND, tile);
            r.Count();
            if (SoundsOutsideSelection()) PlaySoundEffect(121);
            break;
        case 8:
            r.LitEffect(242, nullptr, 0, o, r.key, FindHeroSkillSlot(8));
            PlaySoundEffect(116);
            break;
        case 9:
        case 385:
        case 487: {
            float top[3];
            r.Above(100.0f, top);
            for (int k = 0; k < 4; ++k) {
                const float angle[3] = {0.0f, 0.0f, 90.0f * static_cast<float>(k)};
                // The wide ribbon carries the key, the slot and UserByte7; the thin one at the
                // same angle goes without them. Key and slot are narrowed to 16 bits on the way,
                // so they have to fit.
                r.Ribbon(RIBBON_SPIRIT_JOINT, top, o->Position, angle, 0, o, 80.0f, static_cast<int16_t>(r.key),
                         static_cast<uint16_t>(r.slot), o->UserByte7);
                r.Ribbon(RIBBON_SPIRIT_JOINT, top, o->Position, angle, 0, o, 20.0f);
            }
            r.Count();
            PlaySoundEffect(117);
            break;
        }
        case 10:
        case 388:
            r.KeyedEffect(238, nullptr);
            r.Effect(239, nullptr);
            if (CMapManager::IsWorld25Group(g_MapManager.WorldActive))
                AddWaterRipple(c->PositionX, c->PositionY, 2, -1500);
            PlaySoundEffect(119);
            break;
        case 12: {
            float p[3];
            GetObjectOffsetPosition(o, -20.0f, -90.0f, 100.0f, p);
            r.LitEffect(EFFECT_FLAME_STREAM, p, 0, o, r.key, FindHeroSkillSlot(12));
            PlaySoundEffect(122);
            break;
        }
        case 13:
        case 382:
        case 484:
            for (int i = 0; i < 2; ++i) r.KeyedEffect(292, tile);
            r.Count();
            break;
        case 14:
        case 381:
        case 486:
            SpawnRingOfBursts(o->Position, 0);
            r.Effect(MODEL_INFERNO, nullptr, 0, o, r.key, FindHeroSkillSlot(14));
            r.Count();
            break;
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36: r.Effect(EFFECT_MAGIC_GROUND2, nullptr, 3, o); break;
        case 38:
        case 387:
            SetLight(light, 0.8f, 0.5f, 0.1f);
            for (int i = 0; i < 2; ++i) r.LitEffect(229, tile, 6, nullptr, 0);
            r.Count();
            PlaySoundEffect(142);
            break;
        case 39:
        case 5445:
        case 5446:
        case 5447:
        case 5448:
        case 5449: {
            const float ground = tile[2];
            // Heights are measured from the saved ground, so they do not add up from step to step:
            // k = 0 stays on the ground, while k = 9 lies up to 49 * 9 = 441 above it.
            for (int k = 0; k < 10; ++k) {
                tile[2] = ground + static_cast<float>((Random() % 50) * k);
                r.LitEffect(315, tile, 0, nullptr, k + 1);
            }
            r.Count();
            PlaySoundEffect(144);
            break;
        }
        case 40:
            r.Effect(238, nullptr, 1, o);
            StopSoundEffect(146, true);
            PlaySoundEffect(147);
            break;
        case 41:
        case 330:
        case 332:
        case 481:
            r.WeaponFields();
            r.KeyedEffect(290, nullptr);
            if (SoundsOutsideSelection()) PlaySoundEffect(115);
            // The hand stays empty while the thrown copy flies.
            c->SetLinkedValue(g_AttackReleaseFrame);
            break;
        case 42:
        case 331:
        case 333:
            r.WeaponFields();
            r.KeyedEffect(301, nullptr);
            PlaySoundEffect(149);
            break;
        case 44:
        case 269:
            r.LitEffect(366, nullptr, skill == 269 ? 2 : 0, o);
            PlaySoundEffect(683);
            break;
        case 48:
        case 356:
        case 360:
        case 363:
            RibbonRing(r, 2, 4, false);
            PlaySoundEffect(127);
            break;
        case 49:
            r.Effect(32264, nullptr, 0, o, r.key, g_LastAreaSkill);
            PlaySoundEffect(114);
            break;
        case 53: {
            const float a = 4.5f, b = 22.5f;
            const float first[3] = {o->Position[0] + 80.0f * std::sin(a), o->Position[1] + 80.0f * std::cos(a),
                                    o->Position[2] + 300.0f};
            const float second[3] = {o->Position[0] + 80.0f * std::cos(b), o->Position[1] + 80.0f * std::sin(b),
                                     o->Position[2] + 300.0f};
            const struct {
                const float* at;
                float turn;
            } kBolts[] = {{first, 45.0f}, {first, 405.0f}, {second, 225.0f}, {second, 450.0f}};
            for (const auto& k : kBolts) {
                const float angle[3] = {-45.0f, 0.0f, k.turn};
                r.Ribbon(RIBBON_ENERGY_JOINT, k.at, o->Position, angle, 10, o, 15.0f);
            }
            PlaySoundEffect(127);
            break;
        }
        case 55:
        case 56:
        case 482:
        case 490:
        case 493: r.WeaponFields(); break;
        case 63:
            r.Effect(238, nullptr, 2, o);
            r.Effect(239, nullptr, 3);
            PlaySoundEffect(459, o);
            break;
        case 64:
        case 511:
        case 515:
        case 517:
            SetLight(light, 1.0f, 0.6f, 0.3f);
            WeaponBoneFlashes(r);
            PlaySoundEffect(463, o);
            break;
        case 65: {
            float p[3];
            GetObjectOffsetPosition(o, 0.0f, -90.0f, -50.0f, p);
            // The point starts with a height offset of -50; action 85 brings it to 30 and action
            // 95 to -10.
            if (o->CurrentAction == 85) p[2] += 80.0f;
            else if (o->CurrentAction == 95) p[2] += 40.0f;
            r.Effect(EFFECT_NSKILL, p, 0, o);
            PlaySoundEffect(461, o);
            break;
        }
        case 67:
            r.Ribbon(RIBBON_FLASHING, o->Position, o->Position, o->Angle, 7, nullptr, 10.0f);
            PlaySoundEffect(677);
            break;
        case 68:
        case 71: {
            CHARACTER* t = TargetOf(c);
            // Aimed at the caster itself or at nobody, the skill makes neither ribbon nor sound.
            if (!t || &t->Object == o) break;
            OBJECT* to = &t->Object;
            const float p[3] = {to->Position[0], to->Position[1], to->Position[2] + 1200.0f};
            r.Ribbon(RIBBON_FLASHING, p, to->Position, to->Angle, skill == 68 ? 0 : 1, to, 120.0f);
            PlaySoundEffect(678);
            break;
        }
        case 69:
            RibbonRing(r, 21, 10, true);
            PlaySoundEffect(679);
            break;
        case 70: {
            CHARACTER* t = TargetOf(c);
            // Unlike skills 68 and 71, this one lets the caster be its own target.
            if (!t) break;
            OBJECT* to = &t->Object;
            // These are the ribbons that SpiritRibbons in player_render_effects.cpp looks for;
            // with both subtypes gone, it makes a fresh set at the next draw while its buff lasts.
            RemoveRibbons(322, to, 4);
            RemoveRibbons(322, to, 9);
            r.Effect(EFFECT_MAGIC_GROUND2, to->Position, 6, to, -1, 0, to->Angle, to->Light);
            PlaySoundEffect(680);
            break;
        }
        case 72:
            CleansingBands(r);
            PlaySoundEffect(682);
            break;
        case 75:
            SetLight(light, 1.0f, 1.0f, 1.0f);
            WeaponBoneFlashes(r);
            r.LitEffect(363, nullptr);
            PlaySoundEffect(689);
            break;
        case 76:
            // Played before the chain, since LightningChain can return early for an invalid
            // target; the sound is started either way.
            PlaySoundEffect(700);
            LightningChain(r);
            break;
        case 78:
        case 518:
        case 520:
            BladeTriplet(r);
            PlaySoundEffect(730);
            break;
        case 218:
        case 469:
        case 470:
            // The same colour that SkillColours in player_render_effects.cpp gives these three
            // skills.
            SetLight(light, 1.0f, 0.1f, 0.2f);
            r.LitEffect(EFFECT_MAGIC_GROUND2, nullptr, 11, o);
            // Subtype 0 sets this effect apart from subtypes 3 and 4 of 218, which the buff code
            // adds to and removes from the same kind of owner.
            r.LitEffect(218, nullptr, 0, o);
            r.LitEffect(219, nullptr, 0, o);
            PlaySoundEffect(808);
            break;
        case 221:
            NineFlames(r, nullptr);
            PlaySoundEffect(806);
            break;
        case 222: {
            const float green[3] = {0.25f, 1.0f, 0.7f};
            NineFlames(r, green);
            PlaySoundEffect(807);
            break;
        }
        case 230:
        case 456:
            r.LitEffect(223, nullptr, 0, o);
            PlaySoundEffect(833);
            break;
        case 232:
        case 337:
            r.WeaponFields();
            // The effect reads the tile it flies to from the caster's light.
            o->Light[0] = (static_cast<float>(c->SkillTargetX) + 0.5f) * 100.0f;
            o->Light[1] = (static_cast<float>(c->SkillTargetY) + 0.5f) * 100.0f;
            o->Light[2] = o->Position[2];
            r.Effect(498, nullptr, 0, o, -1, 0, nullptr, o->Light);
            PlaySoundEffect(830);
            break;
        case 236:
            r.Effect(506, nullptr, 0, o);
            PlaySoundEffect(831);
            break;
        case 237:
            for (int k = 0; k < 5; ++k) {
                // Steps of 72 degrees from the caster's facing put five strikes on a circle of
                // radius 200: with a facing of 30, the second one is turned by 102 degrees.
                const float turn[3] = {0.0f, 0.0f, 72.0f * static_cast<float>(k) + o->Angle[2]};
                float m[3][4];
                EulerToMatrix(turn, m);
                const float offset[3] = {0.0f, 200.0f, 0.0f};
                float p[3];
                // The offset is rotated about the origin first and moved to the caster afterwards;
                // the other order would swing the caster's own position round as well.
                RotateVector(offset, m, p);
                for (int i = 0; i < 3; ++i) p[i] += o->Position[i];
                r.Effect(EFFECT_STRIKE, p);
            }
            PlaySoundEffect(832);
            break;
        case 260:
        case 551:
        case 554:
            // No effect is made here: the caster is turned towards the target position and the
            // target index is stored on its object. Skills 261, 552 and 555 below store the index
            // alone and keep the facing.
            o->Angle[2] = CalcAngle(o->Position[0], o->Position[1], c->SkillTargetPosition[0],
                                    c->SkillTargetPosition[1]);
            o->SkillTarget = c->TargetIndex;
            break;
        case 261:
        case 552:
        case 555: o->SkillTarget = c->TargetIndex; break;
        default: break;
    }
}
