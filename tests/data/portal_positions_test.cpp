// Portal and revive positions: saving from the hero's tile, forgetting, the text and the usable worlds.
#include <gtest/gtest.h>

#include <cstring>

#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/world_number.h"

// Moves the hero between tiles and worlds by writing the globals directly, then checks what
// CPortalMgr remembers. Saving copies the active world and the hero's position, and the portal and
// revive positions are kept apart. The second test checks the list of usable worlds, which needs
// no saved state.
TEST(PortalPositions, SavesTheLaterPositionAndForgetsOnReset) {
    CPortalMgr mgr;
    EXPECT_FALSE(mgr.IsPortalPositionSaved());
    EXPECT_FALSE(mgr.IsRevivePositionSaved());
    const int savedWorld = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 2;
    g_pHero->PositionX = 10;
    g_pHero->PositionY = 20;
    mgr.SavePortalPosition();
    g_MapManager.WorldActive = 3;
    g_pHero->PositionX = 130;
    g_pHero->PositionY = 140;
    // This save replaces world 2 and (10, 20); the text below shows only the later place.
    mgr.SavePortalPosition();
    mgr.SaveRevivePosition();
    EXPECT_TRUE(mgr.IsPortalPositionSaved());
    EXPECT_EQ(mgr.GetReviveWorld(), 3);
    EXPECT_EQ(mgr.GetReviveX(), 130);
    EXPECT_EQ(mgr.GetReviveY(), 140);
    char text[64];
    mgr.GetPortalPositionText(text, sizeof text);
    EXPECT_EQ(std::string(text), CMapManager::GetMapName(3) + " (130, 140)");

    mgr.ResetRevivePosition();
    EXPECT_FALSE(mgr.IsRevivePositionSaved());
    EXPECT_EQ(mgr.GetReviveX(), 0);
    // Forgetting the revive position leaves the portal position alone; Reset clears the latter.
    EXPECT_TRUE(mgr.IsPortalPositionSaved());
    mgr.Reset();
    EXPECT_FALSE(mgr.IsPortalPositionSaved());
    std::strcpy(text, "unchanged");
    // With nothing saved the buffer is not written, not even emptied.
    mgr.GetPortalPositionText(text, sizeof text);
    EXPECT_STREQ(text, "unchanged");
    mgr.GetPortalPositionText(nullptr, 0);
    g_MapManager.WorldActive = savedWorld;
    g_pHero->PositionX = g_pHero->PositionY = 0;
}

TEST(PortalPositions, UsableWorlds) {
    for (int w : {0, 1, 2, 3, 4, 6, 7, 8, 10, 33, 37, 38, 51, 56, 57})
        EXPECT_TRUE(CPortalMgr::IsPortalUsableWorld(w)) << w;
    for (int w : {-1, 5, 9, 11, 34, 58, 73}) EXPECT_FALSE(CPortalMgr::IsPortalUsableWorld(w)) << w;
    const int savedWorld = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 57;
    // Without an argument the active world is judged.
    EXPECT_TRUE(CPortalMgr::IsPortalUsableWorld());
    g_MapManager.WorldActive = savedWorld;
}
