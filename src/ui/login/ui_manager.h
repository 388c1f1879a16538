// The classic UI manager made once at start-up (least form: the two option tables it keeps).
#pragma once

class CUIManager {
public:
    // Makes the harmony option table and the add-option table and publishes both.
    CUIManager();
    // Deletes the add-option table, then the harmony table, clearing their pointers.
    virtual ~CUIManager();
    CUIManager(const CUIManager&) = delete;
    CUIManager& operator=(const CUIManager&) = delete;

    // The classic interface holds the keyboard (least form: the two input-box flags).
    static bool IsInputBlocked();
    // A window type of the classic switchboard is open.
    static bool IsOpen(int type);
};

// The switchboard's answer for the windows above, which reach it through their own upcalls.h.
bool IsClassicUiWindowOpen(int type);

// The classic input-box flags that hold the keyboard.
extern bool g_bClassicInputBox;
extern bool g_bClassicInputSecond;

extern CUIManager* g_pUIManager;
