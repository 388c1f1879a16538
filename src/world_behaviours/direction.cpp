// The cut-scene director: the directed camera, the scene timer and steps, scene monsters and the hero's fall.
#include "data/effect_type_numbers.h"
#include "world_behaviours/direction.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/upcalls.h"
#include "world_behaviours/upcalls.h"

namespace {

// A tile is 100 world units wide, so its centre lies 50 past its edge: tile 3 gives 350.
float TileCentre(int tile) { return static_cast<float>(tile * 100 + 50); }
// Undoes TileCentre for whole tiles: 350 and 399.9 both give 3. Both casts cut toward zero, so a
// position between -100 and 0 also counts as tile 0.
int TileOf(float world) { return static_cast<int>(static_cast<float>(static_cast<int>(world)) / 100.0f); }

float Length3(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The model each scene monster type walks with; 0 for a type the scenes do not time.
int SceneMonsterModel(int type) {
    // Types 340 and 440 share model 702, so a walk speed set for one changes the other too.
    switch (type) {
        case 340: case 440: return 702;
        case 341: return 704;
        case 344: return 701;
        case 345: return 703;
        case 348: return 709;
        case 349: return 699;
        case 361: return 731;
        default: return 0;
    }
}

// Both tests are needed: a record can be live again under another key, and a dead one can still
// carry the old key.
bool IsLiveWithKey(const CHARACTER* c, int key) { return c && c->Object.Live && c->Key == key; }

}  // namespace

CDirection* CDirection::GetInstance() {
    static CDirection s_director;
    return &s_director;
}

// Resets the camera, timer, steps and both scenes, but leaves the scene monsters and the changed
// walk speeds alone; those end in DeleteDirectionMonsters.
void CDirection::Init() {
    for (float* v : {m_vCameraPos, m_vStartPos, m_vTargetPos, m_vMoveDir}) v[0] = v[1] = v[2] = 0.0f;
    m_bCameraMoving = false;
    m_fMoved = 0.0f;
    m_fMoveLength = 0.0f;
    m_fCameraSpeed = 100.0f;
    m_bTimerRestart = true;
    m_dwTimerStart = 0;
    m_bBeginMove = true;
    m_bSceneFinished = false;
    m_iCameraMoveCount = 0;
    m_iCameraLevel = 0;
    m_fDirectedDistance = 1000.0f;
    m_iStep = 0;
    m_bCameraArrived = true;
    m_bHeroFalling = false;
    m_fHeroFallYaw = 0.0f;
    m_fCameraHeight = 100.0f;
    m_MVP1STDirection.Init();
    m_ZedivezDirection.Reset();
}

// Both scenes are ticked whatever the world is; the world number only decides which of them
// IsCameraDirected asks.
void CDirection::Update() {
    m_MVP1STDirection.Update(*this);
    m_ZedivezDirection.Update();
}

bool CDirection::IsCameraDirected() const {
    if (g_MapManager.WorldActive == 34) return m_MVP1STDirection.IsDirected(*this);
    if (g_MapManager.WorldActive == 39) return m_ZedivezDirection.IsDirected();
    return false;
}

int CDirection::GetCameraPosition(float out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = m_vCameraPos[i];
    return m_iCameraLevel;
}

void CDirection::HideInterface() {
    ReturnPickedInventoryItem();
    HideAllWindows();
}

void CDirection::SetCameraTarget(int tileX, int tileY, int tileZ, float speed) {
    // A new target also restarts the step count, so steps counted by TimeDelay or the monster
    // calls begin again at 0.
    m_iStep = 0;
    m_bCameraMoving = true;
    m_bBeginMove = true;
    m_fCameraSpeed = speed;
    m_vTargetPos[0] = TileCentre(tileX);
    m_vTargetPos[1] = TileCentre(tileY);
    // The height is given in tiles as well: tileZ 2 becomes 250 world units.
    m_vTargetPos[2] = TileCentre(tileZ);
    ++m_iCameraMoveCount;
}

// Covers the way in steps of m_fCameraSpeed. For a target 350 away at speed 100 the offsets of
// successive ticks are 0, 100, 200, 300 and 400; the fifth passes 350, so the camera lands on the
// target and that call still answers true. The next call answers false.
bool CDirection::MoveCamera() {
    if (!m_bCameraMoving) return false;
    if (m_bBeginMove) {
        // The first move of a scene sets off from the hero, every later one from where the last ended.
        if (m_iCameraMoveCount == 0) {
            for (int c = 0; c < 3; ++c) m_vStartPos[c] = g_pHero ? g_pHero->Object.Position[c] : 0.0f;
            m_iCameraMoveCount = 1;
        }
        for (int c = 0; c < 3; ++c) m_vMoveDir[c] = m_vTargetPos[c] - m_vStartPos[c];
        // The full distance has to be taken here, while m_vMoveDir still holds the whole way; the
        // lines below shorten it to unit length.
        m_fMoveLength = Length3(m_vMoveDir);
        m_bBeginMove = false;
    }
    // Runs on every tick of the move, but after the first one the vector already has unit length
    // and stays practically the same. A target equal to the start has length 0, is not divided,
    // and counts as reached at once.
    const float length = Length3(m_vMoveDir);
    if (length > 0.0f)
        for (float& c : m_vMoveDir) c /= length;
    float offset[3];
    for (int c = 0; c < 3; ++c) {
        offset[c] = m_fMoved * m_vMoveDir[c];
        m_vCameraPos[c] = m_vStartPos[c] + offset[c];
    }
    // Advanced after the offset was used, so the first tick of a move shows the start point
    // itself.
    m_fMoved += m_fCameraSpeed;
    if (Length3(offset) >= m_fMoveLength) {
        // Takes back the overshoot of the last step and makes the target the start of the next
        // move.
        for (int c = 0; c < 3; ++c) m_vCameraPos[c] = m_vStartPos[c] = m_vTargetPos[c];
        m_bCameraArrived = true;
        m_bCameraMoving = false;
        m_fMoved = 0.0f;
    }
    return true;
}

void CDirection::NextCameraStep() {
    // The level stops at 4, however often a scene asks for the next one.
    if (m_iCameraLevel < 4) ++m_iCameraLevel;
}

// One timer serves all waits, so only one can run at a time. The first call stores the start and
// answers false unless the wait is 0 or negative, which passes at once. The unsigned difference
// holds across the wrap: a start of 0xFFFFFF00 and a present of 0x100 give 512 elapsed
// milliseconds.
bool CDirection::TimeDelay(int milliseconds) {
    const uint32_t now = platform::TimeGetTime();
    if (m_bTimerRestart) {
        m_dwTimerStart = now;
        m_bTimerRestart = false;
    }
    // Counted as elapsed time, so a clock that wraps past 32 bits does not end the wait early or never.
    if (milliseconds > 0 && now - m_dwTimerStart < static_cast<uint32_t>(milliseconds)) return false;
    // Arms the timer again, so the next call begins a new wait instead of measuring from the old
    // start.
    m_bTimerRestart = true;
    ++m_iStep;
    return true;
}

int CDirection::FreeSceneKey(int index) const {
    // The search ends below 0x7FFF because the key is stored in the character as a 16-bit signed
    // number. If a character holds 10002, index 2 gets 10003, and index 3 then finds 10003 taken
    // and gets 10004.
    for (int key = kSceneKeyBase + index; key < 0x7FFF; ++key) {
        bool taken = false;
        for (int i = 0; i < MAX_CHARACTERS && !taken; ++i) taken = IsLiveWithKey(&g_Characters[i], key);
        // Keys in the scene's own list count as taken even when their monster is no longer live,
        // so no two entries share one.
        for (const SceneMonster& m : m_SceneMonsters) taken = taken || m.key == key;
        if (!taken) return key;
    }
    return -1;
}

// Adds an entry even when no character could be made, and advances the step all the same. Scripts
// address monsters by order of creation, so a skipped entry would shift the index of every later
// one.
void CDirection::CreateSceneMonster(int type, int tileX, int tileY, float heading, bool advance, bool effects,
                                    float walkSpeed) {
    SceneMonster entry;
    entry.index = static_cast<int32_t>(m_SceneMonsters.size());
    // A real character may hold the scene's key already: the monster takes the next key nobody holds.
    const int key = FreeSceneKey(entry.index);
    CHARACTER* c = key >= 0 ? CreateMonsterByType(type, tileX, tileY, key) : nullptr;
    if (c == &g_Characters[MAX_CHARACTERS]) c = nullptr;  // the table is full: no record of its own
    if (c) {
        entry.key = key;
        entry.character = c;
        c->Key = static_cast<int16_t>(key);
        c->Object.Angle[2] = heading;
        c->Weapon[0].Type = -1;
        c->Weapon[1].Type = -1;
        c->Object.Alpha = 0.0f;
    }
    // The list receives a copy, so the key and character must be filled in before this point.
    m_SceneMonsters.push_back(entry);
    if (c) {
        const int model = SceneMonsterModel(type);
        BmdModel& m = g_ModelTable[model];
        // A negative walkSpeed leaves the model alone. Action 2 is the one MoveSceneMonster walks
        // with, hence the check for more than two actions.
        if (walkSpeed >= 0.0f && model != 0 && m.Actions && m.ActionCount > 2) {
            bool kept = false;
            // Only the first change of a model is remembered. A type 440 made after a type 340
            // would otherwise save the speed set for the 340 as the one to restore.
            for (const ChangedWalk& w : m_ChangedWalks) kept = kept || w.model == model;
            if (!kept) m_ChangedWalks.push_back({model, m.Actions[2].PlaySpeed});
            m.Actions[2].PlaySpeed = walkSpeed;
        }
        if (effects) SpawnEntranceEffects(c, type);
    }
    if (advance) ++m_iStep;
}

void CDirection::SpawnEntranceEffects(CHARACTER* monster, int type) {
    OBJECT& o = monster->Object;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    // Type 361 gets three storms of different scale on one spot and its own sound; the lightning
    // below is for the other types.
    if (type == 361) {
        const float light[3] = {0.5f, 0.8f, 1.0f};
        for (float scale : {1.6f, 1.3f, 0.7f}) SpawnEffect(EFFECT_BOSS_STORM, o.Position, zero, light, 1, nullptr, -1, 0, 0, 0, scale, -1);
        PlaySoundEffect(702);
        return;
    }
    PlaySoundEffect(579);
    const float beside[3] = {o.Position[0] + 20.0f, o.Position[1] + 20.0f, o.Position[2]};
    // The elements of a braced list are evaluated left to right, so the four random draws keep a
    // fixed order.
    const int widths[4] = {Random() % 10 + 60, Random() % 10 + 50, Random() % 10 + 50, Random() % 10 + 60};
    for (int w : widths)
        SpawnRibbon(RIBBON_THUNDER_BOLT, beside, beside, o.Angle, 7, nullptr, static_cast<float>(w), -1, 0, 0, -1,
                    white, -1);
    for (int i = 0; i < 3; ++i) SpawnParticle(32105, o.Position, o.Angle, o.Light, 1, 5.0f, nullptr);
    const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 120.0f};
    for (int i = 0; i < 4; ++i) SpawnRibbon(RIBBON_THUNDER_JOINT, o.Position, above, o.Angle, 17, nullptr, 10.0f, -1, 0,
                                            0, -1, white, -1);
}

