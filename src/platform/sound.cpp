// Sound buffers on OpenAL Soft, with a null device that keeps the same state when no device exists.
#include "platform/sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Keeps a table of sounds and plays them through OpenAL sources, or only computes their progress
// from a steady clock when no device opens. AcquireAudioDevice has to come first: it counts users
// and sets the flag that picks the real or the null branch in the playback calls.
// CreateSoundBuffer then fills a table slot and returns its index plus one, which the other calls
// turn back into a record through Find. The last ReleaseAudioDevice frees what is left. Nothing
// here takes a lock, so calls must not overlap between threads.
ALCdevice* s_pDevice = nullptr;
ALCcontext* s_pContext = nullptr;
int s_nDeviceUsers = 0;
bool s_bNullDevice = false;

// One slot of the table. On the null device source and buffer stay 0, which the setters test
// before they touch OpenAL. A released slot goes back to these defaults and waits for reuse.
struct BufferRecord {
    bool used = false;
    ALuint source = 0;
    ALuint buffer = 0;
    WaveFormat format{};
    uint32_t size = 0;
    int32_t volume = 0;
    int32_t pan = 0;
    uint32_t frequency = 0;  // 0 = the file's own
    bool loop = false;
    // Where the next play starts; on the null device also the place while playing (from `startedAt`).
    uint32_t position = 0;
    bool playing = false;  // null device
    std::chrono::steady_clock::time_point startedAt{};
};
std::vector<BufferRecord> s_Buffers;

// Ids are index plus one, so 0 and negative ids find nothing, and neither does a released slot.
// The pointer goes into the vector: a later CreateSoundBuffer may grow it and leave the pointer
// dangling, so don't keep it across calls.
BufferRecord* Find(SoundBuffer id) {
    if (id <= 0 || static_cast<size_t>(id) > s_Buffers.size()) return nullptr;
    BufferRecord& r = s_Buffers[static_cast<size_t>(id) - 1];
    return r.used ? &r : nullptr;
}

uint32_t Rate(const BufferRecord& r) { return r.frequency ? r.frequency : r.format.samplesPerSec; }

// Null device: bytes played since the start, wrapped when looping; stops itself at the end.
void AdvanceNull(BufferRecord& r) {
    if (!r.playing || r.size == 0) return;
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - r.startedAt).count();
    // Half a second at 22050 samples per second with 2-byte frames is 0.5 * 22050 * 2 = 22050
    // bytes.
    double bytes = seconds * Rate(r) * r.format.blockAlign;
    double pos = r.position + bytes;
    // A sound that ran out goes back to 0, so the next play starts from the beginning, as on the
    // real device.
    if (pos >= r.size && !r.loop) {
        r.playing = false;
        r.position = 0;
    } else {
        // With a size of 1000, a looping sound at 2300 bytes is at 300.
        r.position = static_cast<uint32_t>(std::fmod(pos, static_cast<double>(r.size)));
    }
    // The position now includes the time up to `now`; without moving the start along, the next
    // call would count that time twice.
    r.startedAt = now;
}

void ApplyPan(const BufferRecord& r) {
    // Pan by position on a half circle in front of the listener (mono sounds only; stereo keeps its own).
    float x = static_cast<float>(r.pan) / 10000.0f;
    // Keeps the distance to the listener at 1, so panning does not change the loudness through
    // distance. A pan of 6000 gives x = 0.6 and z = -0.8; fmax guards the root against a tiny
    // negative from rounding.
    float z = -std::sqrt(std::fmax(0.0f, 1.0f - x * x));
    alSource3f(r.source, AL_POSITION, x, 0.0f, z);
}

void ApplyPitch(const BufferRecord& r) {
    // OpenAL takes a ratio, not a rate: 44100 set on a 22050 file gives a pitch of 2.
    float pitch = r.format.samplesPerSec ? static_cast<float>(Rate(r)) / r.format.samplesPerSec : 1.0f;
    if (pitch <= 0) pitch = 1.0f;
    alSourcef(r.source, AL_PITCH, pitch);
}

// 0 marks a layout without a match, such as 24-bit samples, and makes CreateSoundBuffer refuse the
// sound.
ALenum AlFormat(const WaveFormat& f) {
    if (f.channels == 1 && f.bitsPerSample == 8) return AL_FORMAT_MONO8;
    if (f.channels == 1 && f.bitsPerSample == 16) return AL_FORMAT_MONO16;
    if (f.channels == 2 && f.bitsPerSample == 8) return AL_FORMAT_STEREO8;
    if (f.channels == 2 && f.bitsPerSample == 16) return AL_FORMAT_STEREO16;
    return 0;
}

}  // namespace

