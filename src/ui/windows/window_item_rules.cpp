// Rules windows ask before they act: whether trade and storage are closed, whether a shop name may be used.
#include "ui/windows/window_item_rules.h"

#include <cstring>

#include "core/text_search.h"
#include "data/small_tables.h"
#include "ui/framework/new_ui_system.h"

// Answers yes-or-no questions without changing state: one reads window visibility, the other tests
// a name against the filter words and then for blanks.
bool IsTradeAndStorageClosed() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    return !ui->IsVisible(8) && !ui->IsVisible(7);
}

bool IsNameAllowed(const char* name) {
    if (!name) return false;
    char packed[2048];
    size_t n = 0;
    for (const char* p = name; *p; ++p) {
        if (*p == ' ') continue;
        if (n + 1 >= sizeof(packed)) return false;
        packed[n++] = *p;
    }
    packed[n] = '\0';
    for (int i = 0; i < g_FilterNameWordCount && i < MAX_FILTER_NAME_WORDS; ++i) {
        // The extra byte keeps a word that fills its whole entry terminated.
        char word[FILTER_WORD_LENGTH + 1] = {};
        std::memcpy(word, g_FilterNameWords[i], FILTER_WORD_LENGTH);
        if (word[0] && ContainsText(packed, word, 0)) return false;
    }
    int run = 0;
    for (size_t i = 0; name[i]; ++i) {
        // Counts the blanks ending at i: two leading blanks fail at i = 1, two trailing ones leave
        // 2 after the loop, and "a  b" passes because b resets the count.
        run = name[i] == ' ' ? run + 1 : 0;
        if (i == 1 && run == 2) return false;
    }
    return run < 2;
}
