// Receive handlers of the world-state messages.
#include "net/handlers/world_handlers.h"

#include "net/handlers/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as not handled.

void ReceiveWeather(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveWeather");
}
