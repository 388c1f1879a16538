// Learning a master skill: slot and icon placement, the confirmation box and the learn request.
#include "ui/windows/hud/master_skill_learn.h"

#include "core/mouse_state.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/windows/hud/master_skill_tree.h"

namespace {
// Places tree slots and skill icons by arithmetic and runs the confirmation step of learning. The
// tree window stores the pending skill and points before it opens the box; the layout reads the
// points for its text, and the OK handler later reads the skill and sends the request.
struct Origin {
    int x, y;
};
constexpr Origin kTreeOrigins[3] = {{11, 55}, {221, 55}, {431, 55}};

// Both answers clear the click, so code that reads these flags afterwards does not act on it
// again.
void ClearLeftButton() { g_bMouseLeftHeld = g_bMouseLeftReleased = g_bMouseLeftPressed = false; }

int OnLearnOk(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    if (CNewUIMasterSkillTree* tree = GetNewUIMasterSkillTree()) SendRequestMasterSkillLearn(tree->GetPendingSkill());
    ClearLeftButton();
    return VORN3B::CloseMsgBoxWithSound(box);
}

int OnLearnCancel(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    ClearLeftButton();
    return VORN3B::CloseMsgBoxWithSound(box);
}
}  // namespace

void GetMasterSkillSlot(int tree, int position, int row, int* x, int* y) {
    // A tree outside 0 to 2 falls back to the left origin. Tree 1, position 6, row 2 gives x = 1 *
    // 49 + 221 = 270 and y = 55 + 41 = 96.
    const Origin o = tree >= 0 && tree < 3 ? kTreeOrigins[tree] : kTreeOrigins[0];
    *x = ((position - 1) % 4) * 49 + o.x;
    *y = o.y + (row - 1) * 41;
}

void GetMasterSkillIconUV(int icon, float* u, float* v) {
    *u = static_cast<float>(icon % 25) * 0.0390625f;
    *v = static_cast<float>(icon / 25) * 0.0546875f;
}

void SendRequestMasterSkillLearn(int32_t skill) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x52).AddDword(static_cast<uint32_t>(skill));
    e.Send(false, false);
}

bool CMaster_Level_Interface::SetLayout() {
    VORN3B::CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const CNewUIMasterSkillTree* tree = GetNewUIMasterSkillTree();
    box->AddText(g_TextTable.GetText(1771));
    box->AddText(FormatTextNumber(g_TextTable.GetText(1772), tree ? tree->GetPendingPoints() : 0).c_str());
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, OnLearnOk);
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL, OnLearnCancel);
    return true;
}
