// Test helper: runs audio code in a child process on OpenAL Soft's wave-file output, then reads the samples.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// In a child's body: ends it with the code when the condition fails.
#define CHILD_CHECK(cond, code)   \
    do {                          \
        if (!(cond)) return code; \
    } while (0)

namespace audiotest {

inline void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct Capture {
    bool ok = false;
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved

    // Largest absolute sample within [fromSec, toSec).
    int Peak(double fromSec, double toSec) const {
        int peak = 0;
        if (!channels || !rate) return 0;
        size_t a = static_cast<size_t>(fromSec * rate) * channels, b = static_cast<size_t>(toSec * rate) * channels;
        if (b > samples.size()) b = samples.size();
        for (size_t i = a; i < b; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    }
    double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }

    // The capture as alternating runs of sound and exact silence, in 10 ms blocks, leading
    // silence dropped; independent of when the output thread got to write each block.
    struct Run {
        bool sound;
        double seconds;
        int peak;
    };
    std::vector<Run> Runs() const {
        std::vector<Run> runs;
        const double block = 0.01;
        for (double t = 0; t + block <= Seconds(); t += block) {
            int peak = Peak(t, t + block);
            bool sound = peak > 0;
            if (runs.empty() && !sound) continue;
            if (runs.empty() || runs.back().sound != sound) runs.push_back({sound, 0, 0});
            runs.back().seconds += block;
            runs.back().peak = std::max(runs.back().peak, peak);
        }
        return runs;
    }
    std::string Describe() const {
        std::string out;
        for (const Run& r : Runs())
            out += (r.sound ? "sound " : "silence ") + std::to_string(int(r.seconds * 1000)) + "ms peak " +
                   std::to_string(r.peak) + "; ";
        return out;
    }
};

inline uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Reads the 16-bit wave file the output writes (its sizes may be unfinished: data runs to the end).
inline Capture ReadWave(const std::string& path) {
    Capture c;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return c;
    size_t pos = 12;
    int bits = 0;
    while (pos + 8 <= b.size()) {
        uint32_t len = Le32(&b[pos + 4]);
        if (!std::memcmp(&b[pos], "fmt ", 4) && pos + 24 <= b.size()) {
            c.channels = b[pos + 10] | (b[pos + 11] << 8);
            c.rate = static_cast<int>(Le32(&b[pos + 12]));
            bits = b[pos + 22] | (b[pos + 23] << 8);
        } else if (!std::memcmp(&b[pos], "data", 4)) {
            size_t start = pos + 8, n = (b.size() - start) / 2;
            c.samples.resize(n);
            std::memcpy(c.samples.data(), &b[start], n * 2);
            c.ok = bits == 16 && c.channels > 0;
            return c;
        }
        pos += 8 + len + (len & 1);
    }
    return c;
}

// Runs body in a child whose OpenAL writes to a fresh wave file; returns what it wrote.
// The child's exit code is body's result (0 good); it goes to *childResult.
// OpenAL Soft reads its drivers and configuration once per process, at its first call: a child only
// forked after an earlier test of the same program opened a device keeps that process's drivers and
// finds no wave output. So the child starts the program afresh on the running test alone, marked, and
// there the call runs the body and ends the process with its code.
constexpr const char* kWaveChildMark = "VASK_WAVE_OUTPUT_CHILD";

inline Capture RunOnWaveOutput(const std::function<int()>& body, int* childResult) {
    if (std::getenv(kWaveChildMark)) _exit(body());
    char dir[] = "/tmp/vask_audio_XXXXXX";
    if (!mkdtemp(dir)) return {};
    std::string conf = std::string(dir) + "/alsoft.conf", wav = std::string(dir) + "/out.wav";
    {
        std::ofstream f(conf);
        f << "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\nfrequency = 22050\ndither = false\n"
          << "[wave]\nfile = " << wav << "\n";
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv(kWaveChildMark, "1", 1);
        execl("/proc/self/exe", "wave-output-child", filter.c_str(), static_cast<char*>(nullptr));
        _exit(101);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    *childResult = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    Capture c = ReadWave(wav);
    std::remove(wav.c_str());
    std::remove(conf.c_str());
    rmdir(dir);
    return c;
}

// Runs body in a child where OpenAL finds no output device at all; returns its exit code.
inline int RunWithoutDevice(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        setenv("ALSOFT_CONF", "/nonexistent", 1);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

}  // namespace audiotest
