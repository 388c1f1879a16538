// The buff window (interface 57): the row of the hero's timed buff icons with their time bars and
// tooltips, the icon texts of "Data\Local\BuffIcon.bmd" and the thread that counts the timers down.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "assets/asset_loads.h"
#include "platform/worker_thread.h"

#include "ui/framework/new_ui_empty_window.h"

class CMemScript;

constexpr int BUFF_TIMER_SLOTS = 32;
constexpr int BUFF_ICON_VALUES = 5;
constexpr int BUFF_VALUE_NONE = 255;

struct BuffTimerSlot {
    int32_t buffId;  // 0: free
    int32_t timeLeft;
    int32_t total;
    char name[50];
    char description[256];
};

struct BuffIconInfo {
    int32_t buffId;
    char name[50];
    uint8_t valueIndices[BUFF_ICON_VALUES];
    char description[256];
};

// Reads the records of an opened icon file into the table (a buff met again keeps its first record).
// False when reading ran out of time; what was read stays. *cut tells a file that ended before its end
// word (its last record may be cut too).
bool ReadBuffIcons(CMemScript& script, std::map<int, BuffIconInfo>& table, bool* cut = nullptr);
// The time text of a tooltip for the seconds left; empty for none.
std::string FormatBuffTimeLeft(int32_t seconds);
// Where the row starts for the free width beside the open side windows.
int GetBuffRowX(int freeWidth);

class CNewUIBuffWindow : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUIBuffWindow();
    ~CNewUIBuffWindow() override;
    int GetInterfaceId() const override { return 57; }
    float GetLayerDepth() override { return 0.95f; }

    // Registers, loads the icon sheets, starts the countdown and shows; false for a null manager.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    // Unloads, unregisters, and ends the countdown thread (it finishes its step, then returns).
    void Release() override;
    bool Render() override;
    void UpdatePosition(int freeWidth) { SetPos(GetBuffRowX(freeWidth), 15); }

    // The buff-state and buff-information messages and the character list's clearing.
    void SetTimer(int32_t buffId, int32_t seconds);
    void RemoveTimer(int32_t buffId);
    void SetTimerText(int32_t buffId, const int32_t* values, int valueCount);
    void ClearTimers();
    // A copy of the first slot holding the buff; false when none does.
    bool FindTimer(int32_t buffId, BuffTimerSlot* out) const;
    BuffTimerSlot GetSlot(int index) const;
    bool IsCountdownRunning() const { return m_CountdownThread.IsRunning(); }

    // Reads an icon file into the table (the constructor reads "Data\Local\BuffIcon.bmd").
    void LoadBuffIcons(const char* path);
    const std::map<int, BuffIconInfo>& GetIconTable() const { return m_IconTable; }

    // How much faster than real time the countdown runs (1: a pass a second); tests speed it up.
    static void SetCountdownSpeed(int factor);

private:
    void BuffCountdownThread();
    // Waits on the stop request; false when the window asked the thread to stop.
    bool WaitOrStop(int milliseconds) const;
    void RenderBuffIcons();
    void RenderBuffTooltip(const BuffTimerSlot& slot, float tx, float ty);

    platform::WorkerThread m_CountdownThread;
    BuffTimerSlot m_Slots[BUFF_TIMER_SLOTS] = {};
    std::map<int, BuffIconInfo> m_IconTable;
    bool m_bImagesLoaded = false;
    mutable std::mutex m_SlotLock;
};

// The one buff window of the run once the game scene's windows are made, or null.
CNewUIBuffWindow* GetNewUIBuffWindow();
