// The game-scene windows as the data code's upward calls meet them in a program that does not link them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ITEM;

namespace fakes {

// A line given to the system log (name empty) or the chat log.
struct LogLine {
    std::string name;
    std::string text;
    int kind;
};

// What the windows were given and what they answer; all empty before each test (the pointed slot -1,
// no personal-shop price).
extern std::vector<LogLine> g_SystemLogLines;
extern std::vector<LogLine> g_ChatLogLines;
extern std::map<int, uint32_t> g_QuestProgress;  // window id -> quest
extern std::vector<const ITEM*> g_BagItems;
extern int g_iPointedInventorySlot;
extern int g_iPointedWindowCode;  // with the pointed slot: the window that has it (0 the bag)
extern std::map<int, int> g_PersonalShopPrices;  // slot -> price, of either kind

}  // namespace fakes
