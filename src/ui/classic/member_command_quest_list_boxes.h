// Three list boxes no window creates: guild members with a leave icon, move commands, and current
// quest lines that ask the server for their quest.
#pragma once
#include <cstdint>

#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/list_box_rows.h"

constexpr int TEXTURE_LIST_THUMB = 31211;
constexpr int TEXTURE_LIST_TRACK = 31212;
constexpr int TEXTURE_LIST_ARROW = 31213;
constexpr int TEXTURE_LEAVE_ICON = 31074;
constexpr int TEXTURE_LEAVE_ICON_PRESSED = 31075;
// Length of the masked code the leave icon asks for.
constexpr int GUILD_CODE_LENGTH = 20;

// Which member the code prompt is for, counted from the first member added (0).
extern int g_iGuildPromptMember;

class CUIGuildListBox : public CUITextListBox<GUILDLIST_TEXT> {
public:
    CUIGuildListBox();
    // The name (at most 11 bytes) at the front; the first row into the empty box decides whether the
    // hero heads the list.
    virtual void AddText(const char* name, uint8_t index, uint8_t server);
    // Line 0 is the lowest; while the rows are fewer than the lines they fill from the top.
    int GetLineY(int line) const;
    bool HeroHeadsList() const { return m_bHeroHeadsList != 0; }

    void RenderFrame() override;
    int RenderRow(int line) override;
    int RowAction(int) override { return 1; }
    // A press on a row's leave icon prepares the masked code input for that member.
    int MouseDownHook() override;

private:
    bool ShowsLeaveIcon(const GUILDLIST_TEXT& row) const;
    int32_t m_bHeroHeadsList = 0;
};

struct tagMOVECOMMAND_TEXT {
    int32_t Marked;
    int32_t Spare;
    char Name[32];
    char Text[32];
    int32_t Value1, Value2, Value3;
};

class CUIMoveCommandListBox : public CUIRowListBox<tagMOVECOMMAND_TEXT> {
public:
    CUIMoveCommandListBox();
    // Nothing for a negative index or an empty name; the index is not kept.
    virtual void AddText(int index, const char* name, const char* text, int value1, int value2, int value3);
    void RenderFrame() override {}
    int RenderRow(int) override { return 1; }
    int RowAction(int) override { return 1; }
};

struct SCurQuestItem {
    int32_t Marked;
    int32_t QuestIndex;
    char Text[64];
};

class CUICurQuestListBox : public CUIRowListBox<SCurQuestItem> {
public:
    CUICurQuestListBox();
    // A line at the front, the oldest shown at the top, nothing selected; no row limit.
    virtual void AddText(int questIndex, const char* text);
    // The first row with that quest index.
    virtual void RemoveText(int questIndex);
    void RenderFrame() override;
    int RenderRow(int line) override;
    // A click on a line not yet selected selects it and asks the server for its quest.
    int RowAction(int line) override;
};
