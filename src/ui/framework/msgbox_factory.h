// The owner of every open message box, and the holder that owns a new box until the factory takes it.
#pragma once
#include <cstddef>
#include <vector>

#include "ui/framework/msgbox_base.h"

namespace VORN3B {

class CNewUIMessageBoxFactory {
public:
    // Makes a box of type T and owns it until the factory takes it over; a box never taken (the
    // manager refused it) is deleted with the container.
    template <class T>
    class TContainer {
    public:
        static constexpr int STATE_OWNED = 1;
        static constexpr int STATE_RELEASED = 2;
        TContainer() : m_pMsgBox(nullptr), m_iState(STATE_OWNED) { m_pMsgBox = new T(); }
        virtual ~TContainer() {
            if (m_iState == STATE_OWNED && m_pMsgBox) delete m_pMsgBox;
        }
        TContainer(const TContainer&) = delete;
        TContainer& operator=(const TContainer&) = delete;
        T* Get() const { return m_pMsgBox; }
        void SetState(int state) { m_iState = state; }
        int GetState() const { return m_iState; }

    private:
        T* m_pMsgBox;
        int m_iState;
    };

    CNewUIMessageBoxFactory() = default;
    ~CNewUIMessageBoxFactory() { DeleteAll(); }
    CNewUIMessageBoxFactory(const CNewUIMessageBoxFactory&) = delete;
    CNewUIMessageBoxFactory& operator=(const CNewUIMessageBoxFactory&) = delete;

    // Takes the box out of its container into the owned list.
    template <class T>
    T* Create(TContainer<T>* container) {
        T* box = container ? container->Get() : nullptr;
        if (!box) return nullptr;
        container->SetState(TContainer<T>::STATE_RELEASED);
        m_Boxes.push_back(box);
        return box;
    }
    // Nothing for a box the factory does not own.
    void Delete(CNewUIMessageBoxBase* box);
    void DeleteAll();
    bool Owns(const CNewUIMessageBoxBase* box) const;
    size_t GetCount() const { return m_Boxes.size(); }

    // Told of every box just before the factory deletes it, so that no pointer to it outlives it.
    using DeleteListener = void (*)(const CNewUIMessageBoxBase* box);
    static void AddDeleteListener(DeleteListener listener);

private:
    static void TellDeleted(const CNewUIMessageBoxBase* box);
    std::vector<CNewUIMessageBoxBase*> m_Boxes;
};

}  // namespace VORN3B
