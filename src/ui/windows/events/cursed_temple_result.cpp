// The Durizi Ridazi result board: the outcome of the match, the players of both sides, its drawing and
// the request its closing sends.
#include "ui/windows/events/cursed_temple_result.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/packet_reader.h"
#include "core/render_state.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/event_box_look.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"

namespace {
// 0 stands for no result yet: ClearResult sets it, and the fade and the outcome picture wait for
// another value.
constexpr int kSuccess = 1, kFailure = 2;
// Name in bytes 0 to 9, one byte skipped, team at 11, class at 12 and the points from 16; bytes 13
// to 15 are not read.
constexpr size_t kRowBytes = 20;
constexpr size_t kMaxRows = 30;  // more than the two sides field
// The HUD's own run of picture ids begins right after these, at 31702.
constexpr int TEX_SUCCESS = 31700, TEX_FAILURE = 31701;
const WindowImage kImages[] = {{TEX_SUCCESS, "Interface\\illusion_success.tga"},
                               {TEX_FAILURE, "Interface\\illusion_failure.tga"}};
const uint32_t kTitle = MakeColorRGBA(255, 176, 73, 255), kRed = MakeColorRGBA(255, 0, 0, 255);
}  // namespace

void SendRequestCursedTempleResultClosed() { SendByteRequest(0xBF, {0x05}); }

CNewUICursedTempleResult::~CNewUICursedTempleResult() { Release(); }

bool CNewUICursedTempleResult::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    // Comes after the base window's Create and also puts the close button in place.
    SetPos(x, y);
    Show(false);
    return true;
}

void CNewUICursedTempleResult::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUICursedTempleResult::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    SetEventCaptionButton(m_CloseButton, x + 88, y + 245, 54, g_TextTable.GetText(1002));
}

// Empties the board for the next match. Own team 2 is neither side.
void CNewUICursedTempleResult::ClearResult() {
    m_iResult = 0;
    m_fFade = 0.0f;
    m_iOwnTeam = 2;
    m_Allied.clear();
    m_Illusion.clear();
}

// Reports the closing to the server and forgets the result, so a later opening does not show the
// old match.
bool CNewUICursedTempleResult::ClosingProcess() {
    SendRequestCursedTempleResultClosed();
    ClearResult();
    return true;
}

// Reads the two scores and the row count from bytes 4 to 6 and the rows from byte 7 on. The hero's
// team must be known beforehand, since it decides which score counts as the hero's own.
void CNewUICursedTempleResult::SetResult(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint8_t allied = r.Byte(), illusion = r.Byte(), count = r.Byte();
    // Tested before anything is changed, so a frame too short for the scores leaves the board as
    // it was.
    if (r.Overrun()) return;
    const uint8_t own = m_iOwnTeam == 0 ? allied : illusion;
    const uint8_t other = m_iOwnTeam == 0 ? illusion : allied;
    // A win takes more points than the other side and at least two: 2 to 1 is a success, while 1
    // to 0 and 2 to 2 are failures.
    m_iResult = own > other && own >= 2 ? kSuccess : kFailure;
    m_Allied.clear();
    m_Illusion.clear();
    // The count comes from the frame, so the row limit also bounds it.
    for (size_t n = 0; n < count && n < kMaxRows; ++n) {
        // Seeks from the start of the frame, so a row's place does not depend on how much of the
        // previous one was read: row 0 begins at byte 7 and row 1 at byte 27.
        r.Seek(7 + n * kRowBytes);
        Row row{};
        r.Text(row.name, sizeof row.name, 10);
        r.Byte();
        row.team = r.Byte();
        row.classByte = r.Byte();
        r.Seek(7 + n * kRowBytes + 16);
        row.points = r.Int();
        // A row cut off by the end of the frame is dropped along with the rest; complete rows
        // before it stay.
        if (r.Overrun()) break;
        // The frame has no score per player, so a row takes that of its side, and the same team
        // test picks the list it joins.
        row.teamScore = row.team == 0 ? allied : illusion;
        (row.team == 0 ? m_Allied : m_Illusion).push_back(row);
    }
}

