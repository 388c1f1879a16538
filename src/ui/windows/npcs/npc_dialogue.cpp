// The NPC dialogue: text pages, answer pages, the answers' requests and the Sworn results.
#include "ui/windows/npcs/npc_dialogue.h"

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

// Shows an NPC's words in pages of seven rows and, once the last page has been reached, the
// numbered answers to click. SetDialogue and SetQuestList refill the same buffers: text first,
// then answers, whose row counts per answer and per page drive both the drawing and the hit test.
// A click goes from UpdateAnswers to CarryOutAnswer, which opens another dialogue, sends a request
// or, in list mode, asks for a quest. Answers count from 1 on screen and in m_iHoveredAnswer, but
// from 0 in the arrays.
constexpr int VK_LBUTTON = 1;
constexpr int SOUND_CLICK = 25, SOUND_QUEST = 28;
constexpr int TEX_TOP = WINDOW_FRAME_TOP_PLAIN, TEX_LINE = 31410, TEX_PREV = 31675, TEX_NEXT = 31676,
              TEX_EXIT = 31367, TEX_SWORN = 31677;
// LoadImages and VisitPictures both walk this table, so a picture added here is loaded and read
// ahead alike. The frame's pictures go through m_Frame instead.
const WindowImage kImages[] = {
    {TEX_LINE, "Interface\\newui_myquest_Line.tga"},
    {TEX_PREV, "Interface\\Quest_bt_L.tga"},
    {TEX_NEXT, "Interface\\Quest_bt_R.tga"},
    {TEX_EXIT, "Interface\\newui_exit_00.tga"},
    {TEX_SWORN, "Interface\\Sworn_point.tga"},
};
constexpr int kWidth = 190, kHeight = 429;
// Seven text rows of 15 from y 59 end at 164, just above the text page buttons at 165. Eleven
// answer rows from y 203 end at 368, above the answer page buttons at 372. Larger values would run
// rows into the buttons.
constexpr int kRowsPerTextPage = 7, kRowsPerAnswerPage = 11, kRowHeight = 15, kWrapWidth = 160;
constexpr int kAnswerLeft = 11, kAnswerRight = 179, kAnswersTop = 203;
constexpr int kDialogueAnswers = 10;
constexpr int kWordsQuests = 1501, kWordsNoQuest = 1502, kWordsBack = 1007;
constexpr int kSwornNpc1 = 543, kSwornNpc2 = 544;
// Answer results below and above the requests: a dialogue number, or the dialogue of an unknown result.
constexpr int kLastDialogueResult = 900, kLastRequestResult = 907, kUnknownResultDialogue = 999;

CUIRenderText* Writer() { return CUIRenderText::GetInstance(); }

void TwoRowButton(VORN3B::CNewUIButton& b, int picture, int x, int y, int w, int h) {
    b.SetButtonRect(x, y, w, h, w, h, 0);
    b.SetImageStates(true, picture, false, false, false);
}

// Results 901 to 907: the quest and Sworn requests.
void SendAnswerRequest(int result) {
    switch (result) {
    case 901: SendByteRequest(0xF6, {0x30}); break;
    case 902: SendByteRequest(0xF6, {0x31}); break;
    case 903: SendByteRequest(0xF8, {0x01, 0x01}); break;
    case 904: SendByteRequest(0xF8, {0x01, 0x02}); break;
    case 905: SendByteRequest(0xF8, {0x03}); break;
    case 906: SendByteRequest(0xF8, {0x09, 0x01}); break;
    case 907: SendByteRequest(0xF8, {0x09, 0x02}); break;
    default: break;
    }
}

bool IsSwornNpcOfFaction(int npc, int faction) {
    return (npc == kSwornNpc1 && faction == 1) || (npc == kSwornNpc2 && faction == 2);
}

}  // namespace

bool CNewUINPCDialogue::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    SetPos(x, y);
    LoadImages();
    // SetPos repeats these offsets, so a button moved here has to be moved there too.
    const int bx = GetX(), by = GetY();
    TwoRowButton(m_TextPrev, TEX_PREV, bx + 131, by + 165, 17, 18);
    TwoRowButton(m_TextNext, TEX_NEXT, bx + 153, by + 165, 17, 18);
    TwoRowButton(m_AnswerPrev, TEX_PREV, bx + 131, by + 372, 17, 18);
    TwoRowButton(m_AnswerNext, TEX_NEXT, bx + 153, by + 372, 17, 18);
    TwoRowButton(m_CloseButton, TEX_EXIT, bx + 13, by + 392, 36, 29);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(1002), true);
    m_iAnswerCount = 0;
    m_bQuestListMode = false;
    Show(false);
    return true;
}

