// The buff countdowns, their window timers and the remaining-time texts.
#include "data/buffs/buff_time_control.h"

#include <cstdio>

#include "core/debug_console.h"
#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/items/item_add_options.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/timers.h"

// Counts down timed buffs in milliseconds, with one map record and one window timer per category.
// RegisterBuffTime starts both; each timer message then runs through HandleTimer to AdvanceTimer,
// which subtracts the time that really passed. At zero only the window timer stops: the record
// stays, and blocks a new registration of its category, until UnregisterBuffTime erases it.
BuffTimeControl::~BuffTimeControl() {
    for (const auto& entry : m_Timers) platform::KillTimer(static_cast<uint32_t>(entry.first));
    m_Timers.clear();
}

// Category 3 gives id 1008, and buffs of one category share it. The 0 for hidden buffs lies below
// BUFF_TIMER_FIRST_ID, so RegisterBuffTime refuses it.
int32_t BuffTimeControl::GetBuffTimerId(int32_t buff) {
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    if (!loader || loader->GetBuffKind(buff) == BUFF_KIND_HIDDEN) return 0;
    return static_cast<int32_t>(BUFF_TIMER_BASE_ID) + loader->GetBuffInfo(buff).m_byCategory;
}

// Zero seconds means that no time was given; an item time of 0 likewise counts as none.
int32_t BuffTimeControl::GetBuffDuration(int32_t buff, int32_t seconds) {
    if (seconds != 0) return seconds;
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    if (!loader) return -1;
    const BuffInfo info = loader->GetBuffInfo(buff);
    if (info.m_byItemGroup == 255 || !g_pItemAddOptioninfo) return -1;
    const int32_t time = g_pItemAddOptioninfo->GetOption(info.GetItemType()).time;
    return time != 0 ? time : -1;
}

// The first registration of a category wins: a second call neither extends nor restarts the
// countdown. Unregister first to set a new time.
void BuffTimeControl::RegisterBuffTime(int32_t buff, int32_t seconds) {
    const int32_t id = GetBuffTimerId(buff);
    const int32_t duration = GetBuffDuration(buff, seconds);
    // Category 0 would land on the window procedure's own timer 1005, which never reaches HandleTimer.
    if (id < static_cast<int32_t>(BUFF_TIMER_FIRST_ID) || duration == -1 || HasBuffTimer(id)) return;
    // Kept in milliseconds, 30 seconds as 30000; 32 bits hold up to 4294967 seconds, about 49
    // days.
    m_Timers[id] = BuffTimeRecord{buff, static_cast<uint32_t>(duration) * 1000u, platform::GetTickCount()};
    platform::SetTimer(static_cast<uint32_t>(id), BUFF_TIMER_PERIOD_MS);
}

// Looks up by category alone, so any buff that shares the category ends the countdown. False when
// none was running.
bool BuffTimeControl::UnregisterBuffTime(int32_t buff) {
    const int32_t id = GetBuffTimerId(buff);
    auto it = m_Timers.find(id);
    if (it == m_Timers.end()) return false;
    platform::KillTimer(static_cast<uint32_t>(id));
    CvaskConsoleDebug::GetInstance()->Write(4, "[Buff End] No. %d\r\n", id);
    m_Timers.erase(it);
    return true;
}

bool BuffTimeControl::HandleTimer(uint32_t message, uintptr_t wParam, intptr_t, intptr_t*) {
    if (message != platform::MSG_TIMER || wParam == 0 || wParam < BUFF_TIMER_FIRST_ID) return false;
    // Ids beyond any category cannot be ours; they are not narrowed into one that is.
    if (wParam > BUFF_TIMER_BASE_ID + 255) return false;
    // Unknown ids in the range are stopped too, and the message still counts as handled.
    if (!AdvanceTimer(static_cast<int32_t>(wParam))) platform::KillTimer(static_cast<uint32_t>(wParam));
    return true;
}

bool BuffTimeControl::AdvanceTimer(int32_t timerId) {
    auto it = m_Timers.find(timerId);
    if (it == m_Timers.end()) return false;
    BuffTimeRecord& r = it->second;
    const uint32_t now = platform::GetTickCount();
    // From tick 4294967000 to tick 500 the difference is 796 ms. The next line stops at 0, since
    // 500 ms left minus 900 elapsed would wrap to a huge remainder.
    const uint32_t elapsed = now - r.lastTick;  // unsigned: the tick count's wrap is harmless
    r.remainingMs = r.remainingMs > elapsed ? r.remainingMs - elapsed : 0;
    r.lastTick = now;
    return r.remainingMs != 0;
}

// The text stays untouched when the buff has no record. The value is as of the last timer message,
// with the fraction dropped: 1999 ms shows as 1 second.
void BuffTimeControl::GetRemainingTimeText(int32_t buff, std::string& text) const {
    for (const auto& entry : m_Timers) {
        if (entry.second.buff != buff) continue;
        const uint32_t seconds = static_cast<uint32_t>(static_cast<float>(entry.second.remainingMs) * 0.001f);
        FormatTime(seconds, text);
    }
}

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Units below the largest are
// printed even when zero; under a minute a fixed text without a number is used.
void BuffTimeControl::FormatTime(uint32_t seconds, std::string& text) {
    const int days = static_cast<int>(seconds / 86400);
    const int hours = static_cast<int>((seconds % 86400) / 3600);
    const int minutes = static_cast<int>((seconds % 3600) / 60);
    const int secs = static_cast<int>(seconds % 60);
    const char* d = g_TextTable.GetText(2298);
    const char* h = g_TextTable.GetText(2299);
    const char* m = g_TextTable.GetText(2300);
    const char* s = g_TextTable.GetText(2301);
    char out[100];
    if (days != 0)
        std::snprintf(out, sizeof out, "%d %s %d %s %d %s %d %s", days, d, hours, h, minutes, m, secs, s);
    else if (hours != 0)
        std::snprintf(out, sizeof out, "%d %s %d %s %d %s", hours, h, minutes, m, secs, s);
    else if (minutes != 0)
        std::snprintf(out, sizeof out, "%d %s %d %s", minutes, m, secs, s);
    else
        std::snprintf(out, sizeof out, "%s", g_TextTable.GetText(2308));
    text = out;
}

std::shared_ptr<BuffTimeControl> MakeBuffTimeControl() { return std::make_shared<BuffTimeControl>(); }
