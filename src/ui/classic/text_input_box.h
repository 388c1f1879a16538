// The classic text input box: an edit field of the platform holds the text, caret, selection and
// composition; the box paints it into its own bitmap and draws that in its colours through the strip texture.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/classic/ui_control.h"

namespace platform {
struct EditField;
struct Font;
struct TextDC;
}  // namespace platform

// Option bits of a text box.
constexpr int TEXTBOX_DIGITS_ONLY = 1;
constexpr int TEXTBOX_LETTERS_AND_DIGITS = 2;
constexpr int TEXTBOX_DARK_BACKDROP = 8;

constexpr int TEXTURE_WIN_SCROLLBAR = 31221;  // "Interface\win_scrollbar.jpg"

class CUITextInputBox : public CUIControl {
public:
    CUITextInputBox();
    ~CUITextInputBox() override;
    CUITextInputBox(const CUITextInputBox&) = delete;
    CUITextInputBox& operator=(const CUITextInputBox&) = delete;

    // Only with an edit field: 3 hides it, anything else shows it.
    void SetState(int state) override;
    // Rebuilds the bitmap for the size and goes back to the normal font.
    void SetSize(int width, int height) override;
    void Render() override;
    // 1 while the mouse is over the box (and 4 units above and below it).
    int UpdateMouse() override;

    virtual void Release();
    // Makes the edit field (hidden) under the parent window, at most textLimit characters.
    virtual void Init(void* parent, int width, int height, int textLimit = 50, int password = 0);
    // The keyboard to the box: mode 1 selects everything, anything else puts the caret at the end.
    virtual void GiveFocus(int mode = 0);
    virtual void SetFont(platform::Font* font);
    // Before Init.
    virtual void SetMultiline(int flag) { m_bMultiline = flag; }
    virtual void SetTextLimit(int count);
    virtual void SetTextColor(int alpha, int red, int green, int blue);
    virtual void SetBackColor(int alpha, int red, int green, int blue);
    virtual void SetSelectColor(int alpha, int red, int green, int blue);
    // Null empties the box; a text of 256 or more characters is refused; over the limit it is cut.
    virtual void SetText(const char* text);
    // The text in UTF-16 or in the system code page: at most size - 1 units or bytes, whole characters only.
    virtual void GetTextW(char16_t* buffer, int size);
    virtual void GetText(char* buffer, int size);
    virtual void SetTabTarget(CUITextInputBox* box) { m_pTabTarget = box; }
    virtual void SetIgnoreEnter(int flag) { m_bIgnoreEnter = flag; }
    virtual int IsIgnoreEnter() const { return m_bIgnoreEnter; }
    // Places the input method's composition window at the caret as the box draws it.
    virtual void SetIMEPosition();

    platform::EditField* GetHandle() const { return m_pEdit; }
    bool HaveFocus() const;
    void* GetParentHWnd() const { return m_hParent; }
    CUITextInputBox* GetTabTarget() const { return m_pTabTarget; }
    bool IsCreated() const { return m_bCreated != 0; }
    // A multi-line box draws its scroll bar unless this is cleared.
    void SetShowScrollBar(bool show) { m_bShowScrollBar = show; }
    bool IsPassword() const { return m_bPassword != 0; }
    bool IsMultiline() const { return m_bMultiline != 0; }
    uint32_t GetTextColor() const { return m_TextColor; }
    uint32_t GetBackColor() const { return m_BackColor; }
    uint32_t GetSelectColor() const { return m_SelectColor; }
    int GetCaretCount() const { return m_iCaretCount; }
    void ResetCaretCount() { m_iCaretCount = 0; }
    platform::TextDC* GetBitmapDC() const { return m_pDC; }

    // The edit field's procedure in front of its own: Tab, Enter, the option filters, the IME messages.
    static intptr_t EditProc(platform::EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam);

private:
    void WriteInputTextToTexture(size_t sourceOffset, int width, int height);
    void UploadAndRenderInputText(int x, int y, int width, int height);
    void RenderScrollBar();
    intptr_t PassToEdit(uint32_t message, uintptr_t wParam, intptr_t lParam);
    intptr_t OnChar(uintptr_t code);
    int ScrollRepeat(int& counter, uintptr_t scroll);

    intptr_t (*m_pPrevProc)(platform::EditField*, uint32_t, uintptr_t, intptr_t) = nullptr;
    int m_iCaretCount = 0;
    void* m_hParent = nullptr;
    platform::EditField* m_pEdit = nullptr;
    platform::TextDC* m_pDC = nullptr;
    CUITextInputBox* m_pTabTarget = nullptr;
    uint32_t m_TextColor;
    uint32_t m_BackColor;
    uint32_t m_SelectColor;
    float m_fCaretWidth = 0;
    float m_fLineHeight = 0;
    int m_bPassword = 0;
    int m_bIgnoreEnter = 0;
    int m_bRendered = 0;
    int m_iEditX = 0, m_iEditY = 0;
    int m_bMultiline = 0;
    int m_iLineRepeat = 0;
    int m_iPageRepeat = 0;
    int m_iVisibleLines = 0;
    float m_fBarWidth = 13;
    float m_fTrackTop = 0, m_fTrackBottom = 0;
    float m_fThumbHeight = 0, m_fThumbTop = 0;
    float m_fDragOffset = 0;
    uint8_t m_bCreated = 0;
    bool m_bShowScrollBar = true;
};

// The shared single-line boxes that start-up makes: a plain one of 50 characters and a masked one of 9.
extern CUITextInputBox* g_pUITextInputBox;
extern CUITextInputBox* g_pUIPasswordInputBox;

// 0 when the clipboard cannot be read; 1 when it holds no text or only the digits 0 to 9; else 0.
int IsClipboardDigits(void* window);
