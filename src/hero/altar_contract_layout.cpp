// The ZozAvuz altar contract box.
#include "hero/altar_contract_layout.h"

#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "hero/hero_control.h"
#include "net/packet_builder.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "ui/windows/events/zoz_avuz.h"
#include "world_modules/event_world_state.h"

// Builds the contract box and handles its answers. SetLayout keeps the altar's key here because
// the static Ok gets just the box, and reads the key back when it sends the request. Both answers
// may open a further box before this one closes.
int g_ZozAvuzAltarKey = 0;

namespace VORN3B {

namespace {


}  // namespace

bool CCry_Wolf_Get_Temple::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const CHARACTER* altar = g_TalkNpc >= 0 && g_TalkNpc < MAX_CHARACTERS ? &g_Characters[g_TalkNpc] : nullptr;
    // Altar models are numbered in a row, so type 1074 is altar 2; without an altar, -1 leads to 0
    // contracts left.
    const int number = altar ? altar->Object.Type - ZOZAVUZ_FIRST_ALTAR_MODEL : -1;
    // The low four bits hold the contracts left: 0x23 gives 3.
    const int left = number >= 0 && number < ZOZAVUZ_ALTARS ? g_byZozAvuzAltar[number] & 0x0F : 0;
    box->AddText(FormatTextNumber(g_TextTable.GetText(2006), left).c_str());
    box->AddText(g_TextTable.GetText(2007));
    if (altar) g_ZozAvuzAltarKey = static_cast<uint16_t>(altar->Key);
    box->AddMsgHandler(MSGBOX_MSG_OK, Ok);
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, Cancel);
    return true;
}

int CCry_Wolf_Get_Temple::Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    if (g_pHero && IsNonPetMountModel(g_pHero->Helper.Type)) {
        CLayoutHolder<CCry_Wolf_Dont_Set_Temple> holder;
        OpenMsgBox(&holder);
    } else {
        g_ZozAvuzAnswerState = 2;
        // The key goes high byte first: 0x0123 is sent as 01, 23.
        SendByteRequest(0xBD, {0x03, static_cast<uint8_t>(g_ZozAvuzAltarKey >> 8), static_cast<uint8_t>(g_ZozAvuzAltarKey)});
    }
    return CloseMsgBoxWithSound(box);
}

int CCry_Wolf_Get_Temple::Cancel(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    g_ZozAvuzAnswerState = 1;
    CLayoutHolder<CCry_Wolf_Set_Temple1> holder;
    OpenMsgBox(&holder);
    return CloseMsgBoxWithSound(box);
}

}  // namespace VORN3B
