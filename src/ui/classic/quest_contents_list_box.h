// The text of a quest in the quest-progress windows: lines each with its own font, colour and
// alignment; the line under the mouse is selected for the tick and an item line shows its tooltip.
#pragma once
#include "data/quest_manager.h"
#include "ui/classic/list_box_rows.h"

// The entry kind of an item line.
constexpr int QUEST_LINE_ITEM = 4;

struct SQuestContentsRow {
    int32_t Marked;
    platform::Font* Font;
    uint32_t Color;
    int32_t Align;
    char Text[64];
    int32_t Flag;
    int32_t Kind;
    int16_t KindIndex;
    ITEM* Item;
};

class CUIQuestContentsListBox : public CUIRowListBox<SQuestContentsRow> {
public:
    CUIQuestContentsListBox();
    ~CUIQuestContentsListBox() override = default;
    void UpdateExtra(int) override { SetSelectLine(0); }
    void RenderFrame() override;
    int RenderRow(int line) override;
    void RenderAfterRows() override;
    int RowAction(int line) override;
    virtual void AddText(const SQuestContents& line, int align);
    virtual void AddLine(platform::Font* font, uint32_t colour, int align, const char* text);

private:
    void Push(const SQuestContentsRow& row);
};