float VolumeToGain(int32_t volume) {
    if (volume <= -10000) return 0.0f;
    if (volume >= 0) return 1.0f;
    // 2000 hundredths are 20 dB, a factor of ten in amplitude: -2000 gives 0.1 and -600 about 0.5.
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

namespace {

// alsa-lib's error callback takes printf-style arguments; ours drops them.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Reached from AcquireAudioDevice and from the device listing in sysinfo.cpp; the flag turns
// repeated calls into no-ops. The flag is a plain bool, so calls must not run at the same time.
void QuietAudioLibraries() {
    static bool s_bQuiet = false;
    if (s_bQuiet) return;
    s_bQuiet = true;
    // Without a device OpenAL Soft and alsa-lib print a screenful at every start; the caller logs one
    // line instead. A level the user set is kept.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // alsa-lib is loaded by OpenAL only when it tries that backend: load it first to give it our handler.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        // The library handle is not closed, so the library stays loaded and the handler stays in
        // place for OpenAL's own use of it.
        if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(IgnoreAlsaError);
    }
}

bool AcquireAudioDevice() {
    // Later users share whatever the first one got, the null device included; a new attempt to
    // open a device comes only after the last user has released.
    if (s_nDeviceUsers++ > 0) return true;
    QuietAudioLibraries();
    s_bNullDevice = false;
    s_pDevice = alcOpenDevice(nullptr);
    if (!s_pDevice) {
        s_bNullDevice = true;
        return true;
    }
    s_pContext = alcCreateContext(s_pDevice, nullptr);
    if (!s_pContext || !alcMakeContextCurrent(s_pContext)) {
        if (s_pContext) alcDestroyContext(s_pContext);
        alcCloseDevice(s_pDevice);
        s_pContext = nullptr;
        s_pDevice = nullptr;
        // Undoes the count taken above, so the next call tries to open the device again instead of
        // reporting success.
        s_nDeviceUsers = 0;
        return false;
    }
    return true;
}

void ReleaseAudioDevice() {
    if (s_nDeviceUsers <= 0) return;
    if (--s_nDeviceUsers > 0) return;
    // Sources and buffers are deleted while their context is still current; after the context is
    // gone these calls would have nothing to act on.
    for (size_t i = 0; i < s_Buffers.size(); ++i)
        if (s_Buffers[i].used) ReleaseSoundBuffer(static_cast<SoundBuffer>(i + 1));
    s_Buffers.clear();
    if (s_pContext) {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s_pContext);
    }
    if (s_pDevice) alcCloseDevice(s_pDevice);
    s_pContext = nullptr;
    s_pDevice = nullptr;
    s_bNullDevice = false;
}

bool IsAudioDeviceOpen() { return s_nDeviceUsers > 0; }
bool IsNullAudioDevice() { return s_nDeviceUsers > 0 && s_bNullDevice; }