void CNewUINPCDialogue::Release() {
    UnloadImages();
    CNewUIEmptyWindow::Release();
}

void CNewUINPCDialogue::LoadImages() {
    m_Frame.Load(TEX_TOP);
    m_Images.Load(kImages);
}

void CNewUINPCDialogue::UnloadImages() {
    m_Images.Unload();
    m_Frame.Unload();
}

void CNewUINPCDialogue::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_TextPrev.SetPos(x + 131, y + 165);
    m_TextNext.SetPos(x + 153, y + 165);
    m_AnswerPrev.SetPos(x + 131, y + 372);
    m_AnswerNext.SetPos(x + 153, y + 372);
    m_CloseButton.SetPos(x + 13, y + 392);
}

void CNewUINPCDialogue::OpeningProcess() {
    // Cleared before SetDialogue, because BuildText picks its words by this flag.
    m_bQuestListMode = false;
    SetDialogue(0);
    PlaySoundEffect(SOUND_QUEST);
}

bool CNewUINPCDialogue::ClosingProcess() {
    m_iDialogueNumber = 0;
    // The next talk starts from 0 points until SetSwornPoint is called again.
    m_iSwornPoints = 0;
    m_bQuestListMode = false;
    SendByteRequest(0x31, {});
    PlaySoundEffect(SOUND_CLICK);
    return true;
}

// List mode is not touched here: a caller leaving the quest list clears the flag first, or
// BuildText would take the list's words instead of the dialogue's. Both Prev buttons are locked
// because new content starts on its first page.
void CNewUINPCDialogue::SetDialogue(int number) {
    m_iDialogueNumber = number;
    BuildText(0);
    BuildAnswers();
    m_bAnswersEnabled = true;
    m_TextPrev.Lock();
    m_AnswerPrev.Lock();
    m_iHoveredAnswer = 0;
}

void CNewUINPCDialogue::SetQuestList(const uint32_t* quests, int count) {
    m_bQuestListMode = true;
    // A null list or a negative count is treated as an empty list, which shows text 1502 and the
    // back answer alone.
    if (!quests || count < 0) count = 0;
    // Twenty quests and the back answer together fill the 21 answer slots exactly.
    if (count > NPC_DIALOGUE_MAX_QUESTS) count = NPC_DIALOGUE_MAX_QUESTS;
    BuildText(count);
    // The codes have to be stored before BuildQuestAnswers, which looks up each quest's text by
    // them; CarryOutAnswer later sends them.
    for (int i = 0; i < count; ++i) m_dwQuests[i] = quests[i];
    BuildQuestAnswers(count);
    m_bAnswersEnabled = true;
    m_TextPrev.Lock();
    m_AnswerPrev.Lock();
    m_iHoveredAnswer = 0;
}

void CNewUINPCDialogue::SetSwornPoint(int points) {
    const int npc = g_QuestMng.GetCurrentNpc();
    // Points that arrive while another NPC is talking are dropped.
    if (npc == kSwornNpc1 || npc == kSwornNpc2) m_iSwornPoints = points;
}

void CNewUINPCDialogue::ProcessSwornJoinResult(int result, int faction) {
    static const int kDialogues[] = {5, 9, 11, 8, 10, 12, 18, 19};
    // The result is an index into the table, so one outside it is ignored and the present dialogue
    // stays. Result 3, for example, opens dialogue 8.
    if (result < 0 || result >= static_cast<int>(sizeof kDialogues / sizeof kDialogues[0])) return;
    // Only result 0 changes the hero's faction, and RenderTexts reads it to decide whether the
    // Sworn points row appears.
    if (result == 0 && g_pHero) g_pHero->SwornFaction = static_cast<uint8_t>(faction);
    SetDialogue(kDialogues[result]);
}

