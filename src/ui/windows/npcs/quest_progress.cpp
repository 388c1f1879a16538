// The quest progress windows: text pages, options, the request and reward list and their requests.
#include "ui/windows/npcs/quest_progress.h"

#include <cstdio>
#include <cstring>

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/error_report.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/quest_manager.h"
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

constexpr int VK_LBUTTON = 1;
constexpr int SOUND_CLICK = 25, SOUND_QUEST = 28;
constexpr int TEX_TOP = WINDOW_FRAME_TOP_PLAIN, TEX_LINE = 31410, TEX_PREV = 31675, TEX_NEXT = 31676,
              TEX_BUTTON = 31326, TEX_EXIT = 31367;
// The window's own pictures; the frame's are loaded separately through m_Frame.
const WindowImage kImages[] = {
    {TEX_LINE, "Interface\\newui_myquest_Line.tga"},
    {TEX_PREV, "Interface\\Quest_bt_L.tga"},
    {TEX_NEXT, "Interface\\Quest_bt_R.tga"},
    {TEX_BUTTON, "Interface\\newui_btn_empty.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
};
constexpr int kWidth = 190, kHeight = 429;
// A page of text is 7 rows of 15, 105 pixels high. Options use the same row height, which
// OptionTop and the hover bar rely on.
constexpr int kRowsPerPage = 7, kRowHeight = 15, kWrapWidth = 160;
constexpr int kQuestionRows = 2;
// 360 less the height of 158 gives 202, just where the dividing line (181 + 21) ends; the complete
// button follows at 362.
constexpr int kContentsLeft = 9, kContentsBottom = 360, kContentsWidth = 174, kContentsHeight = 158,
              kContentsLines = 12;

CUIRenderText* Writer() { return CUIRenderText::GetInstance(); }

void TwoRowButton(VORN3B::CNewUIButton& b, int picture, int x, int y, int w, int h) {
    b.SetButtonRect(x, y, w, h, w, h, 0);
    b.SetImageStates(true, picture, false, false, false);
}

}  // namespace

// Rebuilds the list from the quest manager's rows and returns whether the requests are met. When
// the text cannot be built, the box stays empty and the answer is false.
bool FillQuestContents(CUIQuestContentsListBox& box, uint32_t quest) {
    box.Clear();
    SQuestContents rows[QUEST_CONTENTS_MAX_LINES];
    bool met = false;
    if (!g_QuestMng.BuildRequestRewardText(rows, QUEST_CONTENTS_MAX_LINES, quest, &met)) return false;
    bool first = true;
    for (const SQuestContents& row : rows) {
        // Rows past the quest's lines stay zero; every line has a text, a font or a colour.
        if (!row.text[0] && !row.font && row.colour == 0) continue;
        // A row of kind 0 opens a new block and gets a blank line before it, except for the first,
        // so the list does not start with a gap.
        if (row.rowKind == 0) {
            if (!first) box.AddLine(g_hFontNormal, 0xFFFFFFFFu, 1, " ");
            first = false;
        }
        box.AddText(row, 3);
    }
    return met;
}

// Which of the two windows this is, m_bByEtc, must be settled beforehand, as it decides the
// arrows' height and what SetPos moves.
bool CNewUIQuestProgress::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    LoadImages();
    const int by = m_bByEtc ? 165 : 168;
    TwoRowButton(m_TextPrev, TEX_PREV, x + 131, y + by, 17, 18);
    TwoRowButton(m_TextNext, TEX_NEXT, x + 153, y + by, 17, 18);
    m_CompleteButton.SetButtonRect(x + 41, y + 362, 108, 29, 108, 29, 0);
    m_CompleteButton.SetImageStates(true, TEX_BUTTON, true, false, false);
    m_CompleteButton.ChangeText(g_TextTable.GetText(2811));
    TwoRowButton(m_CloseButton, TEX_EXIT, x + 13, y + 392, 36, 29);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    m_Contents.SetLineNum(kContentsLines);
    m_Contents.SetSize(kContentsWidth, kContentsHeight);
    // Places the list, which has no position until now. In window 70 it also sets the buttons
    // again, so the offsets here and in SetPos have to agree.
    SetPos(x, y);
    Show(false);
    return true;
}

void CNewUIQuestProgress::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUIQuestProgress::LoadImages() {
    m_Frame.Load(TEX_TOP);
    m_Images.Load(kImages);
}

void CNewUIQuestProgress::UnloadImages() {
    m_Images.Unload();
    m_Frame.Unload();
}

// Window 69 moves only its list; window 70 its buttons too.
void CNewUIQuestProgress::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_Contents.SetPosition(x + kContentsLeft, y + kContentsBottom);
    if (!m_bByEtc) return;
    m_TextPrev.SetPos(x + 131, y + 165);
    m_TextNext.SetPos(x + 153, y + 165);
    m_CompleteButton.SetPos(x + 41, y + 362);
    m_CloseButton.SetPos(x + 13, y + 392);
}

