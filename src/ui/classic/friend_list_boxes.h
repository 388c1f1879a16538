// The name lists of the friend system (friends, chat-room members, friends to invite) and its list of
// open chat windows.
#pragma once
#include <string>

#include "ui/classic/list_box_rows.h"

// Server codes of a friend that is not on a numbered server.
constexpr uint8_t FRIEND_SERVER_OFFLINE = 255;
constexpr uint8_t FRIEND_SERVER_UNKNOWN = 253;

struct GUILDLIST_TEXT {
    int32_t Marked;
    char Name[11];
    uint8_t Index;   // a chat-room member's number in the room
    uint8_t Server;  // counted from 0, or a code 252 to 255
    uint8_t Status;  // a guild member's position
};

struct WINDOWLIST_TEXT {
    int32_t Marked;
    int32_t WindowId;
    char Title[64];
    int32_t Value;
};

// Width of a text in the renderer's font in interface units, plus 8.
int MeasureColumnWidth(const char* text);
// The column width of a name of ten of the widest letters: any character name fits.
int MeasureNameColumnWidth();
// Width of a text in the renderer's font in interface units, to the nearest unit.
int MeasureTextWidth(const char* text);

class CUIChatPalListBox : public CUIRowListBox<GUILDLIST_TEXT> {
public:
    CUIChatPalListBox();
    ~CUIChatPalListBox() override = default;
    void RenderFrame() override { RenderClassicFrame(); }
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(const char* name, uint8_t index, uint8_t server);
    virtual void RemoveText(const char* name);

    const char* FindByIndex(uint8_t index);
    void AppendMemberNames(std::string* buffer);
    void SetColumnWidth(int column, int width) {
        if (column >= 0 && column < 4) m_aColumnWidth[column] = width;
    }
    int SumColumnWidths(int n) const { return SumColumnWidthsOf(m_aColumnWidth, n); }
    Rows& GetRowList() {
        m_bRowsEdited = 1;
        return m_Rows;
    }
    void SetShowServer(int show) { m_bShowServer = show; }

private:
    int m_bShowServer = 0;
    int m_aColumnWidth[4] = {};
    int m_bRowsEdited = 0;
};

class CUIWindowListBox : public CUIRowListBox<WINDOWLIST_TEXT> {
public:
    CUIWindowListBox();
    ~CUIWindowListBox() override = default;
    void RenderFrame() override { RenderClassicFrame(); }
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(int windowId, const char* title, int value);
    virtual void RemoveText(int windowId);
};
