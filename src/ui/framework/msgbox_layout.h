// Opening a message box through a layout: the layout's construction makes a box of its type and hands
// it to the box manager, SetLayout fills it in, and the layout is thrown away; the box lives on.
#pragma once

#include "ui/framework/msgbox_factory.h"
#include "ui/framework/msgbox_mng.h"

namespace VORN3B {

class IMsgBoxLayout {
public:
    // True when the box was made and configured.
    virtual bool SetLayout() = 0;

protected:
    ~IMsgBoxLayout() = default;
};

// The base of every layout of box type T.
template <class T>
class TMsgBoxLayout : public IMsgBoxLayout {
public:
    using MsgBoxType = T;

    TMsgBoxLayout() {
        // A deleted box is forgotten here, so the pointer never names freed memory.
        static const bool s_bListening = (CNewUIMessageBoxFactory::AddDeleteListener(&Forget), true);
        (void)s_bListening;
        CNewUIMessageBoxFactory::TContainer<T> container;
        s_pMsgBox = CNewUIMessageBoxMng::GetInstance()->AddMsgBox(&container);
    }
    virtual ~TMsgBoxLayout() = default;
    TMsgBoxLayout(const TMsgBoxLayout&) = delete;
    TMsgBoxLayout& operator=(const TMsgBoxLayout&) = delete;

    // The box of the newest layout of type T; null when the manager refused it or it has been deleted.
    static T* GetMsgBox() { return s_pMsgBox; }

private:
    static void Forget(const CNewUIMessageBoxBase* box) {
        if (s_pMsgBox && static_cast<const CNewUIMessageBoxBase*>(s_pMsgBox) == box) s_pMsgBox = nullptr;
    }
    static inline T* s_pMsgBox = nullptr;
};

}  // namespace VORN3B

// Holds one layout for one opening; the layout goes with the holder, the box stays open.
template <class L>
class CLayoutHolder {
public:
    CLayoutHolder() = default;
    ~CLayoutHolder() { Release(); }
    CLayoutHolder(const CLayoutHolder&) = delete;
    CLayoutHolder& operator=(const CLayoutHolder&) = delete;

    // Makes the layout (and with it the box); false when one is held already.
    bool Create() {
        if (m_pLayout) return false;
        m_pLayout = new L();
        return true;
    }
    bool Apply() { return m_pLayout ? m_pLayout->SetLayout() : false; }
    void Release() {
        delete m_pLayout;
        m_pLayout = nullptr;
    }
    L* GetLayout() const { return m_pLayout; }

private:
    L* m_pLayout = nullptr;
};

// Opens a box of layout L; false when nothing could be made or the layout refused.
template <class L>
bool OpenMsgBox(CLayoutHolder<L>* holder) {
    if (!holder || !holder->Create()) return false;
    return holder->Apply();
}

// The same, handing the opener the new box (null when the manager refused it) before it is laid out,
// so that the opener can add what only it knows.
template <class L>
bool OpenMsgBox(CLayoutHolder<L>* holder, typename L::MsgBoxType** ppMsgBox) {
    if (!holder || !holder->Create()) return false;
    if (ppMsgBox) *ppMsgBox = L::GetMsgBox();
    return holder->Apply();
}

// Opens a box of layout L through a holder of its own; the new box, or null when none opened.
template <class L>
typename L::MsgBoxType* OpenLayoutMsgBox() {
    CLayoutHolder<L> holder;
    typename L::MsgBoxType* box = nullptr;
    return OpenMsgBox(&holder, &box) ? box : nullptr;
}
