// The lucky-coin notices.
#include "ui/windows/events/lucky_coin_msgbox_layouts.h"

#include <string>

#include "data/text_format.h"
#include "data/text_table.h"

namespace VORN3B {

// Does the shared work of the named notice layouts; a null box or a failed CreateEmpty gives
// false, and no text is added.
bool LayOutNamedNoticeBox(CNewUICommonMessageBox* box, int format, int name) {
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    box->AddText(FormatTextName(g_TextTable.GetText(format), g_TextTable.GetText(name)).c_str());
    return true;
}

}  // namespace VORN3B
