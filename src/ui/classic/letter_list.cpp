// The one letter list of the friend system.
#include "ui/classic/letter_list.h"

#include <algorithm>
#include <cstring>

#include "ui/classic/friend_list.h"
#include "ui/classic/ui_text_helpers.h"

// Keeps two separate stores under the same letter index: header rows, whose order in the deque is
// the display order, and a map of message texts. Lookups, neighbour steps and removal find the row
// by a linear search for its index, so an index stays valid when sorting or removing shifts the
// positions. List boxes receive copies of the rows through FillListBox, so a later change here
// reaches them with the next fill. Removing one letter leaves its cached text, which has its own
// removal call, while RemoveAll empties both stores.
void CLetterList::AddLetter(int index, const char* sender, const char* subject, const char* date, const char* time,
                            int read) {
    // A second letter with a listed index is ignored and the first keeps its read state and check
    // mark. The searches rely on this, as they stop at the first match.
    if (GetLetter(index)) return;
    LETTERLIST_TEXT row{};
    row.LetterIndex = index;
    CopyListText(row.Sender, sender, 10);
    // Whole characters: a subject cut inside one would no longer read as UTF-8.
    CopyListText(row.Subject, CutTextAtCharacters(subject, 32).c_str(), sizeof row.Subject - 1);
    CopyListText(row.Date, date, sizeof(row.Date) - 1);
    CopyListText(row.Time, time, sizeof(row.Time) - 1);
    row.Read = read;
    m_Letters.push_back(row);
}

int CLetterList::Position(int index) const {
    for (size_t i = 0; i < m_Letters.size(); ++i)
        if (m_Letters[i].LetterIndex == index) return static_cast<int>(i);
    return -1;
}

void CLetterList::RemoveLetter(int index) {
    const int at = Position(index);
    if (at >= 0) m_Letters.erase(m_Letters.begin() + at);
}

void CLetterList::RemoveAll() {
    m_Letters.clear();
    m_TextCache.clear();
}

// The pointer goes into the deque itself: do not keep it across a removal, and after a sort it may
// show another letter.
LETTERLIST_TEXT* CLetterList::GetLetter(int index) {
    const int at = Position(index);
    return at < 0 ? nullptr : &m_Letters[static_cast<size_t>(at)];
}

int CLetterList::GetNextLetterIndex(int index) const {
    const int at = Position(index);
    // With the indices 7, 3, 9 in display order, the one after 3 is 9 and the one after 9 is 0.
    return at < 0 || at + 1 >= static_cast<int>(m_Letters.size()) ? 0 : m_Letters[static_cast<size_t>(at) + 1].LetterIndex;
}

int CLetterList::GetPrevLetterIndex(int index) const {
    const int at = Position(index);
    // The test covers both an unlisted index (-1) and the first row (0).
    return at <= 0 ? 0 : m_Letters[static_cast<size_t>(at) - 1].LetterIndex;
}

// An unlisted index has position -1 and so gives 0.
int CLetterList::GetLetterPosition(int index) const { return Position(index) + 1; }

void CLetterList::SetAllChecked(int value) {
    for (LETTERLIST_TEXT& row : m_Letters) row.Marked = value;
}

bool CLetterList::HasUnread() const {
    return std::any_of(m_Letters.begin(), m_Letters.end(), [](const LETTERLIST_TEXT& l) { return l.Read == 0; });
}

// Replaces whatever the box held and returns the line to select for the index, 1-based, or 0 if it
// is not listed.
int CLetterList::FillListBox(std::deque<LETTERLIST_TEXT>* rows, int index) const {
    rows->assign(m_Letters.begin(), m_Letters.end());
    return GetLetterPosition(index);
}

void CLetterList::Sort(int mode) {
    // An unknown mode is remembered too but leaves the order as it is. AddLetter appends without
    // sorting, so Sort(-1) is what moves new letters to their place.
    if (mode != -1) m_iSortMode = mode;
    using L = LETTERLIST_TEXT;
    switch (m_iSortMode) {
    case 0: SortRows(m_Letters, [](const L& a, const L& b) { return a.Read > b.Read; }); break;
    case 1: SortRows(m_Letters, [](const L& a, const L& b) { return CompareTextGreater(a.Sender, b.Sender); }); break;
    case 2:
        SortRows(m_Letters, [](const L& a, const L& b) {
            // The date is tested both ways so that only equal dates reach the time. Without the
            // second test a later date with an earlier time could also count as coming first, and
            // the ordering would contradict itself.
            if (CompareTextGreater(b.Date, a.Date)) return true;
            if (CompareTextGreater(a.Date, b.Date)) return false;
            return CompareTextGreater(b.Time, a.Time);
        });
        break;
    case 3: SortRows(m_Letters, [](const L& a, const L& b) { return CompareTextGreater(a.Subject, b.Subject); }); break;
    default: break;
    }
}

void CLetterList::CacheLetterText(int index, const uint8_t* message, size_t length) {
    // The test must come before operator[], which creates the entry. To replace a text, remove the
    // cached one first.
    if (!message || m_TextCache.count(index)) return;
    Message& copy = m_TextCache[index];
    copy.fill(0);
    std::memcpy(copy.data(), message, std::min(length, copy.size()));
}

const CLetterList::Message* CLetterList::GetCachedLetterText(int index) const {
    // A lookup with find adds no entry; null means that no text is cached for this index.
    auto it = m_TextCache.find(index);
    return it == m_TextCache.end() ? nullptr : &it->second;
}

CLetterList* GetLetterList() {
    static CLetterList s_List;
    return &s_List;
}
