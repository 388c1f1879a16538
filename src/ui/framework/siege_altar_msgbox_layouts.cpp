// The castle-siege, ZozAvuz altar and map-entry box layouts.
#include "ui/framework/siege_altar_msgbox_layouts.h"

#include "data/class_change_quests.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/upcalls.h"

namespace VORN3B {

namespace {

// Fills common message boxes with numbered text lines and gives the three questions an OK handler
// that sends a request to the server. A layout returns false when there is no box or the box
// cannot be created, and adds nothing to it in that case. The two map-entry layouts read a quest
// state while they are built and disable OK if it does not fit; their Ok handlers test IsOkRefused
// before they send anything.
constexpr int kEntryBoxX = 205, kEntryBoxY = 50;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
const char* const kBlankLine = " ";

// The null test comes first, so after a true answer the callers use the box without testing it
// again.
bool CreateEntryBox(CNewUICommonMessageBox* box) {
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    box->SetPos(kEntryBoxX, kEntryBoxY);
    return true;
}

void AddLine(CNewUICommonMessageBox* box, int text, uint32_t colour = kWhite, bool bold = false) {
    box->AddText(g_TextTable.GetText(text), colour, bold);
}

}  // namespace

// A text2 of 0 means one line: CNoticeMsgBoxLayout<860> leaves Text2 at 0 and shows text 860
// alone.
bool LayOutNoticeBox(CNewUICommonMessageBox* box, int text1, int text2) {
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    AddLine(box, text1);
    if (text2) AddLine(box, text2);
    return true;
}

bool CSiegeGiveUpMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    AddLine(box, 1498);
    box->AddMsgHandler(MSGBOX_MSG_OK, Ok);
    return true;
}

int CSiegeGiveUpMsgBoxLayout::Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    SendByteRequest(0xB2, {0x02, 0x01});
    return CloseMsgBoxWithSound(box);
}

bool CMapEnterWerwolfMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!CreateEntryBox(box)) return false;
    AddLine(box, 1658, MakeColorRGBA(254, 176, 72, 255), true);
    box->AddText(kBlankLine);
    AddLine(box, 1659, MakeColorRGBA(170, 218, 146, 255));
    for (int text : {1660, 1676, 1661}) {
        box->AddText(kBlankLine);
        AddLine(box, text);
    }
    // States 1 and 2 both open this entry, while the gatekeeper's takes state 1 only. The state is
    // read once, so a change while the box is up does not alter its OK button.
    const int quest = g_csQuest.GetQuestState(5);
    if (quest != 1 && quest != 2) box->DisableOkButton();
    box->AddMsgHandler(MSGBOX_MSG_OK, Ok);
    return true;
}

int CMapEnterWerwolfMsgBoxLayout::Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // Without the quest the entry is not offered: the box stays for Cancel.
    if (IsOkRefused(box)) return MSGBOX_RESULT_STOP;
    // Exactly 3,000,000 is enough; 2,999,999, or no hero attributes at all, brings text 423 and no
    // request. The box closes either way.
    if (!g_HeroAttributes || static_cast<uint32_t>(g_HeroAttributes->money) < WERWOLF_ENTRY_ZEN)
        AddChatLogText(g_TextTable.GetText(423));
    else
        SendByteRequest(0xD0, {0x07});
    return CloseMsgBoxWithSound(box);
}

bool CMapEnterGateKeeperMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!CreateEntryBox(box)) return false;
    AddLine(box, 1662, MakeColorRGBA(255, 176, 73, 255), true);
    box->AddText(kBlankLine);
    AddLine(box, 1663, MakeColorRGBA(145, 241, 97, 255));
    for (int text : {1664, 1677}) {
        box->AddText(kBlankLine);
        AddLine(box, text);
    }
    if (g_csQuest.GetQuestState(6) != 1) box->DisableOkButton();
    box->AddMsgHandler(MSGBOX_MSG_OK, Ok);
    return true;
}

int CMapEnterGateKeeperMsgBoxLayout::Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // Without the quest the entry is not offered: the box stays for Cancel.
    if (IsOkRefused(box)) return MSGBOX_RESULT_STOP;
    SendByteRequest(0xD0, {0x08});
    return CloseMsgBoxWithSound(box);
}

}  // namespace VORN3B
