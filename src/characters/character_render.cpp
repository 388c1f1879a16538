// Drawing one character for the frame: shadow, body or worn parts, guild mark, cape, the weapons in
// its hands, the light it is drawn in, and its pet. The per-type effects, back parts, marks and glows
// come with their own renderers.
#include "characters/character_render.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "characters/action_inputs.h"
#include "characters/effects/afterimage_effects.h"
#include "characters/passes/back_parts.h"
#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/character_table.h"
#include "characters/passes/decoration_parts.h"
#include "characters/effect_bone_points.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/passes/equipment_parts.h"
#include "characters/effects/monster_render_effects.h"
#include "characters/passes/part_render.h"
#include "characters/effects/player_render_effects.h"
#include "characters/effects/transform_rings.h"
#include "characters/upcalls.h"
#include "characters/effects/weapon_level_effects.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"

namespace {

// SetupCharacter gives a new record this kind, so a character counts as a player here until its
// kind is changed.
constexpr int KIND_PLAYER = 1;
// Read only by CastsBodyShadow; it does not stop a figure of type MODEL_PLAYER from casting a
// shadow.
constexpr int KIND_NO_SHADOW = 8;
constexpr int WORLD_NO_SHADOW = 10;
// RenderBody draws this one model in Chaos Castle in place of the worn parts, so equipment does
// not show there.
constexpr int MODEL_UNIFORM = 1055;

// A match makes RenderCharacter set path to 0, which keeps the world-object pass and the body pass
// from drawing the same record a second time.
bool IsClothBoundMonster(int type) {
    return type == 89 || type == 95 || type == 112 || type == 118 || type == 124 || type == 130 || type == 143;
}

// One test drives several rules that belong together: the tint and fading in SetLight, the draw
// flags of the worn parts, and the loss of the cape in WearsCape.
bool IsLightMonster(int type) { return InRange(type, 529, 539); }

// The world-object passes draw these monster types in a look of their own when told the type.
bool HasVariantLook(int type) {
    return type == 67 || type == 74 || type == 75 || InRange(type, 135, 137) || InRange(type, 300, 303) || InRange(type, 314, 319);
}

// Asked twice a frame: RenderCharacter mirrors the owner before anything is drawn, and RenderBody
// later draws the three bodies from that mirrored position.
bool IsPlayerCopy(const OBJECT* o) { return o->Type == MODEL_PLAYER && InRange(o->Skin, 195, 197); }

// A copy mirrors its owner each frame and lasts a minute.
void MirrorOwner(CHARACTER* c, OBJECT* o) {
    if (o->Owner.Stale()) o->Live = 0;  // the owner's record went to another character
    if (OBJECT* owner = HeldFollowed(o->Owner)) {
        if (!owner->Live) o->Live = 0;
        VectorCopy(owner->Position, o->Position);
        VectorCopy(owner->Angle, o->Angle);
        // The prior action and frame are copied along with the current ones, so any blend between
        // the two poses matches the owner's.
        o->PriorAction = owner->PriorAction;
        o->PriorAnimationFrame = owner->PriorAnimationFrame;
        o->CurrentAction = owner->CurrentAction;
        o->AnimationFrame = owner->AnimationFrame;
    }
    // The unsigned subtraction stays right when the millisecond clock wraps: created at 0xFFFFFF00
    // and checked at 0x100, the age is 512 ms. Deletion comes at 60000 ms or later.
    if (platform::TimeGetTime() - static_cast<uint32_t>(o->CreationTime) > 59999u) DeleteCharacter(c, o);
}

// Three copies of the skin's body around the owner, each on the ground; the last offset stays.
void RenderCopies(CHARACTER* c, OBJECT* o) {
    // The offsets are all taken from this saved position. With it at (1000, 2000) the bodies stand
    // at (1050, 2050), (950, 1950) and (1050, 1950).
    const float x = o->Position[0], y = o->Position[1], z = o->Position[2];
    const float offsets[3][2] = {{50, 50}, {-50, -50}, {50, -50}};
    for (const auto& d : offsets) {
        o->Position[0] = x + d[0];
        o->Position[1] = y + d[1];
        o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
        RenderPartObject(o, o->Skin, nullptr, c->LightColour, o->Alpha, 0, 0, 0, false, false, true, 0, 0x2);
        // The address comparison finds the last offset. What is drawn after the body, such as a
        // cape, therefore starts from the third copy's place.
        if (&d != &offsets[2]) o->Position[0] = x, o->Position[1] = y, o->Position[2] = z;
    }
}

// A dying body that fell in Vivar Urazid is kept on the ground.
void KeepOnGround(CHARACTER* c, OBJECT* o) {
    if (!CMapManager::IsBloodCastle(g_MapManager.WorldActive) || !o->FallFlag || !c->Dying) return;
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    // Only lowers: a body at height 180 over ground at 150 goes to 150, one already below 150 is
    // left. The stored position itself changes, so later draws in the frame follow it.
    if (ground < o->Position[2]) o->Position[2] = ground;
}

// Drawn with the light the previous frame left.
void DrawShadow(CHARACTER* c, OBJECT* o, int model) {
    // The flag must be up for this one draw only, because the body and its parts are drawn
    // afterwards from the same record. SetLight runs later in RenderCharacter, hence the older
    // light.
    o->ShadowPass = 1;
    RenderPartObject(o, model, nullptr, c->LightColour, o->Alpha, 0, 0, 0, false, false, true, 0, 0x2);
    o->ShadowPass = 0;
}

// ShadowOff is set by SetLight, which runs after this test, so for a light monster it takes effect
// from the next frame on.
bool CastsPlayerShadow(const CHARACTER* c, const OBJECT* o, int world) {
    if (o->Alpha < 0.5f || c->ShadowOff || world == WORLD_NO_SHADOW || o->Type != MODEL_PLAYER) return false;
    return !RidesFlyingMount(c) && !CMapManager::IsWorld25Group(world);
}

// Tested whatever path the body was drawn on, so a cloth-bound monster can cast one too. The alpha
// limit is 0.3 here against 0.5 for players, and ShadowOff is not looked at.
bool CastsBodyShadow(const CHARACTER* c, const OBJECT* o, int world) {
    if (o->Type == MODEL_PLAYER || o->Kind == KIND_NO_SHADOW || world == WORLD_NO_SHADOW || o->Alpha < 0.3f)
        return false;
    static const int kNone[] = {22, 25, 42, 59, 63, 152, 242};
    for (int t : kNone)
        if (c->MonsterType == t) return false;
    return true;
}

// The worn parts from boots up to the head.
void RenderWornParts(CHARACTER* c, OBJECT* o, bool highlight) {
    const int base = CCharacterManager::GetBaseClass(c->Class);
    // The skin index formed from this below is twice the base class plus the grade: base 4 with
    // grade 1 gives 9. Base 6 takes its grade from the third class, the others from the second.
    const int grade = base == 6 ? CCharacterManager::IsThirdClass(c->Class) : CCharacterManager::IsSecondClass(c->Class);
    for (int i = 5; i >= 0; --i) {
        CharacterPart& part = c->BodyPart[i];
        if (part.Type == -1) continue;
        int modelNumber = part.Type;
        const int item = modelNumber - MODEL_ITEM;
        // An item number splits into a group (divided by 512) and an index (the remainder). Each
        // group gets two neighbouring models: group 7 with index 10 gives 9305 + 14 + 10 = 9329,
        // index 11 gives 9330, and group 8 goes on at 9331.
        if (base == 5 && item >= 0 && InRange(item / 512, 7, 11) && (item % 512 == 10 || item % 512 == 11))
            modelNumber = 9305 + 2 * (item / 512) + item % 512;
        if (base == 6) modelNumber = g_MonkSystem.ConvertArmorModel(modelNumber);
        BmdModel* model = GetModel(modelNumber);
        if (!model) continue;
        // The skin index sits on the model, not on the character, so it has to be set again before
        // each draw; a character of another class may have used the same model just before.
        model->SkinIndex = static_cast<int8_t>(2 * base + grade);
        if (base == 4 && i == 1) {
            // Swings between 0.6 and 0.8 with the world time. It is stored on the object, so it
            // also holds for the parts drawn after this one.
            o->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.1f + 0.7f;
            const int index = item % 512;
            // Item numbers below zero are models outside the item range and must not be split into
            // group and index. Index 5 of group 7 leads to model 9582.
            if (item >= 0 && item / 512 == 7 && (index == 0 || index == 5 || index == 6 || index == 8 || index == 9)) {
                BmdModel* helm = GetModel(9577 + index);
                if (helm) {
                    // The replacement is the model that gets drawn, so it needs the skin index as
                    // well. If it is not loaded, the original number stays in use.
                    helm->SkinIndex = model->SkinIndex;
                    modelNumber = 9577 + index;
                }
            }
        }
        int flags = 0x2;
        if (IsLightMonster(c->MonsterType)) {
            flags = g_MapManager.WorldActive == 65 ? 0x40002 : 0x40042;
        } else if (base == 6 && o->CurrentAction == 252) {
            // The ghost copies and the dash below draw the part themselves, so the plain draw is
            // skipped for it. They receive the part record, not the converted model number.
            RenderCharacterGhosts(c, &part, true, highlight, 2.5f, 1.0f);
            continue;
        } else if (base == 6 && o->CurrentAction == 250 && o->SkillTarget >= 0 && c->PushCounter == 0) {
            g_MonkSystem.RenderDashBody(c, &part, 1, highlight);
            continue;
        }
        // The level travels multiplied by 8, so level 13 is passed as 104. The part record goes
        // along even when the model number was replaced above.
        RenderPartObject(o, modelNumber, &part, c->LightColour, o->Alpha, part.Level * 8, part.Option1,
                         part.ExtOption, false, false, true, highlight ? 1 : 0, flags);
    }
}

// SetupCharacter stores -1 for a character without a guild, which fails here. Every index into
// g_GuildMarks in this code is checked by this first.
bool IsGuildSlot(int index) { return index >= 0 && index < MAX_GUILD_MARKS; }

void RenderGuildMarkOnArmour(CHARACTER* c, OBJECT* o) {
    const int g = c->GuildIndex;
    if (!IsGuildSlot(g) || o->Type != MODEL_PLAYER || o->Alpha == 0.0f || o->Buffs.IsBuffed(18)) return;
    // Slot 1999 goes through without a cached mark; any other guild shows nothing until its mark
    // is in the cache. The slot check above must come first, since the key is read by index.
    if (g != 1999 && !g_GuildCache.IsGuildMarkCached(g_GuildMarks[g].key)) return;
    // The texture is requested before the quad that shows it is drawn.
    CreateGuildMarkTexture(g, true);
    const int armour = c->BodyPart[2].Type;
    const bool longArmour = CCharacterManager::GetBaseClass(c->Class) == 6 && InRange(armour, 5292, 5294);
    const float offset[3] = {5.0f, 0.0f, longArmour ? -35.0f : -21.0f};
    RenderGuildMarkQuad(o, armour, offset);
}

// Overlaps with IsPlayerSkinModel on every number but 244. RenderBody asks this one first, so for
// base class 6 the ghost and dash handling wins on the shared skins, while 194, 256 and 257 fall
// through to the plain skin body.
bool IsDualWeaponRingSkin(int skin) {
    return skin == 198 || skin == 244 || skin == 247 || skin == 248 || skin == 537 || skin == 555;
}

bool IsPlayerSkinModel(int skin) {
    return skin == 247 || skin == 248 || skin == 256 || skin == 257 || skin == 537 || skin == 555 || skin == 198 ||
           skin == 194;
}

// No part is handed over and level and options are 0, so the equipment under a skin does not
// affect how the skin is drawn.
void RenderSkinBody(CHARACTER* c, OBJECT* o, bool highlight) {
    RenderPartObject(o, o->Skin, nullptr, c->LightColour, o->Alpha, 0, 0, 0, false, false, true, highlight ? 1 : 0,
                     0x2);
}

// The dual-weapon class's body record drawn as the model through its ghost copies (action 252) or,
// when asked, its dash; false when neither applies.
bool RenderDualWeaponMotion(CHARACTER* c, OBJECT* o, int model, bool highlight, bool dash) {
    CharacterPart& part = c->BodyPart[0];
    if (o->CurrentAction != 252 && !dash) return false;
    // Ghosts and dash take a part, not a model number, so the model is put in body slot 0, where
    // it stays after the call. The test above comes first so that the slot is untouched when false
    // is returned.
    part.Type = static_cast<int16_t>(model);
    if (o->CurrentAction == 252) RenderCharacterGhosts(c, &part, true, highlight, 2.5f, 1.0f);
    else g_MonkSystem.RenderDashBody(c, &part, 1, highlight);
    return true;
}

// The first matching branch draws the body, so their order carries meaning: special skins come
// before worn parts, and a transformed character without such a skin gets no body here.
void RenderBody(CHARACTER* c, OBJECT* o, bool highlight) {
    const bool chaos = CMapManager::IsChaosCastle(g_MapManager.WorldActive);
    const bool dualWeaponClass = CCharacterManager::GetBaseClass(c->Class) == 6;
    const bool dashReady = o->SkillTarget >= 0 && c->PushCounter == 0;
    // Must precede the later branch for skins 244 to 246: only this one passes the character's
    // level on to the draw.
    if (o->Kind == 4 && g_MapManager.WorldActive == 0 && o->Type == MODEL_PLAYER && InRange(o->Skin, 244, 246)) {
        RenderPartObject(o, o->Skin, nullptr, c->LightColour, o->Alpha, c->Level * 8, 0, 0, false, false, true,
                         highlight ? 1 : 0, 0x2);
    } else if (o->Kind == KIND_PLAYER && o->Type == MODEL_PLAYER && dualWeaponClass && IsDualWeaponRingSkin(o->Skin)) {
        // In a dash action that is not ready (no target, or a push still counting) the skin is
        // drawn plainly, but with body slot 0 as its part.
        const bool dashAction = o->CurrentAction == 250 || o->CurrentAction == 251;
        if (!RenderDualWeaponMotion(c, o, o->Skin, highlight, dashAction && dashReady))
            RenderPartObject(o, o->Skin, dashAction ? &c->BodyPart[0] : nullptr, c->LightColour, o->Alpha, 0, 0, 0,
                             false, false, true, highlight ? 1 : 0, 0x2);
        if (o->Skin == 198) RenderSkinDecoration(c);
    } else if (o->Kind == KIND_PLAYER && o->Type == MODEL_PLAYER && IsPlayerSkinModel(o->Skin)) {
        // A ring transformation skin: the body is the skin's model.
        RenderSkinBody(c, o, highlight);
        // Buff 18 is the one RenderCape treats as unseen; the skin's effects are left out while it
        // lasts.
        if (o->Skin == 194 && !o->Buffs.IsBuffed(18)) RenderRingSkinEffects(c, o);
        if (o->Skin == 198) RenderSkinDecoration(c);
    } else if (IsPlayerCopy(o)) {
        RenderCopies(c, o);
    } else if (o->Type == MODEL_PLAYER && InRange(o->Skin, 244, 246)) {
        // A figure skin on any kind of character.
        RenderSkinBody(c, o, highlight);
    } else if (!c->Transformed) {
        if (chaos && o->Kind == KIND_PLAYER) {
            // The uniform is drawn only if the ghosts or the dash have not drawn it already. The
            // hero gets flags 0x6 instead of 0x2.
            if (!dualWeaponClass || !RenderDualWeaponMotion(c, o, MODEL_UNIFORM, highlight, dashReady))
                RenderPartObject(o, MODEL_UNIFORM, &c->BodyPart[0], c->LightColour, o->Alpha, 0, 0, 0, false, false,
                                 true, highlight ? 1 : 0, c == g_pHero ? 0x6 : 0x2);
        } else {
            // Reached in Chaos Castle as well by characters of another kind, but without a guild
            // mark there.
            RenderWornParts(c, o, highlight);
            if (!chaos) RenderGuildMarkOnArmour(c, o);
        }
    }
}

// A fading light monster sheds one spark a frame from a random bone of its body.
void FadingSpark(CHARACTER* c, OBJECT* o) {
    BmdModel* model = GetModel(o->Type);
    // A model without bones would make the modulo below divide by zero.
    if (!model || model->BoneCount <= 0) return;
    float p[3];
    if (bonefx::Point(o, model, Random() % model->BoneCount, p))
        bonefx::Particle(32300, p, o->Angle, c->LightColour, 2, 0.5f);
}

// Leaves two results: base, the surrounding light that SetWeaponLight needs later, and LightColour
// for the body. The rules run from general to particular, so a later one replaces what an earlier
// one set.
void SetLight(CHARACTER* c, OBJECT* o, float base[3]) {
    if (g_iSceneState == 4) {
        base[0] = base[1] = base[2] = 0.4f;
    } else {
        GetTerrainLight(o->Position[0], o->Position[1], base);
    }
    VectorAdd(base, o->Light, c->LightColour);
    if (o->Type == 665) c->LightColour[0] = c->LightColour[1] = c->LightColour[2] = 0.6f;
    if (IsLightMonster(c->MonsterType)) {
        c->ShadowOff = 1;
        if (g_MapManager.WorldActive == 65) {
            c->LightColour[0] = 0.5f, c->LightColour[1] = 0.7f, c->LightColour[2] = 1.0f;
            o->Alpha = 0.7f;
        } else {
            c->LightColour[0] = 1.0f, c->LightColour[1] = 0.3f, c->LightColour[2] = 0.1f;
            if (o->CurrentAction == 231) {
                // The fade counts draws, not time: from 1.0 the alpha is about 0.02 after 14 draws
                // and below zero after 15. The colour uses the clamped value so it cannot turn
                // negative.
                o->Alpha -= 0.07f;
                const float k = o->Alpha > 0.0f ? o->Alpha : 0.0f;
                for (float& l : c->LightColour) l *= k;
                // Called after the colour was dimmed, so the sparks fade together with the body.
                FadingSpark(c, o);
            } else {
                // Any action but 231 brings the body back to full opacity, so a fade that is
                // broken off leaves nothing behind.
                o->Alpha = 1.0f;
            }
        }
        o->BlendMesh = -1;
        if (o->Buffs.IsBuffed(105)) o->Position[2] += 2.0f;
    }
    if (c == g_pHero) {
        if (g_iSceneState == 4) {
            // In scene 4 base is raised too, so the hero's weapons are lit like the body.
            base[0] = base[1] = base[2] = 0.5f;
            const float half[3] = {0.5f, 0.5f, 0.5f};
            VectorAdd(half, o->Light, c->LightColour);
        } else {
            float status[3] = {1.0f, 1.0f, 1.0f};
            // Without hero attributes no bit is set and the colour stays white. The terrain light
            // is not used for the hero's body here, only for the weapons through base.
            const uint8_t bits = g_HeroAttributes ? g_HeroAttributes->statusFlags : 0;
            static const float kRed[3] = {0.9f, 0.5f, 0.5f};
            static const float kGreen[3] = {0.5f, 0.9f, 0.5f};
            for (int bit = 0; bit < 4; ++bit) {
                if (!(bits & (1u << bit))) continue;
                // Tints multiply, so they add up: bits 0 and 1 together give (0.45, 0.45, 0.25).
                const float* tint = bit == 1 ? kGreen : kRed;
                for (int k = 0; k < 3; ++k) status[k] *= tint[k];
            }
            VectorCopy(status, c->LightColour);
        }
    }
}

// Overwrites the body's LightColour, so it may run only once body and cape are drawn. A PK level
// of 6 or more decides alone; the world rule is then not reached.
void SetWeaponLight(CHARACTER* c, const OBJECT* o, const float base[3]) {
    if (c->PKLevel >= 6) {
        c->LightColour[0] = 1.0f, c->LightColour[1] = 0.1f, c->LightColour[2] = 0.1f;
        return;
    }
    VectorAdd(base, o->Light, c->LightColour);
    const int world = g_MapManager.WorldActive;
    const int t = c->MonsterType;
    const bool glowing = InRange(t, 86, 89) || InRange(t, 92, 95) || InRange(t, 115, 118) || InRange(t, 121, 124) || InRange(t, 127, 130) ||
                         InRange(t, 138, 143);
    // Whole-number division forms steps of three worlds: world 13 gives 1 and a red of 0.5, world
    // 16 gives 2 and a red of 1.0. Worlds 10 and 11 give 0 and keep the ordinary light.
    const int k = (world - 9) / 3;
    if (InRange(world, 10, 17) && glowing && k != 0) {
        c->LightColour[0] = 0.5f * static_cast<float>(k);
        c->LightColour[1] = 0.1f;
        c->LightColour[2] = 0.1f;
    }
}

// An empty first name matches nothing, so two unset names do not make a team. At most nine
// characters are compared.
bool SameName(const char* a, const char* b) { return a[0] && std::strncmp(a, b, 9) == 0; }

// Null for a null character or one without a guild slot; callers must test before using the name.
const char* GuildNameOf(const CHARACTER* c) {
    return c && IsGuildSlot(c->GuildIndex) ? g_GuildMarks[c->GuildIndex].guildName : nullptr;
}

}  // namespace