void CNewUINPCDialogue::ProcessSwornLeaveResult(int result) {
    static const int kDialogues[] = {16, 15, 14, 17};
    if (result < 0 || result >= static_cast<int>(sizeof kDialogues / sizeof kDialogues[0])) return;
    // Faction 0 matches neither Sworn NPC, so the points row disappears with it.
    if (result == 0 && g_pHero) g_pHero->SwornFaction = 0;
    SetDialogue(kDialogues[result]);
}

void CNewUINPCDialogue::ProcessSwornRewardResult(int result) {
    static const int kDialogues[] = {20, 21, 22, 23, 24, 17, 25};
    if (result < 0 || result >= static_cast<int>(sizeof kDialogues / sizeof kDialogues[0])) return;
    SetDialogue(kDialogues[result]);
}

void CNewUINPCDialogue::BuildText(int questCount) {
    std::memset(m_szTextRows, 0, sizeof m_szTextRows);
    Writer()->SetFont(g_hFontNormal);
    const char* text = m_bQuestListMode ? g_QuestMng.GetQuestWords(questCount > 0 ? kWordsQuests : kWordsNoQuest)
                                        : g_QuestMng.GetNpcDialogueText(m_iDialogueNumber);
    const int rows = WrapTextLines(&m_szTextRows[0][0], NPC_DIALOGUE_TEXT_ROWS, NPC_DIALOGUE_ROW_BYTES, text,
                                   kWrapWidth, true, ';');
    if (rows <= 0) return;
    // The last page as an index from 0: 14 rows give 13 / 7 = 1, so two pages, and 15 rows give 14
    // / 7 = 2, so three. The full 35 rows end at page 4.
    m_iLastTextPage = (rows - 1) / kRowsPerTextPage;
    if (m_iLastTextPage >= 1) {
        m_iTextRead = 0;
        m_TextNext.Unlock();
    } else {
        // A text of one page counts as read at once, so its answers appear without any paging.
        m_iTextRead = 1;
        m_TextNext.Lock();
    }
    m_iTextPage = 0;
}

bool CNewUINPCDialogue::AddAnswerLine(const char* line, int answer, int* rowsUsed) {
    char wrapped[2][NPC_DIALOGUE_ROW_BYTES] = {};
    const int rows = WrapTextLines(&wrapped[0][0], 2, NPC_DIALOGUE_ROW_BYTES, line, kWrapWidth, false, ';');
    // An answer is taken whole or not at all: with 41 of the 42 rows used, a two-row answer is
    // refused. Nothing is stored on refusal, so the rows already placed stay valid.
    if (rows <= 0 || *rowsUsed + rows > NPC_DIALOGUE_ANSWER_ROWS || answer >= NPC_DIALOGUE_MAX_ANSWERS) return false;
    // Rows of successive answers lie next to each other without gaps, which lets FirstRowOfPage
    // find a page's rows by adding up counts.
    std::memcpy(m_szAnswerRows[*rowsUsed], wrapped, sizeof wrapped[0] * static_cast<size_t>(rows));
    m_iAnswerRowCounts[answer] = rows;
    *rowsUsed += rows;
    return true;
}

void CNewUINPCDialogue::BuildAnswers() {
    std::memset(m_szAnswerRows, 0, sizeof m_szAnswerRows);
    std::memset(m_iAnswerRowCounts, 0, sizeof m_iAnswerRowCounts);
    Writer()->SetFont(g_hFontNormal);
    int used = 0, taken = 0;
    for (int i = 0; i < kDialogueAnswers; ++i) {
        const char* answer = g_QuestMng.GetNpcAnswerText(m_iDialogueNumber, i);
        // The first missing text ends the list, so the numbers on screen run on from 1 without a
        // gap.
        if (!answer) break;
        char line[1100];
        std::snprintf(line, sizeof line, "%d. %s", i + 1, answer);
        // Later answers are not tried after one that does not fit, even if they are shorter, as
        // skipping one would break the match between number and index.
        if (!AddAnswerLine(line, i, &used)) break;
        ++taken;
    }
    m_iAnswerCount = taken;
    LayOutAnswerPages(taken);
}

