// The windows as the classic interface's upward calls meet them in a program that does not link them.
#pragma once

struct ITEM;

namespace fakes {

// What IsSlideHelpOptionOn answers (true before each test, as the option window starts).
extern bool g_bSlideHelpOptionOn;
// The bag the inventory's slot lookup answers from (empty before each test).
constexpr int FAKE_INVENTORY_SLOTS = 204;
extern const ITEM* g_pInventorySlots[FAKE_INVENTORY_SLOTS];
// What ChatLogHasText answers (false before each test: an empty chat log).
extern bool g_bChatLogHasText;
// The first stored guild member's name ("" before each test).
extern char g_szFirstGuildMember[11];

}  // namespace fakes
