// Level-15 glows, the dual weapon's hand models and the weapon passes of the character renderer.
#include "characters/effects/weapon_level_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/effects/afterimage_effects.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/model_pass_draw.h"
#include "characters/passes/worn_part_render.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"

namespace {


// Draws the weapons in a character's hands, with their own animation and the sprites, ribbons and
// particles of particular models, and adds the glows of level 15 gear. RenderWeaponPasses leads:
// for each hand it sets the weapon's action and speed, draws the part, then hands a WeaponDraw to
// RenderWeaponModelEffects. The order matters, because the bone effects read g_SharedBoneMatrices,
// which must still hold the weapon just drawn. RenderLevel15Effects and RenderMonkHandModels are
// separate passes over the same character; both overwrite the LinkBone of the parts they draw.
constexpr int kDualModel = 1172;
constexpr int kDualHandModel = 587;
constexpr int kDualSound = 946;

bool IsBowModel(int model) { return InRange(model, 3185, 3696); }

// The play speed of an action of the player model, whose actions the weapons follow.
float PlayerSpeed(int action) {
    // A missing model or an action out of range gives speed 0, so the weapon stands still instead
    // of reading past the action table.
    const BmdModel* m = GetModel(MODEL_PLAYER);
    if (!m || !m->Actions || action < 0 || action >= m->ActionCount) return 0.0f;
    return m->Actions[action].PlaySpeed;
}

// The effects of one weapon of one character, placed on the character's bones.
struct WeaponDraw {
    CHARACTER* c;
    OBJECT* o;
    // May be null; LinkPoint and WeaponBone then return false and the effects built on them are
    // left out.
    BmdModel* body;
    const CharacterPart* part;