bool CNewUICursedTempleResult::Update() {
    // Fades the outcome picture in once there is a result, in about 67 calls, and stops at exactly
    // 1.
    if (m_iResult != 0 && m_fFade < 1.0f) m_fFade = m_fFade + 0.015f > 1.0f ? 1.0f : m_fFade + 0.015f;
    return true;
}

bool CNewUICursedTempleResult::UpdateMouseEvent() {
    if (m_CloseButton.UpdateMouseEvent()) {
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return false;
    }
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUICursedTempleResult::UpdateKeyEvent() { return HideWindowOnEscape(GetInterfaceId(), false); }

// A side's rows, as many as its part of the board holds; the hero's own row on a red bar.
void CNewUICursedTempleResult::RenderRows(const std::vector<Row>& rows, int top, uint32_t colour) const {
    const int x = GetX();
    // Without a hero this is an empty name, which does not match a row that has one.
    const char* heroName = g_pHero ? g_pHero->Name : "";
    for (size_t i = 0; i < rows.size() && i < kRowsShown; ++i) {
        const Row& row = rows[i];
        const int y = top + 15 * static_cast<int>(i);
        // Drawn before the row's texts so that the bar lies beneath them. The text is a single
        // space, so just the red background shows.
        if (std::strncmp(row.name, heroName, 10) == 0) RenderColorText(" ", x + 2, y, 0, kRed, 1, 220, false);
        char points[16], score[16];
        std::snprintf(points, sizeof points, "%d", row.points);
        std::snprintf(score, sizeof score, "%d", row.teamScore);
        RenderColorText(g_TextTable.GetText(row.team == 0 ? 2387 : 2388), x + 5, y, colour, 0, 1, 0, false);
        RenderColorText(row.name, x + 56, y, colour, 0, 1, 0, false);
        RenderColorText(CCharacterManager::GetClassName(row.classByte), x + 106, y, colour, 0, 1, 0, false);
        RenderColorText(points, x + 150, y, colour, 0, 1, 0, false);
        RenderColorText(score, x + 190, y, colour, 0, 1, 0, false);
    }
}

// Draws the frame first, then the outcome picture, the texts and rows, and the button last.
bool CNewUICursedTempleResult::Render() {
    const int x = GetX(), y = GetY();
    RenderEventBoxFrame(x, y, 11);
    RenderImage(VORN3B::TEXTURE_MSGBOX_LINE, static_cast<float>(x), static_cast<float>(y + 205), 223, 21);
    RenderImage(VORN3B::TEXTURE_MSGBOX_LINE, static_cast<float>(x), static_cast<float>(y + 45), 223, 21);
    if (m_iResult != 0) {
        gl.Color4f(1, 1, 1, m_fFade);
        // The picture hangs above the box and follows its y, but its x is fixed on the screen.
        RenderImage(m_iResult == kSuccess ? TEX_SUCCESS : TEX_FAILURE, 140, static_cast<float>(y - 110), 351, 115);
        // Ends the fade here, so that the texts and rows are opaque from the first frame.
        gl.Color4f(1, 1, 1, 1);
    }
    RenderColorText(g_TextTable.GetText(2414), x, y + 13, kTitle, 0, 3, WIDTH, false);
    char header[256];
    // One string holds the column heads, spaced by blanks, while the rows below place their
    // columns by x; a change to either has to be matched by eye in the other.
    std::snprintf(header, sizeof header, "  %s           %s        %s     %s    %s", g_TextTable.GetText(2415),
                  g_TextTable.GetText(681), g_TextTable.GetText(1973), g_TextTable.GetText(683),
                  g_TextTable.GetText(682));
    RenderColorText(header, x, y + 38, kTitle, 0, 3, WIDTH, false);
    // The sides start 75 apart, which is room for five rows of 15 before the allied rows would run
    // into the others.
    RenderRows(m_Allied, y + 65, MakeColorRGBA(100, 178, 251, 255));
    RenderRows(m_Illusion, y + 140, MakeColorRGBA(254, 214, 55, 255));
    RenderColorText(g_TextTable.GetText(2416), x, y + 227, kRed, 0, 3, WIDTH, false);
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUICursedTempleResult::VisitPictures(AssetLoadVisitor& visitor) {
    // Visits the same table that Create loads, so the two cannot differ.
    VisitWindowImages(visitor, kImages);
}
