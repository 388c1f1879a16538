// Sound-effect slots over the null device, and the WAV reader against files built from the RIFF layout.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "assets/sound_effects.h"
#include "platform/audio_capture.h"
#include "platform/sound.h"

namespace {

// Every test here runs on the null device: no output device exists for this process. A process the
// wave-output check started afresh keeps the wave output it was given.
const bool kNoDevice = std::getenv(audiotest::kWaveChildMark) ||
                       (setenv("ALSOFT_DRIVERS", "no-such-driver", 1), setenv("ALSOFT_CONF", "/nonexistent", 1), true);

// Drives the WAV reader and the sound-effect slots with small files made on the spot. A WavSpec
// describes one file, well formed or deliberately broken, BuildWav turns it into bytes, and the
// fixture writes those into a temporary folder that also holds the error log. Tests either open
// the file with waveIO directly or start sound and load it into a numbered slot, then ask the
// platform layer for the buffer's rate, position or volume. Slots take files only after
// InitDirectSound, and the fixture closes sound after every test.
struct WavSpec {
    const char* riff = "RIFF";
    const char* form = "WAVE";
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    bool withData = true;
    uint32_t frames = 2205;     // 0.1 s
    // Changes only the size field, not the bytes written: the default file holds 2205 * 2 = 4410
    // data bytes, and an extra of 1000 makes the chunk claim 5410.
    int32_t claimExtra = 0;     // bytes the data chunk claims beyond what it holds
    bool junkFirst = false;     // an unknown chunk before "fmt "
};

void Put16(std::vector<unsigned char>& o, uint16_t v) {
    o.push_back(v & 0xFF);
    o.push_back(v >> 8);
}
// Low byte first, as RIFF wants: 22050 is 0x5622 and goes out as 22 56 00 00.
void Put32(std::vector<unsigned char>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back((v >> (8 * i)) & 0xFF);
}
// Copies exactly four characters and no terminator, so shorter names must be filled up with a
// space, as in "fmt " and "AVI ".
void PutTag(std::vector<unsigned char>& o, const char* t) { o.insert(o.end(), t, t + 4); }

// Builds everything after the RIFF size field first, because that field must hold its length. With
// the defaults the body is 4 bytes of form tag, 24 of format chunk, 8 of data header and 4410 of
// samples, 4446 in all, and the file is 8 bytes longer.
std::vector<unsigned char> BuildWav(const WavSpec& s) {
    std::vector<unsigned char> body;
    PutTag(body, s.form);
    if (s.junkFirst) {
        PutTag(body, "LIST");
        // The size says 3 though four bytes follow, since RIFF does not count the padding byte. A
        // reader that skips just 3 would land on the zero and miss the format chunk.
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});  // odd size, padded
    }
    PutTag(body, "fmt ");
    Put32(body, 16);
    // Bytes in one frame: 1 * 16 / 8 = 2 for the default, and also 2 * 8 / 8 = 2 for 8-bit stereo.
    uint16_t block = static_cast<uint16_t>(s.channels * s.bits / 8);
    Put16(body, s.tag);
    Put16(body, s.channels);
    Put32(body, s.rate);
    Put32(body, s.rate * block);
    Put16(body, block);
    Put16(body, s.bits);
    if (s.withData) {
        uint32_t bytes = s.frames * block;
        PutTag(body, "data");
        // The sum is unsigned, so an extra of 0x7FFFFFFF gives 2147488057, which is past the
        // largest signed 32-bit value.
        Put32(body, bytes + static_cast<uint32_t>(s.claimExtra));
        // A pattern that can be foretold: byte 1 is 37, which the reader test looks for.
        for (uint32_t i = 0; i < bytes; ++i) body.push_back(static_cast<unsigned char>(i * 37));
    }
    std::vector<unsigned char> out;
    PutTag(out, s.riff);
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

class SoundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kNoDevice);
        // mkdtemp writes the chosen name over the six X's, so this has to be a writable array.
        char tmpl[] = "/tmp/vask_sfx_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        dir = tmpl;
        logPath = dir + "/log.txt";
        g_ErrorReport.Create(logPath.c_str());
    }
    void TearDown() override {
        // This also runs after tests that never started sound or have already shut it down.
        ShutdownDirectSound();
        g_ErrorReport.Destroy();
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string Write(const char* name, const std::vector<unsigned char>& bytes) {
        std::string path = dir + "/" + name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the path is handed back.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    std::string Log() {
        g_ErrorReport.Flush();
        std::ifstream in(logPath, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string dir, logPath;
};

TEST_F(SoundEffectsTest, WaveReaderAcceptsPcmAndRefusesTheRest) {
    struct Case {
        const char* name;
        WavSpec spec;
        bool opens;
    };
    WavSpec good, junk, adpcm, avi, noData, notRiff, stereo8;
    junk.junkFirst = true;
    adpcm.tag = 2;
    avi.form = "AVI ";
    noData.withData = false;
    notRiff.riff = "RIFX";
    stereo8.channels = 2;
    stereo8.bits = 8;
    const Case cases[] = {
        {"plain PCM", good, true},        {"chunk before fmt", junk, true}, {"8-bit stereo", stereo8, true},
        {"ADPCM", adpcm, false},          {"AVI form", avi, false},         {"no data chunk", noData, false},
        {"not RIFF", notRiff, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write("case.wav", BuildWav(c.spec));
        waveIO w;
        ASSERT_EQ(w.OpenForRead(path.c_str()), c.opens);
        if (!c.opens) continue;
        EXPECT_EQ(w.m_wChannels, c.spec.channels);
        EXPECT_EQ(w.m_dwSamplesPerSec, c.spec.rate);
        EXPECT_EQ(w.m_wBitsPerSample, c.spec.bits);
        uint32_t bytes = c.spec.frames * c.spec.channels * c.spec.bits / 8;
        EXPECT_EQ(w.m_dwDataSize, bytes);
        // Filled with 0xEE so that the zero found past the samples can only come from ReadData.
        std::vector<uint8_t> data(bytes + 16, 0xEE);
        ASSERT_TRUE(w.ReadData(data.data(), bytes + 16));  // more than is left: the rest is zeros
        EXPECT_EQ(data[1], 37);
        EXPECT_EQ(data[bytes + 15], 0);
        EXPECT_EQ(w.m_dwBytesLeft, 0u);
    }
    waveIO missing;
    EXPECT_FALSE(missing.OpenForRead((dir + "/none.wav").c_str()));
    // A file cut inside its header.
    auto cut = BuildWav(good);
    // The format chunk's body spans bytes 20 to 35, so 30 bytes leave only 10 of its 16.
    cut.resize(30);
    waveIO truncated;
    EXPECT_FALSE(truncated.OpenForRead(Write("cut.wav", cut).c_str()));
}

TEST_F(SoundEffectsTest, FirstLoaderOfASlotWinsUntilReleased) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    ASSERT_TRUE(platform::IsNullAudioDevice());
    WavSpec a, b;
    // The differing rate shows which of the two files a slot holds.
    b.rate = 11025;
    std::string fileA = Write("a.wav", BuildWav(a)), fileB = Write("b.wav", BuildWav(b));
    LoadSoundEffect(500, fileA.c_str());
    LoadSoundEffect(500, fileB.c_str());
    EXPECT_EQ(platform::GetSoundBufferFrequency(GetSoundEffectBuffer(500)), 22050u);
    ReleaseSoundEffect(500);
    EXPECT_EQ(GetSoundEffectBufferCount(500), 0);
    EXPECT_EQ(GetSoundEffectBuffer(500), 0);
    LoadSoundEffect(500, fileB.c_str());
    EXPECT_EQ(platform::GetSoundBufferFrequency(GetSoundEffectBuffer(500)), 11025u);
}

TEST_F(SoundEffectsTest, OneBufferWhateverTheCountAndPlayDoesNotRestart) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    WavSpec longer;
    // Long enough to be still sounding after the 100 ms wait below; the default 0.1 s might have
    // ended by then.
    longer.frames = 22050;  // 1 s
    std::string file = Write("long.wav", BuildWav(longer));
    LoadSoundEffect(464, file.c_str(), 4);
    EXPECT_EQ(GetSoundEffectBufferCount(464), 4);
    // The slot reports the count of 4 it was given, but a single buffer serves it.
    EXPECT_EQ(platform::SoundBufferCount(), 1u);
    int buffer = GetSoundEffectBuffer(464);

    EXPECT_EQ(PlaySoundEffect(464), 0);
    usleep(100 * 1000);
    uint32_t before = platform::GetSoundBufferPosition(buffer);
    EXPECT_GT(before, 0u);
    EXPECT_EQ(PlaySoundEffect(464), 0);  // still sounding: goes on from where it is
    EXPECT_GE(platform::GetSoundBufferPosition(buffer), before);
    EXPECT_FALSE(platform::IsSoundBufferLooping(buffer));
    PlaySoundEffect(464, nullptr, 1);  // only the looping changes
    EXPECT_TRUE(platform::IsSoundBufferLooping(buffer));

    StopSoundEffect(464, true);
    EXPECT_FALSE(platform::IsSoundBufferPlaying(buffer));
    EXPECT_EQ(platform::GetSoundBufferPosition(buffer), 0u);  // the next play starts at the beginning
    PlaySoundEffect(464);
    usleep(50 * 1000);
    StopSoundEffect(464, false);
    uint32_t kept = platform::GetSoundBufferPosition(buffer);
    EXPECT_GT(kept, 0u);
    PlaySoundEffect(464);
    EXPECT_GE(platform::GetSoundBufferPosition(buffer), kept);  // not rewound: continues
    StopAllSoundEffects();
    EXPECT_FALSE(platform::IsSoundBufferPlaying(buffer));
}

TEST_F(SoundEffectsTest, VolumesAreClampedAndTheMasterAppliesToLaterLoads) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    std::string file = Write("v.wav", BuildWav(WavSpec()));
    SetSoundMasterVolume(-2000);
    LoadSoundEffect(10, file.c_str());
    LoadSoundEffect(11, file.c_str());
    EXPECT_EQ(platform::GetSoundBufferVolume(GetSoundEffectBuffer(10)), -2000);
    SetSoundEffectVolume(10, 500);
    EXPECT_EQ(platform::GetSoundBufferVolume(GetSoundEffectBuffer(10)), 0);
    SetSoundEffectVolume(10, -20000);
    EXPECT_EQ(platform::GetSoundBufferVolume(GetSoundEffectBuffer(10)), -10000);
    // A new master volume replaces the slots' own values instead of adding to them: slot 10 goes
    // from -10000 to -602.
    SetSoundMasterVolume(-602);
    EXPECT_EQ(platform::GetSoundBufferVolume(GetSoundEffectBuffer(10)), -602);
    EXPECT_EQ(platform::GetSoundBufferVolume(GetSoundEffectBuffer(11)), -602);
}

TEST_F(SoundEffectsTest, BadFilesLeaveTheirSlotFree) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    WavSpec shortData, adpcm, huge;
    // The header is well formed, so the shortage shows only when the samples are read, which is
    // the case that leaves the log line checked below.
    shortData.claimExtra = 1000;
    adpcm.tag = 2;
    huge.claimExtra = 0x7FFFFFFF;  // a size no file holds: refused before anything is allocated
    std::string s = Write("short.wav", BuildWav(shortData));
    LoadSoundEffect(20, s.c_str());
    LoadSoundEffect(21, Write("adpcm.wav", BuildWav(adpcm)).c_str());
    LoadSoundEffect(22, Write("huge.wav", BuildWav(huge)).c_str());
    LoadSoundEffect(23, (dir + "/missing.wav").c_str());
    for (int slot : {20, 21, 22, 23}) {
        EXPECT_EQ(GetSoundEffectBufferCount(slot), 0) << slot;
        EXPECT_EQ(PlaySoundEffect(slot), E_FAIL) << slot;
    }
    EXPECT_NE(Log().find("Failed to read audio data [" + s + "]\r\n"), std::string::npos);
    // A free slot takes a good file afterwards.
    LoadSoundEffect(20, Write("good.wav", BuildWav(WavSpec())).c_str());
    EXPECT_EQ(PlaySoundEffect(20), 0);
}