// Guild war, guild match and duel dress their sides in coloured capes, each later rule overriding.
void ApplyTeamCapes(CHARACTER* c, bool& cape, float colour[3]) {
    static const float kRed[3] = {1.0f, 0.2f, 0.0f};
    static const float kBlue[3] = {0.0f, 0.2f, 1.0f};
    auto wear = [&](const float* team) {
        cape = true;
        VectorCopy(team, colour);
    };
    const char* name = GuildNameOf(c);
    if (name && g_bGuildWarSoccer) {
        const char* heroGuild = GuildNameOf(g_pHero);
        // The hero's own guild wears the side's colour and the enemy the opposite one. If the hero
        // has no guild, the enemy's name is still checked.
        const float* own = g_byGuildWarSide ? kBlue : kRed;
        const float* other = g_byGuildWarSide ? kRed : kBlue;
        if (heroGuild && SameName(name, heroGuild)) wear(own);
        else if (SameName(name, g_GuildWarEnemyName)) wear(other);
    }
    if (name && g_bBattleSoccerActive) {
        // Here the colours hang on the guild's place in the match, not on the hero's side.
        if (SameName(name, g_BattleSoccerGuildNames[0])) wear(kRed);
        else if (SameName(name, g_BattleSoccerGuildNames[1])) wear(kBlue);
    }
    // Needs no guild name. Any result other than 0 or 1 leaves the cape as the rules above set it.
    const int duelist = GetDuelistIndex(c);
    if (duelist == 1) wear(kRed);
    else if (duelist == 0) wear(kBlue);
}

