// Fuzzes the dev server's monster, spawn and ground-item tables: the same bytes as each of the three files,
// then a player in view and a few ticks, so every row the readers let through is used.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "devserver/world/spawns.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "temp_file.h"

namespace {

void Sink(int, CStreamPacketEngine& frame, bool, bool) { frame.WriteSize(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = fuzz_support::TempPath() + "_spawns";
    static const bool made = platform::MakeDirectories((dir + "/Data/Server").c_str());
    if (!made) return 0;
    // Plain writes: a flush to the disk on every run would only slow the target.
    for (const char* name : {"/Data/Server/monsters.txt", "/Data/Server/spawns.txt", "/Data/Server/drops.txt"}) {
        FILE* f = std::fopen((dir + name).c_str(), "wb");
        if (!f) return 0;
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    if (!InitDevSpawns(dir, Sink, 1)) return 0;
    for (int world = 0; world < 2; ++world) RefreshSpawnView(0, true, world, 128, 128);
    for (uint32_t now = 0; now < 3000; now += 1000) TickDevSpawns(now);
    RefreshSpawnView(0, false, 0, 0, 0);
    return 0;
}