void CNewUINPCDialogue::BuildQuestAnswers(int count) {
    // One more than the quests, for the back answer; CarryOutAnswer recognises that answer by its
    // number being equal to this count.
    m_iAnswerCount = count + 1;
    std::memset(m_szAnswerRows, 0, sizeof m_szAnswerRows);
    std::memset(m_iAnswerRowCounts, 0, sizeof m_iAnswerRowCounts);
    Writer()->SetFont(g_hFontNormal);
    int used = 0, taken = 0;
    for (int i = 0; i < m_iAnswerCount; ++i) {
        const bool back = i == m_iAnswerCount - 1;
        // The back answer is chosen before the quest codes are read: with 20 quests its index is
        // 20, one past the end of m_dwQuests.
        const char* text = back ? g_QuestMng.GetQuestWords(kWordsBack) : g_QuestMng.GetQuestStartText(m_dwQuests[i]);
        if (!text) break;
        char line[1100];
        std::snprintf(line, sizeof line, back ? "%d. %s" : "%d. [Q]%s", i + 1, text);
        if (!AddAnswerLine(line, i, &used)) break;
        ++taken;
    }
    LayOutAnswerPages(taken);
}

// Shares the answers out over pages without splitting one between two pages. It reads
// m_iAnswerRowCounts, so the answer rows must be built first, and it always returns to the first
// page.
void CNewUINPCDialogue::LayOutAnswerPages(int answers) {
    m_iAnswerPage = 0;
    m_iLastAnswerPage = 0;
    std::memset(m_iPageRowCounts, 0, sizeof m_iPageRowCounts);
    std::memset(m_iPageAnswerCounts, 0, sizeof m_iPageAnswerCounts);
    for (int i = 0; i < answers && i < NPC_DIALOGUE_MAX_ANSWERS; ++i) {
        const int rows = m_iAnswerRowCounts[i];
        // With answers of two rows each, five fill 10 rows; the sixth would make 12, over the
        // limit of 11, so it opens the next page and the last row stays empty.
        if (m_iPageRowCounts[m_iLastAnswerPage] + rows > kRowsPerAnswerPage) {
            if (m_iLastAnswerPage == NPC_DIALOGUE_ANSWER_PAGES - 1) break;  // four pages at most
            ++m_iLastAnswerPage;
        }
        m_iPageRowCounts[m_iLastAnswerPage] += rows;
        ++m_iPageAnswerCounts[m_iLastAnswerPage];
    }
    if (m_iLastAnswerPage >= 1)
        m_AnswerNext.Unlock();
    else
        m_AnswerNext.Lock();
}

int CNewUINPCDialogue::FirstAnswerOfPage() const {
    int first = 0;
    // Adds up the pages before the present one: with 5 and 4 answers on the first two pages, page
    // 2 starts at index 9.
    for (int p = 0; p < m_iAnswerPage; ++p) first += m_iPageAnswerCounts[p];
    return first;
}

int CNewUINPCDialogue::FirstRowOfPage() const {
    int first = 0;
    for (int p = 0; p < m_iAnswerPage; ++p) first += m_iPageRowCounts[p];
    return first;
}

int CNewUINPCDialogue::AnswerTop(int answer) const {
    int top = GetY() + kAnswersTop;
    // Adds the heights of the answers above this one on the page. If the first two take 1 and 2
    // rows, answer 3 starts 3 * 15 = 45 below the top of the list.
    for (int i = FirstAnswerOfPage(); i < answer - 1 && i < NPC_DIALOGUE_MAX_ANSWERS; ++i)
        top += m_iAnswerRowCounts[i] * kRowHeight;
    return top;
}

void CNewUINPCDialogue::CarryOutAnswer(int answer) {
    if (m_bQuestListMode) {
        if (answer == m_iAnswerCount) {
            // The flag has to go before SetDialogue, so that dialogue 0 is built from the NPC's
            // own text.
            m_bQuestListMode = false;
            SetDialogue(0);
            return;
        }
        if (answer < 1 || answer > NPC_DIALOGUE_MAX_QUESTS) return;
        CStreamPacketEngine spe;
        spe.Init(0xC1, 0xF6);
        spe.AddByte(0x0A);
        // The request carries the quest code and the answer's number from 1, and the window stays
        // as it is, with its answers switched off by UpdateAnswers until new content is set.
        spe.AddDword(m_dwQuests[answer - 1]).AddByte(static_cast<uint8_t>(answer));
        spe.Send(false, false);
        return;
    }
    // The result decides the step: up to 900 it is itself the next dialogue's number, 901 to 907
    // are requests to the server, and anything higher opens dialogue 999.
    const int result = g_QuestMng.GetNpcAnswerResult(m_iDialogueNumber, answer - 1);
    if (result <= kLastDialogueResult) {
        SetDialogue(result);
    } else if (result <= kLastRequestResult) {
        SendAnswerRequest(result);
        if (result == 902) CNewUISystem::GetInstance()->Hide(INTERFACE_NPC_DIALOGUE);
    } else {
        SetDialogue(kUnknownResultDialogue);
    }
}

