// Receive handlers of the world-state messages.
#include "net/handlers/world_handlers.h"

#include "core/error_report.h"
#include "effects/weather.h"
#include "net/frame_reader.h"
#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveWeather(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveWeather");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t kindAndLevel = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveWeather] short frame dropped\r\n");
        return;
    }
    SetAmbientWeather(kindAndLevel);
}