void CNewUIQuestProgress::OpeningProcess() { PlaySoundEffect(SOUND_QUEST); }

// The quest number is needed to take the quest off the list, so it is cleared only afterwards.
bool CNewUIQuestProgress::ClosingProcess() {
    if (m_bByEtc) g_QuestMng.RemoveQuestFromList(m_dwQuest);
    m_dwQuest = 0;
    SendByteRequest(0x31, {});
    PlaySoundEffect(SOUND_CLICK);
    return true;
}

// Sets lock, picture colour and caption colour together, so that a button that cannot be used also
// looks greyed.
void CNewUIQuestProgress::EnableCompleteButton(bool enable) {
    if (enable)
        m_CompleteButton.Unlock();
    else
        m_CompleteButton.Lock();
    m_CompleteButton.SetStateColor(0, enable ? MakeColorRGBA(255, 255, 255, 255) : MakeColorRGBA(100, 100, 100, 255));
    m_CompleteButton.ChangeTextColor(enable ? MakeColorRGBA(255, 230, 210, 255) : MakeColorRGBA(170, 170, 170, 255));
}

// Prepares all state for a quest. If it has a first option text, the window starts on the text and
// leads to the options; otherwise it shows the request and reward list at once. Zero is ignored
// and the former quest stays.
void CNewUIQuestProgress::SetCurrentQuest(uint32_t quest) {
    if (!quest) return;
    m_dwQuest = quest;
    // Has to come before the branches below, which read the last page number it sets.
    BuildText();
    // Ends the block that a sent answer or completion put on further clicks.
    m_bClickable = true;
    m_TextPrev.Lock();
    if (g_QuestMng.GetQuestRequestText(quest, 0)) {
        BuildOptions();
        m_iMode = MODE_TEXT;
        m_iHoveredOption = 0;
        // Unlocked even for a single page, because the next step after the last page is the
        // options.
        m_TextNext.Unlock();
    } else {
        BuildContents();
        m_iMode = MODE_CONTENTS;
        if (m_iLastTextPage == 0)
            m_TextNext.Lock();
        else
            m_TextNext.Unlock();
    }
}

// Wraps the quest's text into fixed rows under the same font RenderTexts draws them with, then
// starts at the first page.
void CNewUIQuestProgress::BuildText() {
    std::memset(m_szTextRows, 0, sizeof m_szTextRows);
    Writer()->SetFont(g_hFontNormal);
    const int rows = WrapTextLines(&m_szTextRows[0][0], QUEST_PROGRESS_TEXT_ROWS, QUEST_PROGRESS_ROW_BYTES,
                                   g_QuestMng.GetQuestTitle(m_dwQuest), kWrapWidth, true, ';');
    if (rows <= 0) return;
    // Pages count from zero: 14 rows give (14 - 1) / 7 = 1, two pages, and 15 rows give 2, three
    // pages.
    m_iLastTextPage = (rows - 1) / kRowsPerPage;
    m_iTextPage = 0;
}

// Fills one shared row array: in window 69 the question takes the first two rows, then the options
// follow without gaps. The row counts kept per option drive both hit testing and the hover bar.
void CNewUIQuestProgress::BuildOptions() {
    std::memset(m_szOptionRows, 0, sizeof m_szOptionRows);
    std::memset(m_iOptionRowCounts, 0, sizeof m_iOptionRowCounts);
    Writer()->SetFont(g_hFontNormal);
    int used = 0;
    if (!m_bByEtc) {
        WrapTextLines(&m_szOptionRows[0][0], kQuestionRows, QUEST_PROGRESS_ROW_BYTES,
                      g_QuestMng.GetQuestSubtitle(m_dwQuest), kWrapWidth, true, ';');
        // Both rows are reserved even when the question wraps to one, so the options' first row is
        // fixed.
        used = kQuestionRows;
    }
    const int total = OptionRows();
    for (int i = 0; i < QUEST_PROGRESS_OPTIONS && used < total; ++i) {
        const char* text = g_QuestMng.GetQuestRequestText(m_dwQuest, i);
        if (!text) break;
        char line[1100];
        // The number shown is the one UpdateOptions sends for this option, counted from 1.
        std::snprintf(line, sizeof line, "%d.%s", i + 1, text);
        // An option that does not fit whole is cut to the rows left.
        const int room = total - used < 2 ? total - used : 2;
        const int rows = WrapTextLines(m_szOptionRows[used], room, QUEST_PROGRESS_ROW_BYTES, line, kWrapWidth,
                                       false, ';');
        // Options that were not reached keep a count of zero, which ends the loop in
        // UpdateOptions.
        m_iOptionRowCounts[i] = rows;
        used += rows;
    }
}

