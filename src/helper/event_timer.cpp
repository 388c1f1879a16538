// The event timer window: the schedule request and answer, the countdowns by the calendar, the panel.
#include "helper/event_timer.h"

#include <algorithm>
#include <cstdio>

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
constexpr int TEX_TITLE = 31962;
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

void CNewUIEventTimer::Release() {
    m_Images.Unload();
    CNewUIEmptyWindow::Release();
}

void CNewUIEventTimer::OpeningProcess() { SendRequestEventTimes(); }

void SendRequestEventTimes() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xFF);
    engine.AddByte(0x0B);
    engine.AddDword(static_cast<uint32_t>(static_cast<int32_t>(std::time(nullptr))));
    engine.Send(false, false);
}

void CNewUIEventTimer::ReceiveEventTimes(const uint8_t* packet, int length) {
    m_Schedule.clear();
    m_Ids.clear();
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
        if (r.id >= 0) m_Ids.push_back(r.id);
    }
    // The rows go by id from 0 up; only the ids sent are visited, however large.
    std::sort(m_Ids.begin(), m_Ids.end());
    m_Ids.erase(std::unique(m_Ids.begin(), m_Ids.end()), m_Ids.end());
}

bool CNewUIEventTimer::FindNextStart(int id, std::time_t now, std::time_t* start, int* record) const {
    const std::tm today = LocalTime(now);
    const int year = today.tm_year + 1900, month = today.tm_mon + 1;
    std::time_t best = now + kDay;
    int chosen = -1;
    for (size_t k = 0; k < m_Schedule.size(); ++k) {
        const EventTimeRecord& r = m_Schedule[k];
        if (r.id != id) continue;
        if (r.weekday == -1) {
            std::time_t t = At(year, month, today.tm_mday, r.hour, r.minute);
            if (t < now) t += kDay;
            if (t < now) continue;
            if (t < best) {
                best = t;
                chosen = static_cast<int>(k);
            }
            continue;
        }
        for (int d = 0; d <= 7; ++d) {
            int y = year, m = month, day = today.tm_mday + d;
            if (day > DaysInMonth(y, m)) {
                day -= DaysInMonth(y, m);
                if (++m > 12) {
                    m = 1;
                    ++y;
                }
            }
            const std::time_t t = At(y, m, day, r.hour, r.minute);
            if (t < now || LocalTime(t).tm_wday + 1 != r.weekday) continue;
            if (chosen >= 0 && best < t) continue;
            best = t;
            chosen = static_cast<int>(k);
        }
    }
    if (chosen < 0) return false;
    *start = best;
    *record = chosen;
    return true;
}

int CNewUIEventTimer::BuildRows(std::time_t now, Row* rows) const {
    int count = 0;
    for (size_t i = 0; i < m_Ids.size() && count < EVENT_TIMER_MAX_ROWS; ++i) {
        const int id = m_Ids[i];
        std::time_t start;
        int record;
        if (!FindNextStart(id, now, &start, &record)) continue;
        const long long span = static_cast<long long>(start - now);
        Row& row = rows[count++];
        row.text = m_Schedule[static_cast<size_t>(record)].text;
        std::snprintf(row.countdown, sizeof row.countdown, "%lldd %02lld:%02lld:%02lld", span / kDay,
                      span % kDay / 3600, span % 3600 / 60, span % 60);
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

CNewUIEventTimer* GetNewUIEventTimer() {
    static CNewUIEventTimer s_Window;
    return &s_Window;
}

void ReceiveEventTimes(const uint8_t* packet, int length) {
    TraceReceive(packet, "ReceiveEventTimes");
    GetNewUIEventTimer()->ReceiveEventTimes(packet, length);
}
