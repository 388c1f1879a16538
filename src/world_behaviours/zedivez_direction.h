// The Zedivez cut-scenes of world 39: the event state the server sent, the scenes it starts on the
// director, and the triggers the world's module answers.
#pragma once
#include <cstdint>

class CDirection;

class CZedivezDirection {
public:
    CZedivezDirection() { Reset(); }
    virtual ~CZedivezDirection() = default;

    void SetState(uint8_t state, uint8_t detail);
    // Once per tick from the director.
    void Update();
    bool IsDirected() const { return m_bDirected; }
    // True in world 39 while the event state is none of 3, 4 and 5.
    bool IsEarlyState() const;
    bool GetAnimTrigger() const { return m_bAnimTrigger; }
    void SetAnimTrigger(bool on) { m_bAnimTrigger = on; }
    bool GetRiseTrigger() const { return m_bRiseTrigger; }
    void SetRiseTrigger(bool on) { m_bRiseTrigger = on; }
    // Clears the four flags; the states stay.
    void Reset();

    int32_t m_iState = 0;             // event state from the server
    int32_t m_iBossBattleState = 0;   // detail while the event state is 2
    int32_t m_iTowerBattleState = 0;  // detail while the event state is 3
    bool m_bDirected = false;
    bool m_bAnimTrigger = false;
    bool m_bRiseTrigger = false;
    bool m_bFinished = false;

private:
    void SetBossBattleState(int detail);
    void SetTowerBattleState(int detail);
    void RunBossScene(CDirection& d);
    void RunTowerScene(CDirection& d);
    // Init and Reset together: the scene is over or another state took its place.
    void EndScene(CDirection& d);
};
