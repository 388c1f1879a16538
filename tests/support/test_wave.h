// Test helper: a short mono 16-bit WAV file and a silent sound device, to tell which slots were played.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/sound_effects.h"
#include "platform/sound.h"

namespace testwave {

inline void Write(const std::string& path) {
    std::vector<unsigned char> o;
    auto put = [&o](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) o.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto tag = [&o](const char* t) { o.insert(o.end(), t, t + 4); };
    const uint32_t bytes = 4410;
    tag("RIFF"), put(36 + bytes, 4), tag("WAVE"), tag("fmt "), put(16, 4);
    put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    tag("data"), put(bytes, 4);
    for (uint32_t i = 0; i < bytes; ++i) o.push_back(static_cast<unsigned char>(i * 29));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(o.data()), o.size());
}

// The null device (no audio driver), with the wave loaded into each slot.
inline bool StartWithSlots(const std::string& path, std::initializer_list<int> slots) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    setenv("ALSOFT_CONF", "/nonexistent", 1);
    if (InitDirectSound(nullptr) != 0) return false;
    Write(path);
    for (int slot : slots) LoadSoundEffect(slot, path.c_str());
    return true;
}

inline bool Heard(int slot) { return platform::IsSoundBufferPlaying(GetSoundEffectBuffer(slot)); }

}  // namespace testwave