// Only the record made for the entry, while it still holds the entry's key: a character of the server
// that took the record over since is never moved or deleted by a scene.
SceneMonster* CDirection::FindSceneMonster(int index) {
    // The pointer handed out leads into m_SceneMonsters, so it must not be kept across a call that
    // adds or clears scene monsters.
    if (index < 0 || index >= static_cast<int>(m_SceneMonsters.size())) return nullptr;
    SceneMonster& m = m_SceneMonsters[static_cast<size_t>(index)];
    return IsLiveWithKey(m.character, m.key) ? &m : nullptr;
}

// Meant to be called tick after tick: the monster first turns on the spot, then walks, and true
// reports the arrival. An index without a live monster also answers false, so false alone does not
// mean that it is on its way.
bool CDirection::MoveSceneMonster(int index, int tileX, int tileY, float referenceAngle, int moveSpeed) {
    SceneMonster* m = FindSceneMonster(index);
    if (!m) return false;
    CHARACTER* c = m->character;
    OBJECT& o = c->Object;
    if (TileOf(o.Position[0]) == tileX && TileOf(o.Position[1]) == tileY) {
        o.Position[0] = TileCentre(tileX);
        o.Position[1] = TileCentre(tileY);
        // Arms the turn for the next target, which may lie in another direction.
        m->turnPending = true;
        SetAction(&o, 0, false);
        return true;
    }
    // Stays 0 once the turn is done, so the block below keeps the monster walking on the heading
    // it has.
    int d = 0;
    if (m->turnPending) {
        int a = static_cast<int>(GetAngleToTile(c, tileX, tileY, referenceAngle));
        // Moves the angle to the turn nearest the reference: with reference 0, an angle of 270
        // becomes -90, and a monster already at -90 need not turn.
        if (static_cast<float>(a) - referenceAngle > 180.0f) a -= 360;
        d = a - static_cast<int>(o.Angle[2]);
        m->facing = false;
    }
    // Three degrees is also the size of one turning step. From heading 0 toward 90, 29 calls bring
    // it to 87; the next finds 3 left and starts the walk without correcting the rest.
    if (d >= -3 && d <= 3) {
        m->facing = true;
        m->turnPending = false;
    }
    if (m->facing) {
        c->MoveSpeed = static_cast<uint16_t>(moveSpeed);
        SetAction(&o, 2, false);
        MoveCharacterForward(c);
    } else {
        o.Angle[2] += d > 3 && d <= 180 ? 3.0f : -3.0f;
        SetAction(&o, 0, false);
    }
    return false;
}

