// Fuzzes the dev server's store against the file it opens: any bytes as Data/Server/world.db are refused
// or read, never trusted past their checks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "devserver/store/store.h"
#include "platform/paths.h"
#include "temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = fuzz_support::TempPath() + "_rows";
    static const bool made = platform::MakeDirectories(dir.c_str());
    if (!made) return 0;
    const std::string path = dir + "/world.db";
    for (const char* end : {"-wal", "-shm"}) std::remove((path + end).c_str());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::string error;
    if (!OpenDevStore(path, &error)) return 0;
    for (const std::string& account : DevAccountNames()) {
        CheckDevPassword(account, "fuzzpass");
        for (const DevCharacter& c : LoadDevCharacters(account)) {
            DevProgress p;
            LoadDevCharacterProgress(c.name, &p);
        }
    }
    CloseDevStore();
    return 0;
}
