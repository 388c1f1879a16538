// The option window (least form: the sound volume level it holds).
#pragma once

class CNewUIOptionWindow {
public:
    // The sound volume level 0 to 10.
    void SetVolumeLevel(int level) { m_iVolumeLevel = level; }
    int GetVolumeLevel() const { return m_iVolumeLevel; }

private:
    int m_iVolumeLevel = 5;
};

// The game scene's option window.
CNewUIOptionWindow* GetNewUIOptionWindow();
