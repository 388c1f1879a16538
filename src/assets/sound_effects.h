// The 947 numbered sound-effect slots, each holding one WAV sound in one buffer, and the WAV reader.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct OBJECT;

constexpr int MAX_SOUND_SLOTS = 947;
constexpr int32_t E_FAIL = static_cast<int32_t>(0x80004005u);

// Reads one PCM WAV file chunk by chunk (the whole file is held, every read is bounded by it).
class waveIO {
public:
    waveIO();
    virtual ~waveIO();
    bool OpenForRead(const char* path);
    // Fills `count` bytes: zero beyond what the "data" chunk has left; false when the file ends early.
    bool ReadData(uint8_t* buffer, uint32_t count);
    void Close();
    // Bytes the file still holds after the read position (what a claimed size is checked against).
    size_t FileBytesLeft() const { return m_nDataPos < m_File.size() ? m_File.size() - m_nDataPos : 0; }

    bool m_bOpen;
    uint16_t m_wFormatTag;
    uint16_t m_wChannels;
    uint32_t m_dwSamplesPerSec;
    uint32_t m_dwAvgBytesPerSec;
    uint16_t m_wBlockAlign;
    uint16_t m_wBitsPerSample;
    uint32_t m_dwDataSize;
    uint32_t m_dwBytesLeft;
    int m_iMode;  // 0 reading

private:
    std::vector<uint8_t> m_File;
    size_t m_nDataPos;  // read cursor inside m_File
};

// 0, or the failing step's code; without an audio device the null device keeps all state silently.
int32_t InitDirectSound(void* window);
void ShutdownDirectSound();
bool IsSoundReady();

// Loads into a free slot; a loaded slot keeps its sound. The count (1..4) is kept, one buffer made;
// the 3D flag is accepted and ignored.
void LoadSoundEffect(int slot, const char* path, int bufferCount = 1, bool is3D = false);
// Plays the slot from its current position; the object is accepted and ignored (no positions).
int32_t PlaySoundEffect(int slot, OBJECT* object = nullptr, int loop = 0);
void StopSoundEffect(int slot, bool rewind = true);
void StopAllSoundEffects();
void SetSoundEffectVolume(int slot, int32_t volume);
void SetSoundMasterVolume(int32_t volume);
void ReleaseSoundEffect(int slot);
void UpdateSound3DPositions();

// Slot state, for diagnostics and tests.
int GetSoundEffectBufferCount(int slot);
int GetSoundEffectBuffer(int slot);  // the platform sound buffer, 0 when none
const char* GetSoundEffectFile(int slot);  // the path it was loaded from, "" when empty
int32_t GetSoundMasterVolume();
