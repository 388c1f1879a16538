// The picture-holding window's Create and Release.
#include "ui/framework/picture_window.h"

namespace VORN3B {

bool CNewUIPictureWindow::Create(CNewUIManager* manager, int x, int y) {
    // The pictures load only after the base Create succeeds, so a failed Create holds none.
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(m_pImageTable, m_ImageCount);
    Show(m_bStartsShown);
    return true;
}

// The destructor runs this too, even after an explicit Release.
void CNewUIPictureWindow::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

}  // namespace VORN3B
