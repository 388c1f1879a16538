// The siege catapult window (interface 26): the targets the catapult's kind reaches as buttons and the
// fire request for the chosen one; and every catapult shot's stones, hits and the aim point the game
// camera follows.
#pragma once
#include <memory>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

class CNewUICatapultWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;

    // The target buttons of one catapult kind: four for kind 1, three for kind 2; the chosen one greyed.
    class CCatapultGroupButton {
    public:
        virtual ~CCatapultGroupButton() = default;
        void Create(int kind, int x, int y);
        void Release();
        // The index chosen in this tick, or -1.
        int UpdateMouseEvent();
        void SelectButton(int index);
        void ResetButtons();
        void Render();
        int GetSelected() const { return m_iSelected; }
        int GetCount() const { return m_iCount; }
        int GetKind() const { return m_iKind; }
        VORN3B::CNewUIButton* GetButton(int index) { return index >= 0 && index < m_iCount ? &m_pButtons[index] : nullptr; }

    private:
        std::unique_ptr<VORN3B::CNewUIButton[]> m_pButtons;
        int m_iCount = 0;
        int m_iKind = 0;
        int m_iSelected = -1;
    };

    CNewUICatapultWindow();
    ~CNewUICatapultWindow() override;
    int GetInterfaceId() const override { return 26; }
    float GetLayerDepth() override { return 5.0f; }
    static CNewUICatapultWindow* GetInstance();
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The stored aim point when one is set, otherwise the hero's position.
    void GetAimPoint(float out[3]) const;
    // The point of the hero's own flying stone, which the camera follows while it is set.
    void SetCameraTarget(float x, float y, float z) { m_vAimPoint[0] = x, m_vAimPoint[1] = y, m_vAimPoint[2] = z; }

    // The catapult the state message opened the window for: its key and kind (1 or 2); another kind
    // keeps the target buttons it had.
    void SetCatapultState(int key, int kind);
    int GetCatapultKey() const { return m_iCatapultKey; }
    int GetCatapultKind() const { return m_iCatapultKind; }
    // The catapult of the key fires a stone of the kind towards the tile; a result of 1 is the hero's
    // own shot, which the camera follows and which reports its landing.
    void DoFireCatapult(int key, int result, int kind, int targetX, int targetY);
    // A stone of the kind lands on the tile, thrown from the kind's fixed place.
    void DoCatapultHit(int kind, int targetX, int targetY);

    CCatapultGroupButton& GetTargets() { return m_Targets; }
    VORN3B::CNewUIButton& GetFireButton() { return m_FireButton; }

    float m_vAimPoint[3] = {0.0f, 0.0f, 0.0f};

private:
    // True after a close or a target choice: the only mouse events the window takes.
    bool BtnProcess();

    VORN3B::CNewUIButton m_ExitButton;
    CCatapultGroupButton m_Targets;
    VORN3B::CNewUIButton m_FireButton;
    int m_iCatapultKind = 0;
    int m_iCatapultKey = 0;
    CNpcWindowImages m_Images;
};
