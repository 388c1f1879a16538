// Scene dispatch and the fixed-step frame loop with its frame cap.
#include "app/frame_loop.h"

#include <cmath>

#include "core/error_report.h"
#include "core/input.h"
#include "core/render_state.h"
#include "app/login_scene.h"
#include "app/main_scene.h"
#include "app/reconnect_manager.h"
#include "core/scene_state.h"
#include "app/screenshot.h"
#include "app/startup_scene.h"
#include "core/timer.h"
#include "app/world_sounds.h"
#include "app/window_proc.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"
#include "characters/physics_manager.h"
#include "data/skill_manager.h"
#include "hero/chat/chat_send.h"
#include "hero/key_press_once.h"
#include "hero/chat/notices.h"
#include "net/client_socket.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/socket.h"
#include "platform/window.h"
#include "ui/classic/ui_control.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/server_lost_msgbox.h"
#include "ui/login/ui_mng.h"
#include "data/world_number.h"

namespace {

uint32_t s_dwRenderFlagStart = 0;
bool s_bRenderFlagRearm = false;
uint32_t s_dwLastTimingCall = 0;
bool s_bTimingStarted = false;

constexpr double LOGIN_UPDATE_CAP_MS = 200.0;
constexpr int PHYSICS_STEPS_PER_TICK = 5;
constexpr float PHYSICS_STEP = 0.005f;

// One logic tick of the interactive scenes.
void RunLogicTick() {
    CKeyStateTable::GetInstance().Update();
    if (g_iSceneState == 2 || g_iSceneState == 4) {
        double elapsed = 0.0;
        if (g_pTimer) {
            elapsed = g_pTimer->GetTimeElapsed();
            if (elapsed > LOGIN_UPDATE_CAP_MS) elapsed = LOGIN_UPDATE_CAP_MS;
            g_pTimer->ResetTimer();
        }
        CInput::GetInstance().Update();
        GetUIMng().Update(elapsed);
    }
    g_iHoverControlId = 0;  // the first classic control under the mouse claims it anew
    switch (g_iSceneState) {
    case 2: UpdateLoginScene(); break;
    case 4: UpdateCharacterScene(); break;
    case 5: UpdateMainScene(); break;
    default: break;
    }
    for (int i = 0; i < PHYSICS_STEPS_PER_TICK; ++i) g_PhysicsManager.Move(PHYSICS_STEP);
    UpdateNoticeTimer();
    if (IsKeyPressedOnce(platform::VK_SNAPSHOT)) g_bScreenshotRequested = !g_bScreenshotRequested;
    UpdateChatCounters();
    g_iAnimationCycle32 = (g_iAnimationCycle32 + 1) % 32;
    g_iLogicTickCount += 1;
}

// A click that came whole before a slow frame: its press counts in the frame's first tick and its
// release in the next, not after every catch-up tick has seen the button held (a hold repeats clicks).
void DeliverWaitingButtonRelease() {
    platform::Message release;
    if (platform::TakeWaitingButtonRelease(&release)) platform::DispatchMessage(release);
}

bool RenderCurrentScene(void* dc) {
    switch (g_iSceneState) {
    case 2: return RenderLoginScene(dc);
    case 4: return RenderCharacterScene(dc);
    case 5: return RenderMainScene();
    default: return false;
    }
}

}  // namespace

// Once per run: the game connection is gone and no reconnection is under way.
void CheckLostConnection() {
    if (!g_bConnectionWatch || g_iSceneState != 5) return;
    if (g_SocketClient.GetSocket() != platform::INVALID_SOCKET_HANDLE) return;
    if (CReconnectManager::GetInstance()->GetState() == 1) return;
    if (g_bServerLostShown != 0) return;
    g_bServerLostShown = 1;
    g_ErrorReport.Write("> Connection closed. ");
    WriteCurrentTime(true);
    // The layout only builds the box; the box itself outlives it.
    CServerLostMsgBoxLayout* layout = new CServerLostMsgBoxLayout();
    layout->Build();
    delete layout;
}

