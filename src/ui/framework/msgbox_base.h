// The base of every message box: its rectangle, depth, mouse-through flag and the handlers bound to
// message ids; and the queued message that the box manager dispatches to them.
#pragma once
#include <map>

#include "core/stream_buffer.h"

namespace VORN3B {

class CNewUIMessageBoxBase;

// A handler's result: stop dispatching this tick, drop every queued message, or go on.
constexpr int MSGBOX_RESULT_NEXT = 0;
constexpr int MSGBOX_RESULT_STOP = 1;
constexpr int MSGBOX_RESULT_FLUSH = 3;

constexpr int MSGBOX_MSG_CLOSE = 1;
constexpr int MSGBOX_MSG_MOUSE_ENTER = 2;
constexpr int MSGBOX_MSG_LEFT_DOWN = 3;
constexpr int MSGBOX_MSG_LEFT_CLICK = 4;
constexpr int MSGBOX_MSG_RIGHT_DOWN = 5;
constexpr int MSGBOX_MSG_RIGHT_CLICK = 6;
constexpr int MSGBOX_MSG_OK = 3841;
constexpr int MSGBOX_MSG_CANCEL = 3842;

// The box and the message's parameter (empty unless posted with one).
using MsgBoxCallback = int (*)(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

class CNewUIMessageBoxBase {
public:
    CNewUIMessageBoxBase() { CNewUIMessageBoxBase::Release(); }
    virtual ~CNewUIMessageBoxBase() { CNewUIMessageBoxBase::Release(); }
    CNewUIMessageBoxBase(const CNewUIMessageBoxBase&) = delete;
    CNewUIMessageBoxBase& operator=(const CNewUIMessageBoxBase&) = delete;

    // Places the box through the virtual SetPos (so a box moves its own parts) and sizes it.
    virtual bool Create(int x, int y, int width, int height, float depth);
    virtual void Release();
    virtual void SetPos(int x, int y);
    virtual bool Update() = 0;
    virtual bool Render() = 0;

    void SetSize(int width, int height);
    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    float GetDepth() const { return m_fDepth; }
    void SetMouseThrough(bool through) { m_bMouseThrough = through; }
    bool IsMouseThrough() const { return m_bMouseThrough; }
    // Answers queued for the box before one of them posted its close still run (the manager drops
    // them for every other box).
    void SetAnswersOutliveClose(bool outlive) { m_bAnswersOutliveClose = outlive; }
    bool AnswersOutliveClose() const { return m_bAnswersOutliveClose; }

    // One handler per id; binding an id again replaces its handler.
    void AddMsgHandler(int id, MsgBoxCallback handler) { m_Handlers[id] = handler; }
    void RemoveMsgHandler(int id) { m_Handlers.erase(id); }
    void ClearMsgHandlers() { m_Handlers.clear(); }
    MsgBoxCallback FindMsgHandler(int id) const;

    // A black layer over the 640 x 430 space above the bottom frame.
    void RenderDimBackground(bool on);
    void SetDimAlpha(float alpha) { m_fDimAlpha = alpha; }
    float GetDimAlpha() const { return m_fDimAlpha; }

private:
    int m_iX = 0, m_iY = 0, m_iWidth = 0, m_iHeight = 0;
    float m_fDepth = 0;
    bool m_bMouseThrough = false;
    bool m_bAnswersOutliveClose = false;
    std::map<int, MsgBoxCallback> m_Handlers;
    float m_fDimAlpha = 0.5f;
};

// One queued message: the box it is for, the id and a copy of the poster's parameter.
class MsgBoxMessage {
public:
    MsgBoxMessage(CNewUIMessageBoxBase* box, int msg) : m_pMsgBox(box), m_iMsg(msg) {}
    MsgBoxMessage(CNewUIMessageBoxBase* box, int msg, const korrim::xstreambuf& param)
        : m_pMsgBox(box), m_iMsg(msg), m_Param(param) {}
    CNewUIMessageBoxBase* GetMsgBox() const { return m_pMsgBox; }
    int GetMsg() const { return m_iMsg; }
    const korrim::xstreambuf& GetParam() const { return m_Param; }

private:
    CNewUIMessageBoxBase* m_pMsgBox;
    int m_iMsg;
    korrim::xstreambuf m_Param;
};

}  // namespace VORN3B
