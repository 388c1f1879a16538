// Rules windows ask before they act: whether trade and storage are closed, whether a shop name may be used.
#pragma once

// Neither the storage nor the trade window is open.
bool IsTradeAndStorageClosed();
// A name with no forbidden word (blanks inside it do not hide one) and without two blanks at its start
// or end.
bool IsNameAllowed(const char* name);
