// The Durizi Ridazi holy-item box and its two layouts.
#include "ui/framework/cursed_temple_progress_msgbox.h"

#include <algorithm>

#include "core/render_state.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/npc_talk_request.h"
#include "ui/framework/upcalls.h"

namespace VORN3B {

namespace {

// Both ends of each range count: 14 and 122 pass, 15 and 121 do not.
bool IsWorkingAction(int a) {
    return (a >= 0 && a <= 14) || a == 76 || a == 78 || a == 80 || (a >= 122 && a <= 125) || a == 142 || a == 230 ||
           a == 261 || (a >= 274 && a <= 277);
}

}  // namespace

bool CCursedTempleProgressMsgBox::Create(uint32_t duration, float depth) {
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_COMMON_HEIGHT, depth);
    AddMsgHandler(MSGBOX_MSG_PROGRESS_END, Cancel);
    AddMsgHandler(MSGBOX_MSG_PROGRESS_DONE, Done);
    // A kind that is neither OK nor OK and Cancel makes HasButtons false, so the shared body draws
    // no buttons. BindDefaults is not used; the two progress handlers above take the place of the
    // default answers.
    m_Body.kind = -1;
    m_Timer.Start(duration);
    SetMouseThrough(true);
    // A completion and a cancel of one tick both run: the talk goes, then the pending use is given up.
    SetAnswersOutliveClose(true);
    return true;
}

void CCursedTempleProgressMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    m_Body.AddText(*this, text, colour, bold, MSGBOX_WRAP_WIDTH, MSGBOX_FREE_LINES);
}

// Without a hero the answer is false, which makes Update cancel the box. One of the listed buffs
// is enough to refuse, whatever the action.
bool CCursedTempleProgressMsgBox::CheckHeroState() {
    if (!g_pHero) return false;
    const OBJECT& o = g_pHero->Object;
    for (int buff : {57, 61, 65, 72})
        if (o.Buffs.IsBuffed(buff)) return false;
    return IsWorkingAction(o.CurrentAction);
}

// Frees only the text lines. The destructor calls it as well, which does no harm after an earlier
// call because the list is then empty.
void CCursedTempleProgressMsgBox::Release() { m_Body.DeleteLines(); }

bool CCursedTempleProgressMsgBox::Update() {
    UpdateMainFrameItemHotKeys();
    CNewUIMessageBoxMng* mng = CNewUIMessageBoxMng::GetInstance();
    // The two tests are independent, so one tick can post both messages; the completion is posted
    // first.
    if (m_Timer.IsOver()) mng->PostMsg(this, MSGBOX_MSG_PROGRESS_DONE);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!CheckHeroState() || !ui || !ui->IsVisible(INTERFACE_CURSED_TEMPLE_SYSTEM))
        mng->PostMsg(this, MSGBOX_MSG_PROGRESS_END);
    return true;
}

bool CCursedTempleProgressMsgBox::Render() {
    RenderProgressMsgBox(*this, m_Body, m_Timer);
    return true;
}

int CCursedTempleProgressMsgBox::Done(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* temple = dynamic_cast<CCursedTempleProgressMsgBox*>(box);
    if (!temple) return MSGBOX_RESULT_NEXT;
    // The key is cut to its low 16 bits, so 0x10005 is sent as 5. It has to be set with SetNpcKey
    // before the time is over, or 0 goes out.
    SendRequestTalk(static_cast<uint16_t>(temple->m_dwNpcKey));
    CloseMsgBoxWithSound(box);
    MarkCursedTempleTime();
    // The stop result of CloseMsgBoxWithSound is dropped on purpose here: this handler passes the
    // message on.
    return MSGBOX_RESULT_NEXT;
}

// The type check comes first, so a box of another type is neither closed nor does it reset the
// pending state.
int CCursedTempleProgressMsgBox::Cancel(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    if (!dynamic_cast<CCursedTempleProgressMsgBox*>(box)) return MSGBOX_RESULT_NEXT;
    CloseMsgBoxWithSound(box);
    SetCursedTemplePendingState(0);
    return MSGBOX_RESULT_NEXT;
}

// Create must precede AddText, because it sets the height that wrapped lines then increase. The
// key of the talk partner is not set here and stays 0 until SetNpcKey is called.
bool LayOutCursedTempleProgressBox(CCursedTempleProgressMsgBox* box, int text) {
    if (!box || !box->Create(PROGRESS_HOLY_ITEM_DURATION, 3.0f)) return false;
    box->AddText(g_TextTable.GetText(text));
    return true;
}

}  // namespace VORN3B
