// The window menu: its rows, what each opens, and its frame.
#include "ui/windows/hud/window_menu.h"

#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/hud/help_window.h"
#include "ui/windows/hud/mini_map.h"
#include "ui/windows/social/sworn_ranking.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/window_escape.h"

namespace {
// Draws a fixed column of six rows and opens or toggles another window when one is clicked.
// UpdateMouseEvent keeps the row under the pointer in m_iHoveredRow, which Render uses for the
// highlight and the arrows, and a left button release hands that row to RunRow. The row number
// ties the parts together: kRowTexts gives its caption and the switch in RunRow its action, so
// both have to change in step.
constexpr int kWindowId = 34, kHelpWindow = 36, kGuildWindow = 6, kMoveWindow = 2, kMiniMap = 73, kSworn = 75;
// The Sworn row makes six: the menu stands a row higher than five rows would, so its foot keeps its
// place above the bottom frame.
constexpr int kX = 528, kY = 284;
// Row i covers y + 20 + 20 * i to 20 below that; with the menu at y 284, row 2 begins at 344. Hit
// test, captions and arrows share this formula.
constexpr int kRows = 6, kRowWidth = 112, kRowHeight = 20;
constexpr int TEX_TOP = 31592, TEX_MIDDLE = 31593, TEX_BOTTOM = 31594, TEX_LINE = 31595, TEX_LEFT = 31596,
              TEX_RIGHT = 31597;
// Other windows load some of these too; the registry counts the holders, so each loads its own.
const WindowImage kImages[] = {
    {VORN3B::TEXTURE_MSGBOX_BACK, "Interface\\newui_msgbox_back.jpg"},
    {TEX_TOP, "Interface\\newui_commamd01.tga"},
    {TEX_MIDDLE, "Interface\\newui_commamd02.tga"},
    {TEX_BOTTOM, "Interface\\newui_commamd03.tga"},
    {TEX_LINE, "Interface\\newui_commamd_Line.jpg"},
    {TEX_LEFT, "Interface\\newui_arrow(L).tga"},
    {TEX_RIGHT, "Interface\\newui_arrow(R).tga"},
};
// Indexed by row, in the same order as the cases of RunRow.
constexpr int kRowTexts[kRows] = {1741, 1742, 364, 1743, 3055, 3090};
}  // namespace

bool CNewUIWindowMenu::Create(VORN3B::CNewUIManager* manager, int, int) {
    // The position arguments are ignored in favour of the fixed kX and kY. The pictures load only
    // after the base window exists, so a failed Create holds none.
    if (!CNewUIEmptyWindow::Create(manager, kX, kY)) return false;
    m_Images.Load(kImages);
    Show(false);
    return true;
}

void CNewUIWindowMenu::Release() {
    // The counterpart of Load in Create: it gives up this menu's hold on the shared pictures. The
    // destructor comes through here as well.
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

// Rows 0, 2 and 4 hide the menu, row 5 does so only when the ranking opens, and rows 1 and 3 leave
// it standing so they can be clicked repeatedly.
void CNewUIWindowMenu::RunRow(int row) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    switch (row) {
        case 0: {
            ui->Hide(kWindowId);
            CLayoutHolder<VORN3B::CSystemMenuMsgBoxLayout> menu;
            OpenMsgBox(&menu);
            if (IsHelperRunning()) SendByteRequest(0xBF, {0x51, 1});
            break;
        }
        case 1:
            // With the help already open, a further click turns its page instead of closing it.
            if (ui->IsVisible(kHelpWindow)) {
                if (auto* help = dynamic_cast<CNewUIHelpWindow*>(ui->GetNewUIManager()->FindUIObj(kHelpWindow)))
                    help->NextPage();
            } else {
                ui->Show(kHelpWindow);
            }
            break;
        case 2:
            ui->Show(kGuildWindow);
            ui->Hide(kWindowId);
            break;
        case 3: ui->Toggle(kMoveWindow); break;
        case 4: {
            ui->Hide(kWindowId);
            const auto* map = dynamic_cast<CNewUIMiniMap*>(ui->GetNewUIManager()->FindUIObj(kMiniMap));
            // Without a picture for the current map there is nothing to show, so the window is
            // hidden rather than toggled; a failed lookup ends the same way.
            if (map && map->HasMapImage())
                ui->Toggle(kMiniMap);
            else
                ui->Hide(kMiniMap);
            break;
        }
        case 5: {
            // Only a sworn hero's ranking opens; the window says otherwise in the system log.
            CNewUISwornRanking* sworn = GetNewUISwornRanking();
            if (sworn && sworn->SetFamily()) {
                ui->Show(kSworn);
                ui->Hide(kWindowId);
            }
            break;
        }
        default: break;
    }
}

bool CNewUIWindowMenu::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    for (int i = 0; i < kRows; ++i)
        if (IsMouseInRect(x, y + kRowHeight + kRowHeight * i, kRowWidth, kRowHeight)) {
            // The hovered row is set before the button is tested, so a release acts on the row
            // under the pointer in this same tick.
            m_iHoveredRow = i;
            break;
        }
    if (m_iHoveredRow >= 0 && IsKeyReleased(platform::VK_LBUTTON)) {
        RunRow(m_iHoveredRow);
        return false;
    }
    // Over the rows the method returns false and the highlight stays; elsewhere the highlight is
    // dropped and true is returned.
    if (IsMouseInRect(x, y + kRowHeight, kRowWidth, kRowHeight * kRows - 5)) return false;
    m_iHoveredRow = -1;
    return true;
}

bool CNewUIWindowMenu::UpdateKeyEvent() {
    return HideWindowOnEscape(kWindowId, true);
}

bool CNewUIWindowMenu::Render() {
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // Six rows give 25 + 120 = 145. The texture coordinates cut a piece of 112 by 145 out of a 256
    // by 512 picture, so the background keeps its scale whatever the row count.
    const float back = 25.0f + kRowHeight * kRows;
    RenderImageUV(VORN3B::TEXTURE_MSGBOX_BACK, x, y, 112, back, 0, 0, 112.0f / 256, back / 512, 0xFFFFFFFFu);
    RenderImage(TEX_TOP, x, y, 112, 45);
    for (int i = 0; i < kRows - 2; ++i) RenderImage(TEX_MIDDLE, x, y + 45 + 15 * i, 112, 15);
    // The foot has a fixed y, unlike the pieces above it. The four middle pieces run from 284 + 45
    // = 329 to 389 and so reach 4 under the foot at 385. A change to kY or kRows needs this number
    // worked out again.
    RenderImage(TEX_BOTTOM, x, 385, 112, 45);
    // Five lines for six rows: they stand between rows, with none after the last.
    for (int j = 0; j < kRows - 1; ++j) RenderImage(TEX_LINE, x + 15, y + 33 + 20 * j, 82, 2);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    for (int i = 0; i < kRows; ++i) {
        if (i == m_iHoveredRow)
            text->SetTextColorRGBA(255, 255, 0, 255);
        else
            text->SetTextColorRGBA(255, 255, 255, 255);
        text->RenderText(GetX(), GetY() + kRowHeight + kRowHeight * i, g_TextTable.GetText(kRowTexts[i]), kRowWidth,
                         kRowHeight, 3);
    }
    if (m_iHoveredRow >= 0) {
        const float ry = y + static_cast<float>(kRowHeight + kRowHeight * m_iHoveredRow);
        RenderImage(TEX_LEFT, x + 16, ry, 6, 9);
        RenderImage(TEX_RIGHT, x + 90, ry, 6, 9);
    }
    DisableAlphaBlend();
    return true;
}

void CNewUIWindowMenu::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
