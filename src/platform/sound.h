// Sound buffers on OpenAL Soft: one static buffer per sound with volume, pan, frequency and looping.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// The PCM format of a WAV file's "fmt " chunk.
struct WaveFormat {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
};

// The one output device shared by sound effects and music, counted by its users. Without an audio
// device the null device is used: buffers keep all their state and sound nothing. False only when
// OpenAL cannot make a context on a device it opened.
// Turns the audio libraries' own printing off (once; before any device is opened or listed).
void QuietAudioLibraries();
bool AcquireAudioDevice();
void ReleaseAudioDevice();
bool IsAudioDeviceOpen();
bool IsNullAudioDevice();

using SoundBuffer = int;  // 0 = none

// A buffer holding the whole sound; 0 when no device is open or the format is not 8/16-bit PCM
// with one or two channels.
SoundBuffer CreateSoundBuffer(const WaveFormat& format, const void* data, size_t size);
void ReleaseSoundBuffer(SoundBuffer buffer);
// Plays from the current position; a buffer that already plays goes on and only takes the loop flag.
bool PlaySoundBuffer(SoundBuffer buffer, bool loop);
// Stops where it is; the next play continues from there unless the position is set.
void StopSoundBuffer(SoundBuffer buffer);
void SetSoundBufferPosition(SoundBuffer buffer, uint32_t byteOffset);
uint32_t GetSoundBufferPosition(SoundBuffer buffer);
// Hundredths of a decibel, -10000 (silence) to 0.
void SetSoundBufferVolume(SoundBuffer buffer, int32_t volume);
int32_t GetSoundBufferVolume(SoundBuffer buffer);
// -10000 (left) to 10000 (right).
void SetSoundBufferPan(SoundBuffer buffer, int32_t pan);
int32_t GetSoundBufferPan(SoundBuffer buffer);
// Samples per second; 0 returns to the file's own rate.
void SetSoundBufferFrequency(SoundBuffer buffer, uint32_t frequency);
uint32_t GetSoundBufferFrequency(SoundBuffer buffer);
bool IsSoundBufferPlaying(SoundBuffer buffer);
bool IsSoundBufferLooping(SoundBuffer buffer);
size_t SoundBufferCount();

// Gain factor of a volume in hundredths of a decibel (0 at -10000).
float VolumeToGain(int32_t volume);

}  // namespace platform
