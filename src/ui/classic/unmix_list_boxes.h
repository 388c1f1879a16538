// The boxes item windows embed: the sockets of the item in the mix window and the jewel bundles the
// un-mix box can split.
#pragma once
#include "ui/classic/list_box_rows.h"

// Inventory slots an un-mix row may name; 192 is taken but cannot be chosen.
constexpr int UNMIX_LAST_SLOT = 192;

struct _SOCKETLIST_TEXT {
    int32_t Marked;
    int32_t SocketIndex;
    char Text[64];
};

struct _UNMIX_TEXT {
    int32_t Marked = 0;
    int32_t Slot = -1;
    int8_t Level = -1;  // bundle of (level + 1) x 10 jewels; -1 for none
};

class CUISocketListBox : public CUIRowListBox<_SOCKETLIST_TEXT> {
public:
    CUISocketListBox();
    ~CUISocketListBox() override = default;
    void RenderFrame() override;
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(int socketIndex, const char* text);
    virtual void RemoveText(int socketIndex);
};

class CUIUnmixgemList : public CUIRowListBox<_UNMIX_TEXT> {
public:
    CUIUnmixgemList();
    ~CUIUnmixgemList() override = default;
    void RenderFrame() override;
    int RenderRow(int line) override;
    int RowAction(int line) override;
    virtual void AddText(int slot, int8_t level);
    void SortRows();
};

// The one un-mix list of the run, made at its first use so that it takes no control id before the
// controls the program makes first.
CUIUnmixgemList& GetUnmixgemList();
