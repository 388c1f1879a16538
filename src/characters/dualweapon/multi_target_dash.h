// The dual-weapon class's multi-target dash: the target list, the strike requests, the flying body
// and the ghost images that dash through each target.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

struct CHARACTER;
struct OBJECT;
struct CharacterPart;

// One ghost image of the body, appearing beside a target and dashing through it.
struct ComboGhost {
    float Position[3];
    float Start[3];
    float Target[3];
    float Direction[3];
    float Travel;
    float Frame;
    float Alpha;
    float SpeedFactor;

    ComboGhost() { Init(nullptr, nullptr); }
    ~ComboGhost() { Reset(); }
    void Init(const float from[3], const float to[3]);
    void Reset();
    // Fades in near where it appeared and out further away; false once it is out of range.
    bool UpdateAlpha();
    void Advance(float position[3], float& frame, uint8_t fast);
};

// A key of the target list that names nobody.
constexpr uint16_t DASH_NO_TARGET_KEY = 10000;
// GetTargetIndex for a place past the list or a target nobody stands for.
constexpr int DASH_NO_TARGET = -1;

// The dash state of the dual-weapon class; one set for the whole client, shared by every
// character drawn in the dash.
class CMonkMultiTargetDash {
public:
    virtual ~CMonkMultiTargetDash() = default;

    void ClearTargets();
    void SetSkillTargets(const uint16_t keys[5]);
    // Requests the next strike on the object's behalf; false when the list has none left.
    bool RequestNextTarget(OBJECT* object);
    // A strike of another caster, reported by the server.
    void CountHit() { ++m_iStrikeCount; }
    int32_t GetStrikeCount() const { return m_iStrikeCount; }
    int32_t GetTargetCount() const { return m_iTargetCount; }
    // The character-table index of target i, or DASH_NO_TARGET past the list and for a target
    // without a live character.
    int32_t GetTargetIndex(int32_t i) const;
    // Draws one part of a character in the dash: the flying copy, the ghosts, then the body itself.
    void RenderDashBody(CHARACTER* character, CharacterPart* part, uint8_t flag, int32_t extra);
    // Moves the object one flight step towards the target; true when the next step would pass it.
    bool StepFlight(OBJECT* object, const float target[3], float progress, float nextProgress);
    void AddGhost(float position[3], const float target[3], int32_t index);
    bool UpdateGhost(float position[3], const float target[3], float& frame, int32_t index, uint8_t fast);
    void ClearGhosts();

    // The magic request of the class (built by the class's skill side).
    virtual void SendSkillRequest(int32_t skill, int32_t targetKey);

protected:
    int32_t m_iStrikeCount = 0;
    std::vector<uint16_t> m_vecTargetKeys;
    std::vector<int32_t> m_vecTargetIndices;
    float m_fFlightProgress = 0.0f;
    int32_t m_iTargetCount = 0;
    int32_t m_iFlightStep = 0;
    float m_fFlightFrame = 0.1f;
    float m_fFlightProgressNext = 0.0f;
    uint8_t m_bArrived = 0;
    uint8_t m_bDashEffectShown = 0;
    // Whether the flight to the current target has made its arrival spark.
    uint8_t m_bArrivalMet = 0;
    std::map<int32_t, ComboGhost> m_mapGhosts;
    float m_fGhostFrame = 0.0f;
    int32_t m_iGhostCount = 0;
    // One bit per ghost index that has made its arrival spark.
    uint32_t m_uGhostSparks = 0;

private:
    void DrawCopy(CHARACTER* character, CharacterPart* part, uint8_t flag, int32_t extra);
    // The position of target i, false when it names nobody.
    bool TargetPosition(int32_t i, float out[3]) const;
    // The ticks of a slow frame can run the strikes past a flight or ghost before it reached its
    // target; its arrival then counts as met once, as the strikes move it on.
    void MeetSkippedArrivals(const OBJECT* o, const float target[3], bool known, uint8_t fast);
};
