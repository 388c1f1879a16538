// The dual-weapon class's multi-target dash: target list, strike requests, flight and ghost images.
#include "characters/dualweapon/multi_target_dash.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "characters/passes/part_render.h"
#include "core/math_3d.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace {

// Runs a dash over up to five named targets: a list of keys is filled, strikes are requested key
// by key, and drawing shows the body flying to each target while ghosts cross it. The strike count
// leads, raised by requests or reported hits, and the drawing moves its flight step after it. Each
// drawn part advances the flight and the ghosts, so their speed follows the number of draw calls,
// not elapsed time. Filling the list adds to what it holds, so ClearTargets comes first; the
// ghosts have their own ClearGhosts.
constexpr int kDashSkill = 263;
constexpr int kMaxStrikes = 5;
constexpr int kMaxGhosts = 5;
constexpr int kDashCopyAction = 251;
constexpr int kArrivalParticle = 32472;
constexpr int kDashSound = 939;

// The transformation skins whose ghosts run at full speed.
bool IsFastGhostSkin(int skin) {
    return skin == 555 || skin == 537 || skin == 247 || skin == 248 || skin == 198 || skin == 244;
}

void DashTrail(OBJECT* o, float light, int subType) {
    const float angle[3] = {90.0f, 0.0f, o->Angle[2] - 180.0f};
    const float colour[3] = {light, light, light};
    SpawnEffect(EFFECT_SHOCKWAVE, o->Position, angle, colour, subType, o, -1, 0, 0, 0, 0.8f, -1);
}

void ArrivalSpark(const OBJECT* o, const float at[3]) {
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(kArrivalParticle, at, o->Angle, white, 0, 1.0f, nullptr);
}

float Distance(const float a[3], const float b[3]) {
    float d[3];
    VectorSubtract(a, b, d);
    return VectorLength(d);
}

bool GhostsRunFast(uint8_t fast) { return CMapManager::IsChaosCastle(g_MapManager.WorldActive) || fast; }

// The tenths of the frame a ghost was last drawn with.
int GhostTenths(float frame) { return static_cast<int>(frame * 10.0f); }

}  // namespace

void ComboGhost::Init(const float from[3], const float to[3]) {
    for (int k = 0; k < 3; ++k) Position[k] = Start[k] = Target[k] = Direction[k] = 0.0f;
    if (from) {
        VectorCopy(from, Position);
        VectorCopy(from, Start);
    }
    if (to) VectorCopy(to, Target);
    VectorSubtract(Target, Start, Direction);
    VectorNormalize(Direction);
    Travel = 0.0f;
    Frame = 0.0f;
    Alpha = 0.2f;
    SpeedFactor = 30.0f;
}

void ComboGhost::Reset() {
    Frame = 0.0f;
    Travel = 0.0f;
    Alpha = 0.2f;
}

bool ComboGhost::UpdateAlpha() {
    const float d = Distance(Start, Position);
    // A ghost placed by RenderDashBody starts about 212 units short of its target, so it begins to
    // fade about 88 units past it and goes out of range about 288 past it.
    if (d > 300.0f) {
        if (Alpha < 0.0f) Alpha = 0.0f;
        else Alpha -= 0.07f;
    } else {
        if (Alpha > 0.6f) Alpha = 0.6f;
        else Alpha += 0.02f;
    }
    return d <= 500.0f;
}

void ComboGhost::Advance(float position[3], float& frame, uint8_t fast) {
    // Travel grows with each call, and the step with it: 0.49 units on the first, 0.98 on the
    // second, and 30 times that for a fast ghost.
    Travel += 0.7f;
    Frame += 0.05f;
    // Held below 2 before the speed factor is applied, so a fast ghost can report frames up to 1.9
    // * 30 = 57.
    if (Frame >= 2.0f) Frame = 1.9f;
    frame = Frame;
    float step = Travel * 0.7f;
    if (GhostsRunFast(fast)) {
        frame *= SpeedFactor;
        step *= SpeedFactor;
    }
    // The last call left Direction scaled to its step length, so it is made a unit vector again;
    // otherwise the steps would multiply up.
    VectorNormalize(Direction);
    VectorScale(Direction, step, Direction);
    VectorAdd(Position, Direction, Position);
    VectorCopy(Position, position);
}