SoundBuffer CreateSoundBuffer(const WaveFormat& format, const void* data, size_t size) {
    if (!IsAudioDeviceOpen()) return 0;
    ALenum alFormat = AlFormat(format);
    if (format.formatTag != 1 || !alFormat || format.samplesPerSec == 0 || format.blockAlign == 0) return 0;
    // OpenAL takes the size as a signed 32-bit number, so a larger one would not survive the cast.
    if (size > 0x7FFFFFFF) return 0;
    // 1003 bytes with 4-byte frames become 1000.
    size -= size % format.blockAlign;  // whole frames only

    BufferRecord r;
    r.used = true;
    r.format = format;
    r.size = static_cast<uint32_t>(size);
    if (!s_bNullDevice) {
        // Clears an error left by earlier calls, so the check below speaks only for the three
        // calls that follow.
        alGetError();
        alGenBuffers(1, &r.buffer);
        alBufferData(r.buffer, alFormat, data, static_cast<ALsizei>(size), static_cast<ALsizei>(format.samplesPerSec));
        alGenSources(1, &r.source);
        if (alGetError() != AL_NO_ERROR) {
            if (r.source) alDeleteSources(1, &r.source);
            if (r.buffer) alDeleteBuffers(1, &r.buffer);
            return 0;
        }
        // The position is taken relative to the listener, so ApplyPan works wherever the listener
        // stands.
        alSourcei(r.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(r.source, AL_BUFFER, static_cast<ALint>(r.buffer));
        ApplyPan(r);
    }
    // Freed slots are filled first, which means an old id can come to name a new sound: forget an
    // id once it is released.
    for (size_t i = 0; i < s_Buffers.size(); ++i)
        if (!s_Buffers[i].used) {
            s_Buffers[i] = r;
            return static_cast<SoundBuffer>(i + 1);
        }
    s_Buffers.push_back(r);
    return static_cast<SoundBuffer>(s_Buffers.size());
}

void ReleaseSoundBuffer(SoundBuffer id) {
    BufferRecord* r = Find(id);
    if (!r) return;
    if (r->source) {
        alSourceStop(r->source);
        // The source goes before the buffer, because OpenAL refuses to delete a buffer that is
        // still attached to a source.
        alDeleteSources(1, &r->source);
    }
    if (r->buffer) alDeleteBuffers(1, &r->buffer);
    *r = BufferRecord();
}

bool PlaySoundBuffer(SoundBuffer id, bool loop) {
    BufferRecord* r = Find(id);
    if (!r) return false;
    r->loop = loop;
    if (s_bNullDevice) {
        AdvanceNull(*r);
        if (!r->playing) {
            r->playing = true;
            r->startedAt = std::chrono::steady_clock::now();
        }
        return true;
    }
    alSourcei(r->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(r->source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
        // A fresh start at the kept place: resuming a paused voice would fade in from its old gain.
        alSourcei(r->source, AL_BYTE_OFFSET, static_cast<ALint>(r->position));
        alSourcePlay(r->source);
        // The kept place is used up. When the sound ends by itself, the position reads 0 and the
        // next play starts at the beginning.
        r->position = 0;
    }
    return true;
}

void StopSoundBuffer(SoundBuffer id) {
    BufferRecord* r = Find(id);
    if (!r) return;
    if (s_bNullDevice) {
        AdvanceNull(*r);
        r->playing = false;
        return;
    }
    ALint state = 0, offset = 0;
    alGetSourcei(r->source, AL_SOURCE_STATE, &state);
    // A sound that is not playing keeps its stored position; its source would report an offset of
    // 0 and wipe it.
    if (state != AL_PLAYING) return;
    // Read before the stop, since a stopped source reports offset 0.
    alGetSourcei(r->source, AL_BYTE_OFFSET, &offset);
    alSourceStop(r->source);
    r->position = offset > 0 ? static_cast<uint32_t>(offset) : 0;
}

void SetSoundBufferPosition(SoundBuffer id, uint32_t byteOffset) {
    BufferRecord* r = Find(id);
    if (!r) return;
    // A place at or past the end becomes the start. The rounding below then keeps to whole frames:
    // 1003 with 4-byte frames becomes 1000. CreateSoundBuffer has ruled out a blockAlign of 0.
    if (byteOffset >= r->size) byteOffset = 0;
    byteOffset -= byteOffset % r->format.blockAlign;
    if (s_bNullDevice) {
        // The position it computes is overwritten at once; the call is here to move startedAt to
        // now, so that a playing sound runs on from the new place.
        AdvanceNull(*r);
        r->position = byteOffset;
        return;
    }
    ALint state = 0;
    alGetSourcei(r->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        alSourcei(r->source, AL_BYTE_OFFSET, static_cast<ALint>(byteOffset));
    else
        r->position = byteOffset;  // taken by the next play
}

uint32_t GetSoundBufferPosition(SoundBuffer id) {
    BufferRecord* r = Find(id);
    if (!r) return 0;
    if (s_bNullDevice) {
        AdvanceNull(*r);
        return r->position;
    }
    ALint state = 0, offset = 0;
    alGetSourcei(r->source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return r->position;
    alGetSourcei(r->source, AL_BYTE_OFFSET, &offset);
    return offset > 0 ? static_cast<uint32_t>(offset) : 0;
}

void SetSoundBufferVolume(SoundBuffer id, int32_t volume) {
    BufferRecord* r = Find(id);
    if (!r) return;
    if (volume > 0) volume = 0;
    if (volume < -10000) volume = -10000;
    r->volume = volume;
    if (r->source) alSourcef(r->source, AL_GAIN, VolumeToGain(volume));
}

int32_t GetSoundBufferVolume(SoundBuffer id) {
    BufferRecord* r = Find(id);
    return r ? r->volume : 0;
}

void SetSoundBufferPan(SoundBuffer id, int32_t pan) {
    BufferRecord* r = Find(id);
    if (!r) return;
    if (pan > 10000) pan = 10000;
    if (pan < -10000) pan = -10000;
    r->pan = pan;
    if (r->source) ApplyPan(*r);
}

int32_t GetSoundBufferPan(SoundBuffer id) {
    BufferRecord* r = Find(id);
    return r ? r->pan : 0;
}

void SetSoundBufferFrequency(SoundBuffer id, uint32_t frequency) {
    BufferRecord* r = Find(id);
    if (!r) return;
    // Settles the time already played at the old rate before the new one applies; otherwise the
    // position would jump.
    if (s_bNullDevice) AdvanceNull(*r);
    r->frequency = frequency;
    if (r->source) ApplyPitch(*r);
}

uint32_t GetSoundBufferFrequency(SoundBuffer id) {
    BufferRecord* r = Find(id);
    return r ? Rate(*r) : 0;
}

bool IsSoundBufferPlaying(SoundBuffer id) {
    BufferRecord* r = Find(id);
    if (!r) return false;
    if (s_bNullDevice) {
        AdvanceNull(*r);
        return r->playing;
    }
    ALint state = 0;
    alGetSourcei(r->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool IsSoundBufferLooping(SoundBuffer id) {
    BufferRecord* r = Find(id);
    return r && r->loop;
}

size_t SoundBufferCount() {
    size_t n = 0;
    // Released slots stay in the vector, so its size would count too many; `used` adds 0 or 1.
    for (auto& r : s_Buffers) n += r.used;
    return n;
}

}  // namespace platform
