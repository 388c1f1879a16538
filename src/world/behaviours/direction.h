// The cut-scene director's state that the world load resets and the ground view reads (least form).
#pragma once

// The Zedivez part of the director.
class CZedivezDirection {
public:
    // True in world 39 while the Zedivez event state is none of 3, 4 and 5.
    bool IsEarlyState() const;
    int m_iEventState = 0;
    int m_iSceneState = 0;      // the Zedivez scene script's state
    int m_iFirstBossState = 0;  // the first-boss detail state
    int m_iTowerState = 0;      // the tower detail state
};

class CDirection {
public:
    virtual ~CDirection() = default;
    static CDirection* GetInstance();
    void Init();
    void ClearHeroFall();
    void DeleteDirectionMonsters();

    float m_fCameraHeight = 100.0f;
    float m_fCameraDistance = 1000.0f;
    bool m_bHeroFalling = false;
    int m_iState = 0;  // 3 while a cut-scene shows its monsters already in place
    CZedivezDirection m_Zedivez;
};

// The login scene's camera tour.
class CCameraWalkScript {
public:
    virtual ~CCameraWalkScript() = default;
    static CCameraWalkScript* GetInstance();
    bool Load(const char* path);
    void SetDistanceAdjust(float adjust) { m_fDistanceAdjust = adjust; }
    float GetDistanceDelta() const { return m_fBaseDistance - m_fDistanceAdjust; }

    float m_fBaseDistance = 0.0f;
    float m_fDistanceAdjust = 0.0f;
};
