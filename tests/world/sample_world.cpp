// The sample data set written by datakit into a temporary run folder, once per test program.
#include "world/sample_world.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "assets/model_decoder.h"
#include "core/constants/terrain_attribute.h"
#include "support/test_files.h"

namespace {
std::string s_RunDir;
std::string s_OldDir;
// The process that made the folder: a death test's child runs the exit handlers too, and must not
// take the folder from under the tests that follow in its parent.
pid_t s_Owner = 0;

}  // namespace

const std::string& SampleRunDir() {
    // Every caller works in it, whatever folder a test before it left the process in.
    if (!s_RunDir.empty()) {
        if (chdir(s_RunDir.c_str()) != 0) std::perror(s_RunDir.c_str());
        return s_RunDir;
    }
    char tmpl[] = "/tmp/vask_world_XXXXXX";
    if (!mkdtemp(tmpl)) return s_RunDir;
    const std::string dir = tmpl;
    char cwd[1024];
    if (!test_support::WriteSampleData(dir) || !getcwd(cwd, sizeof(cwd)) || chdir(dir.c_str()) != 0) return s_RunDir;
    s_OldDir = cwd;
    s_RunDir = dir;
    s_Owner = getpid();
    std::atexit(RemoveSampleRunDir);
    return s_RunDir;
}

void RemoveSampleRunDir() {
    if (s_RunDir.empty() || getpid() != s_Owner) return;
    if (chdir(s_OldDir.c_str()) == 0) std::system(("rm -rf " + s_RunDir).c_str());
    s_RunDir.clear();
}

std::vector<uint8_t> EncodeWorldFile(std::vector<uint8_t> plain) {
    std::vector<uint8_t> out(plain.size());
    EncodeModelData(out.data(), plain.data(), static_cast<int>(plain.size()));
    return out;
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void MakeWorldFolderCopy(int folder) {
    const std::string& run = SampleRunDir();
    const std::string dir = run + "/Data/World" + std::to_string(folder);
    std::system(("rm -rf " + dir + " && cp -r " + run + "/Data/World1 " + dir).c_str());
    // Laid over what the folder holds, not in its place: the sample folder 31 keeps start-up textures
    // (the flag, the wall stones) that every later load of the basic data in the process reads.
    const std::string objects = run + "/Data/Object" + std::to_string(folder);
    std::system(("mkdir -p " + objects + " && cp -r " + run + "/Data/Object75/. " + objects).c_str());
    // The worlds of folder 25 lay a water picture of their own folder in place of the tile textures.
    if (folder == 25)
        std::system(("cp " + run + "/Data/Object25/Object01.OZJ " + run + "/Data/Object25/water2.OZJ").c_str());
    for (const char* ext : {"map", "att", "obj"}) {
        const std::string from = dir + "/EncTerrain1." + ext;
        const std::string raw = test_support::ReadWholeFile(from);
        std::vector<uint8_t> body(raw.size());
        DecodeModelData(body.data(), reinterpret_cast<const uint8_t*>(raw.data()), static_cast<int>(raw.size()));
        body[1] = static_cast<uint8_t>(folder);
        if (std::string(ext) == "att") body[1] ^= TERRAIN_ATTRIBUTE_KEY[1];
        std::remove(from.c_str());
        WriteWholeFile(dir + "/EncTerrain" + std::to_string(folder) + "." + ext, EncodeWorldFile(body));
    }
}