bool CNewUINPCDialogue::UpdateAnswers() {
    // Answers cannot be hovered or clicked before the text has been read to its last page, nor
    // after one has been chosen.
    if (m_iTextRead != 1 || !m_bAnswersEnabled) return false;
    m_iHoveredAnswer = 0;
    const int x = GetX();
    if (g_iMouseX < x + kAnswerLeft || g_iMouseX > x + kAnswerRight) return false;
    const int first = FirstAnswerOfPage();
    int top = GetY() + kAnswersTop;
    for (int i = first; i < first + m_iPageAnswerCounts[m_iAnswerPage] && i < NPC_DIALOGUE_MAX_ANSWERS; ++i) {
        const int bottom = top + m_iAnswerRowCounts[i] * kRowHeight;
        if (g_iMouseY >= top && g_iMouseY < bottom) {
            m_iHoveredAnswer = i + 1;
            // Hovering alone only sets the highlight; the choice is made when the button is
            // released over the answer.
            if (!IsKeyReleased(VK_LBUTTON)) return false;
            // Switched off before the answer is carried out, since SetDialogue switches it on
            // again for the new answers. In the opposite order the new dialogue could not be
            // answered.
            m_bAnswersEnabled = false;
            CarryOutAnswer(i + 1);
            PlaySoundEffect(SOUND_CLICK);
            return true;
        }
        top = bottom;
    }
    return false;
}

bool CNewUINPCDialogue::UpdateButtons() {
    const int x = GetX(), y = GetY();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Besides the button, a 13 by 12 spot in the frame's top right corner closes the window, on
    // press rather than through a button's own update.
    if (m_CloseButton.UpdateMouseEvent() || (g_bMouseLeftPressed && IsMouseInRect(x + 169, y + 7, 13, 12))) {
        ui->Hide(INTERFACE_NPC_DIALOGUE);
        return true;
    }
    if (m_TextNext.UpdateMouseEvent()) {
        m_iTextPage = m_iTextPage + 1 < m_iLastTextPage ? m_iTextPage + 1 : m_iLastTextPage;
        if (m_iTextPage == m_iLastTextPage) {
            // Reaching the last page once is enough: paging back does not clear this, so the
            // answers stay visible beside earlier pages.
            m_iTextRead = 1;
            m_TextNext.Lock();
        }
        if (m_iLastTextPage > 0) m_TextPrev.Unlock();
        PlaySoundEffect(SOUND_CLICK);
        return true;
    }
    if (m_TextPrev.UpdateMouseEvent()) {
        m_iTextPage = m_iTextPage > 0 ? m_iTextPage - 1 : 0;
        PlaySoundEffect(SOUND_CLICK);
        if (m_iTextPage == 0) m_TextPrev.Lock();
        m_TextNext.Unlock();
        return true;
    }
    if (m_AnswerNext.UpdateMouseEvent()) {
        m_iAnswerPage = m_iAnswerPage + 1 < m_iLastAnswerPage ? m_iAnswerPage + 1 : m_iLastAnswerPage;
        if (m_iAnswerPage == m_iLastAnswerPage) m_AnswerNext.Lock();
        if (m_iLastAnswerPage > 0) m_AnswerPrev.Unlock();
        PlaySoundEffect(SOUND_CLICK);
        return true;
    }
    if (m_AnswerPrev.UpdateMouseEvent()) {
        m_iAnswerPage = m_iAnswerPage > 0 ? m_iAnswerPage - 1 : 0;
        PlaySoundEffect(SOUND_CLICK);
        if (m_iAnswerPage == 0) m_AnswerPrev.Lock();
        m_AnswerNext.Unlock();
        return true;
    }
    return false;
}

