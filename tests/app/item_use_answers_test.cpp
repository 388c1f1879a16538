// One item use at a time: the use request holds the next one back until one of the server's answers
// arrives through the dispatcher, and only those answers let it go.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "net/game_dispatcher.h"
#include "net/request_wire.h"
#include "support/started_window_system.h"
#include "ui/framework/item_msgbox.h"

namespace {

using nettest::EncryptedSize;

// Each test runs with a hero in the first character slot, attributes of its own, a started window
// system and a wire that captures what is sent. A use goes out through the request function and is
// read back from the wire, while an answer enters as a raw frame through the packet dispatcher.
// The two halves meet only in global state, so setup puts the globals in a known condition and
// teardown restores the hero, attributes and scene.
class ItemUseAnswers : public ::testing::Test {
protected:
    test_support::StartedWindowSystem m_Windows;
    void SetUp() override {
        ASSERT_TRUE(wire.Open(158));
        m_SavedHero = g_pHero;
        m_SavedAttributes = g_HeroAttributes;
        m_SavedScene = g_iSceneState;
        m_Attributes.reset(new HeroAttributes());
        InitHeroAttributes(m_Attributes.get());
        g_HeroAttributes = m_Attributes.get();
        g_Characters[0].Reset();
        g_pHero = &g_Characters[0];
        g_iSceneState = 5;
        g_PotionUseDelay = 0;
        g_byUseItemOption = 0;
        ASSERT_TRUE(m_Windows.Start());
    }
    void TearDown() override {
        m_Windows.Stop();
        g_PotionUseDelay = 0;
        g_iSceneState = m_SavedScene;
        g_Characters[0].Reset();
        g_pHero = m_SavedHero;
        // Restored before the fixture's members are destroyed, since the global still points into
        // m_Attributes.
        g_HeroAttributes = m_SavedAttributes;
    }
    // Whether a use of the bag slot went out on the wire.
    bool UseSent(int bagSlot) {
        const bool asked = SendRequestUseItem(bagSlot);
        // A refused use must also leave nothing on the wire, so false means held back, not lost.
        if (!asked) {
            EXPECT_TRUE(wire.Quiet());
            return false;
        }
        const std::vector<uint8_t> frame = wire.Next(EncryptedSize(6));
        // Bag slots are numbered after the first 12 on the wire: bag slot 3 goes out as 15.
        return frame.size() == 6 && frame[2] == 0x26 && frame[3] == bagSlot + 12;
    }
    static void Dispatch(const std::vector<uint8_t>& frame) {
        DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
    }

    nettest::RequestWire wire;
    CHARACTER* m_SavedHero = nullptr;
    HeroAttributes* m_SavedAttributes = nullptr;
    int m_SavedScene = 0;
    std::unique_ptr<HeroAttributes> m_Attributes;
};

// A notice frame of the kind: priority, repeat count, colour and speed, then the text.
std::vector<uint8_t> Notice(uint8_t kind) {
    std::vector<uint8_t> f = {0xC1, 0, 0x0D, kind, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 10};
    // The loop takes the literal's terminating zero too, so the frame is 13 + 9 = 22 bytes, and
    // the size byte can be filled in only afterwards.
    for (const char c : "not here") f.push_back(static_cast<uint8_t>(c));
    f[1] = static_cast<uint8_t>(f.size());
    return f;
}

TEST_F(ItemUseAnswers, EachAnswerOfTheServerLetsTheNextUseGoAndOnlyThose) {
    const struct {
        const char* what;
        std::vector<uint8_t> frame;
        bool frees;
    } cases[] = {
        {"the potion delay answer", {0xC1, 4, 0x26, 0xFD}, true},
        {"an item deleted with its flag", {0xC1, 5, 0x28, 0xFF, 1}, true},
        {"an item deleted without it", {0xC1, 5, 0x28, 0xFF, 0}, false},
        {"a speed effect", {0xC1, 6, 0x29, 0, 10, 0}, true},
        {"a speed effect of a kind without a timer", {0xC1, 6, 0x29, 3, 10, 0}, true},
        {"a durability with its flag", {0xC1, 6, 0x2A, 0, 20, 1}, true},
        {"a durability without it", {0xC1, 6, 0x2A, 0, 20, 0}, false},
        {"a fruit result", {0xC1, 7, 0x2C, 0x30, 0, 0, 9}, true},
        {"a notice to the system log", Notice(1), true},
        {"a notice line", Notice(0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A round ends with a use still unanswered, slot 4's after a freeing answer and slot 3's
        // otherwise, so the hold is cleared by hand here.
        g_PotionUseDelay = 0;
        ASSERT_TRUE(UseSent(3));
        EXPECT_FALSE(UseSent(4)) << "the first use is not answered yet";
        Dispatch(c.frame);
        // Sending again is the probe: a frame that does not free must leave slot 4 refused just as
        // before it.
        EXPECT_EQ(UseSent(4), c.frees);
        EXPECT_TRUE(wire.Quiet());
    }
}

}  // namespace
