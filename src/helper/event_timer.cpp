// The event timer window: the schedule request and answer, the countdowns by the calendar, the panel.
#include "helper/event_timer.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <utility>

#include "assets/sound_effects.h"
#include "core/packet_reader.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "helper/hunting_log.h"
#include "net/client_info.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/window_escape.h"
#include "ui/windows/window_images.h"

namespace {
// Shows a countdown to the next start of each scheduled event. Opening the window asks the server
// for the schedule, and the answer replaces the stored records and builds an index that groups
// them by id. Drawing corrects the local clock by the server offset and has BuildRows find the
// soonest start for each id. That search is costly for every frame, so it also works out the span
// of clock times over which its result holds; within the span and the same day only the remaining
// seconds are computed anew.
constexpr int TEX_TITLE = 31962;
// A record is five 4-byte integers, read in the order id, weekday, hour, minute, text. The count
// stands at byte 8 and the records follow it.
constexpr int kRecordSize = 20;
constexpr int kCountOffset = 8;
constexpr std::time_t kDay = 86400;
const WindowImage kImages[] = {{TEX_TITLE, "Interface\\MacroUI\\EventTimer.tga"}};

// The calendar time of a date at an hour and minute, daylight saving as the calendar decides.
std::time_t At(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    // mktime also rolls fields out of range into the next unit: hour 25 becomes 1 o'clock on the
    // following day.
    return std::mktime(&t);
}

std::tm LocalTime(std::time_t time) {
    std::tm t{};
    localtime_r(&time, &t);
    return t;
}
}  // namespace

int DaysInMonth(int year, int month) {
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    // Century years are leap years only when 400 divides them: 2000 has 29 days here, 1900 has 28.
    case 2: return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default: return 31;
    }
}

CNewUIEventTimer::~CNewUIEventTimer() { Release(); }

bool CNewUIEventTimer::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Images.Load(kImages);
    m_CloseButton.SetImageStates(true, TEXTURE_MACRO_CLOSE, true, false, false);
    m_CloseButton.SetButtonRect(x + 123, y + 3, 12, 12, 36, 108, 1);
    m_CloseButton.SetToolTipText(g_TextTable.GetText(388), false);
    Show(false);
    return true;
}

// Runs from the destructor as well, so it can come a second time after an explicit call.
void CNewUIEventTimer::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

// Asks afresh at each opening; the former schedule stays on show until the answer arrives.
void CNewUIEventTimer::OpeningProcess() { SendRequestEventTimes(); }

void SendRequestEventTimes() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xFF);
    engine.AddByte(0x0B);
    // Sends the raw local clock, without the server offset that Render subtracts.
    engine.AddDword(static_cast<uint32_t>(static_cast<int32_t>(std::time(nullptr))));
    engine.Send(false, false);
}