// Sends nothing by itself; the requests made below take effect through an override such as the one
// CMonkSystem declares.
void CMonkMultiTargetDash::SendSkillRequest(int32_t, int32_t) {}

void CMonkMultiTargetDash::ClearTargets() {
    m_vecTargetKeys.clear();
    m_vecTargetIndices.clear();
    m_iTargetCount = 0;
    m_iStrikeCount = 0;
    m_iFlightStep = 0;
    m_fFlightProgress = 0.0f;
    m_fFlightProgressNext = 0.0f;
    m_fFlightFrame = 0.1f;
    m_bArrived = 0;
    m_bDashEffectShown = 0;
    m_bArrivalMet = 0;
}

void CMonkMultiTargetDash::SetSkillTargets(const uint16_t keys[5]) {
    for (int i = 0; i < 5; ++i) {
        // Empty places go into the key list but not the index list, so strike i and flight i mean
        // the same target only when empty keys come last. Keys 7, 9, 10000, 10000, 10000 give five
        // keys, two indices and a target count of 2.
        m_vecTargetKeys.push_back(keys[i]);
        if (keys[i] == DASH_NO_TARGET_KEY) continue;
        m_vecTargetIndices.push_back(FindCharacterByKey(static_cast<int16_t>(keys[i])));
        ++m_iTargetCount;
        m_fFlightProgress = m_fFlightProgressNext = 0.0f;
        m_bArrived = m_bDashEffectShown = m_bArrivalMet = 0;
    }
    // With no one named, a single request goes out on the hero's own key and is not counted as a
    // strike.
    if (m_iTargetCount == 0) {
        if (g_pHero) SendSkillRequest(kDashSkill, g_pHero->Key);
    } else {
        PlaySoundEffect(kDashSound);
    }
}

bool CMonkMultiTargetDash::RequestNextTarget(OBJECT* object) {
    if (!object) return false;
    // The list is emptied by the call after the fifth strike, not by the fifth itself, so the
    // drawing can still reach the last target in between.
    if (m_iStrikeCount >= kMaxStrikes) {
        ClearTargets();
        return false;
    }
    if (m_iStrikeCount >= static_cast<int32_t>(m_vecTargetKeys.size())) return false;
    const uint16_t key = m_vecTargetKeys[m_iStrikeCount];
    // An empty key ends the run: the count does not move, so later calls stop at the same place.
    if (key == DASH_NO_TARGET_KEY) return false;
    SendSkillRequest(kDashSkill, key);
    ++m_iStrikeCount;
    return true;
}

int32_t CMonkMultiTargetDash::GetTargetIndex(int32_t i) const {
    // Past the list, or for a key that found nobody (the spare record), there is no one to fly at.
    if (i < 0 || i >= static_cast<int32_t>(m_vecTargetIndices.size())) return DASH_NO_TARGET;
    const int32_t index = m_vecTargetIndices[i];
    return index >= 0 && index < MAX_CHARACTERS ? index : DASH_NO_TARGET;
}

bool CMonkMultiTargetDash::TargetPosition(int32_t i, float out[3]) const {
    const int32_t index = GetTargetIndex(i);
    if (index == DASH_NO_TARGET) return false;
    VectorCopy(g_Characters[index].Object.Position, out);
    return true;
}

bool CMonkMultiTargetDash::StepFlight(OBJECT* object, const float target[3], float progress, float nextProgress) {
    float start[3], dir[3];
    VectorCopy(object->Position, start);
    VectorSubtract(target, start, dir);
    VectorNormalize(dir);
    // The distance covered is 0.05 times progress squared, measured from the position on entry: 5
    // units at progress 10, 20 at progress 20. The caller must restore the starting position
    // between calls, or the steps would add up.
    VectorMultiplyAdd(start, progress * progress * 0.05f, dir, object->Position);
    object->Angle[2] = CalcAngle(start[0], start[1], target[0], target[1]);
    if (nextProgress == 0.0f) return false;
    float next[3];
    VectorMultiplyAdd(start, nextProgress * nextProgress * 0.05f, dir, next);
    const float toTarget = Distance(start, target);
    // Arrival is the step before the target would be passed. With a target 100 units off, progress
    // 44 reaches 96.8 and 45 would reach 101.25, so the flag is set at 44.
    if (toTarget > Distance(start, object->Position) && Distance(start, next) > toTarget) {
        m_bArrived = 1;
        return true;
    }
    return false;
}

