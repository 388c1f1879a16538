// Fuzz target: the WAV reader and a sound slot load over arbitrary file bytes (null audio device).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/sound_effects.h"

namespace {

const std::string& FuzzFile() {
    static const std::string path = [] {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);  // never a real device
        setenv("VASK_HEADLESS", "1", 1);                 // the WaveLoad box only logs
        return "/tmp/vask_fuzz_wave_" + std::to_string(getpid()) + ".wav";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = FuzzFile();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    waveIO wave;
    if (wave.OpenForRead(path.c_str())) {
        std::vector<uint8_t> buffer(wave.m_dwDataSize < 65536 ? wave.m_dwDataSize + 8 : 65536);
        wave.ReadData(buffer.data(), static_cast<uint32_t>(buffer.size()));
    }
    static bool s_ready = InitDirectSound(nullptr) == 0;
    if (s_ready) {
        LoadSoundEffect(7, path.c_str());
        PlaySoundEffect(7);
        ReleaseSoundEffect(7);
    }
    return 0;
}
