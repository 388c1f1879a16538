// The help window's pages, drawn from the text table in every frame, and its keys.
#include "ui/windows/hud/help_window.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "items/tooltip_box.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

namespace {
constexpr int kWindowId = 36;
constexpr int kLightBlue = 1;

struct HelpPage {
    int heading, first, last;  // the heading's text, then the run of texts below it
    bool blankAfterHeading;
    int alignment;
};
constexpr HelpPage kHelpPages[CNewUIHelpWindow::kPages] = {
    {120, 121, 139, true, 3}, {140, 141, 156, true, 3}, {2421, 2422, 2445, false, 1}, {2446, 2447, 2464, false, 1}};

// A blank line keeps the colour and weight its line had.
void PutBlank(int* line) {
    if (*line >= MAX_TOOLTIP_LINES) return;
    std::strcpy(g_TooltipText[(*line)++], "\n");
}

// The texts of the last page that stand out as headings of their own.
bool IsSubHeading(int text) { return text == 2447 || text == 2455 || text == 2456; }
}  // namespace

bool CNewUIHelpWindow::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_iPage = 0;
    Show(false);
    return true;
}

void CNewUIHelpWindow::NextPage() {
    ++m_iPage;
    if (m_iPage > 1) CNewUISystem::GetInstance()->Hide(kWindowId);
}

int CNewUIHelpWindow::FillPage(int page, int* alignment) {
    if (page < 0 || page >= kPages) return 0;
    const HelpPage& p = kHelpPages[page];
    int line = 0;
    PutBlank(&line);
    PutTooltipLine(&line, g_TextTable.GetText(p.heading), kLightBlue, 1);
    if (p.blankAfterHeading) PutBlank(&line);
    for (int text = p.first; text <= p.last; ++text) {
        const bool heading = page == 3 && IsSubHeading(text);
        PutTooltipLine(&line, g_TextTable.GetText(text), heading ? kLightBlue : 0, heading ? 1 : 0);
    }
    PutBlank(&line);
    *alignment = p.alignment;
    return line;
}

bool CNewUIHelpWindow::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    int alignment = 0;
    const int lines = FillPage(m_iPage, &alignment);
    if (lines > 0) RenderTooltipBox(1, 1, lines, 0, alignment, 0, 1);
    DisableAlphaBlend();
    return true;
}

bool CNewUIHelpWindow::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kWindowId)) return true;
    if (IsKeyPressed(platform::VK_F1)) {
        if (++m_iPage > kPages - 1) {
            ui->Hide(kWindowId);
            PlaySoundEffect(25);
        }
        return false;
    }
    if (IsKeyPressed(platform::VK_ESCAPE)) {
        ui->Hide(kWindowId);
        PlaySoundEffect(25);
        return false;
    }
    return true;
}
