// The list boxes of the guild information window: the notice lines, the members and the guilds of the
// alliance. The window draws their surroundings.
#pragma once
#include "ui/classic/friend_list_boxes.h"

constexpr int TEXTURE_GUILD_MARK = 31766;
// The guild cache entry the alliance list draws its marks through.
constexpr int GUILD_MARK_SCRATCH = 1999;
// Guild positions of a member.
constexpr uint8_t GUILD_MASTER = 0x80;
constexpr uint8_t GUILD_ASSISTANT = 0x40;
constexpr uint8_t GUILD_BATTLE_MASTER = 0x20;

struct GUILDLOG_TEXT {
    int32_t Marked;
    char Text[60];
};

struct UNIONGUILD_TEXT {
    int32_t Marked;
    uint8_t Mark[64];  // 8 x 8 palette indices, row by row
    char Name[9];
    int32_t Value;
};

class CUIGuildNoticeListBox : public CUIRowListBox<GUILDLOG_TEXT> {
public:
    CUIGuildNoticeListBox();
    void RenderFrame() override {}
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const char* text);
    virtual void RemoveText(int) {}
};

class CUINewGuildMemberListBox : public CUIRowListBox<GUILDLIST_TEXT> {
public:
    CUINewGuildMemberListBox();
    void RenderFrame() override {}
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const char* name, uint8_t index, uint8_t server, uint8_t status);
    virtual void RemoveText(int) {}
};

class CUIUnionGuildListBox : public CUIRowListBox<UNIONGUILD_TEXT> {
public:
    CUIUnionGuildListBox();
    void RenderFrame() override {}
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const uint8_t* mark, const char* name, int32_t value);
    virtual void RemoveText(int) {}
    virtual int GetUnionCount() { return static_cast<int>(m_Rows.size()); }
};
