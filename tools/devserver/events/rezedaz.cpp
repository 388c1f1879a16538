// The Rezedaz boss event. Everyone in the hatchery is told each step as it comes, and whoever comes in
// while it runs is told the step it has reached: D1 10 the hatchery's own steps (the trembling, the
// quake), D1 12 the boss's (awake, fallen), D1 11 his rage.
#include "devserver/events/rezedaz.h"

#include <algorithm>

#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kPeace = 0, kTremble = 1, kQuake = 2, kAwake = 4, kFallen = 10, kRageMark = 11;
constexpr uint8_t kHatcherySub = 0x10, kRageSub = 0x11, kBossSub = 0x12;

struct Rezedaz {
    uint8_t state = kPeace;
    int rage = 0;
    uint32_t since = 0;
    // The step and rage each slot was told, with the key it was told under.
    uint8_t told[DEV_MAX_SLOTS] = {};
    int toldRage[DEV_MAX_SLOTS] = {};
    uint16_t toldKey[DEV_MAX_SLOTS] = {};
};

Rezedaz s_Rezedaz;
uint32_t s_Now = 0;

bool InHatchery(int slot) {
    DevPlayerState p{};
    return DevPlayerStateOf(slot, &p) && p.world == DEV_REZEDAZ_WORLD;
}

void Send(int slot, uint8_t sub, uint8_t state, uint8_t value) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0xD1);
    f.AddByte(sub, false).AddByte(state, false).AddByte(value, false);
    SendToDevPlayer(slot, f);
}

// Each slot in the hatchery is told the step and the rage it has not been told yet.
void TellAll() {
    Rezedaz& r = s_Rezedaz;
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!InHatchery(slot)) {
            r.told[slot] = kPeace, r.toldRage[slot] = 0, r.toldKey[slot] = 0;
            continue;
        }
        const uint16_t key = DevPlayerKey(slot);
        if (r.toldKey[slot] != key) r.told[slot] = kPeace, r.toldRage[slot] = 0, r.toldKey[slot] = key;
        if (r.state != r.told[slot] && r.state != kPeace) {
            Send(slot, r.state == kTremble || r.state == kQuake ? kHatcherySub : kBossSub, r.state, 0);
            r.told[slot] = r.state;
        }
        if (r.state == kAwake && r.rage != r.toldRage[slot]) {
            Send(slot, kRageSub, kRageMark, static_cast<uint8_t>(r.rage));
            r.toldRage[slot] = r.rage;
        }
    }
}

void Step(uint8_t state, const char* what) {
    s_Rezedaz.state = state;
    s_Rezedaz.since = s_Now;
    TellAll();
    LogEvent("rezedaz: %s", what);
}

}  // namespace

void ResetDevRezedaz() {
    s_Rezedaz = Rezedaz();
    s_Now = 0;
}

void TickDevRezedaz(uint32_t nowMs) {
    s_Now = nowMs;
    Rezedaz& r = s_Rezedaz;
    if (r.state == kTremble && s_Now - r.since >= DEV_REZEDAZ_TREMBLE_MS) Step(kQuake, "the hatchery quakes");
    else if (r.state == kQuake && s_Now - r.since >= DEV_REZEDAZ_QUAKE_MS) Step(kAwake, "Vavozuv wakes");
    else TellAll();
}

bool RunDevRezedazCommand(const std::string& words) {
    Rezedaz& r = s_Rezedaz;
    if (words == "rezedaz start") {
        if (r.state != kPeace && r.state != kFallen) {
            LogEvent("control: rezedaz is in state %d already", r.state);
            return true;
        }
        r.rage = 0;
        Step(kTremble, "the hatchery trembles");
        return true;
    }
    if (words != "rezedaz stop") return false;
    if (r.state == kPeace || r.state == kFallen) LogEvent("control: rezedaz is not running");
    else Step(kFallen, "Vavozuv is gone: stopped");
    return true;
}

void CountDevRezedazBlow(int slot, int world, int type, bool killed) {
    Rezedaz& r = s_Rezedaz;
    if (r.state != kAwake || world != DEV_REZEDAZ_WORLD || type != DEV_REZEDAZ_BOSS) return;
    if (killed) {
        LogEvent("rezedaz: %s fells Vavozuv", DevPlayerName(slot).c_str());
        Step(kFallen, "Vavozuv has fallen");
        return;
    }
    r.rage = std::min(r.rage + 1, DEV_REZEDAZ_MOST_RAGE);
    TellAll();
    LogEvent("rezedaz: Vavozuv's rage %d", r.rage);
}

int DevRezedazState() { return s_Rezedaz.state; }
