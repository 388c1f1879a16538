// The money-collecting pet actions: one state machine that fetches money near the owner, its pick-up
// request, and the walk and effects of the four family members.
#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "pets/pet_action.h"
#include "pets/upcalls.h"
#include "platform/clock.h"
#include "world/ground_items.h"

namespace {

// Walks a pet through idle, going, at the item and returning, with the stage, the item found and
// the time stamps kept per pet object. Each Move looks for money if none is held, sets the height,
// applies the leash and then runs one state, whose speed goes through PetSteer and takes effect on
// the next call. The family members change the walk only through the small virtual hooks. The
// effect and sound methods read the same state, so the glow and the noise follow the stage that
// Move last set. Release drops the state along with the pet's effects.
constexpr float kMoneyReach = 300.0f;  // money further from the owner is left lying
// Beyond this the pet is put back beside its owner and gives up its item.
constexpr float kLeashDistance = 900.0f;

float GroundDistance(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dy = a[1] - b[1];
    return std::sqrt(dx * dx + dy * dy);
}

// The owner's quiet actions: standing, walking, sitting and the like, which keep the skeleton's fire out.
bool IsQuietAction(int a) {
    return (a >= 1 && a <= 14) || a == 76 || a == 78 || a == 142 || (a >= 106 && a <= 109) || (a >= 122 && a <= 125) ||
           (a >= 186 && a <= 245) || a == 261 || (a >= 274 && a <= 281) || a == 283;
}

}  // namespace

bool PetActionCollecter::IsTimeElapsed(uint32_t interval, uint32_t& stamp) {
    const uint32_t now = platform::TimeGetTime();
    // The unsigned difference stays right when the clock wraps: a stamp 6 ms before the wrap and a
    // clock at 10 give 16. An age of exactly interval is not yet elapsed. A true answer also
    // restarts the interval, so the place of this call within a condition matters.
    if (now - stamp <= interval) return false;
    stamp = now;
    return true;
}

// The object's address is the key, so Release has to forget it before another pet can get the same
// address. Map entries do not move, so the reference Move holds stays good while other pets'
// states are added.
PetCollectorState* PetActionCollecter::StateOf(const OBJECT* o) { return o ? &m_States[o] : nullptr; }

void PetActionCollecter::FindMoney(OBJECT* o, PetCollectorState& s) {
    const OBJECT* owner = o->Owner;
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        const GROUND_ITEM& g = g_GroundItems[i];
        if (!g.Object.Live || !g.Object.Visible || g.Item.type != ITEM_TYPE_MONEY) continue;
        if (GroundDistance(owner->Position, g.Object.Position) >= kMoneyReach) continue;
        s.itemIndex = i;
        // A snapshot: the pet keeps heading for this spot even if the item goes away meanwhile.
        // When nothing matches, the state is left untouched and the search runs again on the next
        // Move.
        VectorCopy(g.Object.Position, s.itemPosition);
        s.found = 1;
        return;
    }
}

float PetActionCollecter::Height(const OBJECT* owner) const { return owner->Position[2] + 20.0f; }
float PetActionUnicorn::Height(const OBJECT* owner) const { return owner->Position[2] + 200.0f * owner->Scale; }
float PetActionCollecterSkeleton::Height(const OBJECT* owner) const {
    return owner->Position[2] + 50.0f * owner->Scale;
}

void PetActionUnicorn::StartMove(OBJECT* o, PetCollectorState& s) {
    // Zero means not yet taken. The speed must be kept before IdleAnimation first scales it, or
    // each tick would scale the already scaled value.
    if (s.baseSpeed == 0.0f) s.baseSpeed = o->AnimationSpeed;
}
void PetActionUnicorn::IdleAnimation(OBJECT* o, PetCollectorState& s, float speed) {
    // Always scaled from the kept speed: a base of 0.2 becomes 0.07 when hovering still and 0.24
    // when following.
    o->AnimationSpeed = s.baseSpeed * (speed == 0.0f ? 0.35f : 1.2f);
}
void PetActionUnicorn::BaseAnimation(OBJECT* o, PetCollectorState& s) { o->AnimationSpeed = s.baseSpeed; }

