// What a released skill creates on its target: hits, buffs and the ribbons that bind the target.
#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "characters/skill_release_context.h"
#include "characters/effects/skill_release_effects.h"
#include "characters/effects/skill_visual_timing.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"

using namespace skill_release;

namespace {

// Gives a target what a released skill does to it, choosing by the caster's Skill number: effects,
// ribbons, particles, sounds and buffs. SpawnSkillTargetEffects bundles caster, body and light
// into a Release, then either handles the skill in its switch or hands it to a helper above. The
// working light is shared, so a colour set by one step carries into the calls after it. Several
// cases register buffs on the target only when SkillHit is set, while their visuals play on a miss
// too.
constexpr int BUFF_HIDDEN = 18;

// Monster types whose skill 17 shows nothing of its own.
bool HasNoSkill17Effect(int monsterType) {
    // The caller tests this list before it looks at the body type, so a listed monster gets
    // neither a projectile nor the sound, even if its body has its own branch.
    return IsOneOf(monsterType, {37,  46,  61,  66,  69,  70,  73,  75,  77,  87,  89,  93,  95,  99,  112, 116, 118,
                                 122, 124, 128, 130, 141, 143, 163, 165, 167, 169, 171, 173, 293, 303, 427});
}

// Both ends start at the target's position and the target is passed along as the ribbon's object.
// The sub value tells the kinds apart: BindTarget uses 4 and looks for it later, skill 16 uses 0
// and clears that kind first.
void BindingRibbons(const Release& r, OBJECT* to, int sub, int extra) {
    for (int i = 0; i < 5; ++i) r.Ribbon(322, to->Position, to->Position, to->Angle, sub, to, 20.0f, -1, 0, 0, extra);
}

// Skills 27, 417, 423: a caster that is not hidden binds its target, once.
void BindTarget(const Release& r, CHARACTER* t) {
    OBJECT* to = &t->Object;
    // A miss or a hidden caster leaves no trace at all, not even the ground effect.
    if (!r.c->SkillHit || r.o->Buffs.IsBuffed(BUFF_HIDDEN)) return;
    r.Effect(EFFECT_MAGIC_GROUND2, to->Position, 2, to, -1, 0, to->Angle, to->Light);
    // A target that has buff 2 but neither ribbon kind 4 nor 9 still gets five new ribbons,
    // without the buff being registered again. If either kind is present, a repeated hit adds just
    // the ground effect.
    if (to->Buffs.IsBuffed(2)) {
        if (HasRibbon(322, to, 4) || HasRibbon(322, to, 9)) return;
    } else {
        to->Buffs.RegisterBuff(2);
    }
    BindingRibbons(r, to, 4, r.c->TargetIndex);
}

// Skills 61, 508, 514: three waves from in front of the caster's root bone, as tall as the target.
void RisingWaves(const Release& r, OBJECT* to) {
    const float offset[3] = {80.0f, 0.0f, 20.0f};
    float p[3];
    // The result is not checked: without a usable bone the point falls back to the caster's
    // position.
    GetBoneWorldPosition(r.o, 0, offset, p);
    const float h = to->BoundingBoxMax[2];
    const float z = r.o->Angle[2];
    // With a caster yaw of 30 and a target 200 tall, the waves get yaw 120 at height 200, then yaw
    // 30 and yaw -60 at height 100.
    const struct {
        float turn, height;
    } kWaves[] = {{90.0f, h}, {0.0f, h / 2.0f}, {-90.0f, h / 2.0f}};
    for (const auto& w : kWaves) {
        const float angle[3] = {0.0f, 0.0f, z + w.turn};
        // The light argument carries the wave's height in its third component here, not a colour.
        const float light[3] = {0.0f, 0.0f, w.height};
        r.Effect(329, p, 0, to, -1, 0, angle, light);
    }
    // Set before the two lit effects because they take their colour from the release light.
    SetLight(r.light, 1.0f, 0.6f, 0.3f);
    r.LitEffect(330, p, 0);
    r.LitEffect(330, p, 1);
}

// Skills 217, 219, 220, 454: a glow on the caster and two on the target, in the skill's colours.
void ColouredDrain(const Release& r, OBJECT* to, int skill) {
    // This is the release light as it stands, so skill 220 is tinted by whatever the light holds
    // at this point.
    const float* white = r.light;
    const float violet[3] = {0.7f, 0.3f, 0.8f};
    const float amber[3] = {0.8f, 0.5f, 0.2f};
    const float purple[3] = {0.8f, 0.3f, 0.9f};
    // Skills 219 and 454 match neither branch below and keep these defaults: violet on the caster,
    // purple on the target, subs 11 and 0.
    const float* casterColour = violet;
    const float* targetColour = purple;
    int casterSub = 11, targetSub = 0;
    if (skill == 217) {
        casterColour = targetColour = amber;
        targetSub = 2;
    } else if (skill == 220) {
        casterColour = targetColour = white;
        casterSub = 12;
        targetSub = 1;
    }
    r.Effect(EFFECT_MAGIC_GROUND2, nullptr, casterSub, r.o, -1, 0, nullptr, casterColour);
    r.Effect(218, to->Position, targetSub, to, -1, 0, to->Angle, targetColour);
    r.Effect(219, to->Position, targetSub, to, -1, 0, to->Angle, targetColour);
}

}  // namespace

