// Failure handlers: terminate, allocation failure and abort all end in the forced fault.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "app/failure_handlers.h"

namespace {

// In the dying child: says whether the fault was the forced write to address 0, then lets the
// signal end the process (the handler is reset, so the write faults again with the default
// action). The same words in every build, with or without the sanitizers' own report.
void OnFault(int, siginfo_t* info, void*) {
    const char* text = info->si_addr == nullptr ? "fault: write to address 0\n" : "fault: some other address\n";
    ssize_t written = write(2, text, std::strlen(text));
    (void)written;
}

void WatchForTheFault() {
    struct sigaction sa = {};
    sa.sa_sigaction = OnFault;
    sa.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGSEGV, &sa, nullptr);
}

const char* kFault = "fault: write to address 0";

TEST(FailureHandlersDeathTest, EveryFatalFailureEndsInTheForcedFault) {
    const auto bySegv = ::testing::KilledBySignal(SIGSEGV);
    EXPECT_EXIT(
        {
            WatchForTheFault();
            ForceCrash();
        },
        bySegv, kFault);
    EXPECT_EXIT(
        {
            WatchForTheFault();
            SetCrashHandlers();
            std::terminate();
        },
        bySegv, kFault);
    EXPECT_EXIT(
        {
            WatchForTheFault();
            SetCrashHandlers();
            std::get_new_handler()();
        },
        bySegv, kFault);
    EXPECT_EXIT(
        {
            WatchForTheFault();
            SetAbortHandler();
            std::abort();
        },
        bySegv, kFault);
}

}  // namespace
