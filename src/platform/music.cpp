// Music: one mp3 (libmpg123) or ogg (libvorbisfile) tune at a time, streamed into an OpenAL source.
#include "platform/music.h"

#include <AL/al.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "platform/sound.h"

namespace platform {

namespace {

// Plays one tune by decoding it in blocks and passing them through a small ring of OpenAL buffers.
// MusicCreate starts a worker thread that takes back played buffers, refills them from the decoder
// and queues them again, while MusicPlay, MusicStop and the position query work on the same player
// state under its lock. On the null device no buffers are used and the clock moves the position
// instead. MusicCreate must succeed before MusicPlay can start a tune, and MusicDestroy joins the
// worker before it frees the OpenAL objects.
constexpr int kBufferCount = 4;
// Four full blocks hold 16384 frames, about 0.37 s at 44100 Hz, which is how long the worker may
// be held up before the source runs dry.
constexpr size_t kFramesPerBuffer = 4096;

// Decodes to interleaved signed 16-bit samples of one or two channels.
class Decoder {
public:
    virtual ~Decoder() = default;
    // Frames decoded into out (room for frames * channels samples); 0 at the end.
    virtual size_t Read(int16_t* out, size_t frames) = 0;
    virtual bool Rewind() = 0;
    int rate = 0;
    int channels = 0;
    // 0 when the length is unknown; the position then reads 0 while the tune plays, and
    // playedFrames is not wrapped.
    int64_t totalFrames = 0;
};

class Mp3Decoder : public Decoder {
public:
    // Also cleans up after an Open that failed halfway, since the handle is kept from mpg123_new
    // on.
    ~Mp3Decoder() override {
        if (m_pHandle) {
            mpg123_close(m_pHandle);
            mpg123_delete(m_pHandle);
        }
    }
    bool Open(const std::string& path) {
        static std::once_flag s_init;
        std::call_once(s_init, [] { mpg123_init(); });
        int err = 0;
        m_pHandle = mpg123_new(nullptr, &err);
        if (!m_pHandle) return false;
        mpg123_param(m_pHandle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        // Clears the accepted output formats, then allows signed 16-bit alone at each rate the
        // library supports, so that Read can fill int16_t samples directly.
        mpg123_format_none(m_pHandle);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(m_pHandle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open(m_pHandle, path.c_str()) != MPG123_OK) return false;
        long r = 0;
        int ch = 0, enc = 0;
        if (mpg123_getformat(m_pHandle, &r, &ch, &enc) != MPG123_OK || (ch != 1 && ch != 2) ||
            enc != MPG123_ENC_SIGNED_16)
            return false;
        mpg123_format_none(m_pHandle);  // keep this format for the whole file
        mpg123_format(m_pHandle, r, ch, enc);
        rate = static_cast<int>(r);
        channels = ch;
        // Scans the whole file so that the length is counted from its frames rather than
        // estimated; the position in percent depends on it.
        mpg123_scan(m_pHandle);
        off_t len = mpg123_length(m_pHandle);
        totalFrames = len > 0 ? len : 0;
        return rate > 0;
    }
    size_t Read(int16_t* out, size_t frames) override {
        // Counts in bytes: 4096 stereo frames are 4096 * 2 * 2 = 16384 bytes. The loop goes on
        // after short reads, so a block comes back short only at the end or on an error.
        size_t want = frames * channels * sizeof(int16_t), done = 0;
        while (done < want) {
            size_t got = 0;
            int rc = mpg123_read(m_pHandle, reinterpret_cast<unsigned char*>(out) + done, want - done, &got);
            done += got;
            // A format notice may come without any data and is no reason to stop; any other empty
            // read is, or the loop would never finish.
            if (rc == MPG123_DONE || (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) || (got == 0 && rc != MPG123_NEW_FORMAT))
                break;
        }
        return done / (channels * sizeof(int16_t));
    }
    bool Rewind() override { return mpg123_seek(m_pHandle, 0, SEEK_SET) >= 0; }

private:
    mpg123_handle* m_pHandle = nullptr;
};

class OggDecoder : public Decoder {
public:
    ~OggDecoder() override {
        // ov_clear runs only on a file that ov_fopen accepted, including one that Open then turned
        // down for its channels or rate.
        if (m_bOpen) ov_clear(&m_File);
    }
    bool Open(const std::string& path) {
        if (ov_fopen(path.c_str(), &m_File) != 0) return false;
        m_bOpen = true;
        vorbis_info* info = ov_info(&m_File, -1);
        if (!info || (info->channels != 1 && info->channels != 2)) return false;
        rate = static_cast<int>(info->rate);
        channels = info->channels;
        ogg_int64_t total = ov_pcm_total(&m_File, -1);
        totalFrames = total > 0 ? total : 0;
        return rate > 0;
    }
    size_t Read(int16_t* out, size_t frames) override {
        size_t want = frames * channels * sizeof(int16_t), done = 0;
        while (done < want) {
            int section = 0;
            // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. One call may
            // return far less than asked for, hence the loop.
            long got = ov_read(&m_File, reinterpret_cast<char*>(out) + done, static_cast<int>(want - done), 0, 2, 1,
                               &section);
            // A gap in the data is reported once and decoding can go on behind it; other negative
            // results end the block.
            if (got == OV_HOLE) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        return done / (channels * sizeof(int16_t));
    }
    bool Rewind() override { return ov_pcm_seek(&m_File, 0) == 0; }

private:
    OggVorbis_File m_File{};
    bool m_bOpen = false;
};

// Chooses the decoder by the file's extension in any letter case; whatever does not end in .ogg is
// tried as mp3. The lower-case copy serves the comparison alone, as the Linux path must keep its
// spelling. Null when the file cannot be opened or decoded.
std::unique_ptr<Decoder> OpenDecoder(const char* name) {
    std::string path = ResolvePath(name);
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".ogg") == 0) {
        auto d = std::make_unique<OggDecoder>();
        if (d->Open(path)) return d;
        return nullptr;
    }
    auto d = std::make_unique<Mp3Decoder>();
    if (d->Open(path)) return d;
    return nullptr;
}

struct Player {
    // Guards the playback state that the worker and the callers share. Functions named Locked
    // expect the caller to hold it.
    std::mutex lock;
    std::thread worker;
    // Atomic because WorkerLoop reads it without the lock.
    std::atomic<bool> quit{false};
    bool created = false;
    bool withDevice = false;  // false on the null device: decoded at real-time pace, not heard
    ALuint source = 0;
    ALuint buffers[kBufferCount] = {};
    std::deque<ALuint> freeBuffers;
    // Frame counts of the queued buffers, oldest first, so that each unqueued buffer adds its true
    // length; the last block of a tune is often short.
    std::deque<size_t> queuedFrames;
    std::unique_ptr<Decoder> decoder;
    bool loop = false;
    bool playing = false;
    // The tune ran out by itself, which makes the position read 100; a stop or a new start clears
    // it.
    bool ended = false;
    // The decoder has nothing more to give, though queued buffers may still be sounding.
    bool decoderDone = false;
    int64_t playedFrames = 0;  // of the current pass through the tune
    int64_t decodedFrames = 0;  // null device: decoded so far
    double credit = 0;          // null device: frames due but not yet counted
    std::chrono::steady_clock::time_point lastService{};
    // A process that exits without destroying the player must not leave the worker joinable.
    ~Player() {
        quit = true;
        if (worker.joinable()) worker.join();
    }
    int options[4] = {};
    int16_t scratch[kFramesPerBuffer * 2];
};
Player s_Player;
// A test player's calls, each in place of the real one while set.
MusicPlayerHooks s_Hooks = {};

// Next block of the tune; at its end a looping tune starts over.
size_t DecodeBlock(Player& p) {
    if (p.decoderDone) return 0;
    size_t frames = p.decoder->Read(p.scratch, kFramesPerBuffer);
    // Rewinds at most once per call, so a looping file that yields no frames ends instead of
    // spinning here.
    if (frames == 0 && p.loop && p.decoder->Rewind()) frames = p.decoder->Read(p.scratch, kFramesPerBuffer);
    if (frames == 0) p.decoderDone = true;
    return frames;
}

// Returns false with the buffer untouched when the tune has no more blocks; callers take the
// buffer off freeBuffers only on true. alBufferData copies the samples, so scratch is free for the
// next block.
bool QueueBlock(Player& p, ALuint buffer) {
    size_t frames = DecodeBlock(p);
    if (frames == 0) return false;
    ALenum format = p.decoder->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, p.scratch, static_cast<ALsizei>(frames * p.decoder->channels * sizeof(int16_t)),
                 p.decoder->rate);
    alSourceQueueBuffers(p.source, 1, &buffer);
    p.queuedFrames.push_back(frames);
    return true;
}

void AddPlayed(Player& p, size_t frames) {
    p.playedFrames += static_cast<int64_t>(frames);
    // Wraps at the end of a pass: with 10000 frames in the tune, 8192 played plus a last block of
    // 1808 gives 0 again.
    if (p.loop && p.decoder->totalFrames > 0) p.playedFrames %= p.decoder->totalFrames;
}

void StopLocked(Player& p) {
    if (p.withDevice && p.source) {
        // Stopping marks every queued buffer as processed, and only processed buffers can be
        // unqueued.
        alSourceStop(p.source);
        ALint queued = 0;
        alGetSourcei(p.source, AL_BUFFERS_QUEUED, &queued);
        while (queued-- > 0) {
            ALuint b = 0;
            alSourceUnqueueBuffers(p.source, 1, &b);
        }
        alSourcei(p.source, AL_BUFFER, 0);
        p.freeBuffers.assign(p.buffers, p.buffers + kBufferCount);
    }
    p.queuedFrames.clear();
    // The decoder goes away here, so code that runs after this call must not use it. The ended
    // flag is left for the caller to set.
    p.decoder.reset();
    p.playing = false;
}

void ServiceLocked(Player& p) {
    if (!p.playing || !p.decoder) return;
    if (!p.withDevice) {
        // Nobody hears it: the tune advances with the clock and is decoded only to find its end.
        auto now = std::chrono::steady_clock::now();
        // Turns the elapsed time into frames and carries the fraction over: 10.05 ms at 44100 Hz
        // is 443.205 frames, so 443 are counted and 0.205 stays in credit.
        p.credit += std::chrono::duration<double>(now - p.lastService).count() * p.decoder->rate;
        p.lastService = now;
        int64_t due = static_cast<int64_t>(p.credit);
        p.credit -= static_cast<double>(due);
        p.playedFrames += due;
        if (p.loop) {
            if (p.decoder->totalFrames > 0) p.playedFrames %= p.decoder->totalFrames;
            return;
        }
        // Decodes only until it has caught up with the clock, so the end is found when playback
        // would have reached it.
        while (p.decodedFrames < p.playedFrames && !p.decoderDone)
            p.decodedFrames += static_cast<int64_t>(DecodeBlock(p));
        if (p.decoderDone && p.playedFrames >= p.decodedFrames) {
            p.ended = true;
            StopLocked(p);
        }
        return;
    }
    ALint processed = 0;
    alGetSourcei(p.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(p.source, 1, &b);
        if (!p.queuedFrames.empty()) {
            AddPlayed(p, p.queuedFrames.front());
            p.queuedFrames.pop_front();
        }
        p.freeBuffers.push_back(b);
    }
    while (!p.freeBuffers.empty() && QueueBlock(p, p.freeBuffers.front())) p.freeBuffers.pop_front();
    ALint state = 0;
    alGetSourcei(p.source, AL_SOURCE_STATE, &state);
    // A source that is still playing has buffers left to sound, so the tune is not over even when
    // the decoder is done.
    if (state != AL_PLAYING) {
        if (!p.queuedFrames.empty())
            alSourcePlay(p.source);  // ran dry before the refill, or the first start
        else if (p.decoderDone) {
            p.ended = true;
            StopLocked(p);
        }
    }
}

void WorkerLoop() {
    while (!s_Player.quit.load()) {
        {
            // The lock is released before the sleep, so callers wait for one service pass at most,
            // not for the pause.
            std::lock_guard<std::mutex> g(s_Player.lock);
            ServiceLocked(s_Player);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

bool MusicCreate(void* /*window*/) {
    Player& p = s_Player;
    if (p.created) return true;
    if (!AcquireAudioDevice()) return false;
    p.withDevice = !IsNullAudioDevice();
    if (p.withDevice) {
        // Clears any earlier error, so the check below answers for these two calls alone.
        alGetError();
        alGenSources(1, &p.source);
        alGenBuffers(kBufferCount, p.buffers);
        if (alGetError() != AL_NO_ERROR) {
            ReleaseAudioDevice();
            return false;
        }
        // Places the source relative to the listener, so moving the listener for other sounds does
        // not change the music.
        alSourcei(p.source, AL_SOURCE_RELATIVE, AL_TRUE);
        p.freeBuffers.assign(p.buffers, p.buffers + kBufferCount);
    }
    p.created = true;
    p.ended = false;
    p.quit = false;
    p.worker = std::thread(WorkerLoop);
    return true;
}

void SetMusicPlayerHooks(const MusicPlayerHooks& hooks) { s_Hooks = hooks; }
void ResetMusicPlayerHooks() { s_Hooks = {}; }

void MusicOption(int option, int value) {
    if (option >= 0 && option < 4) s_Player.options[option] = value;
}

int MusicGetOption(int option) { return option >= 0 && option < 4 ? s_Player.options[option] : 0; }

bool MusicPlay(const char* name, int loop) {
    if (s_Hooks.play) return s_Hooks.play(name, loop);
    Player& p = s_Player;
    if (!p.created || !name) return false;
    // Opened before the lock is taken, because scanning a file can take long and the worker must
    // keep the old tune fed meanwhile.
    std::unique_ptr<Decoder> decoder = OpenDecoder(name);
    std::lock_guard<std::mutex> g(p.lock);
    StopLocked(p);
    p.ended = false;
    // Checked after the stop, so a file that fails to open still silences the previous tune.
    if (!decoder) return false;
    p.decoder = std::move(decoder);
    p.loop = loop != 0;
    p.decoderDone = false;
    p.playedFrames = 0;
    p.decodedFrames = 0;
    p.credit = 0;
    p.playing = true;
    // Without this the null device would count the time since the previous tune as played.
    p.lastService = std::chrono::steady_clock::now();
    if (p.withDevice) {
        while (!p.freeBuffers.empty() && QueueBlock(p, p.freeBuffers.front())) p.freeBuffers.pop_front();
        if (!p.queuedFrames.empty()) alSourcePlay(p.source);
    }
    return true;
}

void MusicStop() {
    if (s_Hooks.stop) return s_Hooks.stop();
    std::lock_guard<std::mutex> g(s_Player.lock);
    StopLocked(s_Player);
    s_Player.ended = false;
}

int MusicGetStreamOffsetRange() {
    if (s_Hooks.streamOffsetRange) return s_Hooks.streamOffsetRange();
    Player& p = s_Player;
    std::lock_guard<std::mutex> g(p.lock);
    if (p.ended) return 100;
    if (!p.playing || !p.decoder || p.decoder->totalFrames <= 0) return 0;
    int64_t played = p.playedFrames;
    if (p.withDevice) {
        ALint offset = 0;
        alGetSourcei(p.source, AL_SAMPLE_OFFSET, &offset);
        // playedFrames covers unqueued buffers only; the source's offset adds what has been played
        // of those still queued.
        played += offset;
    }
    int64_t percent = played * 100 / p.decoder->totalFrames;
    // Stays at 99 until the tune has really ended: 220500 of 441000 frames gives 50, and a count
    // at or past the total gives 99.
    return static_cast<int>(percent >= 100 ? 99 : percent);
}

bool MusicIsPlaying() {
    std::lock_guard<std::mutex> g(s_Player.lock);
    return s_Player.playing;
}

void MusicDestroy() {
    Player& p = s_Player;
    if (!p.created) return;
    p.quit = true;
    // Joined before the lock is taken: the worker needs that lock to finish its pass, so joining
    // while holding it would deadlock.
    if (p.worker.joinable()) p.worker.join();
    {
        std::lock_guard<std::mutex> g(p.lock);
        StopLocked(p);
        if (p.withDevice) {
            alDeleteSources(1, &p.source);
            alDeleteBuffers(kBufferCount, p.buffers);
        }
        p.source = 0;
        p.freeBuffers.clear();
        p.created = false;
        p.ended = false;
    }
    // Comes last, as the OpenAL calls above still need the device.
    ReleaseAudioDevice();
}

}  // namespace platform
