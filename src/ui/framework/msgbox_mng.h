// The message-box manager (interface 49): the open boxes in the order they were opened, the oldest of
// which takes the mouse and the keys, and the queue of messages it dispatches to the boxes' handlers.
#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "ui/framework/msgbox_factory.h"
#include "ui/framework/new_ui_base.h"

namespace VORN3B {

class CNewUIManager;

constexpr int INTERFACE_MESSAGEBOX = 49;

// The box textures, by id.
constexpr int TEXTURE_MSGBOX_TOP = 31319;      // 230 x 67
constexpr int TEXTURE_MSGBOX_MIDDLE = 31320;   // 230 x 15
constexpr int TEXTURE_MSGBOX_BOTTOM = 31321;   // 230 x 50
constexpr int TEXTURE_MSGBOX_BACK = 31322;
constexpr int TEXTURE_MSGBOX_BUTTON_OK = 31323;
constexpr int TEXTURE_MSGBOX_BUTTON_CANCEL = 31324;
constexpr int TEXTURE_MSGBOX_BUTTON_CLOSE = 31325;
constexpr int TEXTURE_MSGBOX_BUTTON_EMPTY = 31326;
constexpr int TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL = 31327;
constexpr int TEXTURE_MSGBOX_BUTTON_EMPTY_BIG = 31328;
constexpr int TEXTURE_MSGBOX_BUTTON_EMPTY_VERY_SMALL = 31329;
constexpr int TEXTURE_MSGBOX_LINE = 31330;
constexpr int TEXTURE_MSGBOX_MESSAGE_03 = 31331;
constexpr int TEXTURE_MSGBOX_SEPARATE_LINE = 31332;
constexpr int TEXTURE_MSGBOX_BAR_SWITCH_01 = 31333;
constexpr int TEXTURE_MSGBOX_BAR_SWITCH_02 = 31334;
constexpr int TEXTURE_MSGBOX_DUEL_WINDOW = 31335;

class CNewUIMessageBoxMng : public CNewUIObj {
public:
    static CNewUIMessageBoxMng* GetInstance();
    ~CNewUIMessageBoxMng() override { Release(); }

    // Registers under id 49, makes the factory and loads the box textures; false for a null owner.
    bool Create(CNewUIManager* owner);
    void Release();

    // The factory takes the box over and it joins the open boxes last; null without a factory (the
    // box then stays in its container).
    template <class T>
    T* AddMsgBox(CNewUIMessageBoxFactory::TContainer<T>* container) {
        if (!m_pFactory) return nullptr;
        T* box = m_pFactory->Create(container);
        if (box) m_MsgBoxes.push_back(box);
        return box;
    }
    void PostMsg(CNewUIMessageBoxBase* box, int msg);
    void PostMsgWithParam(CNewUIMessageBoxBase* box, int msg, const korrim::xstreambuf& param);
    void PopMsg();
    void ClearMsgs();
    size_t GetMsgCount() const { return m_Msgs.size(); }

    void DeleteMsgBox(CNewUIMessageBoxBase* box);
    void DeleteFirstMsgBox();
    void DeleteAllMsgBoxes();
    bool IsEmpty() const { return m_MsgBoxes.empty(); }
    // The oldest open box, the only one that is updated, drawn and given input; null when none is open.
    CNewUIMessageBoxBase* GetCurrentMsgBox() const { return m_MsgBoxes.empty() ? nullptr : m_MsgBoxes.front(); }
    const std::vector<CNewUIMessageBoxBase*>& GetMsgBoxes() const { return m_MsgBoxes; }
    int GetMouseState() const { return m_iMouseState; }

    void LoadImages();
    void UnloadImages();

    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    float GetLayerDepth() override { return 10.7f; }
    float GetKeyEventOrder() override { return 10.0f; }

private:
    CNewUIMessageBoxMng() = default;
    bool IsClosePosted(const CNewUIMessageBoxBase* box) const;

    CNewUIManager* m_pOwner = nullptr;
    CNewUIMessageBoxFactory* m_pFactory = nullptr;
    std::vector<CNewUIMessageBoxBase*> m_MsgBoxes;
    std::deque<MsgBoxMessage*> m_Msgs;
    int m_iMouseState = 0;
    bool m_bLeftDown = false;  // the left button from its press to its release (LeftDownSincePress)
    bool m_bImagesLoaded = false;
};

}  // namespace VORN3B