void CNewUIEventTimer::ReceiveEventTimes(const uint8_t* packet, int length) {
    // Everything is emptied before the packet is checked, so a short or empty answer leaves no old
    // events behind.
    m_Schedule.clear();
    m_Ids.clear();
    m_ByIdOrder.clear();
    m_IdFirst.clear();
    m_CachedRows.clear();
    // A span that ends before it starts contains no time, which forces BuildRows to rebuild at its
    // next call.
    m_CachedFrom = 1, m_CachedTo = 0;
    m_iHighestId = -1;
    if (!packet || length <= kCountOffset) return;
    PacketReader reader(packet, static_cast<size_t>(length));
    reader.Seek(kCountOffset);
    const int32_t count = reader.Int();
    if (reader.Overrun() || count <= 0) return;
    // The count is the server's word; only the records the frame holds are read.
    const size_t n = reader.ClampCount(static_cast<size_t>(count), kRecordSize, static_cast<size_t>(count));
    for (size_t i = 0; i < n; ++i) {
        EventTimeRecord r;
        r.id = reader.Int();
        r.weekday = reader.Int();
        r.hour = reader.Int();
        r.minute = reader.Int();
        r.text = reader.Int();
        m_Schedule.push_back(r);
        if (r.id > m_iHighestId) m_iHighestId = r.id;
        // Records with a negative id stay in the schedule but out of the index, so they never get
        // a row.
        if (r.id >= 0) m_ByIdOrder.push_back(static_cast<int32_t>(i));
    }
    // The rows go by id from 0 up; only the ids sent are visited, however large, each over its own records.
    std::stable_sort(m_ByIdOrder.begin(), m_ByIdOrder.end(),
                     [this](int32_t a, int32_t b) { return m_Schedule[size_t(a)].id < m_Schedule[size_t(b)].id; });
    // Marks where each id's run begins. Ids received as 2, 0, 2 give the order 1, 0, 2, the ids 0
    // and 2, and the starts 0 and 1. The stable sort keeps received order within an id, which
    // matters when two starts tie.
    for (size_t k = 0; k < m_ByIdOrder.size(); ++k) {
        const int32_t id = m_Schedule[static_cast<size_t>(m_ByIdOrder[k])].id;
        if (m_Ids.empty() || m_Ids.back() != id) {
            m_Ids.push_back(id);
            m_IdFirst.push_back(k);
        }
    }
    // The closing entry, 3 in that example, lets the last id's run end at the start of the next
    // one like any other.
    m_IdFirst.push_back(m_ByIdOrder.size());
}

