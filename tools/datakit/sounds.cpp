// datakit family "sounds": generated WAV effects under Data\Sound\ and short mp3 and ogg tunes under Data\Music\.
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "datakit/datakit.h"
#include "datakit/sounds.h"

namespace {

// Turns rows of two text tables into sound files and prints the format of WAV files. BuildSounds
// sends each usable effect row through MakeEffect for samples and WaveFile for the container; each
// usable tune row goes through MakeTune and then EncodeMp3 or EncodeOgg, picked by the file name's
// ending. Encoding fills one slot per tune, and files are written only from the plain loops around
// it, through datakit::WriteOut. MakeToneWave opens the same effect path to other code, and
// DumpSound goes the other way, from a file to printed text.
constexpr double kPi = 3.14159265358979323846;
constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 44100;

// Low byte first, whatever the host's own order, because RIFF fields are little-endian: 0x1234
// goes out as 34 12.
void PutWord(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}
void PutDword(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}
// Byte by byte: gcc's release build takes a range insert of a short literal for an overflow.
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    // The tag must have at least four characters, and its terminator is not copied. "fmt " needs
    // its trailing blank to fill the four.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// One effect tone, 16-bit, with a short fade in and out so it does not click.
std::vector<int16_t> MakeEffect(double hz, int ms, int channels, const std::string& shape, unsigned seed) {
    // The product is taken in size_t, so a long tone does not overflow int; ms must not be
    // negative. 100 ms gives 2205 frames.
    size_t frames = static_cast<size_t>(kEffectRate) * ms / 1000;
    std::vector<int16_t> pcm(frames * channels);
    // The shape is asked once, not at every sample.
    const bool chirp = shape == "chirp", square = shape == "square", noise = shape == "noise";
    // The phase is summed step by step instead of computed from the time, so a chirp's changing
    // pitch bends the wave without jumps.
    double phase = 0;
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / frames;
        double f = chirp ? hz * (1.0 + t) : hz;
        phase += 2 * kPi * f / kEffectRate;
        double s;
        if (square)
            s = std::sin(phase) >= 0 ? 0.6 : -0.6;
        else if (noise) {
            // The generator relies on unsigned wraparound, so one seed gives the same noise on
            // each build. Bits 16 to 30 are scaled to between -1 and just under 1, then fade out
            // over a steady quiet sine.
            seed = seed * 1103515245u + 12345u;
            s = (static_cast<double>((seed >> 16) & 0x7FFF) / 16384.0 - 1.0) * 0.5 * (1.0 - t) +
                0.3 * std::sin(phase);
        } else
            s = 0.7 * std::sin(phase);
        // The ramps are 200 frames long, about 9 ms. A tone under 400 frames never reaches full
        // level: with 100 frames the gain peaks at 50 / 200 = 0.25.
        double env = std::fmin(1.0, std::fmin(i / 200.0, (frames - i) / 200.0));
        // The loudest shape is noise at 0.5 + 0.3 = 0.8, which gives at most about 20971, so the
        // cast to 16 bits cannot overflow.
        int16_t v = static_cast<int16_t>(s * env * 32767 * 0.8);
        for (int c = 0; c < channels; ++c) pcm[i * channels + c] = v;
    }
    return pcm;
}

