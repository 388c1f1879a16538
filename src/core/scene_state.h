// Scene state, connection step, first-frame flags and frame timing shared by the scenes and handlers.
#pragma once
#include <cstdint>

// 1 start-up loading, 2 login and server selection, 4 character selection, 3 loading screen, 5 game.
extern int g_iSceneState;
extern int g_iSceneStep;   // where the connection sequence stands

// First-frame flags: a scene entered again initialises again once cleared.
extern bool g_bLoginSceneInit;
extern bool g_bCharacterSceneInit;
extern bool g_bMainSceneInit;
extern bool g_bLoadingImagesLoaded;
extern bool g_bSceneReady;      // the current scene's world may be drawn
extern int g_WarpWaitTicks;   // nothing is drawn while above 30
extern int g_iHeroGroundTile;   // the first tile layer's number under the hero (hero control writes it)
extern int g_SelectedCharacterSlot;  // the account slot 0 to 4 chosen in the character scene, -1 none

// Frame timing.
extern int g_iFrameAccumulator;      // logic milliseconds owed to the next frame, starts at 40
extern uint32_t g_dwFrameStartTick;  // tick count when the previous frame began to render
extern float g_fWorldTime;           // milliseconds at the start of the frame
// The clock (plus an offset) as an int: the plain cast below 2^31 ms, wrapped modulo 2^31 above, where the
// cast would leave int's range (the clock runs on to 2^32 ms, 49.7 days).
int WorldTimeInt(float offset = 0.0f);
extern float g_fPulse;               // slow highlight pulse between 0.45 and 0.75
extern int g_iAnimationCycle32;      // 0..31, one step per logic tick
extern int g_iLogicTickCount;        // logic ticks since the start
extern bool g_bScreenshotRequested;
extern bool g_bConnectionWatch;      // set when the login scene starts
extern int g_bServerLostShown;

extern bool g_bExiting;  // the window is being destroyed: no music starts, no frame renders
