// Tray notifier: the killed notice's 10 s gap, the texts of the language and the tooltip of the game scene.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../net/net_test_support.h"
#include "core/scene_state.h"
#include "app/client_hooks.h"
#include "app/tray_notifier.h"
#include "characters/combat_actions.h"
#include "app/window_proc.h"
#include "data/object_records.h"
#include "data/hero_attributes.h"
#include "platform/clock.h"
#include "platform/system_language.h"
#include "platform/timers.h"
#include "data/world_number.h"

namespace {

// Drives the tray notifier and checks it through the log, its getters and the timer table. Each
// Tray case starts on a manual clock at 100 000 ms with a fresh notifier and a hero named Hero, so
// the gap between notices can be stepped to the millisecond. The death case reaches the notifier
// through the installed client hooks, not by a direct call. A separate test derives the system
// language id from the environment.
size_t CountOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search goes on one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class Tray : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseManualClock(100000);
        std::strcpy(g_pHero->Name, "Hero");
        // A notifier as start-up makes it: the last notice an earlier test showed holds no gap here.
        m_Saved = g_TrayNotifier;
        g_TrayNotifier = CTrayNotifier();
    }
    void TearDown() override {
        // The icon goes while the case's own notifier is still in place; the saved copy then
        // overwrites that notifier.
        g_TrayNotifier.RemoveIcon();
        g_TrayNotifier = m_Saved;
        platform::ResetClockHooks();
        g_pHero->Name[0] = 0;
        g_iSceneState = 1;
    }
    CTrayNotifier m_Saved;
};

// No window is in front in this test: every notice that the gap allows is shown.
TEST_F(Tray, KilledNoticeAtMostOnceInTenSeconds) {
    nettest::TestLog log("tray_killed.log");
    const std::string line = std::string("[Tray] ") + MAIN_WINDOW_TITLE + ": Your character 'Hero' has been killed\r\n";
    g_TrayNotifier.ShowKilledNotice();
    EXPECT_EQ(CountOf(log.Text(), line), 1u);
    EXPECT_TRUE(g_TrayNotifier.HasIcon());
    EXPECT_TRUE(platform::IsTimerSet(TRAY_ICON_TIMER_ID));  // the icon goes again after 5 s

    platform::ManualClockAdvance(5000);
    g_TrayNotifier.ShowKilledNotice();
    platform::ManualClockAdvance(5000);  // 10 000 ms: still inside the gap
    g_TrayNotifier.ShowKilledNotice();
    EXPECT_EQ(CountOf(log.Text(), line), 1u);
    // This is 11 001 ms after the shown notice but only 1 001 ms after the last refused one. The
    // notice appears, so a refused call must not restart the gap.
    platform::ManualClockAdvance(1001);
    g_TrayNotifier.ShowKilledNotice();
    EXPECT_EQ(CountOf(log.Text(), line), 2u);
}

TEST_F(Tray, TheHerosDeathShowsTheNoticeThroughTheCharacterCode) {
    nettest::TestLog log("tray_death.log");
    InstallClientHooks();
    OBJECT& hero = g_pHero->Object;
    // The hero object outlives the case, so its type and action are kept and put back at the end;
    // the animation frame goes to zero instead.
    const int type = hero.Type, action = hero.CurrentAction;
    hero.Type = 1129;
    SetCharacterDieAction(&g_Characters[1]);  // not the hero
    EXPECT_FALSE(log.Contains("has been killed"));
    SetCharacterDieAction(g_pHero);
    EXPECT_TRUE(log.Contains("Your character 'Hero' has been killed\r\n"));
    hero.Type = type;
    hero.CurrentAction = static_cast<uint16_t>(action);
    hero.AnimationFrame = 0.0f;
}

TEST_F(Tray, RussianSystemGetsTheRussianTexts) {
    nettest::TestLog log("tray_language.log");
    g_TrayNotifier.SetLanguage(platform::LANGUAGE_RUSSIAN);
    EXPECT_STREQ(g_TrayNotifier.GetMinimizedText(), "\xC8\xE3\xF0\xE0 \xF1\xE2\xB8\xF0\xED\xF3\xF2\xE0.");
    g_TrayNotifier.ShowKilledNotice();
    EXPECT_TRUE(log.Contains("'Hero' \xE1\xFB\xEB \xF3\xE1\xE8\xF2!!!\r\n"));
    // Any id without its own texts should land on English; this one also shows that the language
    // can change after a notice was shown.
    g_TrayNotifier.SetLanguage(0x407);
    EXPECT_STREQ(g_TrayNotifier.GetMinimizedText(), "Game has been minimized.");
}

TEST_F(Tray, TooltipShowsTheHeroOnlyInTheGameScene) {
    HeroAttributes hero;
    std::memset(&hero, 0, sizeof(hero));
    hero.level = 57;
    // The global points at a local, so the last line must clear it. The checks are EXPECT, which
    // carry on after a failure, so that line is reached.
    g_HeroAttributes = &hero;
    g_MapManager.WorldActive = 0;
    g_iSceneState = 4;
    g_TrayNotifier.SetIcon(true, 0);
    EXPECT_STREQ(g_TrayNotifier.GetTooltip(), MAIN_WINDOW_TITLE);

    g_iSceneState = 5;
    g_TrayNotifier.SetIcon(true, 0);
    const std::string want = std::string(MAIN_WINDOW_TITLE) + "\n=====================\nName: Hero\nLevel: 57\nLocation: " +
                             CMapManager::GetMapName(0);
    EXPECT_EQ(std::string(g_TrayNotifier.GetTooltip()), want.substr(0, TRAY_TOOLTIP_MAX));

    // A long name is cut to the ten characters of a name, and the whole tip to 127.
    std::strcpy(g_pHero->Name, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    g_TrayNotifier.SetIcon(true, 0);
    // The line end after J proves the cut: without it an uncut name would match as well.
    EXPECT_NE(std::string(g_TrayNotifier.GetTooltip()).find("Name: ABCDEFGHIJ\n"), std::string::npos);
    EXPECT_LE(std::strlen(g_TrayNotifier.GetTooltip()), TRAY_TOOLTIP_MAX);
    g_HeroAttributes = nullptr;
}

TEST(SystemLanguage, RussianLocaleOnlyGivesTheRussianId) {
    struct Case {
        const char* lang;
        uint16_t id;
    };
    // The bare "ru" and the empty value both give 0x409, so the language needs its territory to
    // count as Russian.
    const Case cases[] = {{"ru_RU.UTF-8", 0x419}, {"en_US.UTF-8", 0x409}, {"ru", 0x409}, {"", 0x409}};
    // Both variables take precedence over LANG, so a value from the test run's environment would
    // hide the cases below.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(platform::GetSystemDefaultLanguageId(), c.id);
    }
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "ru_RU.CP1251", 1);  // the first one set wins
    EXPECT_EQ(platform::GetSystemDefaultLanguageId(), 0x419);
    unsetenv("LC_ALL");
}

}  // namespace
