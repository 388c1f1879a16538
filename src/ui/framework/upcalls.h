// The calls the window framework makes up into the folders above it, grouped by the folder that defines each.
#pragma once
#include <cstdint>

// --- ui/windows/
// Bottom frame menu button: 0 in-game shop, 1 character, 2 inventory, 3 friends, 4 window menu.
void SetMenuButtonState(int button, int state);
// The friend list opens with the friend window frame (1), and its windows close with it.
void OpenFriendList();
void CloseFriendWindows();
// The inventory expansion panel places the window of the id beside the inventory (0: itself); false
// when it placed nothing.
bool ArrangeBesideInventory(int id);
bool IsBesideWindowOpen();
// The own personal shop's button, locked in the worlds that forbid shops.
void UpdateShopButtonLock();
// The item endurance icons, the buff row and the party list follow the free screen width.
void PlaceHudWindows(int freeWidth);
// The trade window's cancel: the request unless an item is held on the cursor.
void SendTradeCancel();
// The hot-key window takes no shortcut but Esc until the session is reset.
void LockShortcuts();
// A line in the chat log (type 4, no name).
void AddChatLogText(const char* text);
// The bottom frame's item hot keys Q, W, E and R use their items (the progress boxes keep them working).
void UpdateMainFrameItemHotKeys();
// Draws an item's model fitted into a rectangle of the interface (type, level and option bits,
// excellent and set options).
void RenderItemInSlot(float x, float y, float width, float height, int type, uint32_t levelOption, uint8_t excellent,
                      uint8_t setOption, bool inWindow);

// --- world_modules/
namespace ZozAvuz34 {
// The ZozAvuz result leaves the screen (banner off, ranking table down) before the event is forgotten.
void HideResult();
// The ZozAvuz event's state and banner, reset before another server is joined.
void ClearState();
}  // namespace ZozAvuz34

// --- world_behaviours/
// The Durizi Ridazi logic's pending use of a statue or storage: the talk request of it went (its time
// is marked), or it was given up (state 0).
void MarkCursedTempleTime();
void SetCursedTemplePendingState(int state);

// --- app/
// A reconnection under way gives up, so that leaving the game is not undone.
void StopReconnecting();
// The shell's resolution change, which the resolution box's Cancel calls with the previous index.
void SaveResolution(int index);