void CMonkMultiTargetDash::AddGhost(float position[3], const float target[3], int32_t index) {
    const float angles[3] = {0.0f, 0.0f, 60.0f * static_cast<float>(index)};
    const float offset[3] = {150.0f, 150.0f, 0.0f};
    float m[3][4], turned[3];
    EulerToMatrix(angles, m);
    RotateVector(offset, m, turned);
    // The caller's position is moved too, even if the ghost already exists. Turning (150, 150) by
    // 60 degrees per index puts the starts on a circle of about 212 units, where indices 0 to 4 do
    // not share a place.
    position[0] += turned[0];
    position[1] += turned[1];
    auto placed = m_mapGhosts.try_emplace(index);
    if (placed.second) placed.first->second.Init(position, target);
}

bool CMonkMultiTargetDash::UpdateGhost(float position[3], const float[3], float& frame, int32_t index,
                                       uint8_t fast) {
    auto it = m_mapGhosts.find(index);
    if (it == m_mapGhosts.end() || !it->second.UpdateAlpha()) return false;
    it->second.Advance(position, frame, fast);
    return true;
}

// These are cleared together: a new ghost takes the count as its map index, and AddGhost would
// keep a leftover entry under that index instead of starting afresh.
void CMonkMultiTargetDash::ClearGhosts() {
    m_mapGhosts.clear();
    m_iGhostCount = 0;
    m_uGhostSparks = 0;
}

void CMonkMultiTargetDash::MeetSkippedArrivals(const OBJECT* o, const float target[3], bool known, uint8_t fast) {
    if (known && !m_bArrivalMet) ArrivalSpark(o, target);
    // Only the last target's step ends the ghosts' sparks; until then they still reach frame 1.
    if (m_iFlightStep + 1 < m_iTargetCount) return;
    for (int32_t i = 0; i < m_iGhostCount; ++i) {
        const auto it = m_mapGhosts.find(i);
        if (it == m_mapGhosts.end() || (m_uGhostSparks >> i & 1u)) continue;
        const ComboGhost& ghost = it->second;
        // m_fGhostFrame holds only the ghost updated last, so this ghost's drawn frame is worked
        // out again, with the same scaling as in Advance.
        const float frame = GhostsRunFast(fast) ? ghost.Frame * ghost.SpeedFactor : ghost.Frame;
        if (GhostTenths(frame) >= 10 || Distance(ghost.Start, ghost.Position) > 500.0f) continue;
        ArrivalSpark(o, ghost.Target);
        m_uGhostSparks |= 1u << i;
    }
}

// Copies differ only through the object's fields, so position, angle, frame, action and alpha must
// be set before the call.
void CMonkMultiTargetDash::DrawCopy(CHARACTER* c, CharacterPart* part, uint8_t flag, int32_t extra) {
    OBJECT* o = &c->Object;
    PrepareObjectModelSimple(o, flag != 0, extra != 0);
    RenderPartObject(o, part->Type, part, c->LightColour, o->Alpha, part->Level * 8, part->Option1, part->ExtOption,
                     false, false, flag != 0, extra, 0x2);
}

