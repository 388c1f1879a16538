// The timed notice box and its castle-siege layouts.
#include "ui/framework/progress_msgbox.h"

#include <algorithm>

#include "data/text_table.h"
#include "core/render_state.h"
#include "platform/clock.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/upcalls.h"

namespace VORN3B {

namespace {

// The fill sits 5 pixels inside the frame on each side: 160 - 2 * 5 = 150 wide and 18 - 2 * 5 = 8
// high. The offsets below keep the same inset, 40 - 35 and 50 - 45, so change them together.
constexpr float BAR_WIDTH = 160, BAR_HEIGHT = 18, FILL_WIDTH = 150, FILL_HEIGHT = 8;
constexpr int BAR_LEFT = 35, BAR_FROM_BOTTOM = 50, FILL_LEFT = 40, FILL_FROM_BOTTOM = 45;

}  // namespace

void MsgBoxProgressTimer::Start(uint32_t ms) {
    duration = ms;
    startTime = platform::TimeGetTime();
    endTime = startTime + duration;
}

bool MsgBoxProgressTimer::IsOver() const { return platform::TimeGetTime() >= endTime; }

void MsgBoxProgressTimer::Render(const CNewUIMessageBoxBase& box) const {
    // The fill grows with the share of time gone: 750 ms of 3000 gives 0.25, so 37.5 of 150
    // pixels. A zero duration counts as full, which avoids a division by zero.
    const uint32_t elapsed = platform::TimeGetTime() - startTime;
    // Past the end the fill stays full until the closing tick comes.
    const float fraction =
        duration == 0 ? 1.0f : std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(duration));
    const int bottom = box.GetY() + box.GetHeight();
    RenderImage(TEXTURE_MSGBOX_BAR_SWITCH_01, static_cast<float>(box.GetX() + BAR_LEFT),
                static_cast<float>(bottom - BAR_FROM_BOTTOM), BAR_WIDTH, BAR_HEIGHT);
    RenderImage(TEXTURE_MSGBOX_BAR_SWITCH_02, static_cast<float>(box.GetX() + FILL_LEFT),
                static_cast<float>(bottom - FILL_FROM_BOTTOM), FILL_WIDTH * fraction, FILL_HEIGHT);
}

bool CProgressMsgBox::Create(uint32_t duration, float depth) {
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_COMMON_HEIGHT, depth);
    // Update posts this message when the time is over, and End answers it by closing the box.
    AddMsgHandler(MSGBOX_MSG_PROGRESS_END, End);
    m_Body.kind = -1;
    m_Timer.Start(duration);
    SetMouseThrough(true);
    return true;
}

void CProgressMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    m_Body.AddText(*this, text, colour, bold, MSGBOX_WRAP_WIDTH, MSGBOX_FREE_LINES);
}

void CProgressMsgBox::Release() { m_Body.DeleteLines(); }

bool CProgressMsgBox::Update() {
    UpdateMainFrameItemHotKeys();
    // The box does not close itself here; it posts a message to itself and leaves the close to the
    // handler.
    if (m_Timer.IsOver()) CNewUIMessageBoxMng::GetInstance()->PostMsg(this, MSGBOX_MSG_PROGRESS_END);
    return true;
}

void RenderProgressMsgBox(CNewUIMessageBoxBase& box, MsgBoxBody& body, const MsgBoxProgressTimer& timer) {
    const int lines = static_cast<int>(body.lines.size());
    // The first MSGBOX_FREE_LINES lines fit the plain frame, and each further line adds one row.
    // The size is made signed first, so that fewer lines give a negative number that becomes 0
    // instead of wrapping.
    RenderMsgBoxFrame(box, std::max(0, lines - static_cast<int>(MSGBOX_FREE_LINES)));
    body.RenderLines(box, box.GetX() + MSGBOX_WIDTH / 2);
    timer.Render(box);
    DisableAlphaBlend();
}

bool CProgressMsgBox::Render() {
    RenderProgressMsgBox(*this, m_Body, m_Timer);
    return true;
}

int CProgressMsgBox::End(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    CloseMsgBoxWithSound(box);
    return MSGBOX_RESULT_NEXT;
}

bool LayOutSiegeProgressBox(CProgressMsgBox* box, int text) {
    // A missing box or a failed Create stops the layout before any text is added.
    if (!box || !box->Create(PROGRESS_SIEGE_DURATION, 3.0f)) return false;
    if (text) box->AddText(g_TextTable.GetText(text));
    return true;
}

}  // namespace VORN3B
