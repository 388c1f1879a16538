// Drawing one character for the frame: shadow, body or worn parts, the weapons in its hands, and the
// light it is drawn in. The per-type effects, capes, back parts, marks and glows come with their
// own renderers.
#include "characters/character_render.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/equipment_parts.h"
#include "characters/part_render.h"
#include "characters/worn_part_render.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"

namespace {

constexpr int KIND_PLAYER = 1;
constexpr int KIND_NO_SHADOW = 8;
constexpr int WORLD_NO_SHADOW = 10;
constexpr int MODEL_UNIFORM = 1055;

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool IsClothBoundMonster(int type) {
    return type == 89 || type == 95 || type == 112 || type == 118 || type == 124 || type == 130 || type == 143;
}

bool IsLightMonster(int type) { return In(type, 529, 539); }

bool IsPlayerCopy(const OBJECT* o) { return o->Type == MODEL_PLAYER && In(o->Skin, 195, 197); }

// A copy mirrors its owner each frame and lasts a minute.
void MirrorOwner(CHARACTER* c, OBJECT* o) {
    if (OBJECT* owner = o->Owner) {
        if (!owner->Live) o->Live = 0;
        VectorCopy(owner->Position, o->Position);
        VectorCopy(owner->Angle, o->Angle);
        o->PriorAction = owner->PriorAction;
        o->PriorAnimationFrame = owner->PriorAnimationFrame;
        o->CurrentAction = owner->CurrentAction;
        o->AnimationFrame = owner->AnimationFrame;
    }
    if (platform::TimeGetTime() - static_cast<uint32_t>(o->CreationTime) > 59999u) DeleteCharacter(c, o);
}

// Three copies of the skin's body around the owner, each on the ground; the last offset stays.
void RenderCopies(CHARACTER* c, OBJECT* o) {
    const float x = o->Position[0], y = o->Position[1], z = o->Position[2];
    const float offsets[3][2] = {{50, 50}, {-50, -50}, {50, -50}};
    for (const auto& d : offsets) {
        o->Position[0] = x + d[0];
        o->Position[1] = y + d[1];
        o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]);
        RenderPartObject(o, o->Skin, c->LightColour, o->Alpha, 0, 0, 0, 0x2);
        if (&d != &offsets[2]) o->Position[0] = x, o->Position[1] = y, o->Position[2] = z;
    }
}

// A dying body that fell in Vivar Urazid is kept on the ground.
void KeepOnGround(CHARACTER* c, OBJECT* o) {
    if (!CMapManager::IsBloodCastle(g_MapManager.WorldActive) || !o->FallFlag || !c->Dying) return;
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    if (ground < o->Position[2]) o->Position[2] = ground;
}

void DrawShadow(OBJECT* o, int model) {
    const float light[3] = {1.0f, 1.0f, 1.0f};
    o->ShadowPass = 1;
    RenderPartObject(o, model, light, o->Alpha, 0, 0, 0, 0x2);
    o->ShadowPass = 0;
}

bool CastsPlayerShadow(const CHARACTER* c, const OBJECT* o, int world) {
    if (o->Alpha < 0.5f || c->ShadowOff || world == WORLD_NO_SHADOW || o->Type != MODEL_PLAYER) return false;
    const bool flyingMount = In(c->Helper.Type, 7795, 7796) && !c->SafeZone;
    return !flyingMount && !CMapManager::IsWorld25Group(world);
}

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
    const int grade = base == 6 ? CCharacterManager::IsThirdClass(c->Class) : CCharacterManager::IsSecondClass(c->Class);
    for (int i = 5; i >= 0; --i) {
        CharacterPart& part = c->BodyPart[i];
        if (part.Type == -1) continue;
        int modelNumber = part.Type;
        const int item = modelNumber - MODEL_ITEM;
        if (base == 5 && item >= 0 && In(item / 512, 7, 11) && (item % 512 == 10 || item % 512 == 11))
            modelNumber = 9305 + 2 * (item / 512) + item % 512;
        BmdModel* model = GetModel(modelNumber);
        if (!model) continue;
        model->SkinIndex = static_cast<int8_t>(2 * base + grade);
        if (base == 4 && i == 1) {
            o->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.1f + 0.7f;
            const int index = item % 512;
            if (item >= 0 && item / 512 == 7 && (index == 0 || index == 5 || index == 6 || index == 8 || index == 9)) {
                BmdModel* helm = GetModel(9577 + index);
                if (helm) {
                    helm->SkinIndex = model->SkinIndex;
                    modelNumber = 9577 + index;
                }
            }
        }
        int flags = 0x2;
        if (IsLightMonster(c->MonsterType)) flags = g_MapManager.WorldActive == 65 ? 0x40002 : 0x40042;
        (void)highlight;
        RenderPartObject(o, modelNumber, c->LightColour, o->Alpha, part.Level * 8, part.Option1, part.ExtOption,
                         flags);
    }
}

