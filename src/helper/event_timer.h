// The event timer (interface 83): the server's schedule of timed events and the countdown to each.
#pragma once
#include <cstdint>
#include <ctime>
#include <vector>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// One start time of an event, as the schedule answer carries it.
struct EventTimeRecord {
    int32_t id;
    int32_t weekday;  // 1 Sunday .. 7 Saturday; -1 every day
    int32_t hour;
    int32_t minute;
    int32_t text;
};

constexpr int EVENT_TIMER_MAX_ROWS = 20;

class CNewUIEventTimer : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 140, HEIGHT = 317;

    ~CNewUIEventTimer() override;
    int GetInterfaceId() const override { return 83; }
    float GetLayerDepth() override { return 1.3f; }
    using CNewUIEmptyWindow::Create;
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    // Each opening asks the server for its schedule.
    void OpeningProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // The schedule answer: the list is replaced by the records the frame holds.
    void ReceiveEventTimes(const uint8_t* packet, int length);
    const std::vector<EventTimeRecord>& GetSchedule() const { return m_Schedule; }
    int GetHighestId() const { return m_iHighestId; }

    // The soonest start of an event not before now, by the calendar of the local time zone; false when
    // the event has no record or no coming start. record gets the index of the chosen record.
    bool FindNextStart(int id, std::time_t now, std::time_t* start, int* record) const;
    // One row of the window: the event's text number and its countdown as drawn.
    struct Row {
        int text;
        char countdown[32];
    };
    // The rows drawn at the server's time now: events in increasing id order, at most twenty. The starts
    // are worked out again only when the clock leaves the span over which they stay the same (about a
    // minute, as every start falls on a whole minute) or the local date changes.
    int BuildRows(std::time_t now, Row* rows) const;

private:
    VORN3B::CNewUIButton m_CloseButton;
    std::vector<EventTimeRecord> m_Schedule;
    std::vector<int32_t> m_Ids;        // the ids of the schedule from 0 up, each once
    std::vector<int32_t> m_ByIdOrder;  // record indexes grouped by id in m_Ids' order, each in received order
    std::vector<size_t> m_IdFirst;     // where m_Ids[i]'s records start in m_ByIdOrder, and one past the end
    struct CachedRow {
        int text;
        std::time_t start;
    };
    mutable std::vector<CachedRow> m_CachedRows;
    mutable std::time_t m_CachedFrom = 1, m_CachedTo = 0;  // the clock span they hold for; empty at first
    mutable int m_CachedYear = 0, m_CachedYday = 0;        // and the local date they were worked out on
    int m_iHighestId = -1;
    VORN3B::CWindowImageSet m_Images;
};

// The one event timer of the run, registered with the game-scene windows.
CNewUIEventTimer* GetNewUIEventTimer();
// C1 FF 0B with the local clock: the server answers with its event schedule.
void SendRequestEventTimes();
// Days in a month (1..12) of a year of the calendar.
int DaysInMonth(int year, int month);