// Starts the action until it has been started count times. A start is counted only when another
// action was running, so repeats need something else to change the action in between. With count 1
// the first call starts it and answers false; the second finds the count reached.
bool CDirection::PlaySceneMonsterAction(int index, int action, int count, bool effect, bool advance) {
    SceneMonster* m = FindSceneMonster(index);
    if (!m) return false;
    OBJECT& o = m->character->Object;
    if (m->actionCount == count) {
        // Advancing does not wait for frame 8: the step moves on as soon as the count is reached,
        // and the count is cleared for the next action. Without advance, later calls keep
        // reporting whether frame 8 is reached.
        if (advance) {
            m->actionCount = 0;
            ++m_iStep;
        }
        return o.AnimationFrame >= 8.0f;
    }
    if (o.CurrentAction != action) {
        o.CurrentAction = static_cast<uint16_t>(action);
        o.AnimationFrame = 0.0f;
        ++m->actionCount;
        if (effect)
            SpawnEffect(EFFECT_TUSK_ARROW, o.Position, o.Angle, o.Light, 1, &o, m->character->TargetIndex, 0, 0, 0, 0.0f, -1);
    }
    return false;
}

void CDirection::DeleteDirectionMonsters() {
    for (const SceneMonster& m : m_SceneMonsters)
        if (IsLiveWithKey(m.character, m.key)) DeleteCharacterByKey(m.key);
    // Indexes start at 0 again for the next monster created.
    m_SceneMonsters.clear();
    // The models walk at their own speed again for every character that uses them.
    for (const ChangedWalk& w : m_ChangedWalks) {
        BmdModel& model = g_ModelTable[w.model];
        if (model.Actions && model.ActionCount > 2) model.Actions[2].PlaySpeed = w.speed;
    }
    m_ChangedWalks.clear();
}