bool CNewUINPCDialogue::UpdateMouseEvent() {
    if (UpdateButtons()) return false;
    if (UpdateAnswers()) return false;
    // False means that a button or an answer took the event or that the cursor is over the window;
    // true is returned only for a cursor outside it.
    return !IsMouseInRect(GetX(), GetY(), kWidth, kHeight);
}

bool CNewUINPCDialogue::UpdateKeyEvent() {
    return HideWindowOnEscape(INTERFACE_NPC_DIALOGUE, false);
}

void CNewUINPCDialogue::RenderTexts() {
    const int x = GetX(), y = GetY();
    Writer()->SetBgColor(0);
    Writer()->SetFont(g_hFontBold);
    Writer()->SetTextColor(MakeColorRGBA(150, 255, 240, 255));
    Writer()->RenderText(x, y + 12, g_QuestMng.GetCurrentNpcName(), kWidth, 0, 3);
    Writer()->SetFont(g_hFontNormal);
    Writer()->SetTextColor(MakeColorRGBA(255, 230, 210, 255));
    for (int i = 0; i < kRowsPerTextPage; ++i) {
        const int row = m_iTextPage * kRowsPerTextPage + i;
        if (row >= NPC_DIALOGUE_TEXT_ROWS) break;
        Writer()->RenderText(x + 13, y + 59 + kRowHeight * i, m_szTextRows[row], 0, 0, 1);
    }
    if (m_iTextRead == 1) {
        const int first = FirstRowOfPage();
        // The text starts at y 207, 4 below the answer area at 203 that the hit test and the
        // highlight use, so it sits inside its highlighted row.
        for (int i = 0; i < m_iPageRowCounts[m_iAnswerPage] && first + i < NPC_DIALOGUE_ANSWER_ROWS; ++i)
            Writer()->RenderText(x + 13, y + 207 + kRowHeight * i, m_szAnswerRows[first + i], 0, 0, 1);
    }
    const int npc = g_QuestMng.GetCurrentNpc();
    // The points are drawn only for the hero's own side: NPC 543 with faction 1 or NPC 544 with
    // faction 2.
    if (g_pHero && IsSwornNpcOfFaction(npc, g_pHero->SwornFaction)) {
        RenderImage(TEX_SWORN, static_cast<float>(x + 11), static_cast<float>(y + 27), 168, 18);
        Writer()->RenderText(x, y + 30, FormatTextNumber(g_TextTable.GetText(2986), m_iSwornPoints).c_str(), kWidth,
                             0, 3);
    }
}

bool CNewUINPCDialogue::Render() {
    const float fx = static_cast<float>(GetX()), fy = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderWindowFrame(fx, fy, TEX_TOP);
    RenderImage(TEX_LINE, fx + 1, fy + 181, 188, 21);
    // The highlight is drawn before RenderTexts, so the answer's words lie on top of it. It covers
    // all rows of a wrapped answer.
    if (m_iTextRead == 1 && m_iHoveredAnswer > 0 && m_iHoveredAnswer <= NPC_DIALOGUE_MAX_ANSWERS) {
        gl.Color4f(0.5f, 0.7f, 0.3f, 0.5f);
        RenderColorRect(fx + kAnswerLeft, static_cast<float>(AnswerTop(m_iHoveredAnswer)), 168,
                        static_cast<float>(m_iAnswerRowCounts[m_iHoveredAnswer - 1] * kRowHeight));
        EndRenderColor();
    }
    // The text writer is a shared instance and RenderTexts sets its background to 0, so the former
    // colour is put back afterwards.
    const uint32_t savedBack = Writer()->GetBgColor();
    RenderTexts();
    Writer()->SetBgColor(savedBack);
    // A locked page button is left out of the picture, so arrows appear only where there is a page
    // to go to.
    if (!m_TextPrev.IsLocked()) m_TextPrev.Render();
    if (!m_TextNext.IsLocked()) m_TextNext.Render();
    if (!m_AnswerPrev.IsLocked()) m_AnswerPrev.Render();
    if (!m_AnswerNext.IsLocked()) m_AnswerNext.Render();
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUINPCDialogue::VisitPictures(AssetLoadVisitor& visitor) {
    CWindowFrameImages::Visit(visitor, TEX_TOP);
    VisitWindowImages(visitor, kImages);
}
