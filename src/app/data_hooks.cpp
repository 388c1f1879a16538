// The functions of the higher folders that data code calls back, registered once at start-up.
#include "app/data_hooks.h"

#include "data/buff_changes.h"
#include "data/quest_manager.h"
#include "data/skill_manager.h"
#include "data/window_hooks.h"
#include "hero/attack_permission.h"
#include "receive/buff_effects.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/quest_progress.h"
#include "ui/windows/system_log_window.h"

namespace {

// Gives data code a way to reach the windows without including them: small free functions forward
// each call to the UI system or one of its windows, and RegisterDataHooks hands their addresses
// down. Each forwarder looks its window up again on every call, so no window pointer is kept here.
// Data code can use the hooks only once RegisterDataHooks has run.
CNewUISystem* Ui() { return CNewUISystem::GetInstance(); }

void Show(int id) { Ui()->Show(id); }
void Hide(int id) { Ui()->Hide(id); }
void HideAll() { Ui()->HideAll(); }
bool IsVisible(int id) { return Ui()->IsVisible(id); }
void AddSystemLog(const char* text, int kind) { GetNewUISystemLogWindow()->AddText(text, kind); }
void AddChatLog(const char* name, const char* text, int type, int flag) {
    Ui()->GetNewUIChatLogWindow()->AddText(name, text, type, flag);
}

// Two windows show quest progress, and the id picks which one receives the quest; any other id is
// ignored.
void SetQuestProgress(int id, uint32_t quest) {
    if (id == INTERFACE_QUEST_PROGRESS)
        Ui()->GetNewUIQuestProgress()->SetQuest(quest);
    else if (id == INTERFACE_QUEST_PROGRESS_ETC)
        Ui()->GetNewUIQuestProgressByEtc()->SetQuest(quest);
}

int BagItemCount() { return Ui()->GetNewUIMyInventory()->GetTotalItemCount(); }
// The index is passed on as it is, so the inventory window decides what an n outside 0 to
// BagItemCount() - 1 yields.
const ITEM* BagItem(int n) { return Ui()->GetNewUIMyInventory()->GetItemByIndex(n); }

}  // namespace

void RegisterDataHooks() {
    // Zeroed first, so a hook that is not assigned below is null rather than garbage.
    WindowHooks windows = {};
    windows.show = Show;
    windows.hide = Hide;
    windows.hideAll = HideAll;
    windows.isVisible = IsVisible;
    windows.addSystemLogLine = AddSystemLog;
    windows.addChatLogLine = AddChatLog;
    windows.setQuestProgress = SetQuestProgress;
    windows.getBagItemCount = BagItemCount;
    windows.getBagItem = BagItem;
    RegisterWindowHooks(windows);
    RegisterDeleteBuffEffectHook(DeleteBuffEffect);
    RegisterAttackPermissionHook(CanAttackCharacter);
}