namespace {

bool WearsCape(CHARACTER* c, const OBJECT* o, float colour[3]) {
    const int base = CCharacterManager::GetBaseClass(c->Class);
    bool cape = o->Type == MODEL_PLAYER &&
                (CCharacterManager::GetClassStep(c->Class) == 3 || base == 4 || base == 6) && c->Transformed <= 1;
    if (c->MonsterType == 55 || c->MonsterType == 361) cape = true;
    if (IsLightMonster(c->MonsterType)) cape = false;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) cape = false;
    // Must stay last: a side in a war, match or duel gets its cape even where the rules above have
    // just taken it away, as in Chaos Castle.
    ApplyTeamCapes(c, cape, colour);
    return cape;
}

// Exact comparison works because the colour starts as literal ones and only a team colour replaces
// it; white thus means that no team was assigned.
bool IsWhite(const float colour[3]) { return colour[0] == 1.0f && colour[1] == 1.0f && colour[2] == 1.0f; }

// The pieces of the cape the character does not show this frame, as bits.
unsigned HiddenCapePieces(const CHARACTER* c, const OBJECT* o, const float colour[3]) {
    const int base = CCharacterManager::GetBaseClass(c->Class);
    const int wing = c->Wing.Type;
    const CChangeRingManager* rings = GetChangeRingManager();
    unsigned hidden = 0;
    if (base == 4) {
        // Piece 2 shows only with one of these wings or in a team colour. Without either the mask
        // is 4, and a transform skin adds 1, 2 and 8 for a total of 15.
        if (!IsOneOf(wing, {7823, 7321, 7411, 7493}) && IsWhite(colour)) hidden |= 1u << 2;
        if (rings->IsTransformSkin(o->Skin)) hidden |= 1u << 0 | 1u << 1 | 1u << 3;
    } else if (base == 6) {
        if (!IsOneOf(wing, {7330, 7331, 7499, 7416}) && IsWhite(colour)) hidden |= 1u << 0;
    }
    if (rings->IsClassTransformSkin(c->Class, o->Skin)) hidden |= 1u << 0;
    // Placed last so that these two skins hide every piece, whatever was worked out above.
    if (o->Skin == 256 || o->Skin == 257) hidden = ~0u;
    return hidden;
}

