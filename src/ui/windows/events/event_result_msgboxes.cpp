// The event boxes: an empty OK box.
#include "ui/windows/events/event_result_msgboxes.h"

namespace VORN3B {

// Gives the layout its OK box with no text in it; OpenEventOkBox opens it through the holder and
// then adds the lines.
bool CEventOkMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    return box && box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f);
}

// An empty list still opens the box, just without text.
void OpenEventOkBox(const std::vector<std::string>& lines) {
    CLayoutHolder<CEventOkMsgBoxLayout> holder;
    CNewUICommonMessageBox* box = nullptr;
    OpenMsgBox(&holder, &box);
    if (!box) return;
    for (const std::string& line : lines) box->AddText(line.c_str());
}

}  // namespace VORN3B
