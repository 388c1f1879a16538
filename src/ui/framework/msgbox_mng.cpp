// The message-box manager: open boxes, input to the current box, and the dispatch of queued messages.
#include "ui/framework/msgbox_mng.h"

#include <algorithm>

#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_manager.h"

namespace VORN3B {

namespace {

// One table drives both loading and unloading, so a texture added here is also deleted.
struct BoxTexture {
    int id;
    const char* file;
};
// In their loading order.
const BoxTexture kBoxTextures[] = {
    {TEXTURE_MSGBOX_TOP, "Interface\\newui_msgbox_top.tga"},
    {TEXTURE_MSGBOX_MIDDLE, "Interface\\newui_msgbox_middle.tga"},
    {TEXTURE_MSGBOX_BOTTOM, "Interface\\newui_msgbox_bottom.tga"},
    {TEXTURE_MSGBOX_BACK, "Interface\\newui_msgbox_back.jpg"},
    {TEXTURE_MSGBOX_LINE, "Interface\\newui_Message_Line.tga"},
    {TEXTURE_MSGBOX_MESSAGE_03, "Interface\\newui_Message_03.tga"},
    {TEXTURE_MSGBOX_SEPARATE_LINE, "Interface\\newui_separate_line.jpg"},
    {TEXTURE_MSGBOX_BUTTON_OK, "Interface\\newui_button_ok.tga"},
    {TEXTURE_MSGBOX_BUTTON_CANCEL, "Interface\\newui_button_cancel.tga"},
    {TEXTURE_MSGBOX_BUTTON_CLOSE, "Interface\\newui_button_close.tga"},
    {TEXTURE_MSGBOX_BUTTON_EMPTY, "Interface\\newui_btn_empty.tga"},
    {TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, "Interface\\newui_btn_empty_small.tga"},
    {TEXTURE_MSGBOX_BUTTON_EMPTY_BIG, "Interface\\newui_btn_empty_big.tga"},
    {TEXTURE_MSGBOX_BUTTON_EMPTY_VERY_SMALL, "Interface\\newui_btn_empty_very_small.tga"},
    {TEXTURE_MSGBOX_BAR_SWITCH_01, "Interface\\newui_Bar_switch01.jpg"},
    {TEXTURE_MSGBOX_BAR_SWITCH_02, "Interface\\newui_Bar_switch02.jpg"},
    {TEXTURE_MSGBOX_DUEL_WINDOW, "Interface\\newui_DuelWindow.tga"},
};

// The manager's mouse states: outside, inside, left pressed inside, right pressed inside.
constexpr int MOUSE_OUTSIDE = 0;
constexpr int MOUSE_INSIDE = 1;
constexpr int MOUSE_LEFT_DOWN = 2;
constexpr int MOUSE_RIGHT_DOWN = 3;

}  // namespace

CNewUIMessageBoxMng* CNewUIMessageBoxMng::GetInstance() {
    static CNewUIMessageBoxMng s_Mng;
    return &s_Mng;
}

// A null owner is turned down before anything is released, so an earlier setup survives. Otherwise
// the old setup is torn down first, which makes a repeated call start afresh.
bool CNewUIMessageBoxMng::Create(CNewUIManager* owner) {
    if (!owner) return false;
    Release();
    m_pOwner = owner;
    m_pOwner->AddUIObj(INTERFACE_MESSAGEBOX, this);
    m_pFactory = new CNewUIMessageBoxFactory();
    LoadImages();
    return true;
}

// The order matters: messages hold plain pointers to boxes, so they go first, and the boxes go
// while the factory that owns them still exists. Every step copes with having nothing to do, so
// this also runs before the first Create and again from the destructor.
void CNewUIMessageBoxMng::Release() {
    UnloadImages();
    ClearMsgs();
    DeleteAllMsgBoxes();
    delete m_pFactory;
    m_pFactory = nullptr;
    if (m_pOwner) m_pOwner->RemoveUIObj(this);
    m_pOwner = nullptr;
    m_iMouseState = MOUSE_OUTSIDE;
    m_bLeftDown = false;
}

void CNewUIMessageBoxMng::LoadImages() {
    for (const BoxTexture& t : kBoxTextures)
        LoadBitmap(t.file, static_cast<uint32_t>(t.id), GL_LINEAR, GL_CLAMP_TO_EDGE, true);
    m_bImagesLoaded = true;
}

void CNewUIMessageBoxMng::UnloadImages() {
    // The flag keeps a Release without loaded images from deleting texture ids that were not
    // loaded here.
    if (!m_bImagesLoaded) return;
    for (const BoxTexture& t : kBoxTextures) DeleteBitmap(static_cast<uint32_t>(t.id));
    m_bImagesLoaded = false;
}

// The queue owns the message until it is popped, cleared or dispatched. The box is not checked
// here; Update discards the message if the box is not the current one by then.
void CNewUIMessageBoxMng::PostMsg(CNewUIMessageBoxBase* box, int msg) { m_Msgs.push_back(new MsgBoxMessage(box, msg)); }

void CNewUIMessageBoxMng::PostMsgWithParam(CNewUIMessageBoxBase* box, int msg, const korrim::xstreambuf& param) {
    m_Msgs.push_back(new MsgBoxMessage(box, msg, param));
}

void CNewUIMessageBoxMng::PopMsg() {
    if (m_Msgs.empty()) return;
    delete m_Msgs.front();
    m_Msgs.pop_front();
}

void CNewUIMessageBoxMng::ClearMsgs() {
    for (MsgBoxMessage* m : m_Msgs) delete m;
    m_Msgs.clear();
}

// The factory frees the box first; after that the pointer is only compared, never followed.
// Messages still queued for the box stay until Update drops them.
void CNewUIMessageBoxMng::DeleteMsgBox(CNewUIMessageBoxBase* box) {
    if (m_pFactory) m_pFactory->Delete(box);
    auto it = std::find(m_MsgBoxes.begin(), m_MsgBoxes.end(), box);
    if (it != m_MsgBoxes.end()) m_MsgBoxes.erase(it);
}

// The first box is the current one, so the next oldest takes over the input.
void CNewUIMessageBoxMng::DeleteFirstMsgBox() {
    if (!m_MsgBoxes.empty()) DeleteMsgBox(m_MsgBoxes.front());
}

void CNewUIMessageBoxMng::DeleteAllMsgBoxes() {
    if (m_pFactory) m_pFactory->DeleteAll();
    m_MsgBoxes.clear();
}

bool CNewUIMessageBoxMng::IsClosePosted(const CNewUIMessageBoxBase* box) const {
    for (const MsgBoxMessage* m : m_Msgs)
        if (m->GetMsgBox() == box && m->GetMsg() == MSGBOX_MSG_CLOSE) return true;
    return false;
}

// Turns the mouse flags into messages for the current box, one step per call. A normal click takes
// three calls: enter, left down, then left click on release. A press or click returns false even
// for a mouse-through box; the other paths return the box's mouse-through flag.
bool CNewUIMessageBoxMng::UpdateMouseEvent() {
    m_bLeftDown = LeftDownSincePress(m_bLeftDown);
    CNewUIMessageBoxBase* box = GetCurrentMsgBox();
    if (!box) return true;
    const bool inside = IsMouseInRect(box->GetX(), box->GetY(), box->GetWidth(), box->GetHeight());
    const bool leftDown = m_bLeftDown, leftUp = g_bMouseLeftReleased;
    const bool rightDown = g_bMouseRightPressed, rightUp = g_bMouseRightReleased;
    const bool through = box->IsMouseThrough();
    // A left press begun outside keeps the state here until the release, so dragging into the box
    // cannot produce a click.
    if (m_iMouseState == MOUSE_OUTSIDE && !leftDown) {
        if (inside) {
            PostMsg(box, MSGBOX_MSG_MOUSE_ENTER);
            m_iMouseState = MOUSE_INSIDE;
        }
        return through;
    }
    if (m_iMouseState == MOUSE_INSIDE && !leftDown && !inside) {
        m_iMouseState = MOUSE_OUTSIDE;
        return through;
    }
    if (m_iMouseState == MOUSE_INSIDE && leftDown && inside) {
        PostMsg(box, MSGBOX_MSG_LEFT_DOWN);
        m_iMouseState = MOUSE_LEFT_DOWN;
        return false;
    }
    // Leaving the box while holding does not cancel the press; only where the release happens
    // decides whether it is a click. After a click the state is outside again, so a cursor that
    // stays put causes another enter message.
    if (m_iMouseState == MOUSE_LEFT_DOWN) {
        if (!leftDown && inside) {
            PostMsg(box, MSGBOX_MSG_LEFT_CLICK);
            m_iMouseState = MOUSE_OUTSIDE;
            return false;
        }
        // A release outside the box ends the press without a click.
        if (!leftDown || leftUp) m_iMouseState = MOUSE_OUTSIDE;
        return through;
    }
    if (m_iMouseState == MOUSE_INSIDE && rightDown && inside) {
        PostMsg(box, MSGBOX_MSG_RIGHT_DOWN);
        m_iMouseState = MOUSE_RIGHT_DOWN;
        return false;
    }
    if (m_iMouseState == MOUSE_RIGHT_DOWN) {
        if (!rightDown && inside) {
            PostMsg(box, MSGBOX_MSG_RIGHT_CLICK);
            m_iMouseState = MOUSE_OUTSIDE;
            return false;
        }
        if (!rightDown || rightUp) m_iMouseState = MOUSE_OUTSIDE;
        return through;
    }
    return through;
}

// Posting only queues, so the box is still open at the end and the result is false whenever there
// was one.
bool CNewUIMessageBoxMng::UpdateKeyEvent() {
    CNewUIMessageBoxBase* box = GetCurrentMsgBox();
    if (!box) return true;
    if (IsKeyPressed(platform::VK_ESCAPE)) PostMsg(box, MSGBOX_MSG_CANCEL);
    if (IsKeyPressed(platform::VK_RETURN)) PostMsg(box, MSGBOX_MSG_OK);
    return IsEmpty();
}

// Updates the current box, then drains the queue, including messages that handlers post meanwhile.
// With no open box the queue is left untouched.
bool CNewUIMessageBoxMng::Update() {
    CNewUIMessageBoxBase* box = GetCurrentMsgBox();
    if (!box) return true;
    const bool result = box->Update();
    while (!m_Msgs.empty()) {
        MsgBoxMessage* m = m_Msgs.front();
        // Read again on each turn because a handler may have deleted the box. For example, with OK
        // and then close queued for one box, OK is dropped and only close runs, unless answers
        // outlive the close.
        box = GetCurrentMsgBox();
        // Messages for a waiting or deleted box are lost; so is every answer to a box after it has
        // posted its close, or a refused invitation would be accepted too in the next tick, unless
        // the box lets its queued answers run.
        if (!box || m->GetMsgBox() != box ||
            (m->GetMsg() != MSGBOX_MSG_CLOSE && !box->AnswersOutliveClose() && IsClosePosted(box))) {
            PopMsg();
            continue;
        }
        // Copied because the handler may clear the queue and free the message. From then on m
        // serves only as an address to search for.
        const int id = m->GetMsg();
        if (MsgBoxCallback handler = box->FindMsgHandler(id)) {
            // The parameter lives inside the queued message, so it is valid only until the handler
            // drops that message.
            const int r = handler(box, m->GetParam());
            // Both this and the flush result leave the loop before the close step below, so a
            // close handler can keep its box open by returning either one. Stopping leaves the
            // remaining messages for the next Update.
            if (r == MSGBOX_RESULT_STOP) {
                // The handler may have posted more; the message it answered is still at the front.
                auto it = std::find(m_Msgs.begin(), m_Msgs.end(), m);
                if (it != m_Msgs.end()) {
                    delete *it;
                    m_Msgs.erase(it);
                }
                break;
            }
            if (r == MSGBOX_RESULT_FLUSH) {
                ClearMsgs();
                break;
            }
        }
        // Reached with or without a handler, so a box needs none to be closable. The whole queue
        // goes with it, messages for other boxes included.
        if (id == MSGBOX_MSG_CLOSE) {
            DeleteMsgBox(box);
            ClearMsgs();
            break;
        }
        // The message is searched for rather than popped, since the handler may already have
        // removed it.
        auto it = std::find(m_Msgs.begin(), m_Msgs.end(), m);
        if (it != m_Msgs.end()) {
            delete *it;
            m_Msgs.erase(it);
        }
    }
    return result;
}

bool CNewUIMessageBoxMng::Render() {
    CNewUIMessageBoxBase* box = GetCurrentMsgBox();
    return box ? box->Render() : true;
}

}  // namespace VORN3B