bool PetActionCollecter::Move(OBJECT* o, CHARACTER* ownerCharacter, int, uint32_t elapsed, bool) {
    if (!o || !ownerCharacter || !o->Owner) return false;
    const OBJECT* owner = o->Owner;
    PetCollectorState& s = *StateOf(o);
    StartMove(o, s);
    if (!s.found) FindMoney(o, s);
    // Only an idle pet sets out. Money found on the way back is remembered, and the trip starts on
    // the Move after the return has ended.
    if (s.state == kIdle && s.found) {
        s.state = kGoing;
        s.stateStamp = platform::TimeGetTime();  // the way to the item is timed from its start
    }
    // Each factor makes one full turn per period: 4 seconds around the owner and 2 seconds around
    // the item.
    s.circleAngle = static_cast<float>(elapsed % 4000) * 0.00157f;
    s.itemAngle = static_cast<float>(elapsed % 2000) * 0.00314f;
    o->Position[2] = Height(owner);
    const float d = GroundDistance(o->Position, owner->Position);
    // The height plays no part in the distance. Clearing found together with the state makes the
    // next Move search afresh around the owner.
    if (d > kLeashDistance) {
        o->Position[0] = owner->Position[0] + std::sin(s.circleAngle) * 50.0f;
        o->Position[1] = owner->Position[1] + std::cos(s.circleAngle) * 50.0f;
        VectorCopy(owner->Angle, o->Angle);
        s.state = kIdle;
        s.found = 0;
    }
    const float onCircle[3] = {owner->Position[0] + std::sin(s.circleAngle) * 50.0f,
                               owner->Position[1] + std::cos(s.circleAngle) * 50.0f, 0.0f};
    switch (s.state) {
    case kIdle: {
        // Either the point circling the owner at 50 units or the owner himself; members that aim
        // at the owner stop further out, at 100 or 144.
        const float* target = IdleOnCircle() ? onCircle : owner->Position;
        const float dist = GroundDistance(o->Position, target);
        // At 100 units the speed is 2.3 * 4.61, about 10.6. The stop distance also keeps the
        // logarithm positive; under 1 unit it would turn negative and drive the pet backwards.
        const float speed = dist <= IdleStop() ? 0.0f : 2.3f * std::log(dist);
        PetSteer(o, target, 8.0f, speed);
        IdleAnimation(o, s, speed);
        break;
    }
    case kGoing: {
        if (!s.found) {
            s.state = kReturning;
            break;
        }
        BaseAnimation(o, s);
        // The goal circles the item at 50 units, so the pet arrives beside the money and not on
        // top of it.
        const float target[3] = {s.itemPosition[0] + std::sin(s.itemAngle) * 50.0f,
                                 s.itemPosition[1] + std::cos(s.itemAngle) * 50.0f, 0.0f};
        const float dist = GroundDistance(o->Position, target);
        const float speed = dist <= 20.0f ? 0.0f : 2.5f * std::log(dist);
        PetSteer(o, dist >= TurnThreshold() ? target : nullptr, 20.0f, speed);
        // Speed 0 means within 20 units of the circling goal. The time limit of 100 seconds also
        // counts as arrival, so a pet that cannot catch the goal does not stay in this state.
        if (speed == 0.0f || IsTimeElapsed(100000, s.stateStamp)) {
            // Both clocks start together: arrivalStamp spaces the pick-up requests and stateStamp
            // limits the stay.
            s.arrivalStamp = s.stateStamp = platform::TimeGetTime();
            s.state = kAtItem;
        }
        break;
    }
    case kAtItem:
        // d is the distance from pet to owner, so an owner who walks more than 300 away ends the
        // stay early; otherwise it ends after 3 seconds.
        if (s.found && d <= kMoneyReach && !IsTimeElapsed(3000, s.stateStamp)) {
            BaseAnimation(o, s);
            o->Angle[2] = TurnAngle(o->Angle[2],
                                    CalcAngle(o->Position[0], o->Position[1], s.itemPosition[0], s.itemPosition[1]), 10.0f);
            // The timer is tested first and restarts whatever the other tests say, so a request
            // held back by one already pending is tried again a second later. That allows about
            // two attempts per stay. Only the hero's own pet asks; other characters' pets just act
            // out the visit.
            if (IsTimeElapsed(1000, s.arrivalStamp) && o->Owner == PetHeroObject() && GetPickupRequest() == -1)
                SendPickupRequest(s.itemIndex);
        } else {
            // Dropping the item lets FindMoney search again from the next Move, even while the pet
            // is flying back.
            s.found = 0;
            s.stateStamp = platform::TimeGetTime();
            s.state = kReturning;
        }
        break;
    case kReturning: {
        BaseAnimation(o, s);
        // All members return to the circling point, including those that aim at the owner when
        // idle. After 3 seconds the pet turns idle wherever it is.
        const float dist = GroundDistance(o->Position, onCircle);
        const float speed = dist <= TurnThreshold() ? 0.0f : 2.5f * std::log(dist);
        PetSteer(o, dist >= TurnThreshold() ? onCircle : nullptr, 20.0f, speed);
        if (speed == 0.0f || IsTimeElapsed(3000, s.stateStamp)) s.state = kIdle;
        break;
    }
    default:
        break;
    }
    return true;
}

