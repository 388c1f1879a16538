// The dual-weapon class's weapons and armour: the paired hand models, the hand rule, the armour
// looks, the skill-action body passes, the dense swing trail and the start-up loads.
#include "characters/dualweapon/monk_system.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "characters/passes/part_render.h"
#include "characters/upcalls.h"
#include "world/upcalls.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "platform/gl_api.h"

// Maps the class's item models to those drawn on the body and back, and draws them. The
// constructor fills a map from base model to hand models and derives from it the list of item
// types that count as class weapons; the hand lookups and the equip rule read these two. Armour
// looks are computed by a formula, with one method for each direction. The start-up loads walk one
// table twice, for models and for textures. This object is built during static initialisation, so
// its constructor should rely only on constant tables.
CMonkSystem g_MonkSystem;

namespace {

constexpr int ITEMS_PER_GROUP = 512;
constexpr int FIRST_CLASS_ARMOUR = 9339;
constexpr int LAST_CLASS_ARMOUR = 9354;

// One row serves both loads: the model is read from folder and stem, and the textures path is then
// applied to the same slot.
struct MonkModel {
    int slot;
    const char* folder;
    const char* stem;
    const char* textures;
};

const MonkModel kModels[] = {
    {1169, "Data\\Item\\", "Sword33", "player\\"},
    {574, "Data\\Item\\", "SwordL33", "player\\"},
    {575, "Data\\Item\\", "SwordR33", "player\\"},
    {1170, "Data\\Item\\", "Sword34", "Item\\"},
    {576, "Data\\Item\\", "SwordL34", "Item\\"},
    {577, "Data\\Item\\", "SwordR34", "Item\\"},
    {1171, "Data\\Item\\", "Sword35", "player\\"},
    {578, "Data\\Item\\", "SwordL35", "player\\"},
    {579, "Data\\Item\\", "SwordR35", "player\\"},
    {1172, "Data\\Item\\", "Sword36", "player\\"},
    {580, "Data\\Item\\", "Sword36L", "player\\"},
    {581, "Data\\Item\\", "Sword36R", "player\\"},
    {583, "Data\\player\\", "Armor_inventory60", "player\\"},
    {584, "Data\\player\\", "ArmorMale61_inventory", "player\\"},
    {585, "Data\\player\\", "ArmorMale62_inventory", "player\\"},
    {586, "Data\\player\\", "ArmorMale74_inven", "player\\"},
};

constexpr DualWeaponModels kDualWeapons[] = {
    {1169, 574, 575}, {1170, 576, 577}, {1171, 578, 579}, {1172, 580, 581}};

// No model outside the lowest and highest hand model is a hand of a dual weapon (most models asked
// about each frame are not).
constexpr int HandModelBound(bool highest) {
    // Worked out at compile time from the table, so a new row widens the range by itself; the
    // present rows give 574 and 581.
    int v = kDualWeapons[0].LeftModel;
    for (const DualWeaponModels& w : kDualWeapons)
        for (int m : {w.LeftModel, w.RightModel}) v = (highest ? m > v : m < v) ? m : v;
    return v;
}
constexpr int kLowestHandModel = HandModelBound(false), kHighestHandModel = HandModelBound(true);

// Armour items of these indexes have a look of the class's own, in this order.
const int kArmourIndexes[] = {5, 6, 8, 9};

bool HeldItemIsClassWeapon(const CMonkSystem& monk, int slot) {
    return g_HeroAttributes && monk.IsClassWeapon(g_HeroAttributes->equipment[slot].type);
}

// Missing hero attributes count as an empty hand, just like item type -1.
bool HandIsEmpty(int slot) { return !g_HeroAttributes || g_HeroAttributes->equipment[slot].type == -1; }

void RenderPass(BmdModel* model, OBJECT* o, int flags, float alpha) {
    model->RenderBody(flags, alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV, -1,
                      -1);
}

}  // namespace

CMonkSystem::CMonkSystem()
    : m_ComboDamage(), m_iComboDamageCount(0), m_fWindowStart(0.0f), m_fWindowEnd(0.0f), m_byWindowState(0),
      m_bSkillEffectPlayed(0), m_iComboCount(0) {
    for (const DualWeaponModels& w : kDualWeapons) m_mapDualWeapons[w.BaseModel] = w;
    // The list holds item types, not models, hence the subtraction; IsClassWeapon must be given an
    // item type as well.
    for (const auto& entry : m_mapDualWeapons) m_listClassWeapons.push_back(entry.second.BaseModel - MODEL_ITEM);
}

