// The option window (interface 35): the five client options every part of the client reads, their
// check boxes and bars, the resolution list and the save button.
#pragma once
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIOptionWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 35; }
    float GetLayerDepth() override { return 10.5f; }
    float GetKeyEventOrder() override { return 10.0f; }
    // Registers hidden at (x, y) with its pictures and its three buttons.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    void Release() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    bool IsResolutionListOpen() const { return m_bResolutionListOpen; }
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
    void CreateButtons();
    void RenderFrame();
    void RenderContents();
    void RenderControls();
    void RenderResolutionList();
    void RenderTableFrame(int x, int y, int width, int height);
    // The check boxes and the two bars under the cursor.
    void UpdateControls();
    void Close();

    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIButton m_SaveButton;
    VORN3B::CNewUIButton m_ListButton;
    bool m_bResolutionListOpen = false;
    bool m_bAutoAttack = true;
    bool m_bWhisperSound = false;
    bool m_bSlideHelp = true;
    int m_iVolumeLevel = 0;  // start-up sets it from the registry
    int m_iRenderLevel = 4;  // stored nowhere: full quality at every start
    VORN3B::CWindowImageSet m_Images;
};

// The game scene's option window.
CNewUIOptionWindow* GetNewUIOptionWindow();