bool PetActionCollecter::Sound(OBJECT* o, CHARACTER* owner, int, uint32_t, bool) {
    if (!o || !owner) return false;
    if (StateOf(o)->state == kReturning) PlaySoundEffect(31);
    return true;
}

// The pet's own effects go with it, while its object still stands; other pets' effects stay.
bool PetActionCollecter::Release(OBJECT* o, CHARACTER*) {
    if (o) RemoveEffectsOf(211, o, -1);
    Forget(o);
    return true;
}

bool PetActionUnicorn::Release(OBJECT* o, CHARACTER*) {
    // This member spawns pin lights instead of the base action's effect, so it needs its own
    // removal.
    if (o) RemoveEffectsOf(EFFECT_PIN_LIGHTS, o, -1);
    Forget(o);
    return true;
}

bool PetActionCollecterSkeleton::Release(OBJECT* o, CHARACTER*) {
    Forget(o);
    return true;
}

bool PetActionCollecter::Effect(OBJECT* o, CHARACTER* owner, int, uint32_t elapsed, bool) {
    if (!o || !owner) return false;
    const PetCollectorState& s = *StateOf(o);
    AnimatePetBones(o);
    // Half a sine wave over 3 seconds, so the pulse swells from 0 to 0.2 and back.
    float pulse = std::sin(static_cast<float>(elapsed % 3000) * 0.0010466667f) * 0.2f;
    float k = 1.0f;
    const float gold[3] = {1.0f, 0.8f, 0.2f};
    float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 30.0f};
    SpawnParticle(32113, p, o->Angle, gold, 7, 1.0f, nullptr);
    if (s.state == kGoing || s.state == kAtItem) {
        // On the way to the item and beside it the glow is steady and larger: the bone 10 sprite
        // is 0.5 + 0.8 = 1.3, and the small ones grow from 0.6 to 1.8.
        pulse = 0.8f;
        k = 3.0f;
    } else if (s.state == kReturning) {
        // Tied to the pet object, which is how Release finds these effects again.
        SpawnEffect(211, p, o->Angle, gold, 0, o, -1, 0, 0, 0, 0.0f);
    }
    PetBonePoint(o, 10, p);
    const float red[3] = {1.0f, 0.1f, 0.2f};
    CreateBillboardSprite(32231, p, 0.5f + pulse, gold, o, 0.0f, 0);
    CreateBillboardSprite(32002, p, 2.0f + pulse, red, o, 0.0f, 0);
    const float amber[3] = {0.8f, 0.6f, 0.2f}, yellow[3] = {0.8f, 0.8f, 0.2f};
    for (int bone : {19, 32, 33, 34, 35}) {
        PetBonePoint(o, bone, p);
        CreateBillboardSprite(32002, p, 0.6f * k, amber, o, 0.0f, 0);
        CreateBillboardSprite(32114, p, 0.4f * k, yellow, o, 0.0f, 0);
    }
    return true;
}

bool PetActionCollecterAdd::Effect(OBJECT* o, CHARACTER* owner, int, uint32_t elapsed, bool) {
    if (!o || !owner) return false;
    AnimatePetBones(o);
    const float pulse = std::sin(static_cast<float>(elapsed % 3000) * 0.0010466667f) * 0.2f;
    float p[3];
    PetBonePoint(o, 7, p);
    const float green[3] = {0.6f, 1.0f, 0.4f};
    if (Random() % 3 == 0) SpawnParticle(32005, p, o->Angle, green, 1, 1.0f, nullptr);
    PetBonePoint(o, 4, p);
    const float yellow[3] = {0.9f, 0.9f, 0.0f}, lime[3] = {0.6f, 1.0f, 0.2f};
    CreateBillboardSprite(32002, p, 1.5f + pulse, yellow, o, 0.0f, 0);
    CreateBillboardSprite(32002, p, 2.5f + pulse, lime, o, 0.0f, 0);
    return true;
}

