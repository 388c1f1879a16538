// The dev server under a crowd: 200 scripted players in one world striking the monsters in their view
// (the monsters strike back), and the server process's processor time per second of play and the pings of
// one more player among them meanwhile, who pings from a thread of its own so that the crowd's frames the
// benchmark reads do not delay its answers.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dev_accounts.h"
#include "net/packet_cipher.h"
#include "sample_data.h"
#include "scripted_player.h"

// The C library's variable, handed to posix_spawn so the server inherits this environment. It has
// to be declared outside the unnamed namespace to refer to that variable.
extern char** environ;

namespace {

constexpr int kPlayers = 200;
constexpr int kPlayMs = 3000;
constexpr int kBlowGapMs = 400;  // about a hero's attack speed
constexpr int kPingGapMs = 50;
// A loopback address, so the traffic stays on this machine.
const char* const kHost = "127.0.0.63";
constexpr uint16_t kConnectPort = 44563, kGamePort = 55948;

// User and system time of a process, in seconds.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself hold spaces or brackets, so the fields
    // are counted from the last closing one. A process that is gone gives an empty text and 0.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state to cmajflt: fields 3 to 13
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    // The kernel counts in clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A log that does not exist yet reads as empty and gives false, so polling can begin before the
// server has created it.
bool LogSays(const std::string& path, const char* text) {
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return log.find(text) != std::string::npos;
}

// The monsters a player sees, from the arrival frames (C2 13: entries of 10 bytes, key first).
void NoteMonsters(const std::vector<uint8_t>& f, std::vector<uint16_t>* keys) {
    if (f.size() < 5 || f[0] != 0xC2 || f[3] != 0x13) return;
    // Both the count byte and the frame's length bound the walk, so a short frame ends it early.
    // The key is high byte first with the top bit masked off: 81 02 gives 0x0102. Keys are only
    // added, so a monster that arrives twice is listed twice.
    for (size_t i = 0, at = 5; i < f[4] && at + 1 < f.size(); ++i, at += 10)
        keys->push_back(static_cast<uint16_t>((f[at] << 8 | f[at + 1]) & 0x7FFF));
}

void BM_DevServerCrowdFight(benchmark::State& state) {
    const std::string dir = WriteBenchSampleData("vask_bench_devserver");
    std::vector<nettest::DevAccountRow> rows;
    for (int i = 0; i < kPlayers; ++i) {
        // "Fighter" with three digits and the terminator fills the 11 bytes exactly. A four-digit
        // index would be cut short and give duplicate names.
        char account[11], name[11];
        std::snprintf(account, sizeof(account), "crowd%03d", i);
        std::snprintf(name, sizeof(name), "Fighter%03d", i);
        rows.push_back({account, "brisk7reed", "3141592", {name}});
    }
    // The watcher's row comes last, at index kPlayers, which is why the entering loop below runs
    // up to and including kPlayers.
    rows.push_back({"crowdwatch", "brisk7reed", "3141592", {"Watcher"}});
    if (dir.empty() || !nettest::WriteDevAccounts(dir, rows) ||
        !LoadSendKeyFile((dir + "/Data/Enc1.dat").c_str()) || !LoadReceiveKeyFile((dir + "/Data/Dec2.dat").c_str()) ||
        !nettest::LoadRunClientInfo(dir)) {
        state.SkipWithError("no sample run folder");
        return;
    }
    namespace fs = std::filesystem;
    // The server is looked for one folder above the benchmark's own: out/bench/x leads to
    // out/devserver.
    const std::string exe = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "devserver").string();
    const std::string log = dir + "/devserver.log";
    std::vector<std::string> args = {exe, "--data", dir, "--log", log, "--host", kHost, "--connect-port",
                                     std::to_string(kConnectPort), "--game-port", std::to_string(kGamePort),
                                     "--monster-strikes", "1", "--wander-ms", "1000"};
    // These pointers refer into the strings of args, which must stay unchanged until the spawn.
    // The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t server = 0;
    if (posix_spawn(&server, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        state.SkipWithError("the dev server did not start");
        return;
    }
    // Waits up to about 5 s (500 polls, 10 ms apart). The log is read once more below to decide
    // whether to go on.
    for (int i = 0; i < 500 && !LogSays(log, "# listening"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    std::vector<std::unique_ptr<nettest::ScriptedPlayer>> players;
    std::vector<std::vector<uint16_t>> seen(kPlayers);
    bool entered = LogSays(log, "# listening");
    for (int i = 0; entered && i <= kPlayers; ++i) {
        players.push_back(std::make_unique<nettest::ScriptedPlayer>(kHost, kGamePort));
        entered = players.back()->Enter(rows[i].account.c_str(), rows[i].password.c_str(), rows[i].characters[0].c_str());
    }
    std::unique_ptr<nettest::ScriptedPlayer> watcher;
    // Taken out of the list so the fight loop's indices cover just the fighters and the pinging
    // thread alone uses this connection.
    if (entered) {
        watcher = std::move(players.back());
        players.pop_back();
    }
    long blows = 0;
    double cpu = 0.0;
    using Clock = std::chrono::steady_clock;
    std::vector<double> pings;  // ms
    std::atomic<bool> fighting{false};
    for (auto _ : state) {
        // Leaves the loop without returning, so the server is still stopped and its folder removed
        // below.
        if (!entered) break;
        const double before = ProcessCpuSeconds(server);
        const auto start = std::chrono::steady_clock::now();
        auto next = start;
        fighting = true;
        std::thread pinger([&] {
            while (fighting) {
                CStreamPacketEngine ping;
                ping.Init(0xC1, 0x71);
                const auto sent = Clock::now();
                watcher->Send(ping, false);
                // An unanswered ping is still recorded with the time spent waiting, so it shows in
                // the maximum; the pinging then ends.
                const bool answered = !watcher->Await(0x71, -1, 5000).empty();
                pings.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                watcher->TakeAll();  // the fight's frames, which it does not keep
                if (!answered) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(kPingGapMs));
            }
        });
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            if (now - start >= std::chrono::milliseconds(kPlayMs)) break;
            const bool strike = now >= next;
            // Counted from now, not from the planned time, so a slow pass does not cause a burst
            // of late blows. The first pass strikes at once, giving at most 8 rounds in 3000 ms.
            if (strike) next = now + std::chrono::milliseconds(kBlowGapMs);
            for (int i = 0; i < kPlayers; ++i) {
                // Frames are drained on each pass, not just on a strike, so they do not pile up
                // between blows.
                for (const std::vector<uint8_t>& f : players[i]->TakeAll()) NoteMonsters(f, &seen[i]);
                if (!strike || seen[i].empty()) continue;
                // The attack request: the target's key, the attack action, a direction.
                const uint16_t key = seen[i][static_cast<size_t>(blows) % seen[i].size()];
                CStreamPacketEngine e;
                e.Init(0xC1, 0x11);
                e.AddByte(static_cast<uint8_t>(key >> 8)).AddByte(static_cast<uint8_t>(key)).AddByte(0x78).AddByte(2);
                players[i]->Send(e, false);
                ++blows;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Read before the join, which may wait for a last answer, so that wait adds nothing to the
        // server's time.
        cpu = ProcessCpuSeconds(server) - before;
        fighting = false;
        pinger.join();
        // Reports the planned length, the same one the rates below divide by.
        state.SetIterationTime(kPlayMs / 1000.0);
    }
    if (!entered) state.SkipWithError("a scripted player did not enter the world");
    // 1.5 s of processor time over the 3 s of play gives 500.
    state.counters["server_cpu_ms_per_s"] = cpu * 1000.0 / (kPlayMs / 1000.0);
    state.counters["blows_per_s"] = static_cast<double>(blows) / (kPlayMs / 1000.0);
    std::sort(pings.begin(), pings.end());
    state.counters["pings"] = static_cast<double>(pings.size());
    state.counters["ping_median_ms"] = pings.empty() ? 0.0 : pings[pings.size() / 2];
    // With 100 pings or fewer this is the last element, the same as the maximum: 60 pings give
    // index 59.
    state.counters["ping_p99_ms"] = pings.empty() ? 0.0 : pings[pings.size() * 99 / 100];
    state.counters["ping_max_ms"] = pings.empty() ? 0.0 : pings.back();
    players.clear();
    watcher.reset();
    // The players have disconnected by now. Waiting for the server to exit comes before deleting
    // the folder that holds its data and log.
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
    fs::remove_all(dir);
}
// One iteration, because cpu is overwritten in each pass while blows and pings add up.
BENCHMARK(BM_DevServerCrowdFight)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
