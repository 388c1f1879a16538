// One live item pet: creation at its owner, the logic step (fade, animation, move, sound), drawing
// and its end.
#include "pets/pet_object.h"

#include "assets/bmd_model.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_queries.h"
#include "platform/clock.h"
#include "world/view_frustum.h"
#include "world/world_objects.h"

namespace {
// Runs one pet through its life: Create fills the object, SetAction and SetCommand choose what
// drives it, Update and Render advance and draw it, and Release frees it. Behaviour lives in the
// PetAction of the current slot, called in the order Model, Move, Sound on a tick and Effect on a
// draw. A pet that loses its owner has Live cleared; Update and Render then do nothing, and the
// object stays allocated until Release.
constexpr int kSkeletonModel = 7916;
constexpr int kGameScene = 5;
constexpr int kInvisibleBuff = 18;
}  // namespace

PetObject::PetObject() { CreateObject(); }

PetObject::~PetObject() {
    Release();
    m_Actions.clear();
    m_Speeds.clear();
}

// The object is owned here and freed in Release; Create fails after that, since no new one is
// made.
void PetObject::CreateObject() { m_pObject = new OBJECT(); }

bool PetObject::Create(int petType, int model, const float position[3], CHARACTER* owner, int subType, int) {
    if (!m_pObject || m_pObject->Live || !owner) return false;
    m_CreationTime = platform::GetTickCount();
    m_pOwner = owner;
    m_PetType = petType;
    OBJECT* o = m_pObject;
    o->Type = model;
    o->Live = 1;
    RenewSlot(o);
    o->Visible = 0;
    o->TerrainLit = 1;
    o->AlphaFade = 0;
    o->OwnBones = 0;
    o->Owner = &owner->Object;
    o->Skin = subType;
    o->HiddenMesh = -1;
    o->BlendMesh = -1;
    o->BlendMeshLight = 1.0f;
    o->Scale = 0.7f;
    EffectLifeTime(o) = 30;
    o->Alpha = 0.0f;
    o->AlphaTarget = 1.0f;
    VectorCopy(position, o->Position);
    VectorCopy(owner->Object.Angle, o->Angle);
    o->Light[0] = o->Light[1] = o->Light[2] = 3.0f;
    o->AnimationFrame = 0.0f;
    o->PriorAnimationFrame = 0.0f;
    o->AnimationSpeed = 0.5f;
    if (model == kSkeletonModel) o->Position[1] += 60.0f * owner->Object.Scale;
    return true;
}

bool PetObject::IsOwner(const OBJECT* owner) const {
    // The pointer alone is not enough: the slot at that address may have passed to another object,
    // which the stale check rules out.
    return m_pObject && m_pObject->Owner == owner && !m_pObject->Owner.Stale();
}

bool PetObject::IsOwnerAndType(const OBJECT* owner, int type) const { return IsOwner(owner) && m_PetType == type; }

void PetObject::SetAction(int slot, const std::shared_ptr<PetAction>& action, float speed) {
    if (!action) return;
    // emplace keeps the first action and speed given to a slot; a later call for the same slot
    // changes nothing.
    m_Actions.emplace(slot, action);
    m_Speeds.emplace(slot, speed);
}

void PetObject::SetScale(float scale) {
    if (m_pObject) m_pObject->Scale = scale;
}

void PetObject::SetBlendMesh(int mesh) {
    if (m_pObject) m_pObject->BlendMesh = mesh;
}

void PetObject::SetCommand(int command, int slot) {
    m_Command = command;
    m_CurrentSlot = slot;
}

// Unsigned subtraction keeps the difference right when the tick count wraps past zero.
uint32_t PetObject::ElapsedMs() const { return platform::GetTickCount() - m_CreationTime; }

PetAction* PetObject::ActionOf(int slot) const {
    auto found = m_Actions.find(slot);
    return found == m_Actions.end() ? nullptr : found->second.get();
}

void PetObject::Update(bool flag) {
    OBJECT* o = m_pObject;
    if (!o || !o->Live || !o->Owner) return;
    // An owner whose slot another object has taken since is as gone as a freed one.
    if (!HeldFollowed(o->Owner) || (g_iSceneState == kGameScene && (!o->Owner->Live || o->Owner->Kind != 1))) {
        o->Live = 0;
        return;
    }
    UpdateObjectAlpha(o);
    const uint32_t elapsed = ElapsedMs();
    if (PetAction* action = ActionOf(m_CurrentSlot)) {
        // Model runs before the animation so that changes it makes to the object's action or speed
        // count in this tick.
        action->Model(o, m_pOwner, m_Command, elapsed, flag);
        if (BmdModel* model = GetModel(o->Type)) {
            // The model is looked up by type and shared, so this pet's action is set on it just
            // before playing.
            model->CurrentAction = o->CurrentAction;
            model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, o->AnimationSpeed);
        }
    }
    bool moving = true;
    if (m_PriorSlot != m_CurrentSlot) {
        m_PriorSlot = m_CurrentSlot;
        auto speed = m_Speeds.find(m_CurrentSlot);
        // A slot without a speed skips this move. If it has no action either, the next tick falls
        // back to slot 0, and the tick after that looks up slot 0's speed.
        if (speed == m_Speeds.end()) moving = false;
        else o->AnimationSpeed = speed->second;
    }
    if (moving) {
        if (PetAction* action = ActionOf(m_CurrentSlot)) action->Move(o, m_pOwner, m_Command, elapsed, flag);
        else m_CurrentSlot = 0;
    }
    // Looked up again because the move step may have just reset the slot to 0.
    if (PetAction* action = ActionOf(m_CurrentSlot)) action->Sound(o, m_pOwner, m_Command, elapsed, flag);
}

void PetObject::Render(bool flag) {
    OBJECT* o = m_pObject;
    if (!o || !o->Live) return;
    const bool visible = flag || IsInViewFrustum2D(o->Position[0] * 0.01f, o->Position[1] * 0.01f, -20.0f);
    o->Visible = visible ? 1 : 0;
    if (!visible) return;
    const bool faded = o->Owner && o->Owner->Buffs.IsBuffed(kInvisibleBuff);
    RenderWorldObject(o, false, 0, faded ? 10 : 0);
    if (PetAction* action = ActionOf(m_CurrentSlot)) action->Effect(o, m_pOwner, m_Command, ElapsedMs(), flag);
}

// The actions let go of what they keep for this pet while its object still stands, so they remove
// its own effects rather than every ownerless one.
void PetObject::Release() {
    // The actions and the object pointer are cleared below, so a second call does nothing and the
    // destructor may follow an explicit Release.
    for (auto& slot : m_Actions) slot.second->Release(m_pObject, m_pOwner);
    if (m_pObject) {
        m_pObject->Live = 0;
        LetGoOfFollowers(m_pObject);
        delete m_pObject;
        m_pObject = nullptr;
    }
    m_Actions.clear();
    m_Speeds.clear();
}
