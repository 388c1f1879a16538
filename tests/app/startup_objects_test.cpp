// The objects start-up makes after the window and what shutdown leaves behind.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/language_helper.h"
#include "core/registry_key.h"
#include "core/screen_size.h"
#include "app/settings.h"
#include "app/client_hooks.h"
#include "app/startup.h"
#include "core/timer.h"
#include "data/object_records.h"
#include "characters/path_finder.h"
#include "data/buffs/buff_changes.h"
#include "data/model_numbers.h"
#include "data/buff_fixture.h"
#include "data/buffs/buff_state_system.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/skill_table.h"
#include "data/skill_manager.h"
#include "data/small_tables.h"
#include "data/upcalls.h"
#include "effects/effect_pool.h"
#include "helper/new_ui_helper.h"
#include "hero/hero_control.h"
#include "receive/buff_effects.h"
#include "pets/pet_process.h"
#include "platform/ime.h"
#include "platform/messages.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/edit_field.h"
#include "ui/classic/chat_input_box.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_map_name.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/windows/siege/gate_keeper.h"
#include "ui/windows/hud/option_window.h"
#include "world_behaviours/world_hooks.h"
#include "support/test_files.h"

namespace {

// Runs the client's start-up calls and its shutdown inside a scratch folder and checks which
// global objects exist afterwards. The tests call AllocateGlobalTables before CreateStartupObjects
// and finish through ShutdownClient, so the globals carry the state from one step to the next. The
// fixture supplies a window size and puts back the process-wide things that later tests need. The
// last test swaps in subclasses whose destructors note which globals are still set, which turns
// the order of the teardown into flags that can be checked.
class StartupObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(m_Dir.Create("startup"));
        ASSERT_TRUE(m_Dir.Enter());
        m_Dir.UseAsConfigHome();
        // Start-up sizes the window before it makes the text boxes; a size of 0 gives them no field.
        m_SavedW = g_iWindowWidth;
        m_SavedH = g_iWindowHeight;
        // The old size has to be saved before this call, because TearDown puts back the saved
        // pair.
        SetWindowSize(800, 600);
    }
    void TearDown() override {
        // The text boxes post their edit messages; the tests pump none of them.
        platform::ResetMessageQueue();
        // The shutdown frees the path finder, which lives from the program's start to its end.
        if (!g_pPathFinder) g_pPathFinder = new CPathFinder();
        SetWindowSize(m_SavedW, m_SavedH);
        ASSERT_TRUE(m_Dir.Remove());
    }
    test_support::ScratchFolder m_Dir;
    unsigned m_SavedW = 0, m_SavedH = 0;
};

TEST_F(StartupObjectsTest, TextBoxesHoldersAndImeAreSetUp) {
    // Non-zero values go in first, so the zeros checked further down come from start-up and not
    // from an untouched default.
    platform::SetImeConversionStatus(9, 3);
    AllocateGlobalTables();
    CreateStartupObjects();

    // These are fatal checks because the pointers are dereferenced below.
    ASSERT_NE(g_pUITextInputBox, nullptr);
    ASSERT_NE(g_pUIPasswordInputBox, nullptr);
    ASSERT_NE(g_pMercenaryInputBox, nullptr);
    // The two plain boxes differ in length limit and password flag, so one loop covers both. The
    // mercenary object holds two boxes of its own and is checked separately.
    struct Box {
        CUITextInputBox* box;
        int maxLength;
        bool password;
    } boxes[] = {{g_pUITextInputBox, 50, false}, {g_pUIPasswordInputBox, 9, true}};
    for (const Box& b : boxes) {
        EXPECT_TRUE(b.box->IsCreated());
        ASSERT_NE(b.box->GetHandle(), nullptr);
        EXPECT_EQ(b.box->GetWidth(), 200);
        EXPECT_EQ(b.box->GetHeight(), 20);
        // The limit is read from the platform field behind the handle, which shows that it reached
        // the field itself: 50 for the text box, 9 for the password box.
        EXPECT_EQ(platform::GetEditFieldLimit(b.box->GetHandle()), static_cast<size_t>(b.maxLength));
        EXPECT_EQ(b.box->IsPassword(), b.password);
        EXPECT_EQ(b.box->GetState(), UI_STATE_HIDDEN);
    }
    EXPECT_TRUE(g_pMercenaryInputBox->GetMessageBox().IsCreated());
    EXPECT_TRUE(g_pMercenaryInputBox->GetIdBox().IsCreated());

    // The window starts with conversion off, that status is the saved one, the restriction is back on.
    uint32_t conversion = 1, sentence = 1;
    // Both variables start at 1, so a call that wrote nothing would fail the checks for 0.
    platform::GetImeConversionStatus(&conversion, &sentence);
    EXPECT_EQ(conversion, 0u);
    EXPECT_EQ(sentence, 0u);
    EXPECT_EQ(g_dwSavedIMEConversion, 0u);
    EXPECT_EQ(g_dwSavedIMESentence, 0u);
    EXPECT_EQ(g_bIMEGuardReady, 1);

    ASSERT_NE(g_pHelper, nullptr);
    EXPECT_EQ(g_pHelper->GetOwner(), g_pHero);
    EXPECT_FALSE(g_pHelper->IsRunning());
    EXPECT_NE(g_pUIMapName, nullptr);
    EXPECT_TRUE(g_BuffStateSystem && g_MapProcess && g_PetProcess);
    // The accessor must give the very object the shared holder owns, not another instance.
    EXPECT_EQ(GetMapProcess(), g_MapProcess.get());

    ShutdownClient();
}

