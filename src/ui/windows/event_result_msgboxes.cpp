// The event boxes: an empty OK box.
#include "ui/windows/event_result_msgboxes.h"

namespace VORN3B {

bool CEventOkMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    return box && box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f);
}

}  // namespace VORN3B