void RenderCape(CHARACTER* c, OBJECT* o, const float colour[3]) {
    // A cape stays made while the character is unseen, so it does not settle again when seen.
    const bool seen = !o->Buffs.IsBuffed(18);
    // Under buff 61 or 72 the cloth gets a step of zero instead of the normal frame step.
    const float step = o->Buffs.IsBuffed(61) || o->Buffs.IsBuffed(72) ? 0.0f : CLOTH_FRAME_STEP;
    RenderCharacterCape(c, o, colour, seen, seen ? HiddenCapePieces(c, o, colour) : 0u, step);
}

// The cloth-bound monsters are drawn with their cloth here and nowhere else.
void RenderClothBoundMonster(CHARACTER* c, OBJECT* o, bool highlight) {
    // The result decides only whether the meshes are drawn; the cloth is made on first use and
    // drawn either way.
    const bool prepared = PrepareObjectModel(o, true, highlight, 0);
    if (!o->Cloths) CreateMonsterCloth(c, o);
    RenderObjectCloth(c, o, nullptr);
    if (prepared) RenderObjectMeshes(o, true, highlight, 0);
}

void RenderEndSteps(CHARACTER* c, OBJECT* o) {
    if (g_iSceneState == 5 && !(o->Kind == KIND_PLAYER && g_MapManager.WorldActive == 30)) RenewAuraEffect(c);
    RenderPetDarkSpirit(c);
    if (CCharacterManager::GetBaseClass(c->Class) == 5) {
        const CharacterPart& left = c->Weapon[1];
        UpdateSummonEquipmentEffect(c, left.Type, left.Level, left.Option1);
    }
}

}  // namespace

