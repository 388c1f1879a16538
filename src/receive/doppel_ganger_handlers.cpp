// Receive handlers of the Doppelganger event: the entry answer, the bars, markers and counters of the
// running frame, the start and the result.
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/sound_effects.h"
#include "core/packet_reader.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/event_handlers.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/events/event_result_msgboxes.h"

namespace {

// Passes the event's messages on to two windows: the entry window, whose lock follows the entry
// answer, and the running frame, which holds the gauge, the markers, the clock and the counters.
// Both are looked up anew for each message and may be absent, in which case their part is skipped.
// Places on the bar arrive as steps and are turned into fractions here, so the frame never sees
// the raw steps.
constexpr int kFrame = 68;
constexpr int kEntryWindow = 67;
// The server gives places on the bar as a step 0 to 22 from its far end.
constexpr float kSteps = 22.0f;

CNewUIDoppelGangerFrame* Frame() {
    // The cast gives null when the window is missing or of another type, so callers must test the
    // result.
    return dynamic_cast<CNewUIDoppelGangerFrame*>(CNewUISystem::GetInstance()->GetNewUIWindow(kFrame));
}

CNewUIDoppelGangerWindow* EntryWindow() {
    return dynamic_cast<CNewUIDoppelGangerWindow*>(CNewUISystem::GetInstance()->GetNewUIWindow(kEntryWindow));
}

// Step 0 gives 1.0, step 11 gives 0.5 and step 22 gives 0.0.
float FromFarEnd(int step) { return (kSteps - static_cast<float>(step)) / kSteps; }

// A byte at the offset; false when the frame is shorter.
bool ReadByteAt(const uint8_t* packet, int offset, uint8_t& out) {
    PacketReader r = FrameReader(packet);
    r.Seek(offset);
    out = r.Byte();
    return !r.Overrun();
}

void ChatLine(int text) {
    const std::string line = FormatTextNumbers(g_TextTable.GetText(text), nullptr, 0);
    AddChatLogLine("", line.c_str(), 4, 0);
}

// The event box with its lines; a text 0 is a line of a single space.
void OpenEventBox(std::initializer_list<int> texts) {
    std::vector<std::string> lines;
    // A null text can't be stored in a string, so 0 stands for an empty row and becomes a space.
    for (int text : texts) lines.push_back(text ? g_TextTable.GetText(text) : " ");
    VORN3B::OpenEventOkBox(lines);
}

}  // namespace

// Results 1 to 3 lock the entry window and 4 unlocks it; 2 and 3 also write a chat line, which
// appears even if the window is absent.
void ReceiveDoppelGangerEnterResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerEnterResult");
    uint8_t result = 0;
    if (!ReadByteAt(packet, 4, result)) return;
    CNewUIDoppelGangerWindow* window = EntryWindow();
    if (result == 2) ChatLine(2864);
    if (result == 3) ChatLine(2865);
    if (result >= 1 && result <= 3 && window) window->SetEnterLock(1);
    if (result == 4 && window) window->SetEnterLock(0);
}

void ReceiveDoppelGangerGauge(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerGauge");
    uint8_t step = 0;
    if (!ReadByteAt(packet, 4, step)) return;
    // The gauge runs the other way from the markers: the step is divided directly, so 22 is a full
    // 1.0.
    if (CNewUIDoppelGangerFrame* frame = Frame()) frame->SetGaugeTarget(static_cast<float>(step) / kSteps);
}

void ReceiveDoppelGangerState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerState");
    uint8_t state = 0;
    // Only state 2 starts anything: it shows the frame and opens the box with the opening lines.
    if (!ReadByteAt(packet, 4, state) || state != 2) return;
    CNewUISystem::GetInstance()->Show(kFrame);
    OpenEventBox({2763, 0, 2764, 0, 2765});
}

void ReceiveDoppelGangerMonsterGauge(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerMonsterGauge");
    uint8_t mode = 0, step = 0;
    if (!ReadByteAt(packet, 4, mode) || !ReadByteAt(packet, 5, step)) return;
    CNewUIDoppelGangerFrame* frame = Frame();
    if (!frame) return;
    // Mode 0 places the marker at the step given and mode 1 switches it off; other modes leave it
    // as it is.
    if (mode == 0) frame->SetMonsterMarker(1, FromFarEnd(step));
    if (mode == 1) frame->SetMonsterMarker(0, 0.0f);
}

// Only the entries the frame holds are read.
void ReceiveDoppelGangerPartyPosition(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerPartyPosition");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t seconds = r.Word();
    const uint8_t count = r.Byte();
    if (r.Overrun()) return;
    CNewUIDoppelGangerFrame* frame = Frame();
    if (!frame) return;
    frame->SetRemainTime(seconds);
    // Hidden before the entries are read, so a member no longer listed loses its marker.
    frame->HidePartyMarkers();
    // The byte at offset 7 is passed over. An entry has 4 bytes: a two-byte key, a byte that is
    // ignored, and the step.
    r.Seek(8);
    for (int n = 0; n < count; ++n) {
        const uint16_t key = r.Word();
        r.Byte();
        const uint8_t step = r.Byte();
        // Tested after a whole entry is read, so a cut-off entry sets no marker. A count of 3 with
        // only 10 bytes of entries places two markers.
        if (r.Overrun()) break;
        frame->SetPartyMarker(key, FromFarEnd(step));
    }
}

void ReceiveDoppelGangerResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerResult");
    uint8_t result = 0;
    if (!ReadByteAt(packet, 4, result)) return;
    PlaySoundEffect(159);
    CNewUIDoppelGangerFrame* frame = Frame();
    if (frame) {
        // The clock stops on any result, even one without a box; only result 0 also sets the
        // remaining time to zero.
        frame->SetTimerStopped(1);
        frame->SetEventRunning(0);
    }
    switch (result) {
    case 0:
        if (frame) frame->SetRemainTime(0);
        OpenEventBox({2769, 0, 2770});
        break;
    case 1: OpenEventBox({2766}); break;
    case 2: OpenEventBox({2767, 0, 2768}); break;
    default: break;
    }
}

void ReceiveDoppelGangerCounts(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDoppelGangerCounts");
    uint8_t total = 0, current = 0;
    if (!ReadByteAt(packet, 4, total) || !ReadByteAt(packet, 5, current)) return;
    // The total comes first in the message, at offset 4, and the current count follows it.
    if (CNewUIDoppelGangerFrame* frame = Frame()) frame->SetCounter(total, current);
}
