// The game-scene windows as data code reaches them: start-up registers the window owner's functions.
#include "data/window_hooks.h"

// Each wrapper looks up its own entry in this one static table and forwards its arguments
// unchanged. Static storage starts the table zeroed, so calls made before start-up registers
// anything find null entries and take the fallback.
static WindowHooks s_hooks = {};

// Replaces the whole table by copy: an entry left null in a second registration drops the function
// set by the first.
void RegisterWindowHooks(const WindowHooks& hooks) { s_hooks = hooks; }

void ShowWindow(int id) {
    if (s_hooks.show) s_hooks.show(id);
}

void HideWindow(int id) {
    if (s_hooks.hide) s_hooks.hide(id);
}

void HideAllWindows() {
    if (s_hooks.hideAll) s_hooks.hideAll();
}

bool IsWindowVisible(int id) { return s_hooks.isVisible && s_hooks.isVisible(id); }

void AddSystemLogLine(const char* text, int kind) {
    if (s_hooks.addSystemLogLine) s_hooks.addSystemLogLine(text, kind);
}

void AddChatLogLine(const char* name, const char* text, int type, int flag) {
    if (s_hooks.addChatLogLine) s_hooks.addChatLogLine(name, text, type, flag);
}

void SetQuestProgressWindow(int id, uint32_t quest) {
    if (s_hooks.setQuestProgress) s_hooks.setQuestProgress(id, quest);
}

int GetBagItemCount() { return s_hooks.getBagItemCount ? s_hooks.getBagItemCount() : 0; }

const ITEM* GetBagItem(int n) { return s_hooks.getBagItem ? s_hooks.getBagItem(n) : nullptr; }