void CNewUIQuestProgress::BuildContents() {
    if (m_dwQuest == 0 || !g_QuestMng.FindQuestProgress(m_dwQuest)) return;
    // The result is stored as well as shown on the button, because UpdateButtons tests it before
    // sending the completion.
    m_bRequestsMet = FillQuestContents(m_Contents, m_dwQuest);
    EnableCompleteButton(m_bRequestsMet);
}

// Options count from 1, so the heights of those before it are added up. In window 69, with row
// counts 2 and 1, option 3 starts at 251 + 30 + 15 = 296 below the window's top.
int CNewUIQuestProgress::OptionTop(int option) const {
    int top = GetY() + (m_bByEtc ? 203 : 251);
    for (int i = 0; i < option - 1 && i < QUEST_PROGRESS_OPTIONS; ++i) top += m_iOptionRowCounts[i] * kRowHeight;
    return top;
}

// Handles at most one button per tick, close first, and returns true when one acted.
bool CNewUIQuestProgress::UpdateButtons() {
    const int x = GetX(), y = GetY();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (m_CloseButton.UpdateMouseEvent() || (g_bMouseLeftPressed && IsMouseInRect(x + 169, y + 7, 13, 12))) {
        ui->Hide(GetInterfaceId());
        return true;
    }
    if (m_TextNext.UpdateMouseEvent()) {
        // On the last text page the next arrow opens the options and leaves the page as it is.
        // Otherwise it moves on one page, held at the last.
        if (m_iTextPage == m_iLastTextPage && m_iMode == MODE_TEXT)
            m_iMode = MODE_OPTIONS;
        else
            m_iTextPage = m_iTextPage + 1 < m_iLastTextPage ? m_iTextPage + 1 : m_iLastTextPage;
        PlaySoundEffect(SOUND_CLICK);
        // Tested after the mode change: on the last page the arrow stays usable in text mode,
        // since the options are still ahead, and locks once they are open.
        if (m_iTextPage == m_iLastTextPage && m_iMode != MODE_TEXT) m_TextNext.Lock();
        if (m_iLastTextPage > 0) m_TextPrev.Unlock();
        return true;
    }
    if (m_TextPrev.UpdateMouseEvent()) {
        m_iTextPage = m_iTextPage > 0 ? m_iTextPage - 1 : 0;
        PlaySoundEffect(SOUND_CLICK);
        if (m_iTextPage == 0) m_TextPrev.Lock();
        // After a step back there is a later page again, so the next arrow becomes usable. The
        // mode is kept, and options once opened stay on screen.
        m_TextNext.Unlock();
        return true;
    }
    // The conditions come before the button's update, so it reacts only in the list mode, with the
    // requests met and nothing sent yet.
    if (m_iMode == MODE_CONTENTS && m_bRequestsMet && m_bClickable && m_CompleteButton.UpdateMouseEvent()) {
        CStreamPacketEngine spe;
        spe.Init(0xC1, 0xF6);
        spe.AddByte(0x0D).AddDword(m_dwQuest);
        spe.Send(false, false);
        PlaySoundEffect(SOUND_CLICK);
        // Holds back a second completion until SetCurrentQuest is given a quest again.
        m_bClickable = false;
        return true;
    }
    return false;
}

// Finds the option under the mouse and, on release, sends its number. The hovered option is
// cleared first, so leaving the rows removes the bar.
bool CNewUIQuestProgress::UpdateOptions() {
    if (m_iMode != MODE_OPTIONS || !m_bClickable) return false;
    m_iHoveredOption = 0;
    const int x = GetX();
    if (g_iMouseX < x + 11 || g_iMouseX > x + 179) return false;
    int top = OptionTop(1);
    for (int i = 0; i < QUEST_PROGRESS_OPTIONS && m_iOptionRowCounts[i] > 0; ++i) {
        // The bottom edge is excluded and becomes the next option's top, so a pixel on the border
        // belongs to one option only.
        const int bottom = top + m_iOptionRowCounts[i] * kRowHeight;
        if (g_iMouseY >= top && g_iMouseY < bottom) {
            m_iHoveredOption = i + 1;
            // Hovering alone returns false; only a sent answer counts as handled.
            if (!IsKeyReleased(VK_LBUTTON)) return false;
            CStreamPacketEngine spe;
            spe.Init(0xC1, 0xF6);
            spe.AddByte(0x0B).AddDword(m_dwQuest).AddByte(static_cast<uint8_t>(i + 1));
            spe.Send(false, false);
            PlaySoundEffect(SOUND_CLICK);
            m_bClickable = false;
            return true;
        }
        top = bottom;
    }
    return false;
}