void CMonkMultiTargetDash::RenderDashBody(CHARACTER* c, CharacterPart* part, uint8_t flag, int32_t extra) {
    if (!c || !part) return;
    OBJECT* o = &c->Object;
    const float savedFrame = o->AnimationFrame;
    const uint16_t savedAction = o->CurrentAction;
    float savedPosition[3], savedStart[3], savedAngle[3], target[3];
    VectorCopy(o->Position, savedPosition);
    VectorCopy(o->UserVector3, savedStart);
    VectorCopy(o->Angle, savedAngle);
    VectorCopy(o->Position, target);
    const uint8_t fast = o->Kind == 1 && o->Type == MODEL_PLAYER && IsFastGhostSkin(o->Skin);

    if (m_iTargetCount > m_iFlightStep) {
        // A target nobody stands for is not flown at; the steps still follow the strikes.
        const bool known = TargetPosition(m_iFlightStep, target);
        if (known) {
            m_fFlightFrame = (static_cast<float>(c->AttackTime) + 1.0f) * 0.1f * 2.0f;
            m_fFlightProgress += 1.0f;
            m_fFlightProgressNext = m_fFlightProgress + 1.0f;
            if (m_fFlightFrame >= 2.0f) m_fFlightFrame = 1.9f;
            VectorCopy(savedPosition, o->UserVector3);
            StepFlight(o, target, m_fFlightProgress, m_fFlightProgressNext);
            // The trail appears once per target. From a standing start it comes at progress 25,
            // with 625 * 0.05 = 31.25 units covered; progress 24 gives only 28.8.
            if (static_cast<int>(Distance(o->Position, o->UserVector3)) > 30 && !m_bDashEffectShown) {
                DashTrail(o, 1.0f, 3);
                m_bDashEffectShown = 1;
            }
            if (m_bArrived) {
                ArrivalSpark(o, target);
                m_bArrived = 0;
                m_bArrivalMet = 1;
            }
        }
        // Moves one step per call, so strikes that ran ahead are caught up over the following
        // calls. The arrival is settled before its flags are cleared for the next target.
        if (m_iStrikeCount > m_iFlightStep) {
            MeetSkippedArrivals(o, target, known, fast);
            ++m_iFlightStep;
            m_fFlightFrame = 0.1f;
            m_fFlightProgress = m_fFlightProgressNext = 0.0f;
            m_bArrived = m_bDashEffectShown = m_bArrivalMet = 0;
        }
        if (known) {
            o->AnimationFrame = m_fFlightFrame;
            o->CurrentAction = kDashCopyAction;
            DrawCopy(c, part, flag, extra);
        }
    }

    if (m_iStrikeCount > 0) {
        // Ghosts are added as the body's frame passes 0, 2, 4, 6 and 8, at most one per call. At
        // frame 4.5 three calls add three ghosts, and the fourth waits for a frame above 6.
        if (savedFrame > 2.0f * static_cast<float>(m_iGhostCount) && m_iGhostCount < kMaxGhosts) {
            if (o->SkillTarget >= 0 && o->SkillTarget < MAX_CHARACTERS)
                VectorCopy(g_Characters[o->SkillTarget].Object.Position, target);
            // Overrides the skill target when the flight step names someone, and leaves target
            // alone otherwise.
            TargetPosition(m_iFlightStep, target);
            VectorCopy(target, o->Position);
            AddGhost(o->Position, target, m_iGhostCount);
            m_fGhostFrame = 0.0f;
            ++m_iGhostCount;
        }
        for (int32_t i = 0; i < m_iGhostCount; ++i) {
            if (!UpdateGhost(o->Position, target, m_fGhostFrame, i, fast)) continue;
            const ComboGhost& ghost = m_mapGhosts[i];
            VectorCopy(ghost.Start, o->UserVector3);
            o->Alpha = ghost.Alpha;
            o->Angle[2] = CalcAngle(o->UserVector3[0], o->UserVector3[1], o->Position[0], o->Position[1]);
            const int tenths = GhostTenths(m_fGhostFrame);
            // The trail is turned by Angle[2], so the ghost's heading is set first. Tenths are
            // truncated: 15 covers frames from 1.5 up to 1.6.
            if (tenths == 15) DashTrail(o, 0.2f, 4);
            // After the last flight step no ghost sparks here, which is why MeetSkippedArrivals
            // settles the waiting ones just before that step.
            if (tenths == 10 && m_iFlightStep < m_iTargetCount) {
                ArrivalSpark(o, target);
                m_uGhostSparks |= 1u << i;
            }
            o->AnimationFrame = m_fGhostFrame;
            o->CurrentAction = kDashCopyAction;
            DrawCopy(c, part, flag, extra);
        }
    }

    // Alpha is not among the saved values: it leaves here as 1, whatever it was on entry.
    o->Alpha = 1.0f;
    o->CurrentAction = savedAction;
    o->AnimationFrame = savedFrame;
    VectorCopy(savedPosition, o->Position);
    VectorCopy(savedStart, o->UserVector3);
    VectorCopy(savedAngle, o->Angle);
    DrawCopy(c, part, flag, extra);
}
