// Fuzzes the dev server's readers of what it keeps: the accounts, a characters file and the places, each from
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "devserver/characters.h"
#include "devserver/login.h"
#include "devserver/world.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "temp_file.h"

namespace {

void Sink(int, CStreamPacketEngine&, bool, bool) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = fuzz_support::TempPath() + "_rows";
    static const bool made = platform::MakeDirectories((dir + "/Data/Server/characters").c_str());
    if (!made) return 0;
    // Plain writes: a flush to the disk on every run would only slow the target.
    for (const char* name : {"/Data/Server/accounts.txt", "/Data/Server/characters/fuzz.txt", "/Data/Server/world.txt"}) {
        FILE* f = std::fopen((dir + name).c_str(), "wb");
        if (!f) return 0;
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    std::string error;
    LoadDevAccounts(dir + "/Data/Server/accounts.txt", &error);
    SetDevCharacterFolder(dir + "/Data/Server/characters");
    CheckDevCharacterFiles({"fuzz"}, &error);
    LoadDevCharacters("fuzz");
    InitDevWorld(dir, Sink, &error);
    return 0;
}
