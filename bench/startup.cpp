// Benchmarks: the client's whole start, from exec to its login scene; and the start-up scene alone on
// the sample data, from the read-ahead's start to the login scene's state, with the bytes it reads.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/client_hooks.h"
#include "app/gl_setup.h"
#include "app/startup_scene.h"
#include "assets/bmd_model.h"
#include "assets/picture_prefetch.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/scene_state.h"
#include "data/items/item_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/paths.h"
#include "sample_data.h"

namespace {

namespace fs = std::filesystem;

const std::string& SampleData() {
    static const std::string dir = WriteBenchSampleData("vask_bench_startup");
    return dir;
}

// The loader's worker threads open files too.
std::atomic<int64_t> g_BytesRead{0};
void CountRead(const char* name, bool opened, void*) {
    if (!opened) return;
    std::error_code error;
    const auto size = fs::file_size(platform::ResolvePath(name), error);
    if (!error) g_BytesRead += static_cast<int64_t>(size);
}

GLuint g_TextureName = 1;

// The line the client logs once the login scene's world is loaded, just before that scene's first frame.
constexpr char kLoginSceneLine[] = "> Login Scene init success.";

std::string LogText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines the client logs at once (they start with "> ") as a start goes on, in their order, and what
// each closes: the stretch from the line before (from the fork for the first) is that step's time.
constexpr struct {
    const char* Line;
    const char* Counter;
} kStartSteps[] = {
    {"> To read config.ini.", "1_exec_to_config_ms"},         // the loader, the item tooltip tables, the run header
    {"> Screen size = ", "2_settings_ms"},                    // the settings read
    {"> Start window success.", "3_window_ms"},               // the picture read-ahead started, the window
    {"> OpenGL init success.", "4_gl_context_ms"},            // the packet keys, the context
    {"> First Load Files OK.", "5_fonts_ui_first_pictures_ms"},  // fonts, input, UI, sound, the title and first pictures
    {"> Loading ok.", "6_models_pictures_tables_windows_ms"},    // models, textures, sounds, tables, the main scene's windows
    {"> Login Scene init success.", "7_login_world_ms"},      // the title frame, the login scene's world
};
constexpr int kStartStepCount = static_cast<int>(sizeof kStartSteps / sizeof kStartSteps[0]);

// What a start cost besides its wall time: on a busy host that is mostly the wait for a core.
struct StartCost {
    double processCpu = 0;     // seconds on a processor, all threads
    double gameThreadCpu = 0;  // seconds the game thread ran
    double gameThreadWait = 0; // seconds it was ready to run but waited for a processor
    double steps[kStartStepCount] = {};  // seconds of each step (its line seen, less the line before)
};

// The game thread's time on a processor and waiting for one, from the scheduler's own account.
void ReadGameThreadTimes(pid_t pid, StartCost* cost) {
    const std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat";
    std::ifstream in(path);
    unsigned long long ran = 0, waited = 0;
    if (in >> ran >> waited) {
        cost->gameThreadCpu = static_cast<double>(ran) * 1e-9;
        cost->gameThreadWait = static_cast<double>(waited) * 1e-9;
    }
}

// One start of the client program as ./vask-client in `dir` (no server answers): seconds from fork to the login
// scene's line, or a negative figure when it ended or took longer than 60 s.
double StartClientOnce(const std::string& dir, StartCost* cost = nullptr) {
    const std::string log = dir + "/VaskError.log";
    std::remove(log.c_str());
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl("./vask-client", "./vask-client", "/u127.0.0.1", "/p44405", static_cast<char*>(nullptr));
        _exit(127);
    }
    double seconds = -1;
    int seen = 0;  // the steps whose lines are in the log
    double lastAt = 0;
    for (;;) {
        const std::string text = LogText(log);
        if (cost)
            for (; seen < kStartStepCount && text.find(kStartSteps[seen].Line) != std::string::npos; ++seen) {
                const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                cost->steps[seen] = at - lastAt;
                lastAt = at;
            }
        if (text.find(kLoginSceneLine) != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (cost) ReadGameThreadTimes(pid, cost);
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return -1;
        if (std::chrono::steady_clock::now() - t0 > std::chrono::seconds(60)) break;
        const timespec pause = {0, 500000};  // the poll adds at most half a millisecond
        nanosleep(&pause, nullptr);
    }
    kill(pid, SIGKILL);
    rusage usage = {};
    wait4(pid, nullptr, 0, &usage);
    if (cost)
        cost->processCpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return seconds;
}

void BM_ClientProcessToLoginScene(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under tests/e2e/lib/own_display.sh");
        return;
    }
    static const std::string d = WriteBenchSampleData("vask_bench_client_start");
    if (d.empty()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    // The client starts from its run folder, as a player starts it.
    const std::string client = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "vask-client").string();
    std::error_code ignored;
    fs::remove(d + "/vask-client", ignored);
    fs::create_symlink(client, d + "/vask-client");
    // Its own settings store, written with defaults by the first (untimed) start.
    const std::string config = d + "/config";
    fs::create_directories(config + "/vask");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("VASK_HEADLESS", "1", 1);
    if (StartClientOnce(d) < 0) {
        state.SkipWithError("the client did not reach the login scene");
        return;
    }
    StartCost sum;
    for (auto _ : state) {
        StartCost cost;
        const double seconds = StartClientOnce(d, &cost);
        if (seconds < 0) {
            state.SkipWithError("the client did not reach the login scene");
            break;
        }
        state.SetIterationTime(seconds);
        sum.processCpu += cost.processCpu;
        sum.gameThreadCpu += cost.gameThreadCpu;
        sum.gameThreadWait += cost.gameThreadWait;
        for (int i = 0; i < kStartStepCount; ++i) sum.steps[i] += cost.steps[i];
    }
    const double perStartMs = state.iterations() ? 1000.0 / static_cast<double>(state.iterations()) : 0;
    state.counters["process_cpu_ms"] = sum.processCpu * perStartMs;
    state.counters["game_thread_cpu_ms"] = sum.gameThreadCpu * perStartMs;
    state.counters["game_thread_wait_ms"] = sum.gameThreadWait * perStartMs;
    for (int i = 0; i < kStartStepCount; ++i) state.counters[kStartSteps[i].Counter] = sum.steps[i] * perStartMs;
}
BENCHMARK(BM_ClientProcessToLoginScene)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_StartupToLoginScene(benchmark::State& state) {
    const std::string& d = SampleData();
    if (d.empty()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    setenv("VASK_HEADLESS", "1", 1);
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    fs::current_path(d);
    platform::LoadNullGlApi();
    gl.GenTextures = [](GLsizei n, GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) names[i] = g_TextureName++;
    };
    InstallClientHooks();
    g_iWindowWidth = 800;
    g_iWindowHeight = 600;
    g_ItemInfo = new ItemInfo[MAX_ITEM_TYPES]();
    g_GateInfo = new GateInfo[MAX_GATES]();
    InitDirectSound(nullptr);
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_GlobalBitmap.UnloadAllImages();
        for (int slot = 0; slot < MAX_SOUND_SLOTS; ++slot) ReleaseSoundEffect(slot);
        g_TextTable.Clear();
        g_iSceneState = 1;
        g_BytesRead = 0;
        platform::SetFileReadObserver(CountRead);
        state.ResumeTiming();
        // As the client has it: the read-ahead starts first (there before the window, here with no head start).
        PrefetchStartupPictures();
        LoadStartupScene(nullptr);
        state.PauseTiming();
        StopPicturePrefetch();
        platform::SetFileReadObserver(nullptr);
        bytes += g_BytesRead;
        if (g_iSceneState != 2) state.SkipWithError("the start-up did not reach the login scene");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(bytes);
    state.counters["bytes_loaded"] = state.iterations() ? static_cast<double>(bytes) / state.iterations() : 0.0;
    ShutdownDirectSound();
}
BENCHMARK(BM_StartupToLoginScene)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
