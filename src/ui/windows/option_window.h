// The option window: the five client options every part of the client reads, and its save button.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIOptionWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 35; }
    float GetLayerDepth() override { return 10.5f; }
    float GetKeyEventOrder() override { return 10.0f; }
    // The sound volume level 0 to 10.
    void SetVolumeLevel(int level) { m_iVolumeLevel = level; }
    int GetVolumeLevel() const { return m_iVolumeLevel; }
    // The hero attacks a monster again on its own; on by default.
    void SetAutoAttack(bool on) { m_bAutoAttack = on; }
    bool IsAutoAttack() const { return m_bAutoAttack; }
    // A received whisper plays a sound.
    void SetWhisperSound(bool on) { m_bWhisperSound = on; }
    bool IsWhisperSound() const { return m_bWhisperSound; }
    // The sliding help texts; on by default.
    void SetSlideHelp(bool on) { m_bSlideHelp = on; }
    bool IsSlideHelp() const { return m_bSlideHelp; }
    // The effect render level 0 to 4: below 4 the item glow and shine passes are cut back.
    void SetRenderLevel(int level) { m_iRenderLevel = level; }
    int GetRenderLevel() const { return m_iRenderLevel; }
    // The save button: the options go to the game server.
    void Save();

private:
    bool m_bAutoAttack = true;
    bool m_bWhisperSound = false;
    bool m_bSlideHelp = true;
    int m_iVolumeLevel = 0;  // start-up sets it from the registry
    int m_iRenderLevel = 4;  // stored nowhere: full quality at every start
};

// The game scene's option window.
CNewUIOptionWindow* GetNewUIOptionWindow();
