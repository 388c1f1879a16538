// The 947 numbered sound-effect slots, each holding one WAV sound in one buffer, and the WAV reader.
#include "assets/sound_effects.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/packet_reader.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/sound.h"

namespace {

// Keeps a fixed table of sound slots and fills them from PCM WAV files. InitDirectSound has to
// succeed first; until then the load, play, stop, volume and release calls do nothing.
// LoadSoundEffect goes through CreateSoundBuffers, where a waveIO parses the file and copies out
// the samples for a platform buffer. The slot then serves playing, stopping and volume until
// ReleaseSoundEffect empties it. Shutdown releases the slots before the audio device.
struct SoundSlot {
    platform::SoundBuffer buffer;
    int32_t bufferCount;  // above 0: loaded
    std::string file;     // the path it was loaded from
};

bool s_bSoundReady = false;
// Kept so that sounds loaded later start at the volume set last.
int32_t s_iMasterVolume = 0;
SoundSlot s_Slots[MAX_SOUND_SLOTS];

bool ValidSlot(int slot) { return slot >= 0 && slot < MAX_SOUND_SLOTS; }

// Finds the chunk `id` from the reader's position up to `end`; leaves the reader at its body.
bool FindChunk(PacketReader& r, size_t end, const char* id, uint32_t* size) {
    // A chunk header takes 8 bytes, a four-letter tag and a length, so a shorter remainder ends
    // the search.
    while (r.Position() + 8 <= end) {
        char tag[4];
        r.Bytes(tag, 4);
        uint32_t len = r.Dword();
        // The length is handed over as the file claims it, not checked against `end`; that is left
        // to the callers.
        if (std::memcmp(tag, id, 4) == 0) {
            *size = len;
            return true;
        }
        // An odd length is followed by one pad byte: a 5-byte body moves the position on by 6.
        size_t next = r.Position() + len + (len & 1);  // chunks are word-aligned
        // The second test catches a sum that wrapped around, which could otherwise send the search
        // backwards and loop forever.
        if (next > end || next < r.Position()) return false;
        r.Seek(next);
    }
    return false;
}

// The one buffer of a slot from its file; false leaves the slot free.
bool CreateSoundBuffers(int slot, const char* path) {
    waveIO wave;
    if (!wave.OpenForRead(path)) {
        g_ErrorReport.Write("Failed to open audio file [%s]\r\n", path);
        return false;
    }

    platform::WaveFormat format{wave.m_wFormatTag, wave.m_wChannels, wave.m_dwSamplesPerSec,
                                wave.m_dwAvgBytesPerSec, wave.m_wBlockAlign, wave.m_wBitsPerSample};
    std::vector<uint8_t> data;
    // A data chunk that claims more than the file holds is refused before anything is allocated.
    bool readable = wave.m_dwDataSize <= wave.FileBytesLeft();
    if (readable) {
        data.resize(wave.m_dwDataSize);
        readable = wave.ReadData(data.data(), wave.m_dwDataSize);
    }
    if (!readable) {
        g_ErrorReport.Write("Failed to read audio data [%s]\r\n", path);
        std::printf("Failed to read audio data\n");
        return false;
    }
    platform::SoundBuffer buffer = platform::CreateSoundBuffer(format, data.data(), data.size());
    if (!buffer) {
        g_ErrorReport.Write("Failed to create Direct Sound buffer [%s]\r\n", path);
        return false;
    }
    // Only the buffer is stored here. The slot counts as loaded once LoadSoundEffect sets
    // bufferCount.
    s_Slots[slot].buffer = buffer;
    return true;
}

}  // namespace

waveIO::waveIO()
    : m_bOpen(false),
      m_wFormatTag(0),
      m_wChannels(0),
      m_dwSamplesPerSec(0),
      m_dwAvgBytesPerSec(0),
      m_wBlockAlign(0),
      m_wBitsPerSample(0),
      m_dwDataSize(0),
      m_dwBytesLeft(0),
      m_iMode(0),
      m_nDataPos(0) {}

waveIO::~waveIO() { Close(); }

// clear() alone would keep the capacity, so shrink_to_fit asks for the file's memory back. The
// header fields keep their last values.
void waveIO::Close() {
    m_bOpen = false;
    m_File.clear();
    m_File.shrink_to_fit();
}

