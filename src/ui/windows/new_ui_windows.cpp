// The windows of the window system: made and deleted here, for the system that holds them.
#include "ui/windows/new_ui_windows.h"

#include "data/item_record.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/mini_map.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/quest_progress.h"
#include "ui/windows/slide_window.h"

namespace {

template <class T>
void DeleteWindow(T*& window) {
    delete window;
    window = nullptr;
}

void CreateResident(NewUIResidentWindows& w) {
    w.miniMap = new CNewUIMiniMap;
    w.itemMng = CNewUIItemMng::GetInstance();  // the one manager of the run, which outlives the inventory
    w.myInventory = new CNewUIMyInventory;
    w.questProgress = new CNewUIQuestProgress;
    w.questProgressByEtc = new CNewUIQuestProgressByEtc;
    w.chatLog = new CNewUIChatLogWindow;
}

void DeleteResident(NewUIResidentWindows& w) {
    DeleteWindow(w.chatLog);
    DeleteWindow(w.questProgressByEtc);
    DeleteWindow(w.questProgress);
    DeleteWindow(w.myInventory);  // gives its items back to the item manager first
    w.itemMng = nullptr;  // the manager is not the system's to delete
    DeleteWindow(w.miniMap);
}

CNewUISlideWindow* CreateSlideWindow() { return new CNewUISlideWindow(); }

void DeleteSlideWindow(CNewUISlideWindow* window) { delete window; }

}  // namespace

void RegisterNewUIWindows() {
    RegisterNewUIWindowMakers({CreateResident, DeleteResident, CreateSlideWindow, DeleteSlideWindow});
}
