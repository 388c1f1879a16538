// Start-up in its fixed order, the message loop that drives the frames, and the teardown.
#include "app/startup.h"
#include "platform/upcalls.h"

#include <cstdio>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/client_hooks.h"
#include "app/crash_report.h"
#include "core/error_report.h"
#include "app/failure_handlers.h"
#include "app/frame_loop.h"
#include "app/gl_setup.h"
#include "core/input.h"
#include "core/language_helper.h"
#include "core/random.h"
#include "effects/world/weather.h"
#include "core/registry_key.h"
#include "app/server_answer_watch.h"
#include "app/settings.h"
#include "app/startup_scene.h"
#include "core/timer.h"
#include "core/upcalls.h"
#include "app/window_proc.h"
#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "data/buffs/buff_state_system.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/table_file.h"
#include "data/items/tooltip_tables.h"
#include "net/client_info.h"
#include "net/client_socket.h"
#include "net/keep_alive.h"
#include "net/packet_cipher.h"
#include "net/receive_pump.h"
#include "helper/new_ui_helper.h"
#include "pets/pet_process.h"
#include "platform/gl_context.h"
#include "platform/ime.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/music.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "platform/worker_pool.h"
#include "ui/classic/chat_input_box.h"
#include "ui/classic/ime_control.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_map_name.h"
#include "ui/login/ui_mng.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/windows/hud/option_window.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/korvath_water.h"
#include "world/world_loading.h"

CLanguageHelper* g_pLanguageHelper = nullptr;
FILE* g_hOwnExecutable = nullptr;

namespace {

constexpr int START_FAILED = 1;


// Sound and the volume level: a missing or out-of-range level becomes 5.
void StartSound() {
    if (!g_bSoundOn) return;
    InitDirectSound(g_hWnd);
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    uint32_t level = 0;
    if (!key.ReadDword("VolumeLevel", &level)) {
        level = 5;
        key.WriteDword("VolumeLevel", level);
    }
    if (level >= 10) level = 5;
    GetNewUIOptionWindow()->SetVolumeLevel(static_cast<int>(level));
    SetSoundVolume(GetNewUIOptionWindow()->GetVolumeLevel());
}

// The text boxes get their edit fields and the font; the window starts with conversion off.
void InitTextBoxes() {
    g_pMercenaryInputBox->Init(g_hWnd);
    g_pUITextInputBox->Init(g_hWnd, 200, 20, 50, 0);
    g_pUIPasswordInputBox->Init(g_hWnd, 200, 20, 9, 1);
    g_pUITextInputBox->SetState(UI_STATE_HIDDEN);
    g_pUIPasswordInputBox->SetState(UI_STATE_HIDDEN);
    g_pMercenaryInputBox->SetFont(g_hFontNormal);
    g_pUITextInputBox->SetFont(g_hFontNormal);
    g_pUIPasswordInputBox->SetFont(g_hFontNormal);
    g_bIMEGuardReady = 0;
    platform::SetImeConversionStatus(0, 0);
    SaveIMEConversion();
    g_bIMEGuardReady = 1;
}

template <typename T>
void DeleteAndClear(T*& object) {
    delete object;
    object = nullptr;
}

// Runs until the quit message; answers its code, which the window procedure set non-zero for a
// run that ended on a failure.
int RunMessageLoop() {
    for (;;) {
        platform::Message msg;
        if (platform::PeekMessage(&msg, false)) {
            // The quit message ends the loop; a normal shutdown leaves the crash log alone.
            if (!platform::GetMessage(&msg)) return static_cast<int>(msg.wParam);
            platform::DispatchMessage(msg);
        } else {
            RenderScene(g_hDC);
        }
        ProcessReceivedPackets(0);
        WatchServerAnswer();
        if (g_pChatRoomConnections) g_pChatRoomConnections->ProcessReceive();
        g_ErrorReport.Flush();  // scripts and players read the log while the client runs
    }
}

}  // namespace

bool LoadPacketKeys() {
    const struct {
        const char* path;
        bool (*load)(const char*);
    } files[] = {{"Data\\Enc1.dat", LoadSendKeyFile}, {"Data\\Dec2.dat", LoadReceiveKeyFile}};
    for (const auto& f : files) {
        if (f.load(f.path)) continue;
        ReportTableFileFailure(platform::FileExists(f.path) ? TABLE_FILE_CORRUPTED : TABLE_FILE_NOT_EXIST, f.path);
        return false;
    }
    return true;
}

void LogMessageBox(const char* caption, const char* text) {
    g_ErrorReport.Write("[MessageBox] %s : %s\r\n", caption, text);
}

