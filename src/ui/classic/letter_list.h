// The received letters of the friend system: their headers in display order and the letter texts
// already fetched.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "ui/classic/letter_list_box.h"

constexpr size_t LETTER_TEXT_MESSAGE_SIZE = 1028;  // the letter-text message as received

class CLetterList {
public:
    using Message = std::array<uint8_t, LETTER_TEXT_MESSAGE_SIZE>;

    void AddLetter(int index, const char* sender, const char* subject, const char* date, const char* time, int read);
    void RemoveLetter(int index);
    void RemoveAll();
    LETTERLIST_TEXT* GetLetter(int index);
    // The index after (before) that one in display order; 0 for the last (first) or an unlisted one.
    int GetNextLetterIndex(int index) const;
    int GetPrevLetterIndex(int index) const;
    // 1-based, 0 when none.
    int GetLetterPosition(int index) const;
    void SetAllChecked(int value);
    bool HasUnread() const;
    int FillListBox(std::deque<LETTERLIST_TEXT>* rows, int index) const;
    // 0 read first, 1 by sender, 2 oldest date and time first, 3 by subject; -1 the last mode again.
    void Sort(int mode);
    // Keeps the first copy of a message (at most its size; the rest stays zero).
    void CacheLetterText(int index, const uint8_t* message, size_t length);
    const Message* GetCachedLetterText(int index) const;
    void RemoveCachedLetterText(int index) { m_TextCache.erase(index); }
    int GetSortMode() const { return m_iSortMode; }
    const std::deque<LETTERLIST_TEXT>& GetLetters() const { return m_Letters; }

private:
    int Position(int index) const;
    int m_iSortMode = 0;
    std::deque<LETTERLIST_TEXT> m_Letters;
    std::map<int, Message> m_TextCache;
};

CLetterList* GetLetterList();
