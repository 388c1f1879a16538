// The render pass of the effects: their models, bone sprites and streams, and the cut-scene pass.
#include "effects/effect_model_render.h"

#include "assets/bmd_model.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_fields.h"
#include "effects/effect_item_models.h"
#include "effects/effect_special_draws.h"
#include "effects/effect_pool.h"
#include "effects/skill_effect_mgr.h"
#include "effects/sprite_pool.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/upcalls.h"
#include "world/world_objects.h"

namespace {

// Draws the live effects by walking every slot and choosing a drawing for each type: a world
// model, a terrain decal, sprites or a special routine. RenderEffectModels sets Visible from the
// view frustum and hands what is in view to RenderEffectModel. Types 406 and 414 are not drawn
// there; they are marked through EffectCutscenePass, and RenderCutsceneEffects draws marked
// effects in world 39. The mark has to be set by an earlier model pass, and nothing here clears
// it. In both passes a band other than 0 restricts drawing to effects that TakesSecondPass
// accepts.
constexpr int kCutsceneWorld = 39;

void Model(OBJECT* o) { RenderWorldObject(o, false, 0, 0); }

void Decal(int texture, OBJECT* o, float size, const float* colour, float rotation, float alpha) {
    // Additive blending is switched on for this bitmap alone and off again straight after, so the
    // next model does not inherit it.
    EnableAdditiveBlend();
    RenderTerrainAlphaBitmap(texture, o->Position[0], o->Position[1], size, size, colour, rotation, alpha, 5.0f);
    DisableAlphaBlend();
}

void Sprite(int texture, OBJECT* o, float scale, const float* colour) {
    CreateBillboardSprite(texture, o->Position, scale, colour, o, 0.0f, 0);
}

// Consulted from the default branch, so an explicit case wins: 248 lies inside the range yet draws
// nothing.
bool DrawsModelByRange(int type) { return type >= 225 && type <= 608; }

// The second pass redraws only model effects that have a blend mesh the model can hold.
bool TakesSecondPass(OBJECT* o) {
    // The type is checked against the table's bounds before it is used to look up a model, because
    // decal and sprite types such as 32378 lie far above the model types.
    if (o->Type >= EFFECT_MODEL_TYPE_END || o->Type < 0) return false;
    const BmdModel* model = GetModel(o->Type);
    if (!model) return false;
    // A BlendMesh of -1 keeps the effect out of the second pass, while -2 lets it in.
    return o->BlendMesh != -1 && o->BlendMesh >= -2 && o->BlendMesh <= model->MeshCount;
}

void RenderType215(OBJECT* o) {
    if (o->Skin == 0) {
        // The counter grows with each draw, not with each tick, so the ring's spin follows the
        // frame rate: 3 degrees a draw, a full turn in 120 draws.
        ++EffectStateCounter(o);
        const float ring[3] = {0.6f, 0.8f, 0.6f};
        CreateBillboardSprite(32278, o->Position, 0.8f, ring, o, -3.0f * static_cast<float>(EffectStateCounter(o)), 0);
        const float glow[3] = {0.8f, 0.6f, 0.0f};
        Sprite(32002, o, 5.0f, glow);
        Model(o);
    } else if (o->Skin == 1) {
        // The sprites overlap at one point in the effect's own light, building up a core inside
        // the wide glow.
        Sprite(32002, o, 5.0f, o->Light);
        Sprite(32002, o, 3.0f, o->Light);
        Sprite(32002, o, 3.0f, o->Light);
        Sprite(32119, o, 2.0f, o->Light);
        Model(o);
    } else if (o->Skin == 2) {
        Model(o);
    }
}

void RenderEffectModel(OBJECT* o) {
    const int type = o->Type;
    const int sub = o->Skin;
    switch (type) {
    case 9: case 61: case 62: case 63: case 64: case 176: case 181: case 182: case 189:
    case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207: case 208: case 209:
    case 210: case 211: case 212: case 213: case 214: case 221: case 222: case 224: case 674:
    case 1108: case 1109: case 3705: case 607: case 608:
        Model(o);
        return;
    case 191: case 248: case 249: case 290: case 295: case 32289: case 32369: return;
    case 215: RenderType215(o); return;
    case 218: case 219:
        if (sub >= 0 && sub <= 2) Model(o);
        return;
    case 242:
        // Sub-types 3 to 7 show a grey decal turned by the world clock in place of the model.
        if (sub >= 3 && sub <= 7) {
            const float grey[3] = {0.3f, 0.3f, 0.3f};
            Decal(32265, o, 2.0f, grey, g_fWorldTime, 1.0f);
        } else {
            Model(o);
        }
        return;
    case 312:
        if (sub != 3) Model(o);
        return;
    case 328:
        if (sub != 1 && sub != 2) Model(o);
        return;
    case 360:
        Model(o);
        // Mirrors the height about a plane 200 above the start, so the model is drawn twice. With
        // a start of 100 and a height of 150 the second copy stands at 450. The new height stays
        // in Position; the same step on the next draw turns 450 back into 150.
        o->Position[2] = 2.0f * EffectStartPosition(o)[2] + 400.0f - o->Position[2];
        Model(o);
        return;
    // The counter steps through five textures in a row, 32251 to 32255; a count of 7 picks 32253.
    case 389: Decal(32251 + EffectStateCounter(o) % 5, o, 0.6f, o->Light, 0.0f, 1.0f); return;
    case 392: case 395:
        if (sub == 1) Model(o);
        return;
    case 403:
        if (sub == 0)
            Decal(32049, o, o->Scale, o->Light, 0.0f, o->Alpha);
        else if (sub == 1 || sub == 2)
            Decal(32146, o, o->Scale, o->Light, o->Angle[0], o->Alpha);
        return;
    // Nothing is drawn here; the mark leaves the effect to RenderCutsceneEffects.
    case 406: case 414: EffectCutscenePass(o) = 1; return;
    case 433: case 434:
        if (sub == 0) Model(o);
        return;
    case 445:
        if (sub == 1) {
            RenderSummonStormBones(o);
            Model(o);
        }
        return;
    case 498: case 547: RenderBossSwordGlow(o); return;
    case 322: RenderEffectModel322(o); return;
    case 505: RenderOwnerBoneGlow(o); return;
    case 506: RenderHeldFlameBlade(o); return;
    case 514: Decal(32419, o, o->Scale, o->Light, 0.0f, 1.0f); return;
    case 515: Decal(32420, o, o->Scale, o->Light, 0.0f, 1.0f); return;
    case 542: case 543: case 544: case 545: case 546: RenderBossSword(o); return;
    case 598:
    case 9511: case 9512: case 9513: {
        BmdModel* model = GetModel(type);
        if (model) {
            // The model is shared by all effects of the type, so its action or light is set anew
            // before each use.
            if (type == 598)
                model->CurrentAction = o->CurrentAction;
            else
                model->Light[0] = model->Light[1] = model->Light[2] = 1.0f;
            // Animation advances during drawing, by a sixth of the effect's speed per call: a
            // speed of 0.6 moves it by 0.1.
            model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction,
                                 EffectSpeed(o) / 6.0f);
        }
        Model(o);
        return;
    }
    case 31764: Decal(31764, o, o->Scale, o->Light, o->Angle[0], o->Alpha); return;
    case 32089: case 32090: case 32091: RenderFlameStream(o); return;
    case 32378: RenderOwnerBoneMarks(o); return;
    case 32429: RenderRedFlareMarks(o); return;
    case 291: RenderEffectItemModelRaised(o); return;
    case 301: RenderEffectItemModel(o); return;
    default:
        if (DrawsModelByRange(type)) Model(o);
        return;
    }
}

}  // namespace