// Measured on the ground plane from the tile toward the character. From tile (0,0), target (0,-1)
// gives 0, (1,0) gives 90, (0,1) gives 180 and (-1,0) gives 270. Standing exactly on the centre
// gives 90, the arc cosine of 0.
float CDirection::GetAngleToTile(const CHARACTER* c, int tileX, int tileY, float) {
    float v[3] = {c->Object.Position[0] - TileCentre(tileX), c->Object.Position[1] - TileCentre(tileY), 0.0f};
    const float length = Length3(v);
    if (length > 0.0f)
        for (float& k : v) k /= length;
    float angle = std::acos(v[1]) / 3.14159f * 180.0f;
    // The arc cosine covers only 0 to 180, so the sign of x selects the other half of the circle.
    if (v[0] > 0.0f) angle = 360.0f - angle;
    return angle;
}

void CDirection::UpdateHeroFall() {
    if (!m_bHeroFalling || !g_pHero) return;
    OBJECT& o = g_pHero->Object;
    o.FallSpeed += 1.5f;
    o.Angle[0] -= 2.0f;
    o.FallFlag = 1;
    o.Motion[1] += o.Motion[0];
    // From rest the speed is 1.5 on the first tick and 3.0 on the second, so the yaw is taken once
    // and then held for the rest of the fall.
    if (o.FallSpeed <= 2.0f) m_fHeroFallYaw = o.Angle[2];
    if (o.Angle[0] < -90.0f) o.Angle[0] = -90.0f;
    o.Angle[2] = m_fHeroFallYaw;
    // The limit is reached after 100 ticks from rest; the clamp comes before the move, so no tick
    // drops the hero by more than 150.
    if (o.FallSpeed > 150.0f) o.FallSpeed = 150.0f;
    o.Position[2] -= o.FallSpeed;
    SpawnFallParticles();
}

// Reads the hero without a check; UpdateHeroFall has made sure there is one.
void CDirection::SpawnFallParticles() {
    const OBJECT& o = g_pHero->Object;
    const float scale = static_cast<float>(Random() % 10) / 30.0f + 1.3f;
    const float lights[2][3] = {{0.05f, 0.05f, 0.08f}, {0.05f, 0.05f, 0.05f}};
    for (const float* light : lights) {
        float at[3];
        at[0] = o.Position[0] + static_cast<float>(Random() % 20 - 10) * 70.0f;
        at[1] = o.Position[1] + static_cast<float>(Random() % 20 - 10) * 70.0f;
        // Placed 500 or more units below the hero, so that he falls toward the particles.
        at[2] = o.Position[2] - static_cast<float>(Random() % 200) - 500.0f;
        SpawnParticle(32146, at, o.Angle, light, 13, scale, nullptr);
    }
}

void CDirection::ClearHeroFall() {
    // Does nothing during a fall: m_bHeroFalling must be cleared first. Height and yaw stay as the
    // fall left them.
    if (m_bHeroFalling || !g_pHero) return;
    g_pHero->Object.FallFlag = 0;
    g_pHero->Object.FallSpeed = 0.0f;
    g_pHero->Object.Angle[0] = 0.0f;
}
