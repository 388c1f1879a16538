// Window hooks for the data tests: they keep what data code asks of the windows, in place of the windows.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/item_record.h"
#include "data/window_hooks.h"

namespace fixture {

class WindowRecorder {
public:
    struct Line {
        std::string name;
        std::string text;
        int kind;
    };

    WindowRecorder() {
        s_active = this;
        WindowHooks hooks = {};
        hooks.show = [](int id) { s_active->visible[id & 127] = true; };
        hooks.hide = [](int id) { s_active->visible[id & 127] = false; };
        hooks.hideAll = [] {
            for (int id = 1; id < 112; ++id) s_active->visible[id] = false;
        };
        hooks.isVisible = [](int id) { return s_active->visible[id & 127]; };
        hooks.addSystemLogLine = [](const char* text, int kind) { s_active->systemLog.push_back({"", text, kind}); };
        hooks.addChatLogLine = [](const char* name, const char* text, int type, int) {
            s_active->chatLog.push_back({name, text, type});
        };
        hooks.setQuestProgress = [](int id, uint32_t quest) { s_active->questProgress[id] = quest; };
        hooks.getBagItemCount = [] { return static_cast<int>(s_active->bag.size()); };
        hooks.getBagItem = [](int n) -> const ITEM* {
            return n >= 0 && n < static_cast<int>(s_active->bag.size()) ? s_active->bag[n] : nullptr;
        };
        RegisterWindowHooks(hooks);
    }
    ~WindowRecorder() {
        RegisterWindowHooks(WindowHooks{});
        ClearBag();
        s_active = nullptr;
    }
    WindowRecorder(const WindowRecorder&) = delete;
    WindowRecorder& operator=(const WindowRecorder&) = delete;

    // An item made from its 12 wire bytes goes into the bag; the recorder gives it back at the end.
    void Carry(const uint8_t* wire) { bag.push_back(CNewUIItemMng::GetInstance()->CreateItem(wire)); }
    void ClearBag() {
        for (ITEM* item : bag) CNewUIItemMng::GetInstance()->DeleteItem(item);
        bag.clear();
    }

    bool visible[128] = {};
    std::vector<Line> systemLog;
    std::vector<Line> chatLog;
    std::map<int, uint32_t> questProgress;
    std::vector<ITEM*> bag;

private:
    static inline WindowRecorder* s_active = nullptr;
};

}  // namespace fixture