void RenderCharacter(CHARACTER* c, OBJECT* o, bool highlight) {
    if (!c || !o) return;
    // A figure drawn in the interface is drawn as in world 0: no event world's looks reach it.
    ScopedWorldNumber worldZero(0, c->InterfaceRender != 0);
    if (o->Buffs.IsBuffed(27)) return;
    BmdModel* model = GetModel(o->Type);
    // The player skeleton carries bones only; a model with neither is not loaded.
    if (!model || (model->MeshCount == 0 && model->BoneCount == 0)) return;
    // Has to be read after the scope above is set up, so that an interface figure sees world 0 in
    // every test that uses it.
    const int world = g_MapManager.WorldActive;

    // The path picks who draws the body: 2 is RenderBody, 1 the world-object pass, 0 means it is
    // already drawn.
    int path = o->Type == MODEL_PLAYER ? 2 : 1;
    if (IsClothBoundMonster(c->MonsterType)) {
        RenderClothBoundMonster(c, o, highlight);
        path = 0;
    }
    if (IsPlayerCopy(o)) {
        // Comes before the model is prepared, so the copies take the pose and place of the owner
        // in this frame.
        MirrorOwner(c, o);
    } else if (o->Type == MODEL_PLAYER && (o->Skin == 198 || o->Skin == 537 || o->Skin == 555) && o->UserInt1 > 0) {
        // Cleared at once, so the return to the stand action happens once per request and not on
        // every frame.
        o->UserInt1 = 0;
        SetCharacterStandAction(c);
    }
    if (path == 2) PrepareObjectModelSimple(o, true, highlight);
    if (CastsPlayerShadow(c, o, world)) {
        KeepOnGround(c, o);
        DrawShadow(c, o, MODEL_SHADOW_BODY);
    }
    if (path == 1 && c->MonsterType == 360 && o->CurrentAction == 4) RenderObjectAfterimage(o, true, highlight);
    else if (path == 1) RenderWorldObject(o, true, highlight, HasVariantLook(c->MonsterType) ? c->MonsterType : 0);
    if (CastsBodyShadow(c, o, world)) {
        KeepOnGround(c, o);
        // Mesh 2 is hidden for the shadow and the ground ring only; -1 afterwards is the value
        // SetupCharacter starts with.
        if (o->Type == 232 || o->Type == 233) o->HiddenMesh = 2;
        if (o->Type != 670 && o->Type != 671 && !InRange(o->Type, 168, 174)) DrawShadow(c, o, o->Type);
        if (o->Type == 232 || o->Type == 233) {
            RenderMonsterGroundRing(o);
            o->HiddenMesh = -1;
        }
    }
    RenderMonsterTypeEffects(c, o, highlight);
    RenderModelEffectsBeforeParts(c, o);
    // Worked out before SetLight, which may set ShadowOff, and used only at the end for the player
    // effects.
    const bool fullSet = o->Type == MODEL_PLAYER && !c->ShadowOff && CheckFullArmorSet(c);
    float capeColour[3] = {1.0f, 1.0f, 1.0f};
    const bool cape = WearsCape(c, o, capeColour);

    float base[3];
    SetLight(c, o, base);
    if (path == 2) RenderBody(c, o, highlight);
    if (cape) RenderCape(c, o, capeColour);
    // A factor from 0.70 to 0.99, drawn anew for each character and frame.
    const float flicker = static_cast<float>(Random() % 30 + 70) * 0.01f;
    SetWeaponLight(c, o, base);
    if (!CMapManager::IsChaosCastle(world) && (!g_MapManager.IsCursedTemple() || c->SafeZone)) RenderLevel15Effects(c);
    for (const CharacterPart& w : c->Weapon)
        if (w.Type != -1 && g_MonkSystem.GetDualBaseModel(w.Type) == 1172) RenderMonkHandModels(c);
    // The back parts go first because their answer tells the weapon passes whether the weapons are
    // already on the back.
    const bool weaponsOnBack = RenderCharacterBackParts(c, o, true);
    RenderWeaponPasses(c, flicker, weaponsOnBack, highlight);
    if (o->Type == MODEL_PLAYER) RenderPlayerEffects(c, o, fullSet);
    else if (!RenderModelEffects(c, o)) DrawMonsterSkill(c, o, model);
    RenderEndSteps(c, o);
}
