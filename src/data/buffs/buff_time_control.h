// The hero's buff countdowns: one 900 ms window timer per buff category (ids 1006 and up).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

constexpr uint32_t BUFF_TIMER_BASE_ID = 1005;    // timer id = this + category
constexpr uint32_t BUFF_TIMER_FIRST_ID = 1006;   // the window procedure's own timers end at 1005
constexpr uint32_t BUFF_TIMER_PERIOD_MS = 900;

struct BuffTimeRecord {
    int32_t buff;
    uint32_t remainingMs;
    uint32_t lastTick;
};

class BuffTimeControl {
public:
    BuffTimeControl() = default;
    // Kills the window timer of every record.
    virtual ~BuffTimeControl();

    void RegisterBuffTime(int32_t buff, int32_t seconds);
    bool UnregisterBuffTime(int32_t buff);
    bool HasBuffTimer(int32_t timerId) const { return m_Timers.count(timerId) != 0; }
    bool HandleTimer(uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t* extra);
    // False when the id is unknown or the time has run out.
    bool AdvanceTimer(int32_t timerId);
    void GetRemainingTimeText(int32_t buff, std::string& text) const;
    static void FormatTime(uint32_t seconds, std::string& text);

    // 0 (no timer) for a kind-2 buff, else 1005 + category.
    static int32_t GetBuffTimerId(int32_t buff);
    // Seconds: the given ones, else the granting item's add-option time; -1 when there is none.
    static int32_t GetBuffDuration(int32_t buff, int32_t seconds);

private:
    std::map<int32_t, BuffTimeRecord> m_Timers;
};

std::shared_ptr<BuffTimeControl> MakeBuffTimeControl();
