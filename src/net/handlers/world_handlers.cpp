// Receive handlers of the world-state messages.
#include "net/handlers/world_handlers.h"

#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveWeather(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveWeather");
}