void GetWorldClearColor(int world, float heroX, float heroY, float rgb[3]) {
    float r = 0, g = 0, b = 0;
    if (world == 10) {
        r = 0.01171875f, g = 0.09765625f, b = 0.171875f;
    } else if (world == 73 || world == 74) {
    } else if (CMapManager::IsWorld25Group(world)) {
        r = 0.1171875f, g = 0.15625f, b = 0.15625f;
    } else if (CMapManager::IsChaosCastle(world)) {
    } else if (CMapManager::IsSiegeWarfareWorld(world) && heroX >= 16100 && heroX <= 19000 && heroY >= 18900 &&
               heroY <= 21700) {
    } else if (world >= 45 && world <= 50) {
        r = 0.03515625f, g = 0.03125f, b = 0.12890625f;
    } else if (world == 51) {
        r = g = b = 0.6953125f;
    } else if (world == 65) {
        r = 0.578125f, g = 0.69921875f, b = 0.87109375f;
    }
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

void RenderScene(void* dc) {
    g_fPulse = static_cast<float>(std::sin(static_cast<double>(g_fWorldTime * 0.004f)) * 0.15 + 0.6);
    switch (g_iSceneState) {
    case 1: LoadStartupScene(dc); break;
    case 3: RenderLoadingScene(dc); break;
    case 2:
    case 4:
    case 5: RunFrame(dc); break;
    default: break;
    }
}

void UpdateFrameTiming() {
    uint32_t now = platform::TimeGetTime();
    g_fWorldTime = static_cast<float>(now);
    uint32_t since = s_bTimingStarted ? now - s_dwLastTimingCall : 0;
    s_dwLastTimingCall = now;
    s_bTimingStarted = true;
    if (g_iSceneState == 5) CSkillManager::TickSkillCooldowns(static_cast<int32_t>(since));
}

void RunFrame(void* dc) {
    UpdateFrameTiming();

    int acc = g_iFrameAccumulator;
    for (bool first = true; acc >= LOGIC_TICK_MS; first = false) {
        if (!first) DeliverWaitingButtonRelease();
        RunLogicTick();
        acc -= LOGIC_TICK_MS;
    }
    if (g_bExiting) return;

    g_GlobalBitmap.SweepTextureCache();
    UpdateSound3DPositions();

    float rgb[3];
    const float* hero = g_pHero ? g_pHero->Object.Position : nullptr;
    PrepareScreenshotFrame(platform::IsVirtualKeyDown(platform::VK_SHIFT));
    GetWorldClearColor(g_MapManager.WorldActive, hero ? hero[0] : 0.0f, hero ? hero[1] : 0.0f, rgb);
    gl.ClearColor(rgb[0], rgb[1], rgb[2], 1.0f);
    // A clear leaves the depth alone while depth writes are off, as the last frame's last pass may
    // have left them: the world would be tested against that frame's depth.
    EnableDepthMask();
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    uint32_t prev = g_dwFrameStartTick;
    g_dwFrameStartTick = platform::GetTickCount();
    bool drew = RenderCurrentScene(dc);
    g_PhysicsManager.Render();
    FinishScreenshotFrame();
    if (drew) {
        gl.Flush();
        platform::SwapGlBuffers();
    }

    // The first frame has no previous start: measured from tick 0 it would owe the machine's whole
    // uptime in logic ticks and never catch up.
    int d = prev == 0 ? LOGIC_TICK_MS : static_cast<int>(g_dwFrameStartTick - prev);
    if (d < LOGIC_TICK_MS) {
        // Sleep instead of spinning; the stored start moves by the sleep, so fast frames stay 40 ms apart.
        platform::SleepMs(static_cast<uint32_t>(LOGIC_TICK_MS - d));
        g_dwFrameStartTick += static_cast<uint32_t>(LOGIC_TICK_MS - d);
        d = LOGIC_TICK_MS;
    }
    CheckLostConnection();
    if (g_iSceneState == 5) PlayWorldSoundsAndMusic();
    g_iFrameAccumulator = d + acc;
}

bool MakeRenderFlagTick(uint32_t interval) {
    uint32_t now = platform::TimeGetTime();
    if (s_bRenderFlagRearm) {
        s_dwRenderFlagStart = now;
        s_bRenderFlagRearm = false;
    }
    if (now - s_dwRenderFlagStart >= interval) {
        s_bRenderFlagRearm = true;
        return true;
    }
    return false;
}