    // The offset is in the space of the bone the weapon hangs on, so an effect placed with it
    // follows the hand. Most weapons here extend along negative y.
    bool LinkPoint(float x, float y, float z, float out[3]) const {
        const float offset[3] = {x, y, z};
        return body && modelpass::ModelPassDraw{o, body}.OwnBone(part->LinkBone, offset, out);
    }
    void Sprite(int texture, float x, float y, float z, float scale, const float colour[3],
                float rotation = 0.0f) const {
        float p[3];
        if (LinkPoint(x, y, z, p)) CreateBillboardSprite(texture, p, scale, colour, o, rotation, 0);
    }
    void Particle(int texture, float x, float y, float z, int subType, float scale, const float colour[3]) const {
        float p[3];
        if (LinkPoint(x, y, z, p)) SpawnParticle(texture, p, o->Angle, colour, subType, scale, nullptr);
    }
    void Lightning(int type, const float from[3], const float to[3], int subType, OBJECT* target, float width) const {
        float a[3], b[3];
        // Both ends must be found, or no ribbon is drawn.
        if (!LinkPoint(from[0], from[1], from[2], a) || !LinkPoint(to[0], to[1], to[2], b)) return;
        SpawnRibbon(type, a, b, o->Angle, subType, target, width, -1, 0, 0, -1, nullptr, -1);
    }
    // A bone of the weapon model just drawn, placed with the body's scale and position.
    void BoneSprite(int texture, int bone, float scale, const float colour[3]) const {
        // The bone number is checked against the weapon's model, while the body is what gets
        // passed on for placing it.
        const BmdModel* weapon = GetModel(part->Type);
        if (!weapon || bone >= weapon->BoneCount) return;
        CreateBoneSprite(body, texture, bone, scale, colour, o);
    }
    bool WeaponBone(int bone, float out[3]) const {
        const BmdModel* weapon = GetModel(part->Type);
        // Works only right after the weapon was drawn, since another model's pose may replace the
        // shared matrices. MAX_BONES bounds the index as well as the model's own count.
        if (!body || !weapon || bone < 0 || bone >= weapon->BoneCount || bone >= MAX_BONES) return false;
        static const float origin[3] = {0, 0, 0};
        body->TransformPosition(g_SharedBoneMatrices[bone], origin, out, true);
        return true;
    }
};

void Colour(float out[3], float r, float g, float b) { out[0] = r, out[1] = g, out[2] = b; }

// The effects of particular weapon models; most models have none.
void RenderWeaponModelEffects(const WeaponDraw& w, const float glow[3], float f) {
    const float t = g_fWorldTime;
    const float it = static_cast<float>(WorldTimeInt());
    float c[3];
    // The plain flares use glow, the colour of the item level. The other cases mix their own
    // colour, many of them scaled by f so that they flicker with it.
    switch (w.part->Type) {
        case 1141: case 1142: case 1150: w.Sprite(TEXTURE_FLARE01, 0, -110, 5, 1.4f, glow); break;
        case 1144: case 1147: w.Sprite(TEXTURE_FLARE01, 0, -110, 0, 1.4f, glow); break;
        case 1145: case 1146: w.Sprite(TEXTURE_FLARE01, 0, -110, -5, 1.4f, glow); break;
        case 1148: case 1151: w.Sprite(TEXTURE_FLARE01, 0, -150, 0, 1.4f, glow); break;
        case 1149:
            Colour(c, f, f, f);
            w.Sprite(TEXTURE_FLARE01, 0, -160, 0, 1.4f, c);
            break;
        case 1154: {
            // The width swings between 10 and 30.
            const float width = std::sin(t * 0.004f) * 10.0f + 20.0f;
            const float a0[3] = {0, -20, -40}, a1[3] = {0, -160, -10}, b0[3] = {0, -10, 28}, b1[3] = {0, -145, 18};
            w.Lightning(32132, a0, a1, 4, w.o, width);
            w.Lightning(32132, b0, b1, 4, w.o, width);
            break;
        }
        case 1155: {
            // a runs from 0 to 0.6, so the sprite grows from 1.0 to 1.6 and the ribbons from 20 to
            // 32 wide. At a = 0 the sprite's colour is black.
            const float a = std::sin(t * 0.004f) * 0.3f + 0.3f;
            Colour(c, 0.2f * a, 0.2f * a, a);
            w.Sprite(32114, 0, -20, 15, a + 1.0f, c);
            const float from[3] = {0, -20, 15}, to[3] = {0, -133, 7};
            for (int i = 0; i < 3; ++i) w.Lightning(32134, from, to, 10, nullptr, 20.0f * a + 20.0f);
            break;
        }
        case 2166:
            Colour(c, f, 0.6f * f, 0.4f * f);
            // Eight places from y -30 to -170, each drawn three times out of four, so the row of
            // flares twinkles.
            for (int i = 0; i < 8; ++i)
                if (Random() % 4 < 3) w.Sprite(TEXTURE_FLARE01, 0, -20.0f * i - 30.0f, 0, 1.0f, c);
            break;
        case 2167: {
            // a runs from 0.4 to 1.0, so this glow never goes out; its large sprite scales between
            // 1.9 and 2.5.
            const float a = std::sin(t * 0.004f) * 0.3f + 0.7f;
            Colour(c, a, 0.2f * a, 0.1f * a);
            w.Sprite(32114, 0, -84, 0, a + 1.5f, c);
            for (int i = 0; i < 5; ++i) w.Sprite(32114, 0, -20.0f * i - 10.0f, 0, 1.0f, c);
            Colour(c, 0.5f * a, 0.1f * a, 0.05f * a);
            w.BoneSprite(32114, 2, 1.0f, c);
            w.BoneSprite(32114, 6, 1.0f, c);
            break;
        }
        case 3198: case 3199: case 3201:
            if (w.part->Type == 3198) Colour(c, 0.2f * f, 0.4f * f, 0.6f * f);
            else if (w.part->Type == 3199) Colour(c, 0.6f * f, 0.4f * f, 0.2f * f);
            else Colour(c, 0.4f * f, 0.6f * f, f);
            // Six flares along z, from 0 to -100. Model 3201 carries them 10 units nearer to the
            // bone than the other two.
            for (int i = 0; i < 6; ++i)
                w.Sprite(TEXTURE_FLARE01, 0, w.part->Type == 3201 ? -10.0f : -20.0f, -20.0f * i, 2.0f, c);
            break;
        case 3701:
            Colour(c, 0.4f * f, 0.8f * f, 0.6f * f);
            w.Sprite(32114, 0, -90, 0, 2.0f, c);
            break;
        case 3702:
            Colour(c, 0.4f * f, 0.6f * f, f);
            w.Sprite(32114, 0, -145, 0, 1.5f, c);
            w.Sprite(32066, 0, -145, 0, 0.3f, c);
            break;
        case 3703:
            Colour(c, f, 0.6f * f, 0.4f * f);
            w.Sprite(32048, 0, -145, 0, 3.0f, c);
            w.Sprite(32115, 0, -145, 0, 1.5f, c);
            for (int i = 0; i < 4; ++i) {
                // The spark appears in a small box around the weapon: x and z from -10 to 9, y
                // from -100 to -81.
                const float x = static_cast<float>(Random() % 20 - 10);
                const float y = static_cast<float>(Random() % 20 - 100);
                const float z = static_cast<float>(Random() % 20 - 10);
                w.Particle(PARTICLE_SPARK02, x, y, z, 1, 1.0f, c);
            }
            Colour(c, f, 0.2f * f, 0.1f * f);
            // Ten places from y 60 down to -120, so the row also covers the part behind the hand.
            // About a quarter are skipped at random on each draw.
            for (int i = 0; i < 10; ++i)
                if (Random() % 4 < 3) w.Sprite(TEXTURE_FLARE01, 0, 60.0f - 20.0f * i, 0, 1.0f, c);
            break;
        case 3704:
            Colour(c, 0.4f * f, 0.6f * f, f);
            w.BoneSprite(32114, 27, 2.0f, c);
            // BoneSprite drops bones the model lacks, so a model with fewer bones only shows fewer
            // flares.
            for (int b = 28; b <= 37; ++b) w.BoneSprite(TEXTURE_FLARE01, b, 1.5f, c);
            break;
        case 3706:
            Colour(c, 0.6f * f, 0.6f * f, 2.0f * f);
            w.Sprite(32114, 0, -120, 5, 1.5f, c);
            w.Sprite(TEXTURE_FLARE01, 0, -120, 5, f + 1.0f, c);
            w.Sprite(TEXTURE_FLARE01, 0, 100, 10, f + 1.0f, c);
            break;
        case 3712: case 3713: {
            float p[3];
            if (w.part->Type == 3712) {
                Colour(c, 0.2f * f, 0.3f * f, 1.4f * f);
                // The sprites on bones 1 and 2 turn in opposite directions.
                if (w.WeaponBone(1, p)) CreateBillboardSprite(32114, p, 1.0f, c, w.o, -it * 0.1f, 0);
                if (w.WeaponBone(2, p)) CreateBillboardSprite(32114, p, 0.5f, c, w.o, it * 0.1f, 0);
            } else {
                Colour(c, f, 0.3f * f, 0.4f * f);
                if (w.WeaponBone(1, p)) {
                    // Two copies of one sprite turn at different rates, 0.1 and 0.13, so they keep
                    // shifting against each other.
                    CreateBillboardSprite(32114, p, 1.0f, c, w.o, -it * 0.1f, 0);
                    CreateBillboardSprite(32114, p, 1.0f, c, w.o, -it * 0.13f, 0);
                }
            }
            break;
        }
        case 3714: case 3715: case 3716: {
            // s swings from 0 to 0.2 and a from 0 to 0.4. These colours do not use f, so the three
            // models pulse with time alone and ignore the flicker.
            const float s = std::fabs(std::sin(t * 0.002f)) * 0.2f, a = std::fabs(std::sin(t * 0.002f)) * 0.4f;
            Colour(c, 0.5f + a, 0.2f + a, 0.9f + a);
            float warm[3];
            Colour(warm, 0.8f + a, 0.6f + a, 0.3f + a);
            if (w.part->Type == 3714) {
                for (int b = 1; b <= 4; ++b) w.BoneSprite(TEXTURE_FLARE01, b, s + 1.0f, c);
            } else if (w.part->Type == 3715) {
                for (int b = 1; b <= 2; ++b) {
                    w.BoneSprite(32114, b, s + 1.0f, c);
                    w.BoneSprite(TEXTURE_FLARE01, b, s + 1.0f, c);
                }
                w.BoneSprite(TEXTURE_FLARE01, 3, s + 1.0f, warm);
            } else {
                w.BoneSprite(TEXTURE_FLARE01, 2, s + 1.0f, c);
                w.BoneSprite(TEXTURE_FLARE01, 3, s + 1.0f, c);
                w.BoneSprite(32115, 2, s + 1.0f, warm);
            }
            break;
        }
        case 3717: {
            float p[3];
            // Everything in this case sits on bone 2, so without it nothing is drawn.
            if (!w.WeaponBone(2, p)) break;
            Colour(c, 1.0f, 0.2f, 0.1f);
            CreateBillboardSprite(31764, p, 0.25f, c, w.o, -it * 0.1f, 0);
            CreateBillboardSprite(31764, p, 0.25f, c, w.o, -it * 0.2f, 0);
            Colour(c, 1.0f, 0.4f, 0.3f);
            w.BoneSprite(32114, 2, 1.0f, c);
            Colour(c, 1.0f, 0.2f, 0.0f);
            SpawnParticle(PARTICLE_SPARK03, p, w.o->Angle, c, 16, 1.0f, nullptr);
            SpawnParticle(PARTICLE_SPARK03, p, w.o->Angle, c, 23, 1.0f, nullptr);
            break;
        }
        case 4223:
            Colour(c, 0.4f * f, 0.6f * f, 1.5f * f);
            w.Sprite(32114, 20, 0, 0, 1.5f, c);
            break;
        default: break;
    }
}

// The part's own action and speed by the character's action and the weapon model.
void AnimateWeapon(const OBJECT* o, CharacterPart& w) {
    const int action = o->CurrentAction;
    const int type = w.Type;
    int a = 0;
    float v = 0.0f;
    // Tested before any weapon model, so during actions 50 to 53 every weapon takes this speed.
    // Model 3208 plays its action 1 here and action 0 otherwise.
    if (InRange(action, 50, 53)) {
        a = type == 3208 ? 1 : 0;
        v = PlayerSpeed(50);
    } else if (type == 2163) {
        // Action 2 at the speed of player action 39 during actions 39 and 40, else action 1 at the
        // speed of player action 1.
        const bool raised = action == 39 || action == 40;
        a = raised ? 2 : 1;
        v = PlayerSpeed(raised ? 39 : 1);
    } else if (type == 2166) {
        v = 2.0f * PlayerSpeed(1);
    } else if (type == 3703) {
        v = 15.0f * PlayerSpeed(1);
    } else if (type == kDualModel) {
        // Frame 2 is the last one allowed. The early return leaves action and speed as they were
        // and skips the sound, which is requested on calls below that frame.
        if (w.AnimationFrame >= 2.0f) {
            w.AnimationFrame = 2.0f;
            return;
        }
        v = 1.5f * PlayerSpeed(283);
        PlaySoundEffect(kDualSound);
    } else if (InRange(type, 1137, 1648) || IsOneOf(type, {3208, 2177, 2178, 3731})) {
        v = PlayerSpeed(1);
    } else {
        // Models without animation of their own are put back to frame 0 and get speed 0, so no
        // frame from an earlier weapon remains.
        w.AnimationFrame = w.PriorAnimationFrame = 0.0f;
    }
    w.CurrentAction = static_cast<uint8_t>(a);
    w.PlaySpeed = v;
}

// Every 30th tick a buffed player's weapons throw a spark.
void RenderBuffSpark(CHARACTER* c, BmdModel* body) {
    OBJECT* o = &c->Object;
    // Needs buff 5, and buff 18 suppresses it. Only bodies of Kind 1 with the player model take
    // part, so a transformed player gives no spark.
    if (o->Buffs.IsBuffed(18) || !o->Buffs.IsBuffed(5) || o->Kind != 1 || o->Type != MODEL_PLAYER) return;
    if (g_iLogicTickCount % 30 != 0) return;
    // True nineteen times out of twenty. The blades below appear in the remaining case, decided
    // once for both hands.
    const bool often = Random() % 20 != 0;
    static const float sparkColour[3] = {1.0f, 0.6f, 0.3f};
    for (int s = 0; s < 2; ++s) {
        // The exceptions differ by hand: the right one is skipped for 3200, the left one for 3192
        // and for 4209 to 4720.
        const CharacterPart& w = c->Weapon[s];
        // An empty hand sparks at its bone too.
        if (s == 0 ? w.Type == 3200 : (w.Type == 3192 || InRange(w.Type, 4209, 4720))) continue;
        const WeaponDraw d{c, o, body, &w};
        float p[3];
        if (!d.LinkPoint(0, 0, 0, p)) continue;
        const int key = IsBowModel(w.Type) ? 1 : -1;
        SpawnEffect(EFFECT_NSKILL, p, o->Angle, o->Light, 1, o, key, w.LinkBone, 0, 0, 0.0f, -1);
        if (!often) SpawnEffect(EFFECT_BLADES, p, o->Angle, sparkColour, s, nullptr, -1, 0, 0, 0, 0.0f, -1);
    }
    // Played once per spark tick, however many hands gave a spark.
    PlaySoundEffect(463, o);
}

void ResetDualWeaponAnimation(CHARACTER* c) {
    for (CharacterPart& w : c->Weapon) {
        if (w.Type != kDualModel) continue;
        // Tested before the frame is cleared, so a weapon already at frame 0 makes no sound.
        if (w.AnimationFrame != 0.0f) PlaySoundEffect(kDualSound);
        w.CurrentAction = 0;
        w.PlaySpeed = 0.0f;
        w.AnimationFrame = w.PriorAnimationFrame = 0.0f;
    }
}

}  // namespace

