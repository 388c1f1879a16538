// The decorations a character carries on a bone, and the creation, drawing and deletion of its marks.
#include "characters/passes/decoration_parts.h"
#include "world/upcalls.h"

#include <cstring>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/constants/maker_word.h"
#include "core/text_search.h"
#include "data/guild_mark_cache.h"
#include "world/world_objects.h"

namespace {

// Speed the CSParts constructor puts into UserFloat1, which Render hands to PlayAnimation.
// RenderSkinDecoration replaces it with 0.25 for its own model.
constexpr float kDecorationSpeed = 0.5f;

// Whether the guild of the character leads its union (or stands in none); such guilds show the
// raised formation cells.
bool LeadsUnion(const CHARACTER* c) {
    // The index is used directly in g_GuildMarks, so one that is negative or too large is refused
    // first, and such a character counts as not leading.
    if (c->GuildIndex < 0 || c->GuildIndex >= MAX_GUILD_MARKS) return false;
    const GuildMarkSlot& slot = g_GuildMarks[c->GuildIndex];
    return slot.unionName[0] == '\0' || std::strcmp(slot.unionName, slot.guildName) == 0;
}

}  // namespace

// Both Render methods depend on this and draw nothing when it returns false, in which case out is
// left unwritten. The default bone of -1 fails the range check.
bool CSIPartsMDL::BonePoint(CHARACTER* c, float out[3]) const {
    OBJECT& co = c->Object;
    BmdModel* body = GetModel(co.Type);
    if (!body || !co.BoneTransform || m_iBone < 0 || m_iBone >= body->BoneCount) return false;
    // The transform takes its scale from the model, which is looked up by type and not owned by
    // this character. The owner's scale is therefore put in for one call and the old value
    // restored.
    const float saved = body->Scale;
    body->Scale = co.Scale;
    body->TransformPositionEx(out, co.BoneTransform[m_iBone], co.Position, m_Offset);
    body->Scale = saved;
    return true;
}

CSParts::CSParts(int model, int bone, bool keepAngle, float ox, float oy, float oz, float ax, float ay, float az)
    : m_bKeepAngle(keepAngle) {
    m_iBone = bone;
    m_Offset[0] = ox, m_Offset[1] = oy, m_Offset[2] = oz;
    OBJECT& o = m_Object;
    o.Live = 1;
    RenewSlot(&o);
    o.Type = model;
    o.Scale = 1.0f;
    o.Alpha = 1.0f;
    o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
    o.UserFloat1 = kDecorationSpeed;
    o.Owner = nullptr;
    o.Buffs.ClearBuffs();
    o.BlendMesh = -1;
    o.HiddenMesh = -1;
    o.Angle[0] = ax, o.Angle[1] = ay, o.Angle[2] = az;
}

void CSParts::Render(CHARACTER* c) {
    OBJECT& o = m_Object;
    // Returning here also skips PlayAnimation below, so a decoration that has faded out stands
    // still instead of animating unseen.
    if (!c || o.Alpha < 0.01f) return;
    BmdModel* model = GetModel(o.Type);
    if (!model || !BonePoint(c, o.Position)) return;
    const OBJECT& co = c->Object;
    // Without keepAngle the owner's angles are copied afresh on each draw, so the head turn
    // subtracted next never adds up. With it, the constructor's angles stay.
    if (!m_bKeepAngle) {
        for (int i = 0; i < 3; ++i) o.Angle[i] = co.Angle[i];
        if (o.Type == SKIN_DECORATION_MODEL) o.Angle[2] -= co.HeadAngle[0];
    }
    model->CurrentAction = o.CurrentAction;
    model->PlayAnimation(&o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, o.UserFloat1);
    model->Light[0] = model->Light[1] = model->Light[2] = 1.0f;
    RenderWorldObject(&o, true, 0, 0);
}

// No model is involved here: the object only holds values for Render, with the texture number in
// Type and the atlas cell in Skin.
CSParts2D::CSParts2D(int texture, int cell, int bone, float ox, float oy, float oz) {
    m_iBone = bone;
    m_Offset[0] = ox, m_Offset[1] = oy, m_Offset[2] = oz;
    m_Object.Type = texture;
    m_Object.Skin = cell;
    m_Object.Light[0] = m_Object.Light[1] = m_Object.Light[2] = 1.0f;
}

void CSParts2D::Render(CHARACTER* c) {
    if (!c) return;
    float point[3];
    if (!BonePoint(c, point)) return;
    // The mark stands over the character's feet at the bone's height.
    const float at[3] = {c->Object.Position[0], c->Object.Position[1], point[2]};
    // The raise goes into a local copy, so it ends as soon as the status or guild changes. For a
    // leader, kind 6 goes from cell 0 to 3, and kind 12 from cell 6 to 7.
    int cell = m_Object.Skin;
    const int kind = c->MarkKind;
    if ((kind == 6 || kind == 7 || kind == 8 || kind == 12) && c->GuildStatus == 0x80 && LeadsUnion(c))
        cell += kind == 12 ? 1 : 3;
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    CreateBillboardSprite(m_Object.Type, at, 1.0f, white, nullptr, 0.0f, cell);
}

void CreateCharacterMark(CHARACTER* c) {
    if (!c) return;
    // Staff wear the emblem whatever mark the server sends; the name filter keeps players from
    // choosing a name with the maker's word.
    if (ContainsText(c->Name, MAKER_WORD, 0) || c->Object.Buffs.IsBuffed(28) || c->ControlFlags == 32 ||
        c->ControlFlags == 8) {
        // A mark of another kind must go first, because an existing MarkSprite ends the function
        // below. The deletion also sets MarkKind to 0, so 5 is assigned after it.
        if (c->MarkSprite && c->MarkKind != 5) DeleteCharacterMarks(c);
        c->MarkKind = 5;
    }
    if (c->MarkSprite) return;
    if (c->MarkKind == 5)
        c->MarkSprite = new CSParts(MARK_EMBLEM_MODEL, 20, true, 70.0f, -5.0f, 0.0f, 0.0f, 0.0f, 45.0f);
    else if (c->MarkKind >= 6 && c->MarkKind <= 13)
        c->MarkSprite = new CSParts2D(MARK_FORMATION_TEXTURE, c->MarkKind - 6, 20, 120.0f, 0.0f, 0.0f);
}

void RenderCharacterMarks(CHARACTER* c) {
    if (!c || c->Object.Buffs.IsBuffed(18)) return;
    const bool formation = c->MarkKind >= 6 && c->MarkKind <= 13;
    if (formation && !IsCastleSiegeInProgress()) return;
    if (c->MarkModel) c->MarkModel->Render(c);
    if (c->MarkSprite) c->MarkSprite->Render(c);
}

void RenderSkinDecoration(CHARACTER* c) {
    if (!c) return;
    if (c->MarkModel) {
        RenderCharacterMarks(c);
        return;
    }
    c->MarkModel = new CSParts(SKIN_DECORATION_MODEL, 20, false);
    OBJECT* o = c->MarkModel->GetObject();
    o->UserFloat1 = 0.25f;
    o->Owner = &c->Object;
}

void DeleteCharacterMarks(CHARACTER* character) {
    if (!character) return;
    // MarkKind is reset only together with a sprite. Both pointers are cleared after the delete,
    // so a second call does nothing and the marks can be made again.
    if (character->MarkSprite) {
        delete character->MarkSprite;
        character->MarkSprite = nullptr;
        character->MarkKind = 0;
    }
    if (character->MarkModel) {
        delete character->MarkModel;
        character->MarkModel = nullptr;
    }
}