TEST_F(StartupObjectsTest, ShutdownFreesEverythingAndWritesTheSettings) {
    AllocateGlobalTables();
    CreateStartupObjects();
    // Made on the heap and handed over to the shutdown, which frees it. Without it the null check
    // below would pass with nothing having been freed.
    g_pLanguageHelper = new CLanguageHelper("Eng");
    delete[] g_Characters[3].Object.BoneTransform;  // what an earlier test's character left there
    // Four 3x4 matrices from new[], the form that matches the delete[] used for this field above.
    g_Characters[3].Object.BoneTransform = new float[4][3][4];
    g_Characters[3].Object.Live = 1;
    // The two settings end up in different stores: the volume is read back from the registry key,
    // the health bar from the ini file.
    GetNewUIOptionWindow()->SetVolumeLevel(7);
    g_bShowHealthBar = 0;
    // A weak pointer does not keep the system alive. Its expiry shows that the last owner let go,
    // which a cleared global alone would not prove.
    std::weak_ptr<BuffStateSystem> buffs = g_BuffStateSystem;
    EXPECT_NE(g_pGateKeeper, nullptr) << "the interface manager makes the gateman's data";

    ShutdownClient();

    // The shutdown must clear the pointers as well as free them, since it runs a second time below
    // over the same globals.
    EXPECT_EQ(g_GateInfo, nullptr);
    EXPECT_EQ(g_SkillInfo, nullptr);
    EXPECT_EQ(g_ItemInfo, nullptr);
    EXPECT_EQ(g_HeroAttributes, nullptr);
    EXPECT_EQ(g_pMercenaryInputBox, nullptr);
    EXPECT_EQ(g_pUITextInputBox, nullptr);
    EXPECT_EQ(g_pUIPasswordInputBox, nullptr);
    EXPECT_EQ(g_pChatRoomConnections, nullptr);
    EXPECT_EQ(g_pUIMapName, nullptr);
    EXPECT_EQ(g_pTimer, nullptr);
    EXPECT_EQ(g_pUIManager, nullptr);
    EXPECT_EQ(g_pGateKeeper, nullptr);
    EXPECT_EQ(g_pHelper, nullptr);
    EXPECT_EQ(g_pLanguageHelper, nullptr);
    EXPECT_EQ(g_pPathFinder, nullptr);
    EXPECT_EQ(g_Characters[3].Object.BoneTransform, nullptr);
    EXPECT_TRUE(buffs.expired());
    EXPECT_FALSE(g_MapProcess);
    EXPECT_FALSE(g_PetProcess);

    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    uint32_t level = 0;
    EXPECT_TRUE(key.ReadDword("VolumeLevel", &level));
    EXPECT_EQ(level, 7u);
    // The default of 5 is returned when the entry is missing, so only a written 0 passes.
    EXPECT_EQ(platform::GetPrivateProfileInt("Config", "HealthBar", 5, CONFIG_INI), 0);

    // A second shutdown (nothing left to free) is harmless.
    ShutdownClient();
    // TearDown does not restore these two, so the test sets them itself, after the last shutdown.
    GetNewUIOptionWindow()->SetVolumeLevel(5);
    g_bShowHealthBar = 1;
}

