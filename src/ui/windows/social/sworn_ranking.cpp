// The sworn ranking window: its figures, the grade titles, the faction marks and the figures request.
#include "ui/windows/social/sworn_ranking.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/table_frame.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_frame.h"

namespace {

// Shows the hero's standing in a faction, with a scrolling explanation below. OpeningProcess puts
// the window in place and asks the server for the figures; SetFamily, SetRanking and the header's
// setters store what Render later draws. Grade and mark are read from g_pHero at each drawing,
// while the faction is the copy SetFamily took. The grade titles are cut once, in the constructor,
// so the text table must be filled before the window is made. Update refills the explanation and
// ties it to the scroll bar.
constexpr int kWindowId = 75;
constexpr int GL_NEAREST_FILTER = 0x2600;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;
constexpr int TEX_RANK_BACK = 31773, TEX_FIRST_SHEET = 31771, TEX_SECOND_SHEET = 31772, TEX_EXIT = 31367,
              TEX_TOP = 31351, TEX_FIELD = 31404;
constexpr int kMarkWidth = 50, kMarkHeight = 69;

}  // namespace

SwornMarkCell GetSwornMarkCell(int faction, int grade) {
    if (grade <= 0 || grade > SWORN_GRADES) grade = SWORN_GRADES;
    // The sheet runs from the highest grade down: grade 9 is cell 5, column 0 of row 1; grade 3 is
    // cell 11, column 1 of row 2.
    const int cell = SWORN_GRADES - grade;
    return {faction == 1 ? TEX_FIRST_SHEET : TEX_SECOND_SHEET, cell % 5, cell / 5};
}

CNewUISwornRanking::CNewUISwornRanking() { BuildGradeTitles(); }

bool CNewUISwornRanking::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_ScrollBar.Create(x, y, 110);
    m_ScrollBar.SetPercent(0.0f);
    m_TextBox.Create(x, y, 200, 110);
    SetPos(x, y);
    // The close button sits where the window shows, whatever the place it was made at.
    m_CloseButton.SetImageStates(true, TEX_EXIT, false, false, false);
    m_CloseButton.SetButtonRect(450 + 13, 392, 36, 29, 36, 29, 0);
    m_CloseButton.SetToolTipText(Text(1002), true);
    // The flag keeps a second Create from loading again and lets Release, which the destructor
    // calls too, delete the picture only once.
    if (!m_bImagesLoaded) {
        VisitPictures(AssetLoader());
        m_bImagesLoaded = true;
    }
    Show(false);
    return true;
}

void CNewUISwornRanking::Release() {
    m_ScrollBar.Release();
    if (m_bImagesLoaded) DeleteBitmap(TEX_RANK_BACK);
    m_bImagesLoaded = false;
    CNewUIEmptyWindow::Release();
}

void CNewUISwornRanking::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_ScrollBar.SetPos(x + 170, y + 273);
    m_TextBox.SetPositionSize(x + 20, y + 280, 150, 110);
}

bool CNewUISwornRanking::Update() {
    if (!IsVisible()) return true;
    // The box is emptied first, or the two texts would pile up with each update.
    m_TextBox.ClearText();
    m_TextBox.AddText(Text(3101));
    m_TextBox.AddText(Text(3102));
    // The overflow is known only after the texts are in. The bar then needs its new maximum before
    // it is updated, and the box takes its position last.
    const int beyond = m_TextBox.GetMaxScroll();
    m_ScrollBar.Show(beyond > 0);
    if (beyond > 0) {
        m_ScrollBar.SetMaxValue(beyond);
        m_ScrollBar.Update();
        m_TextBox.SetScrollPos(m_ScrollBar.GetCurrentValue());
    } else {
        m_TextBox.SetScrollPos(0);
    }
    return true;
}

void CNewUISwornRanking::OpeningProcess() {
    SetPos(450, 0);
    m_ScrollBar.SetPercent(0.0f);
    // Sent at each opening, so the figures are asked for anew every time the window is shown.
    SendByteRequest(0xF8, {0x0B});
}

bool CNewUISwornRanking::SetFamily() {
    // Stored before the test, so a hero without a faction (0) also loses the mark, which
    // RenderMark skips for 0.
    m_byFaction = g_pHero ? g_pHero->SwornFaction : 0;
    int name = 0;
    // The lowest bit is tested first: a value of 3 takes text 3092.
    if (m_byFaction & 1) name = 3092;
    else if (m_byFaction & 2) name = 3093;
    if (!name) {
        GetNewUISystemLogWindow()->AddText(Text(3094), 3);
        return false;
    }
    std::snprintf(m_szFactionName, sizeof m_szFactionName, "%s", Text(name));
    return true;
}