int CMonkSystem::GetDualModel(int model, int hand) const {
    const auto it = m_mapDualWeapons.find(model);
    if (it == m_mapDualWeapons.end()) return model;
    // Hand 0 is the right and any other value the left: 1169 gives 575 for hand 0 and 574 for hand
    // 1. A model without a pair comes back unchanged.
    return hand != 0 ? it->second.LeftModel : it->second.RightModel;
}

int CMonkSystem::GetDualBaseModel(int model) const {
    if (model < kLowestHandModel || model > kHighestHandModel) return model;
    for (const auto& entry : m_mapDualWeapons)
        if (entry.second.LeftModel == model || entry.second.RightModel == model) return entry.second.BaseModel;
    return model;
}

// Accepts the base model and both hand models, because a hand model is first turned back into its
// base: 574 becomes 1169, which is in the map.
bool CMonkSystem::IsDualWeaponModel(int model) const { return m_mapDualWeapons.count(GetDualBaseModel(model)) != 0; }

void CMonkSystem::RenderDualWeapon(CHARACTER* c, int model, int hand, float alpha, uint8_t flag, int extra) {
    if (!c || hand < 0 || hand > 1) return;
    CharacterPart& part = c->Weapon[hand];
    RenderPartObject(&c->Object, GetDualModel(model, hand), &part, c->LightColour, alpha, part.Level * 8,
                     part.Option1, part.ExtOption, false, false, flag != 0, extra, 0x2);
}

