// The selection bar of the character scene (Create, Menu, Connect, Delete) and the name balloons
// over the five characters of the account.
#pragma once
#include <cstdint>
#include <memory>

#include "core/scene_state.h"
#include "ui/login/button.h"
#include "ui/login/sprite.h"
#include "ui/login/win.h"

struct CHARACTER;

constexpr int CHARSEL_SLOTS = 5;

// A character of this level or higher cannot be deleted; the class-card message sets it.
extern int g_iDeleteLevelLimit;

enum CharSelButton { CHARSEL_CREATE = 0, CHARSEL_MENU, CHARSEL_CONNECT, CHARSEL_DELETE, CHARSEL_BUTTONS };

class CCharSelMainWin : public CWin {
public:
    // (screen width - 266 + 4 x 54 + 6) x 30, without a background; the notice flag is raised by a
    // character whose status has bit 0x10.
    void Create();
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    // Create while a slot is free, Connect and Delete while a character is chosen; an empty account
    // opens the creation window.
    void UpdateDisplay();
    // The one message window that the Delete button opens for the chosen slot: 146, 131, 97 or 94.
    static int CheckDeleteCharacter(int slot);
    const CButton& GetButton(int i) const { return m_aButton[i]; }
    bool HasNotice() const { return m_byNotice != 0; }

protected:
    void ReleaseControls() override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    CSprite m_sprDeco;
    CSprite m_sprBar;
    CButton m_aButton[CHARSEL_BUTTONS];
    uint8_t m_byNotice = 0;
};

constexpr int BALLOON_LINE_BYTES = 64;

class CCharInfoBalloon : public CSprite {
public:
    ~CCharInfoBalloon() override = default;
    void Create(CHARACTER* character);
    void UpdateDisplay();
    // Over the bound character, 350 units above it; inside the 2D mode.
    void Render();
    const CHARACTER* GetCharacter() const { return m_pCharacter; }
    uint32_t GetNameColor() const { return m_dwNameColor; }  // red in the low byte, alpha in the high
    const char* GetLine(int i) const { return m_aszText[i]; }

private:
    CHARACTER* m_pCharacter = nullptr;
    uint32_t m_dwNameColor = 0xFFFFFFFFu;
    char m_aszText[3][BALLOON_LINE_BYTES] = {};
};

class CCharInfoBalloonMng {
public:
    virtual ~CCharInfoBalloonMng() = default;
    // Makes the five balloons the first time, then binds balloon i to character record i.
    void Create();
    void Release();
    void UpdateDisplay();
    void Render();
    const CCharInfoBalloon* GetBalloon(int i) const { return m_pBalloons ? &m_pBalloons[i] : nullptr; }

private:
    std::unique_ptr<CCharInfoBalloon[]> m_pBalloons;
};