void AllocateGlobalTables() {
    g_GateInfo = new GateInfo[MAX_GATES]();
    g_SkillInfo = new SkillInfo[MAX_SKILLS]();
    g_ItemInfo = new ItemInfo[MAX_ITEM_TYPES]();
    g_HeroAttributes = new HeroAttributes();
    InitHeroAttributes(g_HeroAttributes);
}

void CreateStartupObjects() {
    g_pMercenaryInputBox = new CUIMercenaryInputBox();
    g_pUITextInputBox = new CUITextInputBox();
    g_pUIPasswordInputBox = new CUITextInputBox();

    g_pChatRoomConnections = new CChatRoomConnections();
    g_pUIManager = new CUIManager();
    g_pUIMapName = new CUIMapName();
    g_pTimer = new CTimer();
    g_pHelper = new CNewUIHelper(g_pHero);

    g_BuffStateSystem = MakeBuffStateSystem();
    g_MapProcess = MakeMapProcess();
    g_PetProcess = MakePetProcess();

    GetUIMng().ResetState();
    InitTextBoxes();
}

void WriteRunHeader(const char* versionText, const uint16_t version[4]) {
    g_ErrorReport.Write("\r\n");
    g_ErrorReport.WriteLogBegin();
    g_ErrorReport.AddSeparator();
    g_ErrorReport.Write("Vask online %s (%s) executed. (%d.%d.%d.%d)\r\n", versionText, "Eng", version[0],
                        version[1], version[2], version[3]);
    WriteCurrentTime(true);
    SystemInfo info;
    GatherSystemInfo(&info);
    g_ErrorReport.AddSeparator();
    g_ErrorReport.WriteSystemInfo(info);
    g_ErrorReport.AddSeparator();
}

bool OpenOwnExecutable(const char* name) {
    CloseOwnExecutable();
    if (!name || !*name || !platform::FileExists(name)) return false;
    g_hOwnExecutable = platform::OpenFile(name, "rb");
    return g_hOwnExecutable != nullptr;
}

void CloseOwnExecutable() {
    if (g_hOwnExecutable) std::fclose(g_hOwnExecutable);
    g_hOwnExecutable = nullptr;
}

void DestroySound() {
    for (int slot = 0; slot < MAX_SOUND_SLOTS; ++slot) ReleaseSoundEffect(slot);
    ShutdownDirectSound();
    platform::MusicDestroy();
}

bool LoadClientInfoOrSay() {
    if (LoadClientInfo(CLIENT_INFO_FILE)) return true;
    g_ErrorReport.Write("Main.bmd read error\r\n");
    // The log may lie in a folder nobody looks at: say on the terminal what was missed.
    std::fprintf(stderr, "vask-client: cannot read Data/Local/Main.bmd: start the client from its run folder, "
                         "the folder that holds Data/ and vask-client\n");
    return false;
}