namespace {
// The clock times over which every comparison of a start with now answers as it did: [from, to].
struct ClockSpan {
    std::time_t from = std::numeric_limits<std::time_t>::min();
    std::time_t to = std::numeric_limits<std::time_t>::max();
    // t < now, narrowing the span to the clock times that give the same answer.
    bool Before(std::time_t t, std::time_t now) {
        // With now at 100, a start at 90 stays past from 91 on, and a start at 130 stays ahead up
        // to 130. After both comparisons the span is 91 to 130, and any clock in it gets the same
        // answers.
        if (t < now) {
            from = std::max(from, t + 1);
            return true;
        }
        to = std::min(to, t);
        return false;
    }
};

// The calendar times of today + d at an hour and minute, with their weekdays, each worked out once.
class DayTimes {
public:
    explicit DayTimes(std::time_t now) : m_Today(LocalTime(now)) {}
    // Day offset 0..7; the time and its weekday (1 Sunday .. 7 Saturday).
    std::pair<std::time_t, int> Get(int d, int32_t hour, int32_t minute) {
        Day& day = DayOf(d);
        // On a day of one clock offset an hour and minute of the day lie that far past its midnight; a
        // change of offset, or a time the calendar rolls into another day, asks the calendar itself.
        if (day.even && hour >= 0 && hour < 24 && minute >= 0 && minute < 60)
            return {day.midnight + hour * 3600 + minute * 60, day.weekday};
        // Hour in the upper half, minute in the lower. Going through uint32_t keeps a negative
        // minute from spilling into the hour.
        const uint64_t key = uint64_t(uint32_t(hour)) << 32 | uint32_t(minute);
        auto [it, added] = m_Times[d].try_emplace(key);
        if (added) {
            const std::time_t t = At(day.year, day.month, day.day, hour, minute);
            // The weekday comes from the resulting time, since an odd hour may have rolled it into
            // another day.
            it->second = {t, LocalTime(t).tm_wday + 1};
        }
        return it->second;
    }

private:
    struct Day {
        bool known = false, even = false;
        int year = 0, month = 0, day = 0, weekday = 0;
        std::time_t midnight = 0;
    };
    Day& DayOf(int d) {
        // The offset indexes arrays of eight, so it must stay within 0 to 7.
        Day& day = m_Days[d];
        if (day.known) return day;
        day.known = true;
        day.year = m_Today.tm_year + 1900, day.month = m_Today.tm_mon + 1, day.day = m_Today.tm_mday + d;
        // One carry is enough, as an offset of at most 7 cannot cross two month ends. 30 December
        // plus 3 gives 33, then 2 January of the next year.
        if (day.day > DaysInMonth(day.year, day.month)) {
            day.day -= DaysInMonth(day.year, day.month);
            if (++day.month > 12) {
                day.month = 1;
                ++day.year;
            }
        }
        day.midnight = At(day.year, day.month, day.day, 0, 0);
        // The two ends of the day expose a clock change: on a 23-hour day the last second falls on
        // the next date, and on a 25-hour day its offset differs.
        const std::tm first = LocalTime(day.midnight), last = LocalTime(day.midnight + kDay - 1);
        day.weekday = first.tm_wday + 1;
        day.even = first.tm_hour == 0 && first.tm_min == 0 && first.tm_sec == 0 && first.tm_mday == day.day &&
                   first.tm_gmtoff == last.tm_gmtoff && last.tm_mday == day.day;
        return day;
    }
    std::tm m_Today;
    Day m_Days[8];
    std::unordered_map<uint64_t, std::pair<std::time_t, int>> m_Times[8];
};

// The soonest start among the records given (indexes into the schedule, in received order).
int NextStart(const std::vector<EventTimeRecord>& schedule, const int32_t* first, const int32_t* last,
              std::time_t now, DayTimes& days, ClockSpan& span, std::time_t* start) {
    std::time_t best = now + kDay;
    // Stays -1 until a record qualifies; this, not best, tells whether anything was found.
    int chosen = -1;
    for (const int32_t* k = first; k != last; ++k) {
        const EventTimeRecord& r = schedule[static_cast<size_t>(*k)];
        // Weekday -1 means every day. At 15:00 a 14:00 event moves to tomorrow, while one starting
        // exactly now still counts, with nothing left on the clock.
        if (r.weekday == -1) {
            std::time_t t = days.Get(0, r.hour, r.minute).first;
            if (span.Before(t, now)) t += kDay;
            if (span.Before(t, now)) continue;
            // Until a record is chosen, best is a day from now.
            if (chosen >= 0 ? t < best : span.Before(t - kDay, now)) {
                best = t;
                chosen = *k;
            }
            continue;
        }
        // Eight days, not seven: on a Monday at 15:00 a Monday 14:00 event is over for today and
        // is found again at offset 7.
        for (int d = 0; d <= 7; ++d) {
            const auto [t, weekday] = days.Get(d, r.hour, r.minute);
            if (span.Before(t, now) || weekday != r.weekday) continue;
            // Compares two starts and not the clock, so the span need not narrow. On a tie the
            // later weekly record replaces the earlier choice, whereas a daily one does not.
            if (chosen >= 0 && best < t) continue;
            best = t;
            chosen = *k;
        }
    }
    // The caller's start is written only on success, so it must not be read when -1 comes back.
    if (chosen >= 0) *start = best;
    return chosen;
}
}  // namespace

bool CNewUIEventTimer::FindNextStart(int id, std::time_t now, std::time_t* start, int* record) const {
    // Relies on m_Ids being in ascending order without repeats, as the receiver builds it.
    const auto it = std::lower_bound(m_Ids.begin(), m_Ids.end(), id);
    if (it == m_Ids.end() || *it != id) return false;
    const size_t i = static_cast<size_t>(it - m_Ids.begin());
    DayTimes days(now);
    ClockSpan span;
    const int chosen = NextStart(m_Schedule, m_ByIdOrder.data() + m_IdFirst[i], m_ByIdOrder.data() + m_IdFirst[i + 1],
                                 now, days, span, start);
    if (chosen < 0) return false;
    *record = chosen;
    return true;
}