void RenderBody(CHARACTER* c, OBJECT* o, bool highlight) {
    const bool chaos = CMapManager::IsChaosCastle(g_MapManager.WorldActive);
    if (o->Kind == 4 && g_MapManager.WorldActive == 0 && o->Type == MODEL_PLAYER && In(o->Skin, 244, 246)) {
        RenderPartObject(o, o->Skin, c->LightColour, o->Alpha, c->Level * 8, 0, 0, 0x2);
    } else if (IsPlayerCopy(o)) {
        RenderCopies(c, o);
    } else if (o->Type == MODEL_PLAYER && (In(o->Skin, 244, 248) || o->Skin == 256 || o->Skin == 257 ||
                                           o->Skin == 537 || o->Skin == 555 || o->Skin == 198 || o->Skin == 194)) {
        // A ring transformation or figure skin: the body is the skin's model.
        RenderPartObject(o, o->Skin, c->LightColour, o->Alpha, 0, 0, 0, 0x2);
    } else if (!c->Transformed) {
        if (chaos && o->Kind == KIND_PLAYER) {
            RenderPartObject(o, MODEL_UNIFORM, c->LightColour, o->Alpha, 0, 0, 0, c == g_pHero ? 0x6 : 0x2);
        } else {
            RenderWornParts(c, o, highlight);
        }
    }
}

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
                o->Alpha -= 0.07f;
                const float k = o->Alpha > 0.0f ? o->Alpha : 0.0f;
                for (float& l : c->LightColour) l *= k;
            } else {
                o->Alpha = 1.0f;
            }
        }
        o->BlendMesh = -1;
        if (o->Buffs.IsBuffed(105)) o->Position[2] += 2.0f;
    }
    if (c == g_pHero) {
        if (g_iSceneState == 4) {
            base[0] = base[1] = base[2] = 0.5f;
            const float half[3] = {0.5f, 0.5f, 0.5f};
            VectorAdd(half, o->Light, c->LightColour);
        } else {
            // The status colour; no timed status is tinted yet.
            c->LightColour[0] = c->LightColour[1] = c->LightColour[2] = 1.0f;
        }
    }
}

void SetWeaponLight(CHARACTER* c, const OBJECT* o, const float base[3]) {
    if (c->PKLevel >= 6) {
        c->LightColour[0] = 1.0f, c->LightColour[1] = 0.1f, c->LightColour[2] = 0.1f;
        return;
    }
    VectorAdd(base, o->Light, c->LightColour);
    const int world = g_MapManager.WorldActive;
    const int t = c->MonsterType;
    const bool glowing = In(t, 86, 89) || In(t, 92, 95) || In(t, 115, 118) || In(t, 121, 124) || In(t, 127, 130) ||
                         In(t, 138, 143);
    const int k = (world - 9) / 3;
    if (In(world, 10, 17) && glowing && k != 0) {
        c->LightColour[0] = 0.5f * static_cast<float>(k);
        c->LightColour[1] = 0.1f;
        c->LightColour[2] = 0.1f;
    }
}

// The weapons in the hands, on their link bones.
void RenderHandWeapons(CHARACTER* c) {
    if (c->HasLinkedValue()) c->CountDownLinkedValue();
    for (int i = 0; i < 2; ++i) {
        CharacterPart& w = c->Weapon[i];
        if (w.Type < 0) continue;
        if (i == 0 && c->HasLinkedValue()) continue;  // the right weapon is in flight
        RenderCharacterPart(0.0f, 0.0f, 0.0f, c, &w, w.Type, w.Level, w.Option1, false, false, 0, i == 0);
    }
}

}  // namespace

void RenderCharacter(CHARACTER* c, OBJECT* o, bool highlight) {
    if (!c || !o) return;
    if (o->Buffs.IsBuffed(27)) return;
    BmdModel* model = GetModel(o->Type);
    // The player skeleton carries bones only; a model with neither is not loaded.
    if (!model || (model->MeshCount == 0 && model->BoneCount == 0)) return;
    const int world = g_MapManager.WorldActive;

    int path = o->Type == MODEL_PLAYER ? 2 : 1;
    if (IsClothBoundMonster(c->MonsterType)) {
        // Drawn here and nowhere else (its cloth comes with the cloth set-ups).
        if (PrepareObjectModel(o, true, highlight, 0)) RenderObjectMeshes(o, true, highlight, 0);
        path = 0;
    }
    if (IsPlayerCopy(o)) {
        MirrorOwner(c, o);
    } else if (o->Type == MODEL_PLAYER && (o->Skin == 198 || o->Skin == 537 || o->Skin == 555) && o->UserInt1 > 0) {
        o->UserInt1 = 0;
        SetCharacterStandAction(c);
    }
    if (path == 2) PrepareObjectModelSimple(o, true, highlight);
    if (CastsPlayerShadow(c, o, world)) {
        KeepOnGround(c, o);
        DrawShadow(o, MODEL_SHADOW_BODY);
    }
    if (path == 1) RenderWorldObject(o, true, highlight, 0);
    if (CastsBodyShadow(c, o, world)) {
        KeepOnGround(c, o);
        if (o->Type == 232 || o->Type == 233) o->HiddenMesh = 2;
        if (o->Type != 670 && o->Type != 671 && !In(o->Type, 168, 174)) DrawShadow(o, o->Type);
        if (o->Type == 232 || o->Type == 233) o->HiddenMesh = -1;
    }
    if (o->Type == MODEL_PLAYER && !c->ShadowOff) CheckFullArmorSet(c);

    float base[3];
    SetLight(c, o, base);
    if (path == 2) RenderBody(c, o, highlight);
    SetWeaponLight(c, o, base);
    RenderHandWeapons(c);
}
