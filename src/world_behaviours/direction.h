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
    // Per game tick (least form: no cut-scene script runs yet; a finished one lets go of the camera).
    void Update();
    // True while the current world's cut-scene holds the camera and has not finished.
    bool IsCameraDirected() const { return m_bCameraDirected && !m_bFinished; }
    // The directed camera point; answers the cut-scene's camera distance level.
    int GetCameraPosition(float out[3]) const;

    float m_fCameraHeight = 100.0f;
    float m_fCameraDistance = 1000.0f;
    bool m_bHeroFalling = false;
    int m_iState = 0;  // 3 while a cut-scene shows its monsters already in place
    bool m_bCameraDirected = false;
    bool m_bFinished = false;
    float m_vCameraPosition[3] = {0.0f, 0.0f, 0.0f};
    int m_iCameraLevel = 0;
    CZedivezDirection m_Zedivez;
};