void CMonkSystem::AddDualSwingTrail(CHARACTER* c, OBJECT* o, BmdModel* model) {
    if (!c || !o || !model) return;
    BmdModel* body = GetModel(o->Type);
    if (!body || !body->Actions || o->CurrentAction >= body->ActionCount) return;
    const float speed = body->Actions[o->CurrentAction].PlaySpeed;
    // Sampling starts one animation step back, so the trail covers the stretch just played instead
    // of a single point.
    float f = o->AnimationFrame - speed;
    if (f > 5.5f) return;
    // Actions 41 and 42 swing the left hand, all others the right.
    const CharacterPart& hand = c->Weapon[o->CurrentAction == 41 || o->CurrentAction == 42 ? 1 : 0];
    // The bone index must fit both the model and the shared matrix array, which is read with it
    // below.
    if (hand.LinkBone >= body->BoneCount || hand.LinkBone >= MAX_BONES) return;
    body->CurrentAction = o->CurrentAction;
    const float head[2] = {o->HeadAngle[0], o->HeadAngle[1]};
    const float nearPoint[3] = {-30.0f, 0.0f, 0.0f};
    const float farPoint[3] = {30.0f, 0.0f, 0.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    // Ten samples fill one step. At frame 4.0 and speed 0.5 they run from 3.5 to 3.95; 4.0 itself
    // is left for the next call. Each sample overwrites the shared bone matrices, so afterwards
    // they hold the last sampled pose and not the current one.
    for (int i = 0; i < 10; ++i, f += speed / 10.0f) {
        body->AnimateBones(g_SharedBoneMatrices, f, o->PriorAnimationFrame, o->PriorAction, o->Angle, head, false,
                           false);
        float a[3], b[3];
        body->TransformPosition(g_SharedBoneMatrices[hand.LinkBone], nearPoint, a, false);
        body->TransformPosition(g_SharedBoneMatrices[hand.LinkBone], farPoint, b, false);
        AddWeaponSwingPoint(c, a, b, white, 5, true, 0);
    }
}

bool CMonkSystem::IsClassWeapon(int itemType) const {
    return std::find(m_listClassWeapons.begin(), m_listClassWeapons.end(), itemType) != m_listClassWeapons.end();
}

bool CMonkSystem::CanEquipInHand(int handSlot, int itemType) const {
    const int other = handSlot == 1 ? 0 : 1;
    if (HandIsEmpty(other)) return true;
    // Both hands must agree: two class weapons or two other items, never one of each.
    return IsClassWeapon(itemType) == HeldItemIsClassWeapon(*this, other);
}

bool CMonkSystem::IsDualWeaponForClass(uint8_t classByte, int model) const {
    if (CCharacterManager::GetBaseClass(classByte) != 6) return false;
    // This local list hides the load table of the same name and holds other weapons than the
    // paired ones.
    static const int kModels[] = {1137, 1138, 1649, 1650, 1652, 2161, 2162, 2163, 2164, 2165};
    return std::find(std::begin(kModels), std::end(kModels), model) != std::end(kModels);
}

int CMonkSystem::ConvertArmorModel(int model) const {
    const int item = model - MODEL_ITEM;
    if (item < 0) return model;
    const int group = item / ITEMS_PER_GROUP;
    const int index = item % ITEMS_PER_GROUP;
    if (group < 7 || group > 11) return model;
    for (int p = 0; p < 4; ++p)
        if (kArmourIndexes[p] == index) return 9311 + 4 * std::min(group, 10) + p;
    return model;
}

int CMonkSystem::ConvertDefaultArmorModel(int model) const {
    if (model < FIRST_CLASS_ARMOUR || model > LAST_CLASS_ARMOUR) return model;
    const int r = model - FIRST_CLASS_ARMOUR;
    // The reverse of the formula above: 9344 gives r = 5, so group 8 and index 6. A model of group
    // 10 does not survive the round trip, as its look comes back as group 11.
    int group = r / 4 + 7;
    if (group == 10) group = 11;  // the last four looks are the boots'
    return MODEL_ITEM + ITEMS_PER_GROUP * group + kArmourIndexes[r % 4];
}

bool CMonkSystem::DrawsSkillBody(const OBJECT* o) {
    if (!o) return false;
    const int action = o->CurrentAction;
    return action == 250 || action == 251 || action == 255 || action == 256;
}

// False means nothing was drawn. DrawsSkillBody must list the same actions as the switch.
bool CMonkSystem::RenderSkillBody(OBJECT* o, BmdModel* model) {
    if (!model || !DrawsSkillBody(o)) return false;
    const float frame = o->AnimationFrame;
    switch (o->CurrentAction) {
    case 250: {
        // Written to the object itself, so the turn remains after the drawing.
        o->Angle[2] = 45.0f;
        const BmdModel* own = GetModel(o->Type);
        const int keys = own && own->Actions && own->ActionCount > 250 ? own->Actions[250].KeyCount : 0;
        // An action without frames stays at the start of the fade.
        const float step = keys > 0 ? 180.0f / static_cast<float>(keys) : 0.0f;
        // Half a sine wave dips the alpha and brings it back. With 10 keys it is 1.0 at frame 0,
        // 0.3 at frame 5 and 1.0 again at frame 10.
        const float a = std::sin((step * frame + 180.0f) * 3.14159265f / 180.0f) * 0.7f + 1.0f;
        model->Light[0] = model->Light[1] = model->Light[2] = 1.0f;
        RenderPass(model, o, 2, a);
        return true;
    }
    case 251:
        model->Light[0] = model->Light[1] = model->Light[2] = o->Alpha;
        RenderPass(model, o, 66, o->Alpha);
        return true;
    case 255:
    case 256: {
        model->Light[0] = model->Light[1] = model->Light[2] = 1.0f;
        RenderPass(model, o, 65, o->Alpha);
        // Strength of the second pass: 1.0 at frame 0 down to 0.7 at frame 3, zero from 4 to 8,
        // then 0.7 at frame 9 and rising by 0.1 a frame.
        float b = 0.0f;
        if (frame < 4.0f) b = 1.0f - 0.1f * frame;
        else if (frame > 8.0f) b = (frame - 6.0f) * 0.1f + 0.4f;
        RenderPass(model, o, 2, b);
        return true;
    }
    default:
        return false;
    }
}

// Walks the table through a visitor, so the same list can serve other visitors than the loader.
void CMonkSystem::VisitModels(AssetLoadVisitor& v) {
    for (const MonkModel& m : kModels) v.Model(m.slot, m.folder, m.stem, -1);
}

void CMonkSystem::VisitTextures(AssetLoadVisitor& v) {
    for (const MonkModel& m : kModels) v.Texture(m.slot, m.textures, GL_REPEAT, GL_NEAREST);
}

void CMonkSystem::LoadModels() { VisitModels(AssetLoader()); }
void CMonkSystem::LoadTextures() { VisitTextures(AssetLoader()); }

void LoadMonkModels() { g_MonkSystem.LoadModels(); }
void LoadMonkTextures() { g_MonkSystem.LoadTextures(); }
