// The two quest progress windows (least form: the quest they show and its text in the contents box).
#pragma once
#include <cstdint>

#include "ui/classic/quest_contents_list_box.h"
#include "ui/framework/new_ui_empty_window.h"

// Empties the box and adds the quest manager's request and reward lines, a blank line between groups.
void FillQuestContents(CUIQuestContentsListBox& box, uint32_t quest);

class CNewUIQuestProgress : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 69; }
    float GetLayerDepth() override { return 3.1f; }
    // A value of 0 is ignored.
    void SetQuest(uint32_t quest) {
        if (!quest) return;
        m_dwQuest = quest;
        FillQuestContents(m_Contents, quest);
    }
    uint32_t GetQuest() const { return m_dwQuest; }
    CUIQuestContentsListBox& GetContents() { return m_Contents; }
    void SetPos(int x, int y) override;
    bool Render() override;
    bool UpdateMouseEvent() override;

private:
    uint32_t m_dwQuest = 0;
    CUIQuestContentsListBox m_Contents;
};

class CNewUIQuestProgressByEtc : public CNewUIQuestProgress {
public:
    int GetInterfaceId() const override { return 70; }
};
