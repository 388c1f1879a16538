// The framed window of the friend system: frame, title bar with its buttons, the resize grip, moving
// and resizing inside the 640 x 480 interface, and the hooks its derived windows fill in.
#pragma once
#include <string>

#include "ui/classic/ui_control.h"

// Option bits of a framed window.
constexpr int WINDOW_OPT_TITLE = 1;
constexpr int WINDOW_OPT_FRAME = 2;
constexpr int WINDOW_OPT_RESIZE = 4;
constexpr int WINDOW_OPT_MOVE = 8;
constexpr int WINDOW_OPT_MINIMIZE = 16;
constexpr int WINDOW_OPT_MAXIMIZE = 32;

// Window states beside 0 (idle) and 3 (minimized).
constexpr int WINDOW_STATE_RESIZING = 1;
constexpr int WINDOW_STATE_MOVING = 4;
constexpr int WINDOW_STATE_HIDDEN = 5;

constexpr int TEXTURE_WINDOW_TITLE = 31217;
constexpr int TEXTURE_WINDOW_BUTTONS = 31219;
constexpr int TEXTURE_WINDOW_GRIP = 31220;

constexpr int RESIZE_CORNER_BOTTOM_RIGHT = 135;
constexpr int RESIZE_CORNER_TOP_LEFT = 315;

class CUIBaseWindow : public CUIControl {
public:
    CUIBaseWindow() { m_iOptions = 63; }
    ~CUIBaseWindow() override = default;

    void Render() override;
    int UpdateMouse() override;
    virtual void Init(const char* title, int parentId);
    virtual void RefreshLayout() {}
    // A null text or the same text changes nothing.
    virtual void SetTitle(const char* text);
    virtual void ToggleMaximize();
    virtual int GetClientX(int offset) const { return m_iX + 5 + offset; }
    virtual int GetClientY(int offset) const { return m_iY + 21 + offset; }
    virtual int GetClientWidth() const { return m_iWidth - 10; }
    virtual int GetClientHeight() const { return m_iHeight - 26; }
    virtual bool CanClose() { return true; }
    virtual void RenderContents() {}
    virtual void RenderOver() {}
    virtual void UpdateMouseContents() {}

    // 0 as a maximum means none.
    void SetSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight);
    const std::string& GetTitle() const { return m_Title; }
    bool HasTextInput() const { return m_bHasTextInput != 0; }
    bool IsMaximized() const { return m_bMaximized != 0; }
    void SetMaximized(int flag, int restoreY, int restoreHeight) {
        m_bMaximized = flag;
        m_iRestoreY = restoreY;
        m_iRestoreHeight = restoreHeight;
    }
    int GetRestoreY() const { return m_iRestoreY; }
    int GetRestoreHeight() const { return m_iRestoreHeight; }
    int GetHoverButton() const { return m_iHoverButton; }

    // A name put into the window's input line by a click in the world (the windows with a text box
    // put it there); the plain window keeps it.
    virtual void SetInputText(const char* text);
    const std::string& GetInputText() const { return m_InputText; }
    bool HasInputFocus() const { return m_bInputFocus; }

protected:
    bool IsActive() const;
    void PostToManager(int message) const;
    void DrawFrame(int x, int y, int w, int h) const;
    void SetTitleButtonColor(int button) const;
    void MoveStep();
    void ResizeStep();

    int m_iDragStartX = 0, m_iDragStartY = 0;
    int m_iResizeCorner = 0;
    int m_iMinWidth = 100, m_iMinHeight = 100;
    int m_iMaxWidth = 0, m_iMaxHeight = 0;
    std::string m_Title;
    int m_bHasTextInput = 0;
    int m_iHoverButton = 0;
    int m_bMaximized = 0;
    int m_iRestoreY = 0, m_iRestoreHeight = 0;
    // Byte limits of a letter's subject and text, two bytes a character.
    int m_iSubjectLimit = 60 / 2;
    int m_iTextLimit = 1000 / 2;

private:
    std::string m_InputText;
    bool m_bInputFocus = false;
};

// Puts a text into a window's input line and gives it the focus.
void SetWindowInputText(CUIBaseWindow* window, const char* text);