// The target must be a valid record; its body is taken from inside it. A skill without a case does
// nothing here. Cases that need the direction to the target use facing, while others use the angle
// of the target's or caster's own body.
void SpawnSkillTargetEffects(CHARACTER* c, OBJECT* o, CHARACTER* t, const float facing[3], float light[3]) {
    if (!c || !o || !t) return;
    const Release r = BeginRelease(c, o, light);
    OBJECT* to = &t->Object;
    const int skill = c->Skill;
    switch (skill) {
        case 1:
        case 384:
            if (o->Type == MODEL_PLAYER) r.Effect(230, to->Position);
            // Overwrites the caller's array, so the blue stays in it after the return.
            SetLight(light, 0.4f, 0.6f, 1.0f);
            for (int i = 0; i < 10; ++i)
                SpawnParticle(PARTICLE_SMOKE01, to->Position, o->Angle, light, 1, 1.0f, nullptr);
            if (c->SkillHit) to->Buffs.RegisterBuff(55);
            PlaySoundEffect(34);
            break;
        case 2:
            r.Effect(229, to->Position, 0, nullptr, -1, 0, to->Angle);
            PlaySoundEffect(66);
            break;
        case 4:
            r.Effect(229, nullptr, 1, to, -1, 0, facing);
            PlaySoundEffect(66);
            break;
        case 5:
        case 378:
        case 483: {
            // Takes the terrain height under the target instead of the body's own height, so the
            // fire lies on the ground when the target stands above it.
            const float ground[3] = {to->Position[0], to->Position[1],
                                     GetTerrainHeight(to->Position[0], to->Position[1])};
            r.KeyedEffect(EFFECT_BURNING_GROUND, ground, 5);
            PlaySoundEffect(121);
            break;
        }
        case 7:
        case 389:
        case 489:
        case 491:
            r.LitEffect(228, to->Position);
            for (int i = 0; i < 5; ++i) r.Effect(237, to->Position);
            // Unlike buff 55 above, this one is not registered again while the target still has
            // it.
            if (c->SkillHit && !to->Buffs.IsBuffed(56)) to->Buffs.RegisterBuff(56);
            PlaySoundEffect(120);
            break;
        case 11:
            // Body type 628 fires three: with a facing yaw of 90 they leave at 100, 80 and then 90
            // from the shared call below.
            if (o->Type == 628) {
                for (float turn : {10.0f, -10.0f}) {
                    const float angle[3] = {facing[0], facing[1], facing[2] + turn};
                    r.Effect(241, nullptr, 0, nullptr, -1, 0, angle);
                }
            }
            r.Effect(241, nullptr, 0, nullptr, -1, 0, facing);
            PlaySoundEffect(118);
            break;
        case 16:
        case 403:
        case 404:
        case 406:
            // Body type 665 puts the buff on itself instead of the target, with no sound or
            // ribbons.
            if (o->Type == 665) {
                o->Buffs.RegisterBuff(4);
            } else if (!to->Buffs.IsBuffed(BUFF_HIDDEN)) {
                to->Buffs.RegisterBuff(4);
                PlaySoundEffect(132);
                // The old ribbons of this kind go first, so casting again leaves five instead of
                // adding five more.
                RemoveRibbons(322, to, 0);
                BindingRibbons(r, to, 0, -1);
            }
            break;
        case 17:
            if (HasNoSkill17Effect(c->MonsterType)) break;
            if (o->Type == 622) {
                r.Effect(262, nullptr, 0, to, -1, 0, facing);
            } else if (o->Type == 744) {
                r.Effect(258, nullptr, 0, to, -1, 0, facing);
            } else if (o->Type == 748) {
                r.LitEffect(485, nullptr, 0, to);
            } else {
                r.Effect(32054, nullptr, 0, to, -1, 0, facing);
                PlaySoundEffect(118);
            }
            break;
        case 26:
        case 413: r.Effect(EFFECT_MAGIC_GROUND2, to->Position, 1, to, -1, 0, to->Angle, to->Light); break;
        case 27:
        case 417:
        case 423: BindTarget(r, t); break;
        case 28:
        case 420:
        case 422:
            if (o->Buffs.IsBuffed(BUFF_HIDDEN)) break;
            r.Effect(EFFECT_MAGIC_GROUND2, to->Position, 3, to);
            if (c->SkillHit) to->Buffs.RegisterBuff(1);
            break;
        case 45:
            for (int sub = 0; sub < 3; ++sub) r.Effect(364, nullptr, sub, to);
            PlaySoundEffect(684);
            break;
        case 46:
            FireArrowVolley(c, o, to, r.slot, 0, 46);
            PlaySoundEffect(685);
            break;
        case 24:
        case 414:
        case 418: FireArrowVolley(c, o, nullptr, r.slot, 1, 0); break;
        case 51:
        case 424:
        // Skill 424 shares this row but passes its own number on, so the volley can tell the three
        // apart.
        case 52: FireArrowVolley(c, o, nullptr, r.slot, 0, skill); break;
        case 60:
        case 509:
            for (int i = 0; i < 2; ++i) r.Effect(MODEL_WAVES, nullptr, 1);
            r.Effect(328, nullptr);
            PlaySoundEffect(456);
            break;
        case 61:
        case 508:
        case 514: RisingWaves(r, to); break;
        case 73: {
            float p[3];
            r.Above(130.0f, p);
            const float angle[3] = {0.0f, 0.0f, o->Angle[2]};
            // Start and end are the same point above the caster, and only the yaw is kept, so a
            // tilted body does not tilt the streak.
            r.Ribbon(RIBBON_MOTION_BLUR, p, p, angle, 4, nullptr, 40.0f);
            PlaySoundEffect(686);
            break;
        }
        case 74:
            r.Effect(329, nullptr, 2, to);
            PlaySoundEffect(688);
            break;
        case 214:
        case 458:
        case 462:
            // The effect is created on the caster, so the target is recorded as the caster's Owner
            // before the spawn.
            o->Owner = to;
            r.Effect(220, nullptr, 0, o);
            PlaySoundEffect(805);
            break;
        case 215:
        case 455: PlaySoundEffect(804); break;
        case 216:
            r.LitEffect(216, nullptr, 0, to);
            PlaySoundEffect(800);
            break;
        case 217:
        case 219:
        case 220:
        case 454: ColouredDrain(r, to, skill); break;
        default: break;
    }
}