int WinMain(const char* commandLine, int showCommand) {
    // The lower layers call up through what is registered here, the fatal path from the first load on.
    InstallClientHooks();
    platform::PrepareVideoEnvironment();
    // The sound devices are listed for the log's sound-card block while the window and its context are made.
    platform::StartAudioDeviceListing();
    // Stands in for the global initialisers that loaded these before the entry point: no log and
    // no window yet, so a failure shows its box and the program runs on with the table empty.
    LoadItemTooltipTables();
    InstallCrashReporter();
    SetCrashHandlers();
    SetAbortHandler();
    // The GL driver loads on a worker while the run header and the settings are made (after the crash
    // reporter, whose unwinder load would wait for it).
    platform::StartGlDriverPreload();

    if (!LoadClientInfoOrSay()) return START_FAILED;
    g_SocketClient.InitStreamTransform();

    char exeName[260];
    ExtractExecutableName(exeName, sizeof(exeName), commandLine);
    uint16_t version[4];
    bool haveVersion = GetFileVersion(exeName, version);
    char versionText[32];
    MakeVersionText(version, haveVersion, versionText, sizeof(versionText));
    WriteRunHeader(versionText, version);

    char address[32];
    uint16_t port = g_ClientInfo.m_wServerPort;  // /y without /z keeps the port
    if (ParseServerOverride(commandLine, address, sizeof(address), &port)) g_ClientInfo.SetServer(address, port);

    if (!OpenOwnExecutable(exeName)) {
        std::fprintf(stderr, "vask-client: cannot open ./%s: start the client as ./vask-client from its run folder\n",
                     exeName);
        return START_FAILED;
    }


    g_ErrorReport.Write("> To read config.ini.\r\n");
    ReadClientConfig();
    g_pLanguageHelper = new CLanguageHelper(g_LanguageCode);
    platform::InstallCloseOnTerminate();

    platform::ShowSystemCursor(false);
    g_ErrorReport.Write("> Enum display settings.\r\n");
    g_ErrorReport.Write("> Screen size = %d x %d.\r\n", g_iWindowWidth, g_iWindowHeight);

    // The start-up scene's pictures decode on worker threads while the window and its context are made.
    PrefetchStartupPictures();
    if (!CreateMainWindow(showCommand)) {
        // Without a display SDL would run on its off-screen driver, a client nobody can see.
        const std::string& why = platform::WindowFailure();
        const char* display = std::getenv("DISPLAY");
        g_ErrorReport.Write("> Start window failed: %s.\r\n", why.c_str());
        if (why == "no display" || !display || !*display)
            std::fprintf(stderr, "vask-client: no display to open the window on: set DISPLAY to a running X server "
                                 "(or run it under xvfb-run)\n");
        else
            std::fprintf(stderr, "vask-client: the window could not be opened on display %s: %s\n",
                         display, why.c_str());
        return START_FAILED;
    }
    g_ErrorReport.Write("> Start window success.\r\n");
    // Without its keys the client could speak to no server: the damaged-file box, and the run ends as the
    // window's destroy asks (the window exists only from here).
    LoadPacketKeys();

    if (!CreateGLContext()) return START_FAILED;
    g_ErrorReport.Write("> OpenGL init success.\r\n");
    g_ErrorReport.AddSeparator();
    g_ErrorReport.AddSeparator();
    g_ErrorReport.WriteSoundCardInfo();
    platform::ShowMainWindow();
    g_ErrorReport.AddSeparator();

    CreateClientFonts();
    std::setlocale(LC_ALL, "C");
    CInput::GetInstance().Create(g_hWnd, static_cast<int>(g_iWindowWidth), static_cast<int>(g_iWindowHeight));
    CNewUISystem::GetInstance()->Create();

    if (g_bMusicOn) {
        platform::MusicCreate(g_hWnd);
        platform::MusicOption(0, 1);
    }
    StartSound();

    platform::SetTimer(KEEP_ALIVE_TIMER_ID, KEEP_ALIVE_INTERVAL_MS);

    SeedClientRandom(static_cast<uint32_t>(std::time(nullptr)));
    AllocateGlobalTables();

    CreateStartupObjects();

    const int exitCode = RunMessageLoop();
    ShutdownClient();
    return exitCode;
}

void SeedClientRandom(uint32_t seed) {
    SeedRandom(seed);
    for (int& angle : g_RandomAngles) angle = Random() % 360;
    // Rolled only now: a roll before the seed would give every run the same weather.
    RollZozAvuzWeather();
}

// The shutdown of a fatal error, in the order of the regular one's parts.
void ShutdownAfterFatalError() {
    g_SocketClient.Close();
    ReleaseGLContext();
    DestroySound();
    ShutdownClient();
    CloseOwnExecutable();
}

void ShutdownClient() {
    // The capes' workers end before the characters whose cloths they stepped.
    platform::StopWorkers();
    korrim::CRegistryKey key;
    key.SetKey(platform::kRegistryRootCurrentUser, SETTINGS_KEY);
    key.WriteDword("VolumeLevel", static_cast<uint32_t>(GetNewUIOptionWindow()->GetVolumeLevel()));
    platform::WritePrivateProfileString("Config", "HealthBar", g_bShowHealthBar ? "1" : "0", CONFIG_INI);

    GetUIMng().Release();
    DeleteClientFonts();

    ReleaseAllCharacters();
    DeleteAndClear(g_pPathFinder);

    delete[] g_GateInfo;
    g_GateInfo = nullptr;
    delete[] g_SkillInfo;
    g_SkillInfo = nullptr;
    DeleteAndClear(g_HeroAttributes);

    KorvathWorld::DeleteWaterSurface();
    UnloadWorld();
    // The world-object models 0-159 went with the world.
    for (int model = MAX_WORLD_OBJECT_MODELS; model < MAX_MODELS; ++model) g_ModelTable[model].Release();
    g_GlobalBitmap.UnloadAllImages();

    delete[] g_ItemInfo;
    g_ItemInfo = nullptr;

    DeleteAndClear(g_pMercenaryInputBox);
    DeleteAndClear(g_pUITextInputBox);
    DeleteAndClear(g_pUIPasswordInputBox);
    DeleteAndClear(g_pChatRoomConnections);
    DeleteAndClear(g_pUIMapName);
    DeleteAndClear(g_pTimer);
    DeleteAndClear(g_pUIManager);
    DeleteAndClear(g_pHelper);
    DeleteAndClear(g_pLanguageHelper);

    g_BuffStateSystem.reset();
    g_MapProcess.reset();
    g_PetProcess.reset();

    platform::KillAllTimers();
    g_ErrorReport.Write("Destroy");
}
