// The saved-options message F3 30: the hot keys and switches the game server kept come back as the
// option-save message wrote them; a short message changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/option_save.h"
#include "data/hero_attributes.h"
#include "receive/hero_handlers.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/hud/skill_list_window.h"

namespace {

std::vector<uint8_t> OptionFrame(const OptionSettings& s) {
    std::vector<uint8_t> f(4 + OPTION_BLOCK_SIZE);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(f.size());
    f[2] = 0xF3;
    f[3] = 0x30;
    BuildOptionBlock(s, f.data() + 4);
    return f;
}

class SavedOptions : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSaved = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        g_HeroAttributes = m_Hero.get();
        g_HeroAttributes->skills[5] = 0x0123;
        g_HeroAttributes->skills[9] = 0x0123;  // the first slot holding a skill is the one bound
        g_HeroAttributes->skills[12] = 0x0207;
        for (int k = 0; k < SKILL_HOT_KEYS; ++k) GetNewUISkillList()->SetHotKey(k, 40 + k);
    }
    void TearDown() override {
        g_HeroAttributes = m_pSaved;
        GetNewUISkillList()->Reset();
    }
    HeroAttributes* m_pSaved = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
};

TEST_F(SavedOptions, HotKeysAndSwitchesComeBackAsTheyWereSaved) {
    OptionSettings s{};
    for (int& n : s.skillNumbers) n = -1;
    s.skillNumbers[0] = 0x0123;
    s.skillNumbers[3] = 0x0456;  // a skill the hero no longer has stays unbound
    s.skillNumbers[7] = 0x0207;
    s.autoAttack = false;
    s.whisperSound = true;
    s.slideHelp = false;
    const int items[ITEM_HOT_KEYS] = {7170, -1, 7208, 7300};
    const int levels[ITEM_HOT_KEYS] = {3, 0, 7, 15};
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) {
        s.itemHotKeys[k] = items[k];
        s.itemHotKeyLevels[k] = levels[k];
    }
    s.chatLogLines = 9;  // the chat log's byte lies between slots 2 and 3
    s.chatLogAlpha = 0.6f;
    const std::vector<uint8_t> f = OptionFrame(s);
    ReceiveOption(f.data());

    const CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    const int bound[SKILL_HOT_KEYS] = {5, -1, -1, -1, -1, -1, -1, 12, -1, -1};
    for (int k = 0; k < SKILL_HOT_KEYS; ++k) EXPECT_EQ(frame->GetSkillHotKey(k), bound[k]) << k;
    const CNewUIOptionWindow* options = GetNewUIOptionWindow();
    EXPECT_FALSE(options->IsAutoAttack());
    EXPECT_TRUE(options->IsWhisperSound());
    EXPECT_FALSE(options->IsSlideHelp());
    // 7300 may not go on a quick slot: that slot comes back empty.
    const int restored[ITEM_HOT_KEYS] = {7170, -1, 7208, -1};
    const int restoredLevels[ITEM_HOT_KEYS] = {3, 0, 7, 0};
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) {
        EXPECT_EQ(frame->GetItemHotKey(k), restored[k]) << k;
        EXPECT_EQ(frame->GetItemHotKeyLevel(k), restoredLevels[k]) << k;
    }

    // The other state of each switch.
    s.autoAttack = true;
    s.whisperSound = false;
    s.slideHelp = true;
    ReceiveOption(OptionFrame(s).data());
    EXPECT_TRUE(options->IsAutoAttack());
    EXPECT_FALSE(options->IsWhisperSound());
    EXPECT_TRUE(options->IsSlideHelp());
}

// The block as the save lays it out, byte by byte: the item types of keys 0, 1, 2 at 25 to 27 and of
// key 3 at 29, the chat log's byte between, then the four levels in key order 0 to 3.
TEST_F(SavedOptions, TheItemKeysTakeTheLevelsSavedInKeyOrder) {
    std::vector<uint8_t> f(34, 0xFF);
    f[0] = 0xC1;
    f[1] = 34;
    f[2] = 0xF3;
    f[3] = 0x30;
    f[24] = 0x02 | 0x08;
    const uint8_t types[ITEM_HOT_KEYS] = {1, 2, 3, 4};  // 7169 .. 7172
    f[25] = types[0];
    f[26] = types[1];
    f[27] = types[2];
    f[28] = 0x35;
    f[29] = types[3];
    const uint8_t levels[ITEM_HOT_KEYS] = {5, 6, 7, 8};
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) f[30 + k] = levels[k];
    ReceiveOption(f.data());
    const CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) {
        EXPECT_EQ(frame->GetItemHotKey(k), 7168 + types[k]) << k;
        EXPECT_EQ(frame->GetItemHotKeyLevel(k), levels[k]) << k;
    }
}

TEST_F(SavedOptions, AShortMessageChangesNothing) {
    OptionSettings s{};
    for (int& n : s.skillNumbers) n = -1;
    std::vector<uint8_t> f = OptionFrame(s);
    f.resize(f.size() - 1);
    f[1] = static_cast<uint8_t>(f.size());
    ReceiveOption(f.data());
    for (int k = 0; k < SKILL_HOT_KEYS; ++k) EXPECT_EQ(GetNewUISkillList()->GetHotKey(k), 40 + k) << k;
}

}  // namespace