OBJECT* GetEffectSlot(int slot) {
    if (slot < 0 || slot >= EFFECT_SLOTS) return nullptr;
    // Slots below MAX_EFFECTS are the pool; the rest map to the skill manager counted from 0, so
    // slot MAX_EFFECTS is its first entry.
    if (slot < MAX_EFFECTS) return &g_EffectPool[slot];
    return g_SkillEffectMgr.GetEffect(slot - MAX_EFFECTS);
}

void RenderEffectModels(int band) {
    const bool cutsceneWorld = g_MapManager.WorldActive == kCutsceneWorld;
    for (int slot = 0; slot < EFFECT_SLOTS; ++slot) {
        OBJECT* o = GetEffectSlot(slot);
        if (!o || !o->Live) continue;
        o->Visible = IsInViewFrustum(o->Position, 400.0f) ? 1 : 0;
        // In world 39 these two types count as in view wherever they stand.
        if (cutsceneWorld && (o->Type == 406 || o->Type == 407)) o->Visible = 1;
        if (!o->Visible) continue;
        // Tested after Visible is stored, so an effect skipped in this band still has its view
        // state refreshed.
        if (band != 0 && !TakesSecondPass(o)) continue;
        RenderEffectModel(o);
    }
}

void RenderCutsceneEffects(int band) {
    if (g_MapManager.WorldActive != kCutsceneWorld) return;
    if (!IsZedivezEarlyState()) return;
    for (int slot = 0; slot < EFFECT_SLOTS; ++slot) {
        OBJECT* o = GetEffectSlot(slot);
        if (!o || !o->Live || !EffectCutscenePass(o)) continue;
        o->Visible = IsInViewFrustum(o->Position, 400.0f) ? 1 : 0;
        if (o->Type == 406 || o->Type == 407) o->Visible = 1;
        if (!o->Visible) continue;
        if (band != 0 && !TakesSecondPass(o)) continue;
        // The mark alone is not enough: a marked effect of another type is passed over.
        if (o->Type == 406 || o->Type == 407 || o->Type == 414) RenderWorldObjectEffects(o, false, 0, 0);
    }
}
