// Who gives way to a newcomer: no address, nor a few of them, holds the slots a newcomer needs, whatever
// their links send: logins waiting out their back-off and connect links that asked once give way too,
// and the busiest address gives way first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/connection_limits.h"

namespace {

constexpr uint32_t kNewcomer = 0x0A000009;

// n links of the address as a side holds them: game links not logged in (a login waiting out its
// back-off among them) or logged in; connect links that asked once.
enum Kind { GAME_WAITING, GAME_IN, CONNECT_ASKED, CONNECT_SILENT };
void Add(std::vector<DevHeldLink>* held, Kind kind, uint32_t peer, int n, uint32_t openedFrom = 0) {
    for (int i = 0; i < n; ++i) {
        DevHeldLink l;
        l.peer = peer;
        l.openedAt = openedFrom + static_cast<uint32_t>(held->size());
        l.game = kind == GAME_WAITING || kind == GAME_IN;
        l.begun = kind == GAME_IN || kind == CONNECT_ASKED;
        held->push_back(l);
    }
}

TEST(DevServerAdmission, NoFewAddressesKeepANewcomerOutWhateverTheirLinksSend) {
    struct Case {
        const char* what;
        std::vector<DevHeldLink> held;
        bool freeSlot;
        uint32_t peer;
        int givesWayOf;  // the address whose link gives way; 0: a free slot, no one; -1: refused
    };
    std::vector<Case> cases;
    {
        // Three addresses of 75 logins each waiting out a back-off: three quarters of the game slots.
        Case c{"logins waiting out their back-off", {}, true, kNewcomer, 0};
        for (uint32_t a = 1; a <= 3; ++a) Add(&c.held, GAME_WAITING, a, 75);
        c.givesWayOf = 1;  // all as busy: the oldest of the first
        cases.push_back(c);
    }
    {
        Case c{"the busiest address gives way, not the oldest link", {}, false, kNewcomer, 3};
        Add(&c.held, GAME_WAITING, 7, 2);
        Add(&c.held, GAME_WAITING, kNewcomer, 1);
        for (uint32_t a = 1; a <= 2; ++a) Add(&c.held, GAME_WAITING, a, 70);
        Add(&c.held, GAME_WAITING, 3, 81);
        cases.push_back(c);
    }
    {
        Case c{"an address at its share gives way itself", {}, true, 5, 5};
        Add(&c.held, GAME_WAITING, 5, 75);
        cases.push_back(c);
    }
    {
        // Two addresses of 150 connect links that each asked once fill every slot.
        Case c{"connect links that asked once", {}, false, kNewcomer, 1};
        Add(&c.held, CONNECT_ASKED, 1, 150);
        Add(&c.held, CONNECT_ASKED, 2, 150);
        cases.push_back(c);
    }
    {
        Case c{"an address's asked links count to its share", {}, true, 1, 1};
        Add(&c.held, CONNECT_ASKED, 1, 75);
        cases.push_back(c);
    }
    {
        Case c{"room and shares left: a free slot", {}, true, kNewcomer, 0};
        Add(&c.held, CONNECT_SILENT, 1, 74);
        Add(&c.held, GAME_IN, 2, 100);
        cases.push_back(c);
    }
    {
        Case c{"players logged in keep their slots", {}, false, kNewcomer, -1};
        Add(&c.held, GAME_IN, 2, 300);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DevAdmission a = DevAdmit(c.held, 300, c.freeSlot, c.peer);
        if (c.givesWayOf < 0) {
            EXPECT_FALSE(a.admitted);
            continue;
        }
        ASSERT_TRUE(a.admitted);
        if (c.givesWayOf == 0) {
            EXPECT_EQ(a.givesWay, -1);
            continue;
        }
        ASSERT_GE(a.givesWay, 0);
        const DevHeldLink& gone = c.held[static_cast<size_t>(a.givesWay)];
        EXPECT_EQ(gone.peer, static_cast<uint32_t>(c.givesWayOf));
        for (const DevHeldLink& l : c.held)
            if (l.peer == gone.peer && (!l.game || !l.begun)) EXPECT_LE(gone.openedAt, l.openedAt) << "not its oldest";
    }
}

// A flood from a few addresses, link after link, never puts out a newcomer who came in among it, and
// every newcomer of another address gets a slot.
TEST(DevServerAdmission, AFloodOfAFewAddressesLeavesANewcomerHisSlot) {
    for (Kind kind : {GAME_WAITING, CONNECT_ASKED}) {
        SCOPED_TRACE(kind == GAME_WAITING ? "logins waiting" : "connect links that asked");
        std::vector<DevHeldLink> held;
        const int slots = 300;
        uint32_t now = 0;
        bool newcomerIn = false;
        for (int i = 0; i < 3000; ++i) {
            const uint32_t peer = i == 1500 ? kNewcomer : static_cast<uint32_t>(1 + i % 3);
            const DevAdmission a = DevAdmit(held, slots, static_cast<int>(held.size()) < slots, peer);
            if (peer == kNewcomer) ASSERT_TRUE(a.admitted);
            if (!a.admitted) continue;
            if (a.givesWay >= 0) {
                ASSERT_NE(held[static_cast<size_t>(a.givesWay)].peer, kNewcomer) << "the newcomer put out at " << i;
                held.erase(held.begin() + a.givesWay);
            }
            DevHeldLink l;
            l.peer = peer;
            l.openedAt = ++now;
            l.game = kind == GAME_WAITING;
            l.begun = kind == CONNECT_ASKED;
            held.push_back(l);
            newcomerIn = newcomerIn || peer == kNewcomer;
        }
        EXPECT_TRUE(newcomerIn);
        int newcomers = 0;
        for (const DevHeldLink& l : held) newcomers += l.peer == kNewcomer ? 1 : 0;
        EXPECT_EQ(newcomers, 1);
    }
}

}  // namespace
