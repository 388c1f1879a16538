// The classic interface manager: its shared objects, the reset per connection, the old window types'
// switchboard and whether the keyboard belongs to a text field.
#pragma once
#include <cstdint>
#include <vector>

class CUIManager {
public:
    // Makes the gateman's data, the popup, the harmony option table and the add-option table, publishes
    // them, then Reset.
    CUIManager();
    // Deletes the add-option table, the harmony table, the gateman's data and the popup, clearing their
    // pointers.
    virtual ~CUIManager();
    CUIManager(const CUIManager&) = delete;
    CUIManager& operator=(const CUIManager&) = delete;

    // After a log-out or a server change: the popup, the shared pet information and the item state of
    // the classic windows. The open types stay as they are.
    static void Reset();
    // Per game tick; the old windows have nothing to update.
    void Update() {}
    // True while a login-scene text field, the guild-creation talk or an input popup holds the keyboard,
    // or while the game window does not have it.
    static bool IsInputBlocked();
    // Types 0 (any) and 14 answer whether type 14 was ever opened; every other type reads closed.
    static bool IsOpen(int type);
    // Opens type 14 once: refused while open already or while a log-out request is pending; plays the
    // open sounds.
    static bool Open(int type);
    // Sounds only: nothing the old windows would close stays closed (false for a type not open).
    static bool Close(int type, int flag);
    static void CloseAll();
    static bool CanOpen(int type);
    // No value is reserved; nothing asks yet.
    static bool IsReserved(uint32_t value);
    static bool CloseTypes(const std::vector<int>& types, int flag);
    // The type lists the switchboard builds within one call.
    static void FillTypeList(std::vector<int>& list);
    static void AddType(std::vector<int>& list, int type);
    static void RemoveType(std::vector<int>& list, int type);
    // The popup's framed box, 213 wide and centred across; top -1 centres it around y 130 but never
    // above 40. Gives the box's left and top.
    static void RenderFrameBox(int height, int top, int* left, int* boxTop);
};

// The switchboard's answer for the windows above, which reach it through their own upcalls.h.
bool IsClassicUiWindowOpen(int type);
void EndGuildMakeDialog();

// Set by the login and character scenes and their text-entry windows, cleared by the game scene.
extern bool g_bOldWinTextInput;
// Set while the guild master's talk has the guild-creation window open.
extern bool g_bGuildMakeDialog;
// Whether old type 14 was opened; nothing clears it (nothing in this client reads it beyond IsOpen).
extern bool g_bOldType14Open;

extern CUIManager* g_pUIManager;
