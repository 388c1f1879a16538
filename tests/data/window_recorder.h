// What data code asked of the windows, as their fakes keep it (cleared before each test), for the data tests.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/items/item_record.h"
#include "fakes/ui_framework/data_calls.h"
#include "fakes/ui_windows/data_calls.h"

namespace fixture {

class WindowRecorder {
public:
    using Line = fakes::LogLine;

    WindowRecorder() = default;
    ~WindowRecorder() { ClearBag(); }
    WindowRecorder(const WindowRecorder&) = delete;
    WindowRecorder& operator=(const WindowRecorder&) = delete;

    // An item made from its 12 wire bytes goes into the bag; the recorder gives it back at the end.
    void Carry(const uint8_t* wire) {
        bag.push_back(CNewUIItemMng::GetInstance()->CreateItem(wire));
        fakes::g_BagItems.push_back(bag.back());
    }
    void ClearBag() {
        for (ITEM* item : bag) CNewUIItemMng::GetInstance()->DeleteItem(item);
        bag.clear();
        fakes::g_BagItems.clear();
    }

    bool (&visible)[128] = fakes::g_bWindowVisible;
    std::vector<Line>& systemLog = fakes::g_SystemLogLines;
    std::vector<Line>& chatLog = fakes::g_ChatLogLines;
    std::map<int, uint32_t>& questProgress = fakes::g_QuestProgress;
    std::vector<ITEM*> bag;
};

}  // namespace fixture
