// The quest progress windows' contents box.
#include "ui/windows/quest_progress.h"

#include "core/screen_size.h"

namespace {

// Three titled groups of at most five lines each.
constexpr int kQuestContentRows = 3 + QUEST_MAX_REQUESTS + 2 * QUEST_MAX_REWARDS;
// The box inside the window, its bottom edge below the window's top.
constexpr int kContentsLeft = 8;
constexpr int kContentsBottom = 300;

}  // namespace

void FillQuestContents(CUIQuestContentsListBox& box, uint32_t quest) {
    box.Clear();
    SQuestContents rows[kQuestContentRows];
    if (!g_QuestMng.BuildRequestRewardText(rows, kQuestContentRows, quest)) return;
    bool first = true;
    for (const SQuestContents& row : rows) {
        // Rows past the quest's lines stay zero; every line has a text, a font or a colour.
        if (!row.text[0] && !row.font && row.colour == 0) continue;
        if (row.rowKind == 0) {
            if (!first) box.AddLine(g_hFontNormal, 0xFFFFFFFFu, 1, " ");
            first = false;
        }
        box.AddText(row, 3);
    }
}

void CNewUIQuestProgress::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    m_Contents.SetPosition(x + kContentsLeft, y + kContentsBottom);
}

bool CNewUIQuestProgress::Render() {
    m_Contents.Render();
    return true;
}

bool CNewUIQuestProgress::UpdateMouseEvent() {
    m_Contents.Update();
    return true;
}
