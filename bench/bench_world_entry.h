// The benchmarks' way into the game scene: the join answer of world 0 and a bare hero on the sample data.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/subsystem_hooks.h"
#include "data/hero_attributes.h"
#include "net/game_session.h"
#include "platform/gl_api.h"
#include "receive/map_server.h"
#include "sample_data.h"

// The F3 03 answer: the hero on tile (125, 125) of world 0, facing 3, with 60 life.
inline std::vector<uint8_t> BenchJoinAnswer() {
    std::vector<uint8_t> f(132, 0);
    f[0] = 0xC1;
    f[1] = 132;
    f[2] = 0xF3;
    f[3] = 0x03;
    f[4] = 125;
    f[5] = 125;
    f[6] = 0;  // world 0
    f[7] = 3;
    f[80] = 60;  // life
    f[84] = 60;
    return f;
}

// Writes the sample data into a folder of the name and works there, with the hooks, the null GL table
// and a hero with nothing equipped; false (and the benchmark skipped) when datakit failed.
inline bool EnterBenchGame(benchmark::State& state, const char* name) {
    static HeroAttributes hero;
    static std::string written, dir;  // the set is written once per program
    if (written != name) {
        dir = WriteBenchSampleData(name);
        written = name;
    }
    if (dir.empty() || chdir(dir.c_str()) != 0) {
        state.SkipWithError("datakit could not write the sample data");
        return false;
    }
    RegisterSubsystemHooks();
    platform::LoadNullGlApi();
    std::memset(&hero, 0, sizeof(hero));
    for (ITEM& item : hero.equipment) item.type = -1;
    g_HeroAttributes = &hero;
    g_HeroKey = 0x1234;
    g_SMServer.SetCharacterName("Bench");
    return true;
}