TEST_F(StartupObjectsTest, DataCodeReachesTheWindowsTheEffectsAndHeroControl) {
    // The buff descriptions start-up reads, so that a removal gets past the hidden-kind test.
    std::filesystem::create_directories("Data/Local");
    fixture::WriteFile("Data/Local/BuffEffect.bmd", buffs::BuildFile(buffs::SampleRecords()));
    // The game scene's windows load the sample pictures.
    std::filesystem::create_directory_symlink(VASK_BINARY_DIR "/run" "/Data/Interface", "Data/Interface");
    InstallClientHooks();  // start-up's first step
    AllocateGlobalTables();
    CreateStartupObjects();
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());

    ShowWindow(64);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(64));
    HideWindow(64);
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(64));

    OBJECT o;
    o.Type = MODEL_PLAYER;
    // The effect and the buff are set up separately, so that UnregisterBuff has both a registered
    // buff and a live effect to take away.
    CreateBuffEffect(7, &o);
    o.Buffs.RegisterBuff(7);
    UnregisterBuff(7, &o);
    int effects = 0;
    // The loop counts the effects still owned by o and also switches off the whole pool. Since o
    // is a local, an effect left alive would keep a pointer to it after the test.
    for (OBJECT& e : g_EffectPool) {
        effects += e.Live && e.Owner == &o;
        e.Live = 0;
    }
    EXPECT_EQ(effects, 0);

    g_HeroAttributes->skills[0] = 262;
    // The character table outlives the test, so Kind is saved here and put back below. The first
    // call has character 5 selected with Kind 2 and must succeed; the second has -1, no table
    // index, and must fail.
    const uint8_t savedKind = g_Characters[5].Object.Kind;
    g_Characters[5].Object.Kind = 2;
    g_SelectedCharacter = 5;
    EXPECT_TRUE(CSkillManager::TryStartSkillCooldown(0));
    g_SelectedCharacter = -1;
    EXPECT_FALSE(CSkillManager::TryStartSkillCooldown(0));
    g_Characters[5].Object.Kind = savedKind;

    ShutdownClient();
}

// Each records, when it goes, what had gone before it.
struct Seen {
    // The flags start false, so a destructor that never ran fails its check too.
    bool helperAfterManagerAndTables = false;
    bool helperBeforeLanguage = false;
    bool buffsAfterLanguage = false;
    bool buffsBeforeOtherHolders = false;
    bool petsLast = false;
};
// Global because a destructor has no other way to report its findings to the test.
Seen s_seen;

class RecordingHelper : public CNewUIHelper {
public:
    RecordingHelper() : CNewUIHelper(g_pHero) {}
    ~RecordingHelper() override {
        // Relies on the shutdown clearing each of these pointers when it frees the object; a freed
        // but uncleared pointer would read as still present.
        s_seen.helperAfterManagerAndTables = !g_pUIManager && !g_pTimer && !g_ItemInfo && !g_pUIMapName;
        s_seen.helperBeforeLanguage = g_pLanguageHelper != nullptr && g_BuffStateSystem != nullptr;
    }
};
class RecordingBuffs : public BuffStateSystem {
public:
    ~RecordingBuffs() override {
        // By now both raw-pointer helpers must be gone, while the map and pet holders must still
        // be filled.
        s_seen.buffsAfterLanguage = g_pLanguageHelper == nullptr && g_pHelper == nullptr;
        s_seen.buffsBeforeOtherHolders = g_MapProcess && g_PetProcess;
    }
};
class RecordingPets : public PetProcess {
public:
    ~RecordingPets() override { s_seen.petsLast = !g_BuffStateSystem && !g_MapProcess; }
};

TEST_F(StartupObjectsTest, TeardownFreesTheObjectsBeforeTheHoldersInTheirOrder) {
    AllocateGlobalTables();
    CreateStartupObjects();
    g_pLanguageHelper = new CLanguageHelper("Eng");
    // A raw pointer does not free its old object on assignment, so start-up's helper is deleted by
    // hand. The two shared pointers below release theirs when they are replaced.
    delete g_pHelper;
    g_pHelper = new RecordingHelper();
    g_BuffStateSystem = std::make_shared<RecordingBuffs>();
    g_PetProcess = std::make_shared<RecordingPets>();
    // Cleared just before the shutdown, so flags left true by a repeated run in the same process
    // cannot hide a failure.
    s_seen = Seen();

    ShutdownClient();
    EXPECT_TRUE(s_seen.helperAfterManagerAndTables);
    EXPECT_TRUE(s_seen.helperBeforeLanguage);
    EXPECT_TRUE(s_seen.buffsAfterLanguage);
    EXPECT_TRUE(s_seen.buffsBeforeOtherHolders);
    EXPECT_TRUE(s_seen.petsLast);
}

}  // namespace
