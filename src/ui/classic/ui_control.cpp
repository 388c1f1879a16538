// The classic control base: its message queue, the mouse rules of its update and its layout rules.
#include "ui/classic/ui_control.h"

#include "core/mouse_state.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/ui_window_mgr.h"

// Gives each control an id, a message queue and one Update that handles messages first and the
// mouse second. These four globals hold control ids, with 0 for none, and settle which control
// gets the mouse: the first one under the pointer claims the hover unless another holds the
// capture. Position and size follow the parent window's client area through the anchor and resize
// rules, which run when their messages are handled.
int g_iHoverControlId = 0;
int g_iCaptureControlId = 0;
int g_iPressedButtonId = 0;
int g_iFocusControlId = 0;

void CUIMessage::PostUIMessage(int id, int param, void* data) { m_MessageQueue.push_back({id, param, data}); }

void CUIMessage::FetchUIMessage() {
    if (m_MessageQueue.empty()) return;
    // r refers into the queue, so its fields are copied out before pop_front destroys the record.
    const UIMessageRecord& r = m_MessageQueue.front();
    m_iMessageId = r.id;
    m_iMessageParam = r.param;
    m_pMessageData = r.data;
    m_MessageQueue.pop_front();
}

int NextControlId() {
    static int s_iLastId = 0;
    // Counting starts at 1, which leaves 0 free to mean no control.
    return ++s_iLastId;
}

CUIControl::CUIControl() : m_iControlId(NextControlId()) {}

void CUIControl::SetAnchorRule(int rule, int offsetX, int offsetY) {
    m_iAnchorRule = rule;
    m_iAnchorX = offsetX;
    m_iAnchorY = offsetY;
}

void CUIControl::SetResizeRule(int rule, int widthValue, int heightValue) {
    m_iResizeRule = rule;
    m_iResizeWidth = widthValue;
    m_iResizeHeight = heightValue;
}

void CUIControl::SendUIMessageNow(int id, int param, void* data) {
    PostUIMessage(id, param, data);
    // The queue is first in, first out, so messages posted earlier are handled before this one.
    Update(1);
}

int CUIControl::Update(int flag) {
    // A message that a handler posts to this same control is handled in the same loop.
    while (!m_MessageQueue.empty()) {
        FetchUIMessage();
        if (MessageHook() == 0) DefaultMessageProc();
    }
    UpdateExtra(flag);
    if (flag == 1) return 0;

    if (IsMouseInBox(m_iX, m_iY, m_iWidth, m_iHeight, m_iHitMode)) {
        if (g_iHoverControlId == 0) {
            if (g_iCaptureControlId != 0 && g_iCaptureControlId != m_iControlId) return 0;
            g_iHoverControlId = m_iControlId;
        }
        if (m_iState == 0) {
            // Applies in the normal state only; a control being dragged goes on to UpdateMouse
            // even when another one holds the hover.
            if (g_iHoverControlId != m_iControlId && g_iCaptureControlId != m_iControlId) return 0;
            VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
            if (g_bMouseLeftHeld && host) {
                // Holding the button over a control brings its outermost window to the front.
                CUIControl* current = m_iParentId == 0 ? this : host->GetUIWindow(m_iParentId);
                while (current && current->GetParentId() != 0) current = host->GetUIWindow(current->GetParentId());
                if (current && host->IsWindow(current->GetControlId()))
                    host->PostWindowMessage(UI_MSG_ACTIVATE_WINDOW, current->GetControlId(), nullptr);
            }
        }
    }
    // Also reached when the pointer is outside the box, which lets a pressed button notice that
    // the pointer left and a list box go on dragging.
    return UpdateMouse();
}

void CUIControl::DefaultMessageProc() {
    const int id = GetMessageId();
    if ((id != UI_MSG_REANCHOR && id != UI_MSG_RESIZE) || m_iParentId == 0) return;
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    CUIBaseWindow* parent = host ? host->GetUIWindow(m_iParentId) : nullptr;
    if (!parent) return;
    if (id == UI_MSG_REANCHOR) {
        switch (m_iAnchorRule) {
        case 0: SetPosition(parent->GetClientX(m_iAnchorX), parent->GetClientY(m_iAnchorY)); break;
        case 1:
            // Measured from the right edge: client width 300 and offset 20 give client x 280. Rule
            // 2 does the same from the bottom edge, rule 3 from both.
            SetPosition(parent->GetClientX(-m_iAnchorX + parent->GetClientWidth()), parent->GetClientY(m_iAnchorY));
            break;
        case 2:
            SetPosition(parent->GetClientX(m_iAnchorX), parent->GetClientY(-m_iAnchorY + parent->GetClientHeight()));
            break;
        case 3:
            SetPosition(parent->GetClientX(-m_iAnchorX + parent->GetClientWidth()),
                        parent->GetClientY(-m_iAnchorY + parent->GetClientHeight()));
            break;
        default: break;
        }
        return;
    }
    ApplyResizeRule();
}

void CUIControl::ApplyResizeRule() {
    if (m_iParentId == 0) return;
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    CUIBaseWindow* parent = host ? host->GetUIWindow(m_iParentId) : nullptr;
    if (!parent) return;
    switch (m_iResizeRule) {
    case 0:
        // Two zeros, the defaults, leave the current size alone.
        if (m_iResizeWidth != 0 || m_iResizeHeight != 0) SetSize(m_iResizeWidth, m_iResizeHeight);
        break;
    // The width value is added to the parent's: client width 300 and value -20 give 280, while the
    // height is taken as it is.
    case 1: SetSize(parent->GetClientWidth() + m_iResizeWidth, m_iResizeHeight); break;
    case 2: SetSize(m_iResizeWidth, parent->GetClientHeight() + m_iResizeHeight); break;
    case 3: SetSize(parent->GetClientWidth() + m_iResizeWidth, parent->GetClientHeight() + m_iResizeHeight); break;
    default: break;
    }
}
