// The handlers that turn every fatal run-time failure into a fault the crash reporter records.
#include "app/failure_handlers.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

void OnTerminate() { ForceCrash(); }

// Never asks for the allocation to be retried: the fault ends the program first.
void OnAllocationFailure() { ForceCrash(); }

void OnAbortSignal(int) { ForceCrash(); }

}  // namespace

void SetCrashHandlers() {
    std::set_terminate(OnTerminate);
    std::set_new_handler(OnAllocationFailure);
}

void SetAbortHandler() {
    struct sigaction sa = {};
    sa.sa_handler = OnAbortSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGABRT, &sa, nullptr);
}

void ForceCrash() {
    // Through a volatile pointer, so the write is neither dropped nor turned into a trap.
    volatile int* volatile target = nullptr;
    *target = 0;
    std::_Exit(3);
}
