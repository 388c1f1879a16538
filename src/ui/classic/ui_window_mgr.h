// The friend system's window manager and its framed window (least form: windows by id, the z-order,
// the activate message, the modal window id, the client area, and the classic palette).
#pragma once
#include <list>
#include <map>
#include <string>

#include "ui/classic/ui_control.h"

// A framed window of the friend system; its controls sit in its client area.
class CUIBaseWindow : public CUIControl {
public:
    CUIBaseWindow() = default;
    ~CUIBaseWindow() override = default;
    void Init(const char* title, int param);
    const std::string& GetTitle() const { return m_Title; }
    // The client area: 5 units in from the left, 21 below the top, 10 narrower and 26 lower than the window.
    int GetClientX(int offset) const { return m_iX + 5 + offset; }
    int GetClientY(int offset) const { return m_iY + 21 + offset; }
    int GetClientWidth() const { return m_iWidth - 10; }
    int GetClientHeight() const { return m_iHeight - 26; }
    // The window's input line (least form: the text kept and the focus taken; the windows that draw
    // an input box come with the friend system).
    void SetInputText(const char* text);
    const std::string& GetInputText() const { return m_InputText; }
    bool HasInputFocus() const { return m_bInputFocus; }

private:
    std::string m_Title;
    std::string m_InputText;
    bool m_bInputFocus = false;
};

// Puts a text into a window's input line and gives it the focus.
void SetWindowInputText(CUIBaseWindow* window, const char* text);

// The id of the open modal window (text input or question), 0 when none.
extern int g_iModalWindowId;

class CUIWindowMgr : public CUIMessage {
public:
    CUIWindowMgr() = default;
    ~CUIWindowMgr() override;
    CUIWindowMgr(const CUIWindowMgr&) = delete;
    CUIWindowMgr& operator=(const CUIWindowMgr&) = delete;

    // Makes a window of a type (0 to 10) at (x, y) (-1 means 0 and 332) and answers its id, 0 when
    // refused: types 4, 5, 7 and 8 while a modal window is open, and types above 10. Types 4, 5 and 8
    // become the modal window. The windows of each type are plain framed windows until their classes exist.
    int AddWindow(int type, int x, int y, const char* title, int param = 0, int flags = 0);
    void RemoveWindow(int id);
    void RemoveAllWindows();
    CUIBaseWindow* GetWindow(int id);
    bool IsWindow(int id) const;
    // Windows registered by id without being owned (the friend window's pages).
    void AddPageWindow(CUIBaseWindow* window);
    void RemovePageWindow(int id);
    // The id at the top of the z-order (the active window), 0 when there is none.
    int GetTopWindowId() const;
    const std::list<int>& GetZOrder() const { return m_listZOrder; }
    void SendUIMessage(int windowId, int messageId, int param, void* data);
    // Updates the windows top to bottom, then handles the manager's own messages (message 1 brings a
    // window to the top and posts it message 6); then the rendered flag is 0.
    void Update();
    // Draws the windows bottom to top (not the minimized or hidden ones); then the rendered flag is 1.
    void Render();
    bool IsRendered() const { return m_bRendered; }
    // 1 while the friend system is logged in on its chat server, 0 otherwise (the friend system's
    // login answer sets it).
    int GetFriendServerState() const { return m_iFriendServerState; }
    void SetFriendServerState(int state) { m_iFriendServerState = state; }

private:
    int m_iFriendServerState = 0;
    std::map<int, CUIBaseWindow*> m_mapWindows;  // owned
    std::map<int, CUIBaseWindow*> m_mapPageWindows;
    std::list<int> m_listZOrder;  // front is the bottom
    bool m_bRendered = true;
};

// Sets the current colour to entry 0 to 13 of the classic palette, with alpha int(255 x factor).
void SetWindowColor(int entry, float alphaFactor);