// Loads the whole file into memory and parses it there. Each failure ends with the reader closed;
// on success it stands at the first sample byte.
bool waveIO::OpenForRead(const char* path) {
    Close();
    if (!platform::ReadFileBytes(path, m_File)) {
        std::printf("Cannot find file %s\n", path);
        return false;
    }
    m_bOpen = true;
    PacketReader r(m_File.data(), m_File.size());
    // The RIFF tag, the size and the WAVE tag take 4 bytes each.
    if (m_File.size() < 12) {
        std::printf("Cannot read file!\n");
        Close();
        return false;
    }
    char riff[4], form[4];
    r.Bytes(riff, 4);
    uint32_t riffSize = r.Dword();
    r.Bytes(form, 4);
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(form, "WAVE", 4) != 0) {
        std::printf("Bad Wave Format!\n");
        Close();
        return false;
    }
    // The RIFF size leaves out the first 8 bytes: a 44-byte file states 36. Limiting the end to
    // the real file size keeps the chunk search inside the buffer.
    size_t end = 8 + static_cast<size_t>(riffSize);
    if (end > m_File.size()) end = m_File.size();

    uint32_t fmtSize = 0;
    // The search only moves forward, so the format chunk must come before the data chunk. The six
    // fields read below take 16 bytes.
    if (!FindChunk(r, end, "fmt ", &fmtSize) || fmtSize < 16 || !r.Has(16)) {
        std::printf("Bad Riff Format!\n");
        Close();
        return false;
    }
    size_t fmtBody = r.Position();
    m_wFormatTag = r.Word();
    m_wChannels = r.Word();
    m_dwSamplesPerSec = r.Dword();
    m_dwAvgBytesPerSec = r.Dword();
    m_wBlockAlign = r.Word();
    m_wBitsPerSample = r.Word();
    // Format tag 1 is uncompressed PCM.
    if (m_wFormatTag != 1) {
        std::printf("UnSupported Wave Format!\n");
        Close();
        return false;
    }
    // Counted from the start of the chunk body, because a format chunk may be longer than the 16
    // bytes read. With a size of 18, the 2 extra bytes are skipped.
    size_t afterFmt = fmtBody + fmtSize + (fmtSize & 1);
    if (afterFmt > end) {
        std::printf("Cannot read file!\n");
        Close();
        return false;
    }
    r.Seek(afterFmt);

    uint32_t dataSize = 0;
    if (!FindChunk(r, end, "data", &dataSize)) {
        Close();
        // The one failure the player is told about.
        platform::ShowMessageBox("Bad Format in Wave file!", "WaveLoad", platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    m_nDataPos = r.Position();
    m_dwDataSize = dataSize;
    m_dwBytesLeft = dataSize;
    return true;
}

// Continues where the last read stopped. The buffer must have room for count bytes.
bool waveIO::ReadData(uint8_t* buffer, uint32_t count) {
    if (!m_bOpen) return false;
    uint32_t want = count;
    // Asking for more than the chunk has left is not an error: with 100 bytes left and a count of
    // 160, 100 are copied, 60 stay zero and the result is true.
    if (m_dwBytesLeft < want) {
        std::memset(buffer, 0, count);
        want = m_dwBytesLeft;
    }
    size_t available = m_nDataPos < m_File.size() ? m_File.size() - m_nDataPos : 0;
    uint32_t got = available < want ? static_cast<uint32_t>(available) : want;
    if (got) std::memcpy(buffer, m_File.data() + m_nDataPos, got);
    m_nDataPos += got;
    // Here the file itself ends before the chunk's stated length, so the read fails and the reader
    // closes.
    if (got < want) {
        std::printf("hResult is %d", static_cast<int>(got));
        std::printf("Failed to read audio data\n");
        Close();
        return false;
    }
    m_dwBytesLeft -= got;
    return true;
}

int32_t InitDirectSound(void* /*window*/) {
    // A repeated call reports success without acquiring the device again.
    if (s_bSoundReady) return 0;
    if (!platform::AcquireAudioDevice()) {
        g_ErrorReport.Write("Init - DirectSoundCreate Error\r\n");
        return E_FAIL;
    }
    for (auto& s : s_Slots) s = SoundSlot{0, 0, {}};
    s_bSoundReady = true;
    if (platform::IsNullAudioDevice()) g_ErrorReport.Write("No sound device: sounds and music stay silent.\r\n");
    return 0;
}

void ShutdownDirectSound() {
    if (!s_bSoundReady) return;
    // ReleaseSoundEffect does nothing once the ready flag is off, so the loop has to run before
    // the flag is cleared.
    for (int i = 0; i < MAX_SOUND_SLOTS; ++i) ReleaseSoundEffect(i);
    s_bSoundReady = false;
    platform::ReleaseAudioDevice();
}

bool IsSoundReady() { return s_bSoundReady; }

void LoadSoundEffect(int slot, const char* path, int bufferCount, bool /*is3D*/) {
    // An occupied slot keeps its sound; release it first to load another. A failed load leaves the
    // count at 0, so the slot can be tried again.
    if (!s_bSoundReady || !ValidSlot(slot) || s_Slots[slot].bufferCount != 0 || !path) return;
    if (!CreateSoundBuffers(slot, path)) return;
    // Only the number is kept, raised to at least 1; a single buffer is created whatever the
    // count.
    s_Slots[slot].bufferCount = bufferCount > 0 ? bufferCount : 1;
    s_Slots[slot].file = path;
    platform::SetSoundBufferVolume(s_Slots[slot].buffer, s_iMasterVolume);
}

int32_t PlaySoundEffect(int slot, OBJECT* /*object*/, int loop) {
    if (!s_bSoundReady || !ValidSlot(slot) || !s_Slots[slot].buffer) return E_FAIL;
    if (!platform::PlaySoundBuffer(s_Slots[slot].buffer, loop != 0)) {
        CvaskConsoleDebug::GetInstance()->Write(3, "Play Sound: %d, %d", slot, loop);
        return E_FAIL;
    }
    return 0;
}

void StopSoundEffect(int slot, bool rewind) {
    if (!s_bSoundReady || !ValidSlot(slot) || !s_Slots[slot].buffer) return;
    platform::StopSoundBuffer(s_Slots[slot].buffer);
    if (rewind) platform::SetSoundBufferPosition(s_Slots[slot].buffer, 0);
}

void StopAllSoundEffects() {
    for (int i = 0; i < MAX_SOUND_SLOTS; ++i) StopSoundEffect(i, true);
}

void SetSoundEffectVolume(int slot, int32_t volume) {
    if (!s_bSoundReady || !ValidSlot(slot) || !s_Slots[slot].buffer) return;
    // The range is DirectSound's, from 0 for full volume down to -10000 for silence: 500 becomes 0
    // and -12000 becomes -10000.
    if (volume > 0) volume = 0;
    if (volume < -10000) volume = -10000;
    platform::SetSoundBufferVolume(s_Slots[slot].buffer, volume);
}

void SetSoundMasterVolume(int32_t volume) {
    if (!s_bSoundReady) return;
    // Overwrites any volume set for a single slot earlier.
    for (int i = 0; i < MAX_SOUND_SLOTS; ++i) SetSoundEffectVolume(i, volume);
    s_iMasterVolume = volume;
}

void ReleaseSoundEffect(int slot) {
    if (!s_bSoundReady || !ValidSlot(slot)) return;
    platform::ReleaseSoundBuffer(s_Slots[slot].buffer);
    // Resetting the whole slot brings the count back to 0, which lets LoadSoundEffect use it
    // again.
    s_Slots[slot] = SoundSlot{0, 0, {}};
}

void UpdateSound3DPositions() {}

int GetSoundEffectBufferCount(int slot) { return ValidSlot(slot) ? s_Slots[slot].bufferCount : 0; }
int GetSoundEffectBuffer(int slot) { return ValidSlot(slot) ? s_Slots[slot].buffer : 0; }
// The pointer belongs to the slot's string, so copy the text if it must outlast a release or a new
// load.
const char* GetSoundEffectFile(int slot) { return ValidSlot(slot) ? s_Slots[slot].file.c_str() : ""; }
int32_t GetSoundMasterVolume() { return s_iMasterVolume; }
