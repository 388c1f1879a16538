// The dev server's event timetable (Data/Server/event_times.txt of the run folder) and its answer to the
// schedule request: C2 FB 0B with the count at byte 8 and the 20-byte records from byte 12.
#include "devserver/events/event_times.h"

#include "common/text_rows.h"
#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/world/world.h"

namespace {

// A frame's records after its 12 bytes of head, padding and count; more than the window shows rows.
constexpr size_t MAX_EVENT_TIMES = 200;

std::vector<DevEventTime> s_Times;

}  // namespace

void InitDevEventTimes(const std::string& dataDir) {
    s_Times.clear();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\event_times.txt").c_str());
    // id, weekday, hour, minute, text
    const TextRows table = ReadTextRows(path, 5);
    for (const std::string& error : table.errors) LogEvent("event times: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        long v[5] = {};
        const long lo[5] = {0, -1, 0, 0, 0}, hi[5] = {255, 7, 23, 59, 65535};
        bool ok = s_Times.size() < MAX_EVENT_TIMES;
        for (int i = 0; ok && i < 5; ++i) ok = ParseTextNumber(row.fields[i], 10, lo[i], hi[i], &v[i]);
        if (!ok || v[1] == 0) {
            LogEvent("event times: %s", TextRowError(path, row, "not an event time row, or one too many").c_str());
            continue;
        }
        s_Times.push_back({static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]),
                           static_cast<int32_t>(v[3]), static_cast<int32_t>(v[4])});
    }
}

const std::vector<DevEventTime>& DevEventTimes() { return s_Times; }

bool DevEventStartsAt(int id, const std::tm& local) { return DevEventMinutesToStart(id, local) == 0; }

int DevEventMinutesToStart(int id, const std::tm& local) {
    constexpr int kDay = 24 * 60, kWeek = 7 * kDay;
    const int now = local.tm_wday * kDay + local.tm_hour * 60 + local.tm_min;
    int best = -1;
    for (const DevEventTime& t : s_Times) {
        if (t.id != id) continue;
        const int at = t.hour * 60 + t.minute;
        // An every-day time is next today or tomorrow; a weekday's within the week.
        const int wait = t.weekday == -1 ? ((at - now % kDay) % kDay + kDay) % kDay
                                         : (((t.weekday - 1) * kDay + at - now) % kWeek + kWeek) % kWeek;
        if (best < 0 || wait < best) best = wait;
    }
    return best;
}

// [the client's clock, 32-bit seconds]: answered with the whole timetable.
bool OnEventTimes(int slot, PacketReader& fields) {
    const int32_t clientClock = fields.Int();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    CStreamPacketEngine e;
    e.Init(0xC2, 0xFB);
    e.AddByte(0x0B, false);
    e.AddZeros(3, false);
    e.AddDword(static_cast<uint32_t>(s_Times.size()), false);
    for (const DevEventTime& t : s_Times) {
        e.AddDword(static_cast<uint32_t>(t.id), false).AddDword(static_cast<uint32_t>(t.weekday), false);
        e.AddDword(static_cast<uint32_t>(t.hour), false).AddDword(static_cast<uint32_t>(t.minute), false);
        e.AddDword(static_cast<uint32_t>(t.text), false);
    }
    LogEvent("event times: %zu sent to %s (its clock %d)", s_Times.size(), DevPlayerName(slot).c_str(), clientClock);
    SendToDevPlayer(slot, e);
    return true;
}
