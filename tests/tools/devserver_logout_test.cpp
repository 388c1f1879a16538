// A log-out to the character list takes the character out of the world at once: those who saw it
// lose it from their view, and what it carried is stored.
#include <gtest/gtest.h>

#include <vector>

#include "devserver/session.h"
#include "devserver/world.h"
#include "devserver_two_heroes.h"

namespace {

class DevServerLogOut : public DevServerTwoHeroes {};

TEST_F(DevServerLogOut, ALogOutToTheCharacterListTakesTheHeroOutOfTheOthersView) {
    ASSERT_TRUE(DevPlayerSees(1, 0));
    for (const uint8_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const std::vector<uint8_t> fields = {kind};
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(OnLogOut(0, r));
        EXPECT_FALSE(DevPlayerInWorld(0)) << "the character stayed in the world after its log-out";
        const auto gone = To(1, 0x14);
        ASSERT_EQ(gone.size(), 1u) << "the other player still sees the character that left";
        EXPECT_EQ(((gone[0][4] << 8) | gone[0][5]) & 0x7FFF, m_Key);
        // The character can come back into the world on the same connection.
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        EXPECT_TRUE(DevPlayerInWorld(0));
        s_Sent.clear();
    }
}

}  // namespace
