// Ambient creatures and the event-state message that sets the world event and clears the flyers.
#include <gtest/gtest.h>

#include "receive/event_handlers.h"
#include "world/ambient_creatures_fixture.h"

// Feeds ReceiveEventState six packets and checks how each on/kind pair changes g_WorldEventState,
// that the flying creatures are cleared even when the state stays as it was, and that a ground
// creature stays alive.
TEST_F(AmbientCreatures, TheEventStateMessageSetsTheStateAndAlwaysClearsTheFlyers) {
    struct Case {
        uint8_t on, kind;
        int before, after;
    };
    // Kind 2 leaves state 3 alone and kind 7 leaves state 1 alone, yet the flyers must still go.
    const Case cases[] = {{1, 1, 0, 1}, {0, 1, 1, 0}, {1, 3, 0, 3}, {0, 3, 3, 0}, {1, 2, 3, 3}, {0, 7, 1, 1}};
    for (const Case& c : cases) {
        g_WorldEventState = c.before;
        for (int i = 0; i < MAX_FLYING_CREATURES; i += 7) g_FlyingCreatures[i].Live = 1;
        g_GroundCreatures[2].Live = 1;
        const uint8_t packet[5] = {0xC1, 5, 0x0B, c.on, c.kind};
        ReceiveEventState(packet);
        EXPECT_EQ(g_WorldEventState, c.after) << int(c.on) << " " << int(c.kind);
        EXPECT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0) << int(c.kind);
        EXPECT_EQ(g_GroundCreatures[2].Live, 1);
    }
    g_WorldEventState = 0;
}
