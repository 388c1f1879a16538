// The event timer's rows from a full schedule answer: every frame with the window open, and the answer's
// arrival with the first frame after it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "helper/event_timer.h"

namespace {

constexpr int kRecords = 3270;  // about what one C2 FB 0B answer holds
constexpr int kIds = 30;

void PutInt(std::vector<uint8_t>& f, int32_t v) {
    for (int b = 0; b < 4; ++b) f.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
}

// A C2 answer of ids 0..29, each with starts spread over the week's days and hours, some every day.
std::vector<uint8_t> FullSchedule() {
    std::vector<uint8_t> f = {0xC2, 0x00, 0x00, 0xFB, 0x0B, 0, 0, 0};
    PutInt(f, kRecords);
    for (int k = 0; k < kRecords; ++k) {
        const int id = k % kIds, n = k / kIds;
        const int weekday = n % 9 == 8 ? -1 : 1 + n % 7;
        for (int32_t v : {id, weekday, (n * 5 + id) % 24, (n * 7 + id) % 60, 1000 + id}) PutInt(f, v);
    }
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

// 10 March 2027, 11:59:30 UTC: half a minute before the next whole minute.
constexpr std::time_t kStart = 1804679970;

// One frame of the open window at 25 frames a second: the clock moves a second every 25 frames.
void BM_EventTimerFrame(benchmark::State& state) {
    CNewUIEventTimer timer;
    const std::vector<uint8_t> frame = FullSchedule();
    timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
    CNewUIEventTimer::Row rows[EVENT_TIMER_MAX_ROWS];
    int64_t frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(timer.BuildRows(kStart + frames++ / 25, rows));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EventTimerFrame)->Unit(benchmark::kMicrosecond);

// The answer arrives and the next frame works every countdown out afresh.
void BM_EventTimerAnswerAndFirstFrame(benchmark::State& state) {
    CNewUIEventTimer timer;
    const std::vector<uint8_t> frame = FullSchedule();
    CNewUIEventTimer::Row rows[EVENT_TIMER_MAX_ROWS];
    for (auto _ : state) {
        timer.ReceiveEventTimes(frame.data(), static_cast<int>(frame.size()));
        benchmark::DoNotOptimize(timer.BuildRows(kStart, rows));
    }
}
BENCHMARK(BM_EventTimerAnswerAndFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
