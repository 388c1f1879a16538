// The quest information window: its counters under their headings, the user information block.
#include "ui/windows/npcs/my_quest_info_window.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"
#include "ui/windows/window_frame.h"

namespace {

constexpr int SOUND_CLICK = 25;
constexpr int TEX_TOP = WINDOW_FRAME_TOP, TEX_EXIT = 31367, TEX_LINE = 31410;
// The same table serves loading, unloading and VisitPictures, so a picture added here reaches all
// three.
const WindowImage kImages[] = {
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_LINE, "Interface\\newui_myquest_Line.tga"},
    {31411, "Interface\\Quest_Bt_open.tga"},
    {31412, "Interface\\Quest_Bt_cast.tga"},
    {31413, "Interface\\Quest_tab01.tga"},
    {31414, "Interface\\Quest_tab02.tga"},
    {31415, "Interface\\Quest_tab03.tga"},
};
constexpr int kWidth = 190, kHeight = 429;
// The rows in drawing order: heading text, the pair shown, and the separator's offset (heading 20
// and value 40 below it).
const struct {
    int heading;
    // Index into m_byCounters, not the place on screen: the second row shows pair 2 and the third
    // pair 1. Each pair from 0 to 5 appears once.
    int pair;
    // Rows are 50 apart: the first has its line at 60, heading at 80 and value at 100, and the
    // next line follows at 110.
    int separator;
} kRows[QUEST_INFO_COUNTERS] = {{56, 0, 60}, {39, 2, 110}, {57, 1, 160}, {2804, 5, 210}, {3228, 4, 260},
                                {3057, 3, 310}};

CUIRenderText* Writer() { return CUIRenderText::GetInstance(); }

}  // namespace

bool CNewUIMyQuestInfoWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    // Called although the base already got x and y, because this class's SetPos also places the
    // close button.
    SetPos(x, y);
    LoadImages();
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    Show(false);
    return true;
}

void CNewUIMyQuestInfoWindow::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUIMyQuestInfoWindow::LoadImages() {
    m_Frame.Load(TEX_TOP);
    m_Images.Load(kImages);
}

void CNewUIMyQuestInfoWindow::UnloadImages() {
    m_Images.Unload();
    m_Frame.Unload();
}

void CNewUIMyQuestInfoWindow::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_CloseButton.SetButtonRect(x + 13, y + 392, 36, 29, 36, 29, 0);
}

void CNewUIMyQuestInfoWindow::SetQuestCounters(const uint8_t* bytes) {
    // Copies the full array, so the caller must supply at least sizeof m_byCounters bytes. Null
    // keeps the old counters.
    if (bytes) std::memcpy(m_byCounters, bytes, sizeof m_byCounters);
}

void CNewUIMyQuestInfoWindow::SetQuestUserInfo(const uint8_t* bytes) {
    if (bytes) std::memcpy(m_byUserInfo, bytes, sizeof m_byUserInfo);
}

std::string CNewUIMyQuestInfoWindow::CounterLine(int pair) const {
    if (pair < 0 || pair >= QUEST_INFO_COUNTERS) return "";
    // A second byte of 0 selects the text without numbers. Otherwise both bytes are filled in, in
    // their stored order: a pair of 3 and 10 passes 3, then 10.
    if (m_byCounters[pair][1] == 0) return g_TextTable.GetText(3227);
    const int64_t values[2] = {m_byCounters[pair][0], m_byCounters[pair][1]};
    return FormatTextNumbers(g_TextTable.GetText(3226), values, 2);
}

// Each call sends a request and plays the click, so it should run once per closing.
bool CNewUIMyQuestInfoWindow::ClosingProcess() {
    SendByteRequest(0x31, {});
    PlaySoundEffect(SOUND_CLICK);
    return true;
}

bool CNewUIMyQuestInfoWindow::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    // The corner box is tested first; when it takes the press, the || skips the close button's
    // update for that tick.
    if ((g_bMouseLeftPressed && IsMouseInRect(x + 169, y + 7, 13, 12)) || m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(INTERFACE_MY_QUEST_INFO);
        return false;
    }
    // False over the whole 190 x 429 area marks the mouse as taken, even where there is nothing to
    // click.
    return !IsMouseInRect(x, y, kWidth, kHeight);
}

bool CNewUIMyQuestInfoWindow::UpdateKeyEvent() {
    return HideWindowOnEscape(INTERFACE_MY_QUEST_INFO, false);
}

// Relies on Render for blending and the text background. Font and colour are set again for each
// line, since headings are bold yellow and values normal white.
void CNewUIMyQuestInfoWindow::RenderQuestInfo() {
    const int x = GetX(), y = GetY();
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    Writer()->RenderText(x, y + 54, g_TextTable.GetText(3225), kWidth, 0, 3);
    for (const auto& row : kRows) {
        RenderImage(TEX_LINE, static_cast<float>(x + 1), static_cast<float>(y + row.separator), 188, 21);
        Writer()->SetFont(g_hFontBold);
        Writer()->SetTextColor(MakeColorRGBA(255, 255, 0, 255));
        Writer()->RenderText(x, y + row.separator + 20, g_TextTable.GetText(row.heading), kWidth, 0, 3);
        Writer()->SetFont(g_hFontNormal);
        Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
        Writer()->RenderText(x, y + row.separator + 40, CounterLine(row.pair).c_str(), kWidth, 0, 3);
    }
    // The closing line sits where a seventh row would begin, at 310 + 50 = 360.
    RenderImage(TEX_LINE, static_cast<float>(x + 1), static_cast<float>(y + 360), 188, 21);
}

bool CNewUIMyQuestInfoWindow::Render() {
    const int x = GetX(), y = GetY();
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderWindowFrame(fx, fy, TEX_TOP);
    // The text writer is shared, so its background colour is saved here and put back at the end.
    // Font and text colour are not restored; whoever draws next has to set them.
    const uint32_t savedBack = Writer()->GetBgColor();
    Writer()->SetBgColor(0);
    Writer()->SetFont(g_hFontBold);
    Writer()->SetTextColor(MakeColorRGBA(255, 255, 255, 255));
    Writer()->RenderText(x, y + 11, g_TextTable.GetText(3197), kWidth, 0, 3);
    m_CloseButton.Render();
    RenderQuestInfo();
    Writer()->SetBgColor(savedBack);
    DisableAlphaBlend();
    return true;
}

// Must name the same pictures as LoadImages, the frame and the table.
void CNewUIMyQuestInfoWindow::VisitPictures(AssetLoadVisitor& visitor) {
    CWindowFrameImages::Visit(visitor, TEX_TOP);
    VisitWindowImages(visitor, kImages);
}
