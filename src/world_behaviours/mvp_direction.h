// The ZozAvuz cut-scene: five seconds after the event reaches state 2 the camera tours five places of
// world 34 while scene monsters come out and form up.
#pragma once
#include <cstdint>

class CDirection;

class CMVP1STDirection {
public:
    CMVP1STDirection() { Init(); }
    virtual ~CMVP1STDirection() = default;
    void Init();
    void SetState(uint8_t state) { m_iState = state; }
    // Once per tick from the director, in world 34 only.
    void Update(CDirection& director);
    bool IsDirected(const CDirection& director) const;

    bool m_bWaiting = true;  // the five-second wait before the scene still runs
    int32_t m_iState = 0;    // the event state the server last reported

private:
    void CheckState(CDirection& director);
    void RunScenes(CDirection& director);
    void GatherAtTheGate(CDirection& director);
    void MarchToTheFront(CDirection& director);
    void HoldTheWalls(CDirection& director);
    void LastSalute(CDirection& director);
    // Its own timer for the wait, so no other one-shot timer can start the scene early or late.
    bool m_bWaitRearm = true;
    uint32_t m_dwWaitStart = 0;
};
