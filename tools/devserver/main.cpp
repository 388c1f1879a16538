// The dev server's entry point: options, the stop signal, the serving loop.
#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "devserver/dev_server.h"
#include "platform/paths.h"

namespace {
volatile int s_iStop = 0;
void OnStopSignal(int) { s_iStop = 1; }

// The client's log opens itself in the working folder before main; the server writes only its own log.
void LeaveClientLog() {
    const std::string name = g_ErrorReport.FileName();
    const bool opened = g_ErrorReport.IsOpen();
    g_ErrorReport.Destroy();
    std::vector<uint8_t> bytes;
    if (opened && platform::ReadFileBytes(name.c_str(), bytes) && bytes.empty()) std::remove(name.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    LeaveClientLog();
    DevServerConfig config;
    if (!ParseDevServerOptions(argc, argv, &config)) return 2;
    struct sigaction sa = {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return RunDevServer(config, &s_iStop);
}
