// Benchmarks of the network hot paths: the cipher blocks, and frame cutting, deciphering and dispatch.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "../tests/net/test_keys.h"
#include "app/subsystem_hooks.h"
#include "data/hero_attributes.h"
#include "effects/damage_numbers.h"
#include "net/client_socket.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "net/receive_pump.h"
#include "sample_data.h"

namespace {

// Viewport-sized plain frames, short plain ones and encrypted C3 and C4 frames, as a game server
// in a busy town sends them.
std::vector<uint8_t> MakeMix(const nettest::KeySet& keys, int* frameCount) {
    std::vector<uint8_t> mix;
    std::vector<uint8_t> out(ENCRYPTED_FRAME_MAX);
    uint8_t serial = 0;
    int count = 0;
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> viewport(60, static_cast<uint8_t>(i));
        viewport[0] = 0xC2;
        viewport[1] = 0;
        viewport[2] = 60;
        viewport[3] = 0x13;
        mix.insert(mix.end(), viewport.begin(), viewport.end());
        const uint8_t life[] = {0xC1, 0x08, 0x26, 0xFF, 0x00, 0x64, 0x00, 0x00};
        mix.insert(mix.end(), life, life + sizeof(life));
        // A whole damage report (key, kind, life, shield, damage, shield damage), so the handler does its
        // work rather than dropping a short frame with a log line.
        std::vector<uint8_t> damage(28, 0x11);
        damage[0] = 0xC1;
        damage[1] = 28;
        damage[2] = 0x11;
        int n = EncipherFrame(keys.peerEncrypt, damage.data(), 28, serial++, false, out.data(), out.size());
        mix.insert(mix.end(), out.begin(), out.begin() + n);
        std::vector<uint8_t> list(300, 0x22);
        list[0] = 0xC2;
        list[1] = 0x01;
        list[2] = 0x2C;
        list[3] = 0x42;
        n = EncipherFrame(keys.peerEncrypt, list.data(), 300, serial++, true, out.data(), out.size());
        mix.insert(mix.end(), out.begin(), out.begin() + n);
        count += 4;
    }
    *frameCount = count;
    return mix;
}

void BM_EncryptBlocks(benchmark::State& state) {
    nettest::KeySet keys;
    nettest::InstallKeys(&keys);
    std::vector<uint8_t> plain(4096 + 8, 0x5A), cipher(4096 / 8 * 11);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 31);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncryptBlocks(g_SendKey, cipher.data(), plain.data(), 4096));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_EncryptBlocks);

void BM_DecryptBlocks(benchmark::State& state) {
    nettest::KeySet keys;
    nettest::InstallKeys(&keys);
    std::vector<uint8_t> plain(4096 + 8, 0x5A), cipher(4096 / 8 * 11), back(4096);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 31);
    EncryptBlocks(keys.peerEncrypt, cipher.data(), plain.data(), 4096);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DecryptBlocks(g_ReceiveKey, back.data(), cipher.data(), static_cast<int>(cipher.size())));
        benchmark::ClobberMemory();
    }
    // Throughput counted in deciphered (plaintext) bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_DecryptBlocks);

void BM_CutDecipherDispatch(benchmark::State& state) {
    // In a run folder, as the client runs: the monsters the frames create find their models.
    static const std::string run = WriteBenchSampleData("vask_bench_network");
    if (run.empty()) {
        state.SkipWithError("datakit could not write the sample data");
        return;
    }
    std::filesystem::current_path(run);
    RegisterSubsystemHooks();  // the handlers enter the dispatcher's tables as at the client's start
    nettest::KeySet keys;
    nettest::InstallKeys(&keys);
    static HeroAttributes hero;
    g_HeroAttributes = &hero;
    int frames = 0;
    const std::vector<uint8_t> mix = MakeMix(keys, &frames);
    CClientSocket sock;
    for (auto _ : state) {
        g_byPacketSerialRecv = 0;
        // Arrives in TCP-segment-sized reads, pumped after each. One segment a logic tick (some 36 KB a
        // second): the damage numbers the reports raise rise and expire as in the client's frames, so a
        // report finds a free one rather than scanning a full pool.
        for (size_t at = 0; at < mix.size();) {
            int taken = sock.ReceiveBytes(mix.data() + at, static_cast<int>(std::min<size_t>(1460, mix.size() - at)));
            ProcessReceivedPackets(0, &sock);
            UpdateDamageNumbers();
            at += taken;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(mix.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * frames);
}
BENCHMARK(BM_CutDecipherDispatch);

}  // namespace