// The list is updated only while it is on screen. The result is false when a button or option
// acted or the mouse is over the window.
bool CNewUIQuestProgress::UpdateMouseEvent() {
    if (m_iMode == MODE_CONTENTS) m_Contents.Update();
    if (UpdateButtons()) return false;
    if (UpdateOptions()) return false;
    return !IsMouseInRect(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUIQuestProgress::UpdateKeyEvent() {
    return HideWindowOnEscape(GetInterfaceId(), false);
}

void CNewUIQuestProgress::RenderTexts() {
    const int x = GetX(), y = GetY();
    Writer()->SetBgColor(0);
    Writer()->SetFont(g_hFontBold);
    Writer()->SetTextColor(MakeColorRGBA(230, 230, 230, 255));
    Writer()->RenderText(x, y + 12, "Quest", kWidth, 0, 3);
    Writer()->SetTextColor(MakeColorRGBA(36, 242, 252, 255));
    Writer()->RenderText(x, y + 27, g_QuestMng.GetQuestStartText(m_dwQuest), kWidth, 0, 3);
    if (!m_bByEtc) {
        Writer()->SetTextColor(MakeColorRGBA(255, 255, 10, 255));
        Writer()->RenderText(x + 13, y + 51, g_QuestMng.GetCurrentNpcName(), 0, 0, 1);
        // The hero's name stands at 207, inside the area the request and reward list covers, so it
        // is left out in that mode.
        if (m_iMode != MODE_CONTENTS && g_pHero) {
            Writer()->SetTextColor(MakeColorRGBA(255, 185, 10, 255));
            Writer()->RenderText(x + 13, y + 207, g_pHero->Name, 0, 0, 1);
        }
    }
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColor(MakeColorRGBA(255, 230, 210, 255));
    for (int i = 0; i < kRowsPerPage; ++i) {
        // Page 1 starts at row 7. Rows past the text were zeroed by BuildText and draw as empty
        // strings.
        const int row = m_iTextPage * kRowsPerPage + i;
        if (row >= QUEST_PROGRESS_TEXT_ROWS) break;
        Writer()->RenderText(x + 13, y + TextTop() + kRowHeight * i, m_szTextRows[row], 0, 0, 1);
    }
    if (m_iMode != MODE_OPTIONS) return;
    const int first = m_bByEtc ? 0 : kQuestionRows;
    if (!m_bByEtc)
        for (int i = 0; i < kQuestionRows; ++i)
            Writer()->RenderText(x + 13, y + 222 + kRowHeight * i, m_szOptionRows[i], 0, 0, 1);
    // In window 69 the index starts at 2, so the first option's text lands at 225 + 30 = 255, 4
    // below the 251 of OptionTop. Window 70 keeps the same 4 with 207 and 203. Moving one base
    // means moving the other.
    for (int i = first; i < OptionRows(); ++i)
        Writer()->RenderText(x + 13, y + (m_bByEtc ? 207 : 225) + kRowHeight * i, m_szOptionRows[i], 0, 0, 1);
}

bool CNewUIQuestProgress::Render() {
    const float fx = static_cast<float>(GetX()), fy = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderWindowFrame(fx, fy, TEX_TOP);
    RenderImage(TEX_LINE, fx + 1, fy + 181, 188, 21);
    // Drawn before the texts so that the option's words lie over the bar, which is as high as all
    // rows of that option.
    if (m_iMode == MODE_OPTIONS && m_iHoveredOption > 0) {
        gl.Color4f(0.5f, 0.7f, 0.3f, 0.5f);
        RenderColorRect(fx + 11, static_cast<float>(OptionTop(m_iHoveredOption)), 168,
                        static_cast<float>(m_iOptionRowCounts[m_iHoveredOption - 1] * kRowHeight));
        EndRenderColor();
    }
    const uint32_t savedBack = Writer()->GetBgColor();
    RenderTexts();
    Writer()->SetBgColor(savedBack);
    // A locked arrow is not drawn at all, so the arrows show which way there are pages left.
    if (!m_TextPrev.IsLocked()) m_TextPrev.Render();
    if (!m_TextNext.IsLocked()) m_TextNext.Render();
    if (m_iMode == MODE_CONTENTS) {
        m_CompleteButton.Render();
        m_Contents.Render();
        // Set again after the list has drawn, so the close button is blended whatever state the
        // list leaves.
        EnableAlphaBlend(true);
    }
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

// Names the same frame top and table as LoadImages; a picture added there has to be added here
// too.
void CNewUIQuestProgress::VisitPictures(AssetLoadVisitor& visitor) {
    CWindowFrameImages::Visit(visitor, TEX_TOP);
    VisitWindowImages(visitor, kImages);
}
