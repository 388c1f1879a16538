// Test helper: a short mono 16-bit WAV file and a silent sound device, to tell which slots were played.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "assets/sound_effects.h"
#include "platform/sound.h"

namespace testwave {

// 0.1 s of sound by default; a longer one still sounds when a test looks after a step that started it.
inline void Write(const std::string& path, uint32_t tenthsOfASecond = 1) {
    std::vector<unsigned char> o;
    auto put = [&o](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) o.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto tag = [&o](const char* t) { o.insert(o.end(), t, t + 4); };
    const uint32_t bytes = 4410 * tenthsOfASecond;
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

// Sound slots on the null device, each holding five seconds of the wave, and which of them sound now.
class SoundingSlots {
public:
    SoundingSlots() = default;
    SoundingSlots(const SoundingSlots&) = delete;
    SoundingSlots& operator=(const SoundingSlots&) = delete;
    ~SoundingSlots() { Release(); }

    // The wave is written to the path; false when the device or a slot failed.
    bool Load(const std::string& path, const std::vector<int>& slots) {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        setenv("ALSOFT_CONF", "/nonexistent", 1);
        if (InitDirectSound(nullptr) != 0) return false;
        m_bStarted = true;
        Write(path, 50);
        for (int slot : slots) {
            LoadSoundEffect(slot, path.c_str());
            if (GetSoundEffectBuffer(slot) == 0) return false;
            m_Slots.insert(slot);
        }
        return true;
    }
    // The loaded slots that sound now, in ascending order; every sound is stopped afterwards.
    std::vector<int> Played() {
        std::vector<int> playing;
        for (int slot : m_Slots)
            if (Heard(slot)) playing.push_back(slot);
        StopAllSoundEffects();
        return playing;
    }
    void Release() {
        if (!m_bStarted) return;
        for (int slot : m_Slots) ReleaseSoundEffect(slot);
        m_Slots.clear();
        ShutdownDirectSound();
        m_bStarted = false;
    }

private:
    std::set<int> m_Slots;
    bool m_bStarted = false;
};

}  // namespace testwave
