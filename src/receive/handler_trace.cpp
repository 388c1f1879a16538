// The watcher of the receive handlers' trace lines.
#include "receive/handler_trace.h"

ReceiveTraceWatcher g_pfnReceiveTraceWatcher = nullptr;

void SetReceiveTraceWatcher(ReceiveTraceWatcher watcher) { g_pfnReceiveTraceWatcher = watcher; }
