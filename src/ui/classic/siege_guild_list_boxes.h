// The two lists of the castle guard's siege registration window: the declared guilds ordered by a
// number, of which only the hero's guild and its alliance show, and a guild list with two yes/no
// columns and a detail line for the line clicked last.
#pragma once
#include "ui/classic/list_box_rows.h"

// The name is the hero's guild's or its alliance's; an empty name is nobody's, so a castle without an
// owner is not taken for a guild without an alliance.
bool IsHeroGuildOrAlliance(const char* name);

struct BCDECLAREGUILD_TEXT {
    int32_t Marked;
    char Name[9];
    int32_t Value;
    uint8_t Flag;
    uint8_t Number;
};

struct BCGUILD_TEXT {
    int32_t Marked;
    char Name[9];
    uint8_t FirstFlag;
    uint8_t SecondFlag;
    int32_t Value;
};

class CUIBCDeclareGuildListBox : public CUIRowListBox<BCDECLAREGUILD_TEXT> {
public:
    CUIBCDeclareGuildListBox();
    void RenderFrame() override;
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const char* name, int32_t value, uint8_t flag, uint8_t number);
    virtual void RemoveText(int) {}
    void SortByValue();
};

class CUIBCGuildListBox : public CUIRowListBox<BCGUILD_TEXT> {
public:
    CUIBCGuildListBox();
    void RenderFrame() override;
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const char* name, uint8_t firstFlag, uint8_t secondFlag, int32_t value);
    virtual void RemoveText(int) {}
    int GetClickedLine() const { return m_iClickedLine; }

private:
    int m_iClickedLine = -1;
};
