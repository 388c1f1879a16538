// The option window (least form: the sound volume level and the two options the session reset sets).
#pragma once

class CNewUIOptionWindow {
public:
    // The sound volume level 0 to 10.
    void SetVolumeLevel(int level) { m_iVolumeLevel = level; }
    int GetVolumeLevel() const { return m_iVolumeLevel; }
    // The hero attacks a monster again on its own; on by default.
    void SetAutoAttack(bool on) { m_bAutoAttack = on; }
    bool IsAutoAttack() const { return m_bAutoAttack; }
    // A received whisper plays a sound.
    void SetWhisperSound(bool on) { m_bWhisperSound = on; }
    bool IsWhisperSound() const { return m_bWhisperSound; }

private:
    int m_iVolumeLevel = 5;
    bool m_bAutoAttack = true;
    bool m_bWhisperSound = false;
};

// The game scene's option window.
CNewUIOptionWindow* GetNewUIOptionWindow();