int CNewUIEventTimer::BuildRows(std::time_t now, Row* rows) const {
    const std::tm today = LocalTime(now);
    // The date is checked besides the span because the day offsets count from today, so the choice
    // has to be made again after midnight.
    if (now < m_CachedFrom || now > m_CachedTo || today.tm_year != m_CachedYear || today.tm_yday != m_CachedYday) {
        m_CachedRows.clear();
        DayTimes days(now);
        ClockSpan span;
        // Ids without a coming start use up no row; the limit applies to rows actually found.
        for (size_t i = 0; i < m_Ids.size() && m_CachedRows.size() < EVENT_TIMER_MAX_ROWS; ++i) {
            std::time_t start;
            const int chosen = NextStart(m_Schedule, m_ByIdOrder.data() + m_IdFirst[i],
                                         m_ByIdOrder.data() + m_IdFirst[i + 1], now, days, span, &start);
            if (chosen >= 0) m_CachedRows.push_back({m_Schedule[static_cast<size_t>(chosen)].text, start});
        }
        // The span has been narrowed by the searches for all the rows together, so one start
        // passing rebuilds the whole list.
        m_CachedFrom = span.from;
        m_CachedTo = span.to;
        m_CachedYear = today.tm_year;
        m_CachedYday = today.tm_yday;
    }
    int count = 0;
    for (const CachedRow& cached : m_CachedRows) {
        // Never negative: the span ends no later than any chosen start. 93784 seconds left shows
        // as 1d 02:03:04.
        const long long left = static_cast<long long>(cached.start - now);
        Row& row = rows[count++];
        row.text = cached.text;
        std::snprintf(row.countdown, sizeof row.countdown, "%lldd %02lld:%02lld:%02lld", left / kDay,
                      left % kDay / 3600, left % 3600 / 60, left % 60);
    }
    return count;
}

bool CNewUIEventTimer::Render() {
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImageUV(TEX_TITLE, static_cast<float>(x), static_cast<float>(y), WIDTH, 17, 0, 0, 0.7109375f,
                  0.828125f, 0xFFFFFFFFu);
    RenderFrame(x + 1, y + 1, 138, 300, MakeColorRGBA(0, 0, 0, 128));
    m_CloseButton.Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    text->RenderText(x, y + 4, g_TextTable.GetText(3375), WIDTH, 0, 3);
    text->SetFont(g_hFontNormal);
    // The local clock less the offset the server's time message left.
    const std::time_t now = static_cast<std::time_t>(static_cast<int32_t>(std::time(nullptr))) -
                            static_cast<std::time_t>(g_ClientInfo.m_iServerTimeOffset);
    Row rows[EVENT_TIMER_MAX_ROWS];
    const int count = BuildRows(now, rows);
    for (int i = 0; i < count; ++i) {
        const int rowY = y + 28 + 15 * i;
        text->RenderText(x + 10, rowY, g_TextTable.GetText(rows[i].text), 190, 0, 1);
        text->RenderText(x + 40, rowY, rows[i].countdown, 90, 0, 4);
    }
    DisableAlphaBlend();
    return true;
}

// Returns false when the close button was used or the cursor is over the window, and true only
// when the mouse is elsewhere.
bool CNewUIEventTimer::UpdateMouseEvent() {
    if (m_CloseButton.UpdateMouseEvent()) {
        PlaySoundEffect(25);
        CNewUISystem::GetInstance()->Hide(GetInterfaceId());
        return false;
    }
    return !IsMouseInRect(GetX(), GetY(), WIDTH, HEIGHT);
}

bool CNewUIEventTimer::UpdateKeyEvent() {
    return HideWindowOnEscape(GetInterfaceId(), true);
}

// Built at the first call and shared by all callers; its destructor releases the images when the
// program exits.
CNewUIEventTimer* GetNewUIEventTimer() {
    static CNewUIEventTimer s_Window;
    return &s_Window;
}

// Fills the one window object whether or not it is on show.
void ReceiveEventTimes(const uint8_t* packet, int length) {
    TraceReceive(packet, "ReceiveEventTimes");
    GetNewUIEventTimer()->ReceiveEventTimes(packet, length);
}

// Visits the same list that Create loads, so a picture added there is covered by both.
void CNewUIEventTimer::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
