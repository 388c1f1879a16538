// The classic controls' base: the message queue, the control with its id, state, options, rectangle and
// layout rules, and the shared mouse and focus bookkeeping of the classic interface.
#pragma once
#include <cstdint>
#include <deque>

// Message ids of the classic interface.
constexpr int UI_MSG_ACTIVATE_WINDOW = 1;  // to the window manager: bring the window (parameter) to the front
constexpr int UI_MSG_WINDOW_ACTIVATED = 6;  // to a window the manager brought to the front
constexpr int UI_MSG_ENTER = 7;           // to the parent window: Enter in a text box
constexpr int UI_MSG_REANCHOR = 8;        // to a control: apply the anchor rule
constexpr int UI_MSG_RESIZE = 9;          // to a control: apply the resize rule
constexpr int UI_MSG_BUTTON_CLICK = 10;   // to the parent window: a button was clicked (parameter)
constexpr int UI_MSG_ROW_ACTIVATED = 13;  // a list row was activated
constexpr int UI_MSG_LIST_FAR_END = 14;   // a list box jumps to its oldest rows
constexpr int UI_MSG_SELECT_UP = 15;      // a list box's selection moves up
constexpr int UI_MSG_SELECT_DOWN = 16;    // and down

// Control states beside 0 (normal).
constexpr int UI_STATE_DRAG = 2;
constexpr int UI_STATE_HIDDEN = 3;
constexpr int UI_STATE_DISABLED = 6;

struct UIMessageRecord {
    int id;
    int param;
    void* data;  // not owned
};

class CUIMessage {
public:
    virtual ~CUIMessage() = default;
    void PostUIMessage(int id, int param, void* data);
    // The oldest record becomes the current message; on an empty queue the current one stays.
    void FetchUIMessage();
    bool HasUIMessage() const { return !m_MessageQueue.empty(); }
    int GetMessageId() const { return m_iMessageId; }
    int GetMessageParam() const { return m_iMessageParam; }
    void* GetMessageData() const { return m_pMessageData; }

protected:
    std::deque<UIMessageRecord> m_MessageQueue;
    int m_iMessageId = 0;
    int m_iMessageParam = 0;
    void* m_pMessageData = nullptr;
};

// 1 for the first control, one more for each after; never reused.
int NextControlId();

class CUIControl : public CUIMessage {
public:
    CUIControl();
    ~CUIControl() override = default;
    virtual void SetState(int state) { m_iState = state; }
    virtual void SetSize(int width, int height) {
        m_iWidth = width;
        m_iHeight = height;
    }
    virtual void SetAnchorRule(int rule, int offsetX, int offsetY);
    virtual void SetResizeRule(int rule, int widthValue, int heightValue);
    virtual void Render() {}
    // Handles the queued messages, runs UpdateExtra and, unless flag is 1, the mouse rules; answers
    // what UpdateMouse answered, 0 when the mouse belongs to another control.
    virtual int Update(int flag = 0);
    virtual void UpdateExtra(int /*flag*/) {}
    virtual int UpdateMouse() { return 1; }
    // Messages 8 and 9: the anchor and resize rules inside the parent window.
    virtual void DefaultMessageProc();
    // 1 when the current message was handled (DefaultMessageProc then does not run).
    virtual int MessageHook() { return 0; }

    int GetControlId() const { return m_iControlId; }
    int GetParentId() const { return m_iParentId; }
    void SetParentId(int id) { m_iParentId = id; }
    int GetState() const { return m_iState; }
    int HasOption(int mask) const { return m_iOptions & mask; }
    void SetOption(int options) { m_iOptions = options; }
    void SetPosition(int x, int y) {
        m_iX = x;
        m_iY = y;
    }
    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    // Posts and handles at once, without mouse handling.
    void SendUIMessageNow(int id, int param, void* data);

protected:
    // The resize rule against the parent window's client area; nothing outside a window.
    void ApplyResizeRule();

    int m_iControlId;
    int m_iParentId = 0;
    int m_iState = 0;
    int m_iOptions = 0;
    int m_iX = 0, m_iY = 0;
    int m_iWidth = 100, m_iHeight = 100;
    int m_iAnchorRule = 0, m_iResizeRule = 0;
    int m_iAnchorX = 0, m_iAnchorY = 0;
    int m_iResizeWidth = 0, m_iResizeHeight = 0;
    int m_iHitMode = 1;  // 1: the box spans y .. y + height; 2: y - height .. y (y is the bottom edge)
};

// The control that claimed the mouse in this logic tick (the frame loop clears it every tick), the one
// holding it through a drag, the push button pressed and not released, the one with the keyboard.
extern int g_iHoverControlId;
extern int g_iCaptureControlId;
extern int g_iPressedButtonId;
extern int g_iFocusControlId;