bool CNewUISwornRanking::SetRanking(int32_t rank) {
    // Zero or less means no ranking: the dash is shown and the caller gets false.
    if (rank <= 0) {
        std::snprintf(m_szRanking, sizeof m_szRanking, "-");
        return false;
    }
    // The text holds nine characters: a ranking of ten digits shows its first nine.
    const int digits = std::snprintf(m_szRanking, sizeof m_szRanking, "%d", rank);
    return digits > 0;
}

void CNewUISwornRanking::BuildGradeTitles() {
    std::memset(m_szGradeTitles, 0, sizeof m_szGradeTitles);
    const std::string all = Text(3104);
    int line = 0;
    size_t start = 0;
    // For "A#B" the pieces start at 0 and 2; after the last one start becomes 4, beyond the size
    // of 3, and the loop ends. An empty text still gives one piece, the blank alone.
    while (line < SWORN_GRADES && start <= all.size()) {
        const size_t end = std::min(all.find('#', start), all.size());
        const std::string piece = " " + all.substr(start, end - start);
        // A piece wider than 240 takes more than one row and moves the later titles down. The
        // count of rows left is passed along to keep the wrapping inside the array.
        line += WrapTextByWidthA(piece.c_str(), m_szGradeTitles[line], 240, SWORN_GRADES - line,
                                 sizeof m_szGradeTitles[0], 0);
        start = end + 1;
    }
}

const char* CNewUISwornRanking::GetGradeTitle(int grade) const {
    // A hero without a grade (0) gets the title of grade 14, the same rule GetSwornMarkCell
    // follows for the mark.
    if (grade < 1 || grade > SWORN_GRADES) grade = SWORN_GRADES;
    return m_szGradeTitles[grade - 1];
}

void CNewUISwornRanking::RenderMark(float x, float y, int faction, int grade, int mode, float bottom) {
    if (faction == 0) return;
    const SwornMarkCell cell = GetSwornMarkCell(faction, grade);
    const BitmapEntry* sheet = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(cell.texture));
    // The sizes are divisors further down, so a missing or empty sheet draws nothing.
    if (!sheet || sheet->Width == 0 || sheet->Height == 0) return;
    float w = kMarkWidth, h = kMarkHeight;
    if (mode == 1) {
        // With the scale of 0.8 the mark is 40 x 55.2. For x 100, y 10 and bottom 100 it starts at
        // x 61, ends at 101, and its top moves to 27.4. Other modes keep the full size and ignore
        // bottom.
        w *= m_fMarkScale;
        h *= m_fMarkScale;
        x = x - w + 1;
        y = y + (bottom - y - h) / 2;
    }
    const float sw = static_cast<float>(sheet->Width), sh = static_cast<float>(sheet->Height);
    // The source rectangle keeps the unscaled mark size, as fractions of the sheet, so a scaled
    // mark still shows its whole cell. On a sheet 256 wide column 1 starts at 50 / 256, about
    // 0.195.
    RenderBitmap(cell.texture, x, y, w, h, cell.column * kMarkWidth / sw, cell.row * kMarkHeight / sh,
                 kMarkWidth / sw, kMarkHeight / sh);
}

void CNewUISwornRanking::RenderText(int x, int y, const char* text, uint32_t colour, int width, int align, bool bold) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(bold ? g_hFontBold : g_hFontNormal);
    r->SetTextColor(colour);
    r->SetBgColor(0);
    r->RenderText(x, y, text, width, 0, align, nullptr);
    // Font and colour are shared by all who draw through this object, so they go back to normal
    // and white; the background stays 0.
    r->SetFont(g_hFontNormal);
    r->SetTextColor(0xFFFFFFFFu);
}

