// The game-scene windows as data code reaches them: start-up registers the window owner's functions.
#pragma once
#include <cstdint>

struct ITEM;

// Unregistered (or null) entries do nothing: no window opens or closes, none is visible, no line is
// written and the bag holds nothing, so data code runs on its own.
struct WindowHooks {
    void (*show)(int id);
    void (*hide)(int id);
    // Closes every open window with an id from 1 to 111 but those kept open on such a call.
    void (*hideAll)();
    bool (*isVisible)(int id);
    void (*addSystemLogLine)(const char* text, int kind);
    void (*addChatLogLine)(const char* name, const char* text, int type, int flag);
    // Gives quest progress window id (69, or 70 for the other kind) its quest.
    void (*setQuestProgress)(int id, uint32_t quest);
    // The items of the hero's bag in page order.
    int (*getBagItemCount)();
    const ITEM* (*getBagItem)(int n);
};

void RegisterWindowHooks(const WindowHooks& hooks);

void ShowWindow(int id);
void HideWindow(int id);
void HideAllWindows();
bool IsWindowVisible(int id);
void AddSystemLogLine(const char* text, int kind);
void AddChatLogLine(const char* name, const char* text, int type, int flag);
void SetQuestProgressWindow(int id, uint32_t quest);
int GetBagItemCount();
const ITEM* GetBagItem(int n);
