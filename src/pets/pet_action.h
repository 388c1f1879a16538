// The behaviours a pet's slots bind: the abstract action, the seven actions and their shared helpers.
#pragma once
#include <cstdint>
#include <map>

struct CHARACTER;
struct OBJECT;

class PetAction {
public:
    virtual ~PetAction() = default;
    // object is null when the pet itself ends (PetObject::Release has already destroyed it).
    virtual bool Release(OBJECT* /*object*/, CHARACTER* /*owner*/) { return false; }
    virtual bool Model(OBJECT*, CHARACTER*, int /*command*/, uint32_t /*elapsed*/, bool /*flag*/) { return false; }
    virtual bool Move(OBJECT*, CHARACTER*, int, uint32_t, bool) { return false; }
    virtual bool Effect(OBJECT*, CHARACTER*, int, uint32_t, bool) { return false; }
    virtual bool Sound(OBJECT*, CHARACTER*, int, uint32_t, bool) { return false; }
};

class PetActionStand : public PetAction {
public:
    bool Release(OBJECT* object, CHARACTER* owner) override;
    bool Move(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
    bool Effect(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
};

class PetActionRound : public PetAction {
public:
    bool Move(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
};

class PetActionDemon : public PetAction {
public:
    bool Release(OBJECT* object, CHARACTER* owner) override;
    bool Model(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
    bool Move(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
    bool Effect(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
};

// The money collector's state machine. Each pet keeps its own state inside the one action instance of
// its id, so two pets of one id never steer each other.
struct PetCollectorState {
    int32_t itemIndex = 0;
    float itemPosition[3] = {0, 0, 0};
    uint8_t found = 0;
    uint32_t arrivalStamp = 0;
    uint32_t stateStamp = 0;
    int32_t state = 0;  // 0 idle near the owner, 1 going to the item, 2 at the item, 3 returning
    float circleAngle = 0;
    float itemAngle = 0;
    float baseSpeed = 0;      // the unicorn's animation speed at its first move
    uint32_t ownerActing = 0;  // the skeleton: the owner's action is none of the quiet ones
};

class PetActionCollecter : public PetAction {
public:
    enum State { kIdle = 0, kGoing = 1, kAtItem = 2, kReturning = 3 };
    bool Release(OBJECT* object, CHARACTER* owner) override;
    bool Move(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
    bool Effect(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
    bool Sound(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
    // Stamps again and answers true when more than interval ms passed since the stamp.
    static bool IsTimeElapsed(uint32_t interval, uint32_t& stamp);
    // The first live, visible money item less than 300 from the owner, in index order.
    static void FindMoney(OBJECT* object, PetCollectorState& state);
    // The state of the pet with this object, made on first use; null for no object.
    PetCollectorState* StateOf(const OBJECT* object);

protected:
    void Forget(const OBJECT* object) { m_States.erase(object); }
    // Where the family members differ in their walk.
    virtual float Height(const OBJECT* ownerObject) const;
    virtual bool IdleOnCircle() const { return true; }
    virtual float IdleStop() const { return 10.0f; }
    virtual float TurnThreshold() const { return 10.0f; }
    // Called once the idle speed is known, and when a state gives the animation speed back.
    virtual void IdleAnimation(OBJECT* /*object*/, PetCollectorState& /*s*/, float /*speed*/) {}
    virtual void BaseAnimation(OBJECT* /*object*/, PetCollectorState& /*s*/) {}
    virtual void StartMove(OBJECT* /*object*/, PetCollectorState& /*s*/) {}

private:
    std::map<const OBJECT*, PetCollectorState> m_States;
};

class PetActionCollecterAdd : public PetActionCollecter {
public:
    bool Effect(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;
};

class PetActionUnicorn : public PetActionCollecter {
public:
    bool Release(OBJECT* object, CHARACTER* owner) override;
    bool Effect(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;

protected:
    float Height(const OBJECT* ownerObject) const override;
    bool IdleOnCircle() const override { return false; }
    float IdleStop() const override { return 100.0f; }
    void IdleAnimation(OBJECT* object, PetCollectorState& s, float speed) override;
    void BaseAnimation(OBJECT* object, PetCollectorState& s) override;
    void StartMove(OBJECT* object, PetCollectorState& s) override;
};

class PetActionCollecterSkeleton : public PetActionCollecter {
public:
    bool Release(OBJECT* object, CHARACTER* owner) override;
    bool Effect(OBJECT* object, CHARACTER* owner, int command, uint32_t elapsed, bool flag) override;

protected:
    float Height(const OBJECT* ownerObject) const override;
    bool IdleOnCircle() const override { return false; }
    float IdleStop() const override { return 144.0f; }
    float TurnThreshold() const override { return 12.0f; }
};

// Steering: optionally turn the heading toward (x, y) by at most step, move by the direction of the
// tick before, then set the direction for the next tick from speed.
void PetSteer(OBJECT* object, const float* toward, float step, float speed);
// Animates the pet model's bones into the shared buffer, placed at the pet (placed false: not placed).
void AnimatePetBones(OBJECT* object, bool placed = true);
// The point at bone k of the shared buffer (the pet's origin already applied when placed).
void PetBonePoint(OBJECT* object, int bone, float out[3]);
