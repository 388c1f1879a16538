// The guild-creation window, interface 21: the intro, the name and mark editor, the confirmation.
#pragma once
#include <cstdint>

#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// The palette index the mark editor paints with.
extern int g_GuildMarkColor;

// Longer than three bytes.
bool IsGuildNameLongEnough(const char* name);
// Two cells to a byte, the even cell in the high nibble.
void PackGuildMark(const uint8_t cells[64], uint8_t packed[32]);

class CNewUIGuildMakeWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kWidth = 190, kHeight = 429;
    int GetInterfaceId() const override { return 21; }
    float GetLayerDepth() override { return 4.3f; }
    CNewUIGuildMakeWindow();
    ~CNewUIGuildMakeWindow() override { Release(); }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The name box back at 200 x 14 after a change of resolution.
    void ResizeNameBox();
    void SetStep(int step) { m_iStep = step; }
    int GetStep() const { return m_iStep; }
    // 0 shows the box with the focus, 3 hides it; the text is emptied either way.
    void SetNameBoxState(int state);
    bool HasGuildMarkColor() const;
    // The mark being designed lives here, apart from the guild-mark cache the union list draws through.
    uint8_t* GetMark() { return m_Mark; }
    const char* GetGuildName() const { return m_szName; }
    CUITextInputBox& GetNameBox() { return m_NameBox; }
    VORN3B::CNewUIButton& GetButton(int i) { return m_Buttons[i]; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

private:
    bool UpdateIntroStep();
    bool UpdateEditStep();
    bool UpdateConfirmStep();
    void UpdateGuildMarkEditor();
    void PlaceButton(int i, int dx, int dy, int width, int text);
    void PlaceButtons();
    void RenderEditor();
    void RenderText(int x, int y, const char* text, uint32_t colour, int width, int align);

    int m_iStep = 0;
    CUITextInputBox m_NameBox;
    VORN3B::CNewUIButton m_Buttons[5];  // create, back, next (edit), back, create (confirm)
    VORN3B::CNewUIButton m_CloseButton;
    uint8_t m_Mark[64] = {};
    char m_szName[9] = {};
    VORN3B::CWindowImageSet m_Images;
};
