// The dev server's hero beside the arenas: the sample gates and the arenas' worlds, a keeper of each in
// its world, a monster by each arrival, short rounds of arenas.txt and a timetable that opens each at
// 10:30, with the wall clock held at 10:00.
#pragma once
#include "devserver_hero.h"

#include <ctime>

#include "devserver/events/arena_rounds.h"
#include "devserver/events/doppelganger.h"
#include "devserver/events/event_times.h"
#include "devserver/events/fortress.h"
#include "devserver/items/shop_requests.h"
#include "devserver/events/zedivez_tower.h"

namespace devserver_arena {

// The spawns appended after the fixture's eight, in this order.
constexpr uint16_t kRoadKeeper = 0x0208, kFortressKeeper = 0x0209, kTowerDevice = 0x020A;
constexpr uint16_t kRoadGuard = 0x020B;
constexpr uint8_t kRoadWorld = 65, kFortressWorld = 69, kEntranceWorld = 38, kTowerWorld = 39;
constexpr uint16_t kEntranceGate = 45;  // the sample's arrival in world 38
// Each round opens 10 s, runs 100 s and shows its result 5 s; 2 escapes or kills its goal.
constexpr uint32_t kOpenMs = 10000, kRunMs = 100000, kResultMs = 5000;
constexpr int kGoal = 2;
constexpr uint32_t kRoadZen = 1000, kFortressZen = 2000, kTowerZen = 3000;

// 10:00 local time of a day.
inline std::time_t TenOClock() {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 5, t.tm_mday = 10, t.tm_hour = 10, t.tm_isdst = -1;
    return std::mktime(&t);
}

class DevServerArena : public DevServerHero {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        const std::string data = m_Folder.Path() + "/Data";
        CopyRunWorlds({kRoadWorld, kFortressWorld, kEntranceWorld, kTowerWorld});
        std::ofstream(data + "/Server/spawns.txt", std::ios::app)
            << "0\t540\t125\t126\t1\t0\t0\n0\t543\t124\t126\t1\t0\t0\n38\t367\t102\t133\t1\t0\t0\n"
            << "65\t40\t121\t121\t1\t1\t0\n";  // back a second after a kill
        Write(data + "/Server/arenas.txt",
              "doppelganger\t7\t65\t0\t400\t540\t60\t4\t1\t10\t100\t5\t2\t1000\n"
              "fortress\t8\t69\t0\t400\t543\t61\t4\t1\t10\t100\t5\t2\t2000\n"
              "tower\t9\t39\t0\t400\t367\t62\t45\t1\t10\t100\t5\t2\t3000\n");
        Write(data + "/Server/event_times.txt", "7\t-1\t10\t30\t2756\n8\t-1\t10\t30\t2794\n9\t-1\t10\t30\t2152\n");
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetDevMonsterStrikes(false);  // the rounds run for minutes beside the fixture's biters
        InitDevEventTimes(m_Folder.Path());
        InitDevDoppelganger(m_Folder.Path());
        InitDevFortress(m_Folder.Path());
        InitDevZedivezTower(m_Folder.Path());
        Arena(0);
        s_Sent.clear();
    }
    void TearDown() override {
        InitDevDoppelganger("");
        InitDevFortress("");
        InitDevZedivezTower("");
        InitDevEventTimes("");
        DevServerHero::TearDown();
    }
    // The arenas' clock at the ms, the wall clock ten minutes past 10:00 at most.
    void Arena(uint32_t ms) {
        m_Now = ms;
        Tick(ms);
        TickDevArenas(ms, TenOClock() + std::min<uint32_t>(ms / 1000, 600));
    }
    // The clock moves on by the ms in steps of a quarter second.
    void Pass(uint32_t ms) {
        for (uint32_t end = m_Now + ms; m_Now < end;) Arena(std::min(end, m_Now + 250));
    }
    static void Talk(uint16_t key) {
        const uint8_t fields[2] = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnTalk(0, r));
    }
    static void Operator(const std::string& words) { ASSERT_TRUE(RunDevArenaCommand(words)); }
    static DevPlayerState Where() {
        DevPlayerState s{};
        DevPlayerStateOf(0, &s);
        return s;
    }
    static uint32_t StoredZen() {
        DevProgress p;
        LoadDevCharacterProgress("Fighter", &p);
        return p.zen;
    }
    uint32_t m_Now = 0;
};

// The frames of the opcode and sub-code sent to slot 0, from byte 4 on.
inline std::vector<std::vector<uint8_t>> Bodies(uint8_t opcode, uint8_t sub) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& f : SentOf(opcode, sub)) out.emplace_back(f.begin() + 4, f.end());
    return out;
}

}  // namespace devserver_arena

using namespace devserver_arena;