// Steps at levels 3, 5 and 7, then scaled by f: level 7 with f = 0.8 gives 0.4, 0.32, 0.24.
void GetWeaponLevelGlowColour(int level, float f, float colour[3]) {
    if (level <= 2) Colour(colour, 0.3f, 0.3f, 0.3f);
    else if (level <= 4) Colour(colour, 0.5f, 0.3f, 0.3f);
    else if (level <= 6) Colour(colour, 0.3f, 0.3f, 0.5f);
    else Colour(colour, 0.5f, 0.4f, 0.3f);
    for (int k = 0; k < 3; ++k) colour[k] *= f;
}

void RenderLevel15Effects(CHARACTER* c) {
    if (!c) return;
    OBJECT* o = &c->Object;
    BmdModel* body = GetModel(o->Type);
    if (!body) return;
    const modelpass::ModelPassDraw d{o, body};
    const float t = g_fWorldTime;
    for (int s = 0; s < 2; ++s) {
        const CharacterPart& w = c->Weapon[s];
        if (w.Type == -1 || w.Level != 15) continue;
        // A bow uses bones 27 and 28 even when it is in the left slot; any other left weapon uses
        // 36 and 37.
        const bool lowPair = IsBowModel(w.Type) || s == 0;
        const int first = lowPair ? 27 : 36, second = lowPair ? 28 : 37;
        static const float flame[3] = {1.0f, 0.6f, 0.0f};
        for (float x : {0.0f, 10.0f, 20.0f}) {
            const float offset[3] = {x, 0, 0};
            float p[3];
            if (d.OwnBone(first, offset, p)) CreateBillboardSprite(32002, p, 0.6f, flame, o, 0, 0);
        }
        const float offset[3] = {10, 0, 0};
        float p[3];
        // Only the effects on the second bone are given up here; the flames on the first are
        // already drawn.
        if (!d.OwnBone(second, offset, p)) continue;
        const float e = std::fabs(std::sin(t * 0.002f));
        // Red moves between 0.3 and 1.0 and green between 0.1 and 0.2, so the ember dims but never
        // goes dark.
        const float ember[3] = {0.7f * e + 0.3f, 0.1f * e + 0.1f, 0.0f};
        CreateBillboardSprite(32140, p, 0.35f, ember, o, 0, 0);
        static const float white[3] = {1, 1, 1};
        // A random scale from 0.4 to about 0.75 on each draw makes this sprite flicker.
        const float flicker = 0.6f * static_cast<float>(Random() % 60) * 0.01f + 0.4f;
        CreateBillboardSprite(32231, p, flicker, white, o, 0, 0);
        // One of three neighbouring textures, at a random scale from 0.10 to 0.89.
        const int texture = 32387 + Random() % 3;
        const float scale = static_cast<float>(Random() % 80 + 10) * 0.01f;
        static const float spark[3] = {1.0f, 0.2f, 0.0f};
        SpawnParticle(texture, p, o->Angle, spark, 0, scale, nullptr);
    }
    // Helm, armour, pants, gloves, boots: the glow models on their bones.
    static const int kGlowModels[5][2][2] = {
        {{20, 562}, {-1, -1}}, {{35, 558}, {26, 559}}, {{3, 563}, {10, 564}},
        {{36, 556}, {27, 557}}, {{4, 560}, {11, 561}},
    };
    // BodyPart 1 to 5 match rows 0 to 4 of the table, hence p - 1. Part 0 has no glow.
    for (int p = 1; p <= 5; ++p) {
        CharacterPart& part = c->BodyPart[p];
        if (part.Type == -1 || part.Level != 15) continue;
        for (const auto& row : kGlowModels[p - 1]) {
            // The helm has a single glow model; the -1 row fills its second place and must not
            // reach LinkBone.
            if (row[0] < 0) continue;
            // The part is drawn at its LinkBone, so the bone is set before the draw. It is not put
            // back: after the armour it stays 26.
            part.LinkBone = static_cast<uint8_t>(row[0]);
            RenderCharacterPart(0, 0, 0, c, &part, row[1], 0, 0, true, true, 0, true);
            BmdModel* glow = GetModel(row[1]);
            if (!glow || glow->BoneCount < 1) continue;
            float at[3];
            // Reads bone 0 of the glow model from the shared matrices, so it must come right after
            // that model's draw.
            glow->TransformPositionEx(at, g_SharedBoneMatrices[0], o->Position, nullptr);
            const float e = std::fabs(std::sin(t * 0.01f));
            const float core[3] = {0.2f * e, 0.4f * e, e};
            static const float halo[3] = {0.4f, 0.7f, 1.0f}, ring[3] = {0.1f, 0.3f, 1.0f};
            CreateBillboardSprite(32140, at, 0.12f, core, o, 0, 0);
            CreateBillboardSprite(32118, at, 0.4f, halo, o, 0, 0);
            CreateBillboardSprite(32374, at, 0.6f, ring, o, 90.0f, 0);
        }
    }
}

