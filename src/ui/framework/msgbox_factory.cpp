// The owner of every open message box.
#include "ui/framework/msgbox_factory.h"

#include <algorithm>

namespace VORN3B {

namespace {
// A plain table, never destroyed, so that boxes deleted during the program's exit still find it. One
// listener per box type: far fewer than the room here.
constexpr int MAX_DELETE_LISTENERS = 128;
CNewUIMessageBoxFactory::DeleteListener s_Listeners[MAX_DELETE_LISTENERS];
int s_iListenerCount = 0;
}  // namespace

void CNewUIMessageBoxFactory::AddDeleteListener(DeleteListener listener) {
    if (!listener || s_iListenerCount == MAX_DELETE_LISTENERS) return;
    for (int i = 0; i < s_iListenerCount; ++i)
        if (s_Listeners[i] == listener) return;
    s_Listeners[s_iListenerCount++] = listener;
}

void CNewUIMessageBoxFactory::TellDeleted(const CNewUIMessageBoxBase* box) {
    for (int i = 0; i < s_iListenerCount; ++i) s_Listeners[i](box);
}

bool CNewUIMessageBoxFactory::Owns(const CNewUIMessageBoxBase* box) const {
    return std::find(m_Boxes.begin(), m_Boxes.end(), box) != m_Boxes.end();
}

void CNewUIMessageBoxFactory::Delete(CNewUIMessageBoxBase* box) {
    auto it = std::find(m_Boxes.begin(), m_Boxes.end(), box);
    if (it == m_Boxes.end()) return;
    m_Boxes.erase(it);
    TellDeleted(box);
    delete box;
}

void CNewUIMessageBoxFactory::DeleteAll() {
    // A box's destructor may not reach back here, but the list is emptied first all the same.
    std::vector<CNewUIMessageBoxBase*> boxes;
    boxes.swap(m_Boxes);
    for (CNewUIMessageBoxBase* box : boxes) {
        TellDeleted(box);
        delete box;
    }
}

}  // namespace VORN3B