TEST_F(SoundEffectsTest, OutOfRangeSlotsAndSoundOffDoNothing) {
    std::string file = Write("x.wav", BuildWav(WavSpec()));
    // Sound never started: every operation does nothing.
    LoadSoundEffect(5, file.c_str());
    EXPECT_EQ(GetSoundEffectBufferCount(5), 0);
    EXPECT_EQ(PlaySoundEffect(5), E_FAIL);

    ASSERT_EQ(InitDirectSound(nullptr), 0);
    // Slots run from 0 to 946, so -1 and 947 are the nearest ones outside.
    for (int slot : {-1, 947, 100000}) {
        LoadSoundEffect(slot, file.c_str());
        EXPECT_EQ(PlaySoundEffect(slot), E_FAIL);
        StopSoundEffect(slot, true);
        SetSoundEffectVolume(slot, -100);
        ReleaseSoundEffect(slot);
    }
    EXPECT_EQ(platform::SoundBufferCount(), 0u);
    LoadSoundEffect(946, file.c_str());
    EXPECT_EQ(PlaySoundEffect(946), 0);
    ShutdownDirectSound();
    EXPECT_EQ(PlaySoundEffect(946), E_FAIL);
    EXPECT_FALSE(platform::IsAudioDeviceOpen());
}

TEST_F(SoundEffectsTest, EverySampleSoundLoadsIntoItsSlot) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    std::ifstream list(std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/sounds.txt");
    std::string line;
    int slot = 0;
    while (std::getline(list, line)) {
        // Skipped lines do not use up a slot number.
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find gives npos and the whole line is taken as the name.
        std::string file = line.substr(0, line.find('\t'));
        // The game's spelling: backslashes and another letter case than the folder on disk.
        std::string path = std::string(VASK_BINARY_DIR) + "/run/data\\sound\\" + file;
        LoadSoundEffect(slot, path.c_str());
        ASSERT_GT(GetSoundEffectBufferCount(slot), 0) << path << " (written by datakit build)";
        EXPECT_EQ(platform::GetSoundBufferFrequency(GetSoundEffectBuffer(slot)), 22050u) << file;
        ++slot;
    }
    // Also catches a list that could not be opened: the loop would then never run and slot would
    // stay 0.
    EXPECT_GT(slot, 20);
}

}  // namespace
