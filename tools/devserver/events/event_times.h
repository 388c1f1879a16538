// The dev server's event schedule: the timetable of its events, read from the run folder, and the
// answer to the client's schedule request.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class PacketReader;

// One start time of an event, as the client's schedule record holds it.
struct DevEventTime {
    int32_t id;       // records of one id are alternative start times of one event
    int32_t weekday;  // 1 Sunday .. 7 Saturday; -1 every day
    int32_t hour, minute;
    int32_t text;  // the text number of the event's name
};

// Reads Data/Server/event_times.txt of the run folder; rows out of range are logged and left out.
void InitDevEventTimes(const std::string& dataDir);
const std::vector<DevEventTime>& DevEventTimes();
// Whether a start time of the id falls on the local time's minute.
bool DevEventStartsAt(int id, const std::tm& local);
// Minutes from the local time to the id's next start time (0 when it falls on this minute); -1 for none.
int DevEventMinutesToStart(int id, const std::tm& local);
// The request handler of the table (see requests.h).
bool OnEventTimes(int slot, PacketReader& fields);