std::vector<unsigned char> WaveFile(const std::vector<int16_t>& pcm, int channels, int rate) {
    std::vector<unsigned char> out;
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 8 + 16 for the format chunk, 8
    // for the data header, then the samples. 2205 mono frames are 4410 data bytes, so 4446 is
    // stored and the file has 4454 bytes.
    PutDword(out, 4 + 8 + 16 + 8 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutDword(out, 16);
    PutWord(out, 1);
    PutWord(out, static_cast<uint16_t>(channels));
    PutDword(out, static_cast<uint32_t>(rate));
    PutDword(out, static_cast<uint32_t>(rate * channels * 2));
    PutWord(out, static_cast<uint16_t>(channels * 2));
    PutWord(out, 16);
    PutTag(out, "data");
    PutDword(out, dataBytes);
    // The cast keeps the two's complement bits, so -2 is written as FE FF. Samples take two bytes
    // each, so the data chunk is always even and needs no padding byte.
    for (int16_t s : pcm) PutWord(out, static_cast<uint16_t>(s));
    return out;
}

// A four-note phrase on the base note, stereo, as floats per channel.
void MakeTune(double hz, int ms, std::vector<float>& left, std::vector<float>& right) {
    size_t frames = static_cast<size_t>(kMusicRate) * ms / 1000;
    left.assign(frames, 0);
    right.assign(frames, 0);
    const double steps[4] = {1.0, 1.25, 1.5, 2.0};
    // Rounded down, so up to three frames are left over and would count as a fifth note; the clamp
    // to 3 below keeps them inside steps. 4410 frames give notes of 1102, and frames 4408 and 4409
    // are the leftovers. Under four frames noteLen is 0, hence the guards against dividing by it.
    size_t noteLen = frames / 4;
    for (size_t i = 0; i < frames; ++i) {
        size_t note = noteLen ? i / noteLen : 0;
        if (note > 3) note = 3;
        double within = noteLen ? static_cast<double>(i % noteLen) / noteLen : 0;
        double env = std::exp(-3.0 * within) * std::fmin(1.0, (i % (noteLen ? noteLen : 1)) / 100.0);
        double t = static_cast<double>(i) / kMusicRate;
        double f = hz * steps[note];
        left[i] = static_cast<float>(0.4 * env * std::sin(2 * kPi * f * t));
        // The right side is 0.3 % sharper, so the two channels drift slowly against each other:
        // 440 Hz on the left meets 441.32 Hz on the right.
        right[i] = static_cast<float>(0.4 * env * std::sin(2 * kPi * f * 1.003 * t));
    }
}

bool EncodeMp3(const std::vector<float>& left, const std::vector<float>& right, std::vector<unsigned char>& out) {
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, 2);
    lame_set_in_samplerate(lame, kMusicRate);
    lame_set_brate(lame, 64);
    lame_set_quality(lame, 7);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200. The fixed part also
    // leaves the flush enough room when the tune is empty.
    std::vector<unsigned char> buf(left.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer_ieee_float(lame, left.data(), right.data(), static_cast<int>(left.size()), buf.data(),
                                          static_cast<int>(buf.size()));
    if (n < 0) {
        lame_close(lame);
        return false;
    }
    // The bytes must be copied out before the flush, which reuses buf from its start.
    out.assign(buf.begin(), buf.begin() + n);
    n = lame_encode_flush(lame, buf.data(), static_cast<int>(buf.size()));
    if (n > 0) out.insert(out.end(), buf.begin(), buf.begin() + n);
    lame_close(lame);
    return n >= 0;
}

// Samples pass through four stages: analysis buffer, block, packet, page. Only finished pages
// reach out, which is appended to and so must come in empty for the final check to mean anything.
bool EncodeOgg(const std::vector<float>& left, const std::vector<float>& right, std::vector<unsigned char>& out) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kMusicRate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet op;
    // A page only points into the stream's own memory, so header and body are copied before the
    // next call on the stream.
    auto writePage = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };

    ogg_packet header, headerComm, headerCode;
    // The three header packets must lead the stream in this order. Flushing them afterwards makes
    // the audio start on a fresh page, as Vorbis in Ogg requires.
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    while (ogg_stream_flush(&os, &og) != 0) writePage(og);

    const size_t chunk = 1024;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = left.size() - pos < chunk ? left.size() - pos : chunk;
        if (n == 0) {
            // Writing zero samples tells the encoder that the input has ended, so that it drains
            // its last blocks and marks the final packet. 2500 samples go in as 1024, 1024, 452
            // and then 0.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::memcpy(buffer[0], left.data() + pos, n * sizeof(float));
            std::memcpy(buffer[1], right.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        // Ends the loop even if no page carried the end mark; otherwise the zero-length write
        // would repeat forever.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &og) != 0) writePage(og);
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return !out.empty();
}

bool BuildSounds(const datakit::BuildContext& ctx) {
    auto effects = datakit::ReadSampleTable(ctx.sampleDir + "/sounds.txt");
    auto tunes = datakit::ReadSampleTable(ctx.sampleDir + "/music.txt");
    if (effects.empty() || tunes.empty()) {
        std::fprintf(stderr, "datakit: sounds.txt or music.txt missing or empty\n");
        return false;
    }
    bool ok = true;
    unsigned seed = 1;
    for (const auto& row : effects) {
        if (row.size() < 5) continue;
        int channels = std::atoi(row[3].c_str()) == 2 ? 2 : 1;
        // The seed grows with each row used, so noise effects differ from one another yet come out
        // the same on a rebuild. Inserting a row shifts the seeds of those after it.
        auto pcm = MakeEffect(std::atof(row[1].c_str()), std::atoi(row[2].c_str()), channels, row[4], seed++);
        std::string name = "Data\\Sound\\" + row[0];
        // With &= the write runs even after an earlier failure, so one bad file does not hold back
        // the others.
        ok &= datakit::WriteOut(ctx, name.c_str(), WaveFile(pcm, channels, kEffectRate));
    }
    tunes.erase(std::remove_if(tunes.begin(), tunes.end(), [](const auto& row) { return row.size() < 3; }),
                tunes.end());
    // The tunes are encoded side by side, most of the build's time else; they are written in their order.
    std::vector<std::vector<unsigned char>> encoded(tunes.size());
    // Chars and not bools: vector<bool> packs its elements into shared bytes, and neighbouring
    // tunes finishing at once would overwrite each other's result.
    std::vector<char> encodedOk(tunes.size(), 0);
    const auto encode = [&](size_t i) {
        std::vector<float> left, right;
        MakeTune(std::atof(tunes[i][1].c_str()), std::atoi(tunes[i][2].c_str()), left, right);
        const std::string& file = tunes[i][0];
        // Case counts, and at least one character must stand before the ending. Any other name is
        // encoded as mp3.
        const bool isOgg = file.size() > 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
        encodedOk[i] = isOgg ? EncodeOgg(left, right, encoded[i]) : EncodeMp3(left, right, encoded[i]);
    };
    datakit::ForEachAtOnce(tunes.size(), encode);
    for (size_t i = 0; i < tunes.size(); ++i) {
        if (!encodedOk[i]) {
            std::fprintf(stderr, "datakit: cannot encode %s\n", tunes[i][0].c_str());
            ok = false;
            continue;
        }
        std::string name = "Data\\Music\\" + tunes[i][0];
        ok &= datakit::WriteOut(ctx, name.c_str(), encoded[i]);
    }
    return ok;
}

// A WAV file's format and length, read through the client's own reader.
datakit::DumpResult DumpSound(const std::string& path, const std::vector<unsigned char>& bytes) {
    using datakit::DumpResult;
    // The length is tested first because the comparisons read up to byte 12.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return DumpResult::NotMine;
    waveIO wave;
    if (!wave.OpenForRead(path.c_str())) return datakit::Refused(path, "a WAV file the client refuses");
    double seconds = wave.m_dwAvgBytesPerSec ? static_cast<double>(wave.m_dwDataSize) / wave.m_dwAvgBytesPerSec : 0;
    std::printf("%s: PCM format %u, %u channel(s), %u Hz, %u bits, block %u, %u bytes/s\n", path.c_str(),
                wave.m_wFormatTag, wave.m_wChannels, wave.m_dwSamplesPerSec, wave.m_wBitsPerSample, wave.m_wBlockAlign,
                wave.m_dwAvgBytesPerSec);
    std::printf("data: %u bytes, %.3f s\n", wave.m_dwDataSize, seconds);
    return DumpResult::Printed;
}

}  // namespace

// The seed matters only for "noise", and an unknown shape name gives a sine.
std::vector<unsigned char> datakit::MakeToneWave(double hz, int ms, int channels, const std::string& shape, unsigned seed) {
    return WaveFile(MakeEffect(hz, ms, channels, shape, seed), channels, kEffectRate);
}

DATAKIT_REGISTER("sounds", BuildSounds, DumpSound);
