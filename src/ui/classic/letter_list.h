// The received letters of the friend system (least form: records by letter number, which the letter
// list box marks).
#pragma once
#include <deque>

#include "ui/classic/letter_list_box.h"

// STAND-IN (friend windows): the letter list keeps its records; loading, sorting and the letter
// messages come with the letter-box tab.
class CLetterList {
public:
    void AddLetter(const LETTERLIST_TEXT& letter) { m_Letters.push_back(letter); }
    void Clear() { m_Letters.clear(); }
    LETTERLIST_TEXT* GetLetter(int number);
    bool HasUnreadLetter() const;

private:
    std::deque<LETTERLIST_TEXT> m_Letters;
};

CLetterList* GetLetterList();
