// The friend list of the friend system, the text order its lists sort by, and the sorting they share.
#pragma once
#include <deque>

#include "ui/classic/friend_list_boxes.h"

// a's text is greater than b's at the first differing byte (signed bytes) below the shorter length;
// a text equals every longer text that begins with it.
bool CompareTextGreater(const char* a, const char* b);
// Two names are the same over their first 10 characters.
bool SameName(const char* a, const char* b);

// Orders the rows so that no row comes after one that comesFirst(row, other) puts behind it; the
// orders need not be consistent (the prefix rule), so the walk never leaves the rows.
template <typename T, typename F>
void SortRows(std::deque<T>& rows, F comesFirst) {
    for (size_t i = 1; i < rows.size(); ++i)
        for (size_t j = i; j > 0 && comesFirst(rows[j], rows[j - 1]); --j) std::swap(rows[j], rows[j - 1]);
}

class CFriendList {
public:
    void AddFriend(const char* name, uint8_t reserved, uint8_t server);
    void RemoveFriend(const char* name);
    void RemoveAll() { m_Friends.clear(); }
    void SetFriendState(const char* name, uint8_t reserved, uint8_t server);
    void SetAllStates(uint8_t reserved, uint8_t server);
    // Mode 0 by name, 1 by server; -1 sorts again by the last mode.
    void Sort(int mode);
    // Copies every entry into the rows; the 1-based position of that name, 0 when none.
    int FillListBox(std::deque<GUILDLIST_TEXT>* rows, const char* name) const;
    int GetSortMode() const { return m_iSortMode; }
    const std::deque<GUILDLIST_TEXT>& GetFriends() const { return m_Friends; }

private:
    GUILDLIST_TEXT* Find(const char* name);
    int m_iSortMode = 0;
    std::deque<GUILDLIST_TEXT> m_Friends;
};

CFriendList* GetFriendList();