void CNewUISwornRanking::RenderTexts() {
    const int x = GetX(), y = GetY();
    const uint32_t white = 0xFFFFFFFFu, gold = MakeColorRGBA(246, 209, 73, 255), yellow = MakeColorRGBA(230, 230, 0, 255);
    RenderText(x, y + 15, Text(3090), white, kWidth, 3, true);
    RenderText(x + 102, y + 90, Text(3091), gold, kWidth, 1, false);
    RenderText(x + 102, y + 110, m_szFactionName, white, 0, 1, false);
    RenderText(x + 100, y + 134, Text(3095), white, 0, 1, false);
    const char* title = GetGradeTitle(g_pHero ? g_pHero->SwornRank : 0);
    // BuildGradeTitles puts a blank before each title; it is skipped here so that it doesn't shift
    // the text.
    RenderText(x + 66, y + 134, title[0] == ' ' ? title + 1 : title, white, 174, 3, false);
    RenderText(x + 13, y + 157, Text(3098), yellow, 74, 3, true);
    RenderText(x, y + 157, FormatTextName(Text(3099), m_szRanking).c_str(), white, 170, 4, false);
    RenderText(x + 13, y + 180, Text(3096), yellow, 74, 3, true);
    char points[16];
    std::snprintf(points, sizeof points, "%d", m_iContribution);
    RenderText(x, y + 180, points, white, 170, 4, false);
    // Zero and the -1 that stands for a negative figure both leave this text out. Otherwise it
    // wraps at 140 into at most seven lines, 15 apart: the third is at y + 230.
    if (m_iNextGradePoints > 0) {
        const std::string next = FormatTextNumber(Text(3097), m_iNextGradePoints);
        char lines[7][256] = {};
        const int count = WrapTextByWidthA(next.c_str(), lines[0], 140, 7, 256, 0);
        for (int i = 0; i < count && i < 7; ++i) RenderText(x + 20, y + 200 + 15 * i, lines[i], white, 180, 1, false);
    }
    RenderText(x + 13, y + 258, Text(3100), yellow, 58, 3, true);
}

bool CNewUISwornRanking::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    RenderWindowFrame(x, y, TEX_TOP);
    RenderImage(TEX_RANK_BACK, x + 13, y + 60, 170, 88);
    RenderMark(x + 30.5f, y + 69.5f, m_byFaction, g_pHero ? g_pHero->SwornRank : 0, 2, 0);
    RenderTabbedTableFrame(GetX() + 13, GetY() + 250, 168, 140, 60, 20, 0.6f, 0.6f);
    RenderImage(TEX_FIELD, x + 13, y + 151, 170, 21);
    RenderImage(TEX_FIELD, x + 13, y + 175, 170, 21);
    RenderTexts();
    m_CloseButton.Render();
    DisableAlphaBlend();
    if (m_ScrollBar.IsVisible()) m_ScrollBar.Render();
    m_TextBox.Render();
    return true;
}

bool CNewUISwornRanking::UpdateMouseEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kWindowId)) return true;
    const int x = GetX(), y = GetY();
    if (m_ScrollBar.IsVisible()) m_ScrollBar.UpdateMouseEvent();
    // The corner spot hides the window without returning; the press then reaches the last line,
    // which still claims the click for this window.
    if (g_bMouseLeftPressed && IsMouseInRect(x + 169, y + 7, 13, 12)) ui->Hide(kWindowId);
    if (m_CloseButton.UpdateMouseEvent()) {
        ui->Hide(kWindowId);
        return false;
    }
    if (!IsMouseInRect(x, y, kWidth, kHeight)) return true;
    if (g_bMouseRightPressed) {
        // The right button's flags are cleared so that code reading them later in the same pass
        // doesn't act on this press as well.
        g_bMouseRightHeld = g_bMouseRightPressed = g_bMouseRightReleased = false;
        return false;
    }
    return !(g_bMouseLeftHeld || g_bMouseLeftPressed);
}

bool CNewUISwornRanking::UpdateKeyEvent() {
    return HideWindowOnEscape(kWindowId, false);
}

CNewUISwornRanking* GetNewUISwornRanking() {
    VORN3B::CNewUIManager* manager = CNewUISystem::GetInstance()->GetNewUIManager();
    // The cast also gives null when the object under this id is of another type, so callers must
    // test the result.
    return manager ? dynamic_cast<CNewUISwornRanking*>(manager->FindUIObj(kWindowId)) : nullptr;
}

void CNewUISwornRanking::VisitPictures(AssetLoadVisitor& visitor) {
    // Only the back picture is loaded and deleted by this window; the mark sheets, frame, field
    // and button pictures it draws must be loaded elsewhere.
    visitor.Bitmap(TEX_RANK_BACK, "Interface\\newui_gens_rankback.tga", GL_NEAREST_FILTER, GL_CLAMP_TO_EDGE_WRAP, true);
}
