// The dev server's entry point: options, the stop signal, the serving loop.
#include <signal.h>

#include "dev_server.h"

namespace {
volatile int s_iStop = 0;
void OnStopSignal(int) { s_iStop = 1; }
}  // namespace

int main(int argc, char** argv) {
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