void RenderMonkHandModels(CHARACTER* c) {
    if (!c) return;
    for (int s = 0; s < 2; ++s) {
        CharacterPart& w = c->Weapon[s];
        // The comparison uses the base model, so any weapon that GetDualBaseModel maps to 1172
        // gets the hand models.
        if (w.Type == -1 || g_MonkSystem.GetDualBaseModel(w.Type) != kDualModel) continue;
        // Right hand on bone 28, left on 37. The draw below reads the new bone, and the part keeps
        // it afterwards.
        w.LinkBone = s == 0 ? 28 : 37;
        RenderCharacterPart(s == 0 ? 80.0f : 100.0f, 10.0f, -75.0f, c, &w, kDualHandModel, 0, 0, true, true, 0, true);
    }
}

void RenderWeaponPasses(CHARACTER* c, float flicker, bool weaponsOnBack, bool highlight) {
    if (!c) return;
    if (!weaponsOnBack) {
        OBJECT* o = &c->Object;
        BmdModel* body = GetModel(o->Type);
        // body may be null here; the spark code finds no bone point then and spawns nothing.
        RenderBuffSpark(c, body);
        // Counted down before the loop, so the test for the right weapon below sees this call's
        // state.
        if (c->HasLinkedValue()) c->CountDownLinkedValue();
        for (int s = 0; s < 2; ++s) {
            CharacterPart& w = c->Weapon[s];
            // The right weapon stays hidden through frame 4 of action 66, along with its effects.
            if (s == 0 && o->CurrentAction == 66 && o->AnimationFrame <= 4.0f) continue;
            if (s == 0 && c->HasLinkedValue()) {
                c->Skill = 0;  // the right weapon is in flight
                continue;
            }
            // An empty hand and these three models are neither animated nor drawn.
            if (IsOneOf(w.Type, {-1, 3192, 3200, 7798})) continue;
            // Sets action and speed before the part is drawn with them.
            AnimateWeapon(o, w);
            // The class's paired weapons are one model in the bag and their two halves in the hands.
            if (g_MonkSystem.IsDualWeaponModel(w.Type))
                g_MonkSystem.RenderDualWeapon(c, w.Type, s, o->Alpha, 1, highlight ? 1 : 0);
            else
                RenderCharacterPart(0, 0, 0, c, &w, w.Type, w.Level, w.Option1, false, true, 0, true);
            float glow[3];
            GetWeaponLevelGlowColour(w.Level, flicker, glow);
            // The weapon itself is already drawn; only the extra effects of its model are dropped
            // for these characters.
            if (c->PKLevel > 5 || c->Level == 4) continue;
            // Has to follow the draw above, whose bone matrices it uses.
            RenderWeaponModelEffects(WeaponDraw{c, o, body, &w}, glow, flicker);
        }
    }
    ResetDualWeaponAnimation(c);
}
