// The one letter list of the friend system.
#include "ui/classic/letter_list.h"

LETTERLIST_TEXT* CLetterList::GetLetter(int number) {
    for (LETTERLIST_TEXT& letter : m_Letters)
        if (letter.LetterIndex == number) return &letter;
    return nullptr;
}

bool CLetterList::HasUnreadLetter() const {
    for (const LETTERLIST_TEXT& letter : m_Letters)
        if (letter.Read != 1) return true;
    return false;
}

CLetterList* GetLetterList() {
    static CLetterList s_List;
    return &s_List;
}