bool PetActionUnicorn::Effect(OBJECT* o, CHARACTER* owner, int, uint32_t, bool) {
    if (!o || !owner) return false;
    AnimatePetBones(o);
    float p[3];
    PetBonePoint(o, 11, p);
    const float orange[3] = {1.0f, 0.7f, 0.0f}, warm[3] = {1.0f, 0.7f, 0.3f};
    CreateBillboardSprite(32140, p, 0.15f, orange, o, 0.0f, 0);
    if (Random() % 3 == 0) SpawnEffect(EFFECT_PIN_LIGHTS, p, o->Angle, warm, 4, o, -1, 0, 0, 0, 0.45f);
    PetBonePoint(o, 4, p);
    const float blue[3] = {0.5f, 0.5f, 1.0f};
    CreateBillboardSprite(32101, p, 1.2f, blue, o, 0.0f, 0);
    CreateBillboardSprite(32002, p, 4.0f, blue, o, 0.0f, 0);
    if (Random() % 2 == 0) SpawnParticle(32101, p, o->Angle, blue, 67, 1.0f, nullptr);
    const float pale[3] = {0.7f, 0.7f, 1.0f};
    for (int type : {32384, 32385, 32386}) SpawnParticle(type, p, o->Angle, pale, 4, 0.6f, o);
    return true;
}

bool PetActionCollecterSkeleton::Effect(OBJECT* o, CHARACTER* owner, int, uint32_t, bool) {
    if (!o || !owner) return false;
    BmdModel* m = GetModel(o->Type);
    if (!m || m->BoneCount <= 0) return false;
    m->Scale = o->Scale;
    // The bones are animated without the pet's position, so the helper below passes that position
    // in for each point. A bone the model lacks yields the pet's position.
    AnimatePetBones(o, false);
    auto at = [&](int bone, float out[3]) {
        VectorCopy(o->Position, out);
        if (bone < m->BoneCount && bone < MAX_BONES) m->TransformPositionEx(out, g_SharedBoneMatrices[bone], o->Position, nullptr);
    };
    // Swings between 0.5 and 1, so the green light dims but does not go out.
    const float b = (std::sin(g_fWorldTime * 0.003f) + 1.0f) * 0.5f + 0.5f;
    const float l[3] = {0.0f, b, 0.5f * b};
    float p[3];
    for (int bone : {12, 11}) {
        at(bone, p);
        CreateBillboardSprite(32066, p, 0.05f, l, o, 0.0f, 0);
    }
    const int bones[4] = {44, 46, 45, 62};
    const float scales[4] = {0.3f, 0.6f, 0.4f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        at(bones[i], p);
        CreateBillboardSprite(32002, p, scales[i], l, o, 0.0f, 0);
    }
    PetCollectorState& s = *StateOf(o);
    // Worked out on each call from the owner's current action; the fire below appears only while
    // that action is not a quiet one.
    s.ownerActing = IsQuietAction(owner->Object.CurrentAction) ? 0 : 1;
    if (!s.ownerActing) return true;
    at(13, p);
    const float fire[3] = {0.0f, 1.0f, 0.5f};
    // A tilted copy, so the flames lean by 35 degrees while the pet's own angles stay as they are.
    float angle[3] = {o->Angle[0] + 35.0f, o->Angle[1], o->Angle[2]};
    for (int t = 0; t < 2; ++t) {
        // One flame is certain and the second comes half the time.
        if (t == 1 && Random() % 2 == 0) break;
        const int pick = Random() % 3;
        const int type = 32392 + pick;
        // Each of the three types has its own subtype: pick 1 gives type 32393 with subtype 8.
        const int sub = pick == 0 ? 4 : pick == 1 ? 8 : 5;
        SpawnParticle(type, p, angle, fire, sub, o->Scale, o);
    }
    const float white[3] = {1.0f, 1.0f, 1.0f};
    CreateBillboardSprite(32266, p, (std::sin(g_fWorldTime * 0.005f) + 1.0f) * 0.1f + 0.1f, white, o, 0.0f, 0);
    return true;
}
