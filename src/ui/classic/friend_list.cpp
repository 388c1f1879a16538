// The one friend list of the friend system and the text order of its lists.
#include "ui/classic/friend_list.h"

#include <cstring>

// Stores the friends in one process-wide list and hands windows copies of its rows through
// FillListBox, so a change made here shows in a window once that window fills its rows again.
// Lookups by name go through SameName, and Sort reorders the stored rows themselves.
bool CompareTextGreater(const char* a, const char* b) {
    const size_t n = std::min(std::strlen(a), std::strlen(b));
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<signed char>(a[i]), cb = static_cast<signed char>(b[i]);
        if (ca != cb) return ca > cb;
    }
    return false;
}

// A null on either side matches nothing, so callers may pass a null name and get no row.
bool SameName(const char* a, const char* b) { return a && b && std::strncmp(a, b, 10) == 0; }

void CFriendList::AddFriend(const char* name, uint8_t reserved, uint8_t server) {
    GUILDLIST_TEXT row{};
    CopyListText(row.Name, name, 10);
    row.Index = reserved;
    row.Server = server;
    // Duplicates are not checked; with two rows of one name, Find and RemoveFriend take the first.
    m_Friends.push_back(row);
}

GUILDLIST_TEXT* CFriendList::Find(const char* name) {
    for (GUILDLIST_TEXT& row : m_Friends)
        if (SameName(row.Name, name)) return &row;
    return nullptr;
}

void CFriendList::RemoveFriend(const char* name) {
    for (auto it = m_Friends.begin(); it != m_Friends.end(); ++it)
        if (SameName(it->Name, name)) {
            m_Friends.erase(it);
            // The erase makes the iterator invalid, so the loop must end here.
            return;
        }
}

void CFriendList::SetFriendState(const char* name, uint8_t reserved, uint8_t server) {
    if (GUILDLIST_TEXT* row = Find(name)) {
        row->Index = reserved;
        row->Server = server;
    }
}

void CFriendList::SetAllStates(uint8_t reserved, uint8_t server) {
    for (GUILDLIST_TEXT& row : m_Friends) {
        row.Index = reserved;
        row.Server = server;
    }
}

// Greater values come first, so server code 255 stands before server 0. Rows that compare equal
// keep their order, which lets a sort by name followed by one by server leave the names ordered
// within each server.
void CFriendList::Sort(int mode) {
    if (mode != -1) m_iSortMode = mode;
    if (m_iSortMode == 0)
        SortRows(m_Friends, [](const GUILDLIST_TEXT& a, const GUILDLIST_TEXT& b) {
            return CompareTextGreater(a.Name, b.Name);
        });
    else if (m_iSortMode == 1)
        SortRows(m_Friends, [](const GUILDLIST_TEXT& a, const GUILDLIST_TEXT& b) { return a.Server > b.Server; });
}

int CFriendList::FillListBox(std::deque<GUILDLIST_TEXT>* rows, const char* name) const {
    rows->clear();
    int found = 0;
    for (const GUILDLIST_TEXT& row : m_Friends) {
        rows->push_back(row);
        // The size after the push is the 1-based position: a match in the third row gives 3, and
        // later matches don't replace it.
        if (!found && SameName(row.Name, name)) found = static_cast<int>(rows->size());
    }
    return found;
}

CFriendList* GetFriendList() {
    static CFriendList s_List;
    return &s_List;
}
