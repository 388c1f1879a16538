// Storage of the scene state and frame timing globals.
#include "core/scene_state.h"

#include <cmath>

// Gives the shared scene and timing globals their start-up values and converts the float clock to
// an int.
int g_iSceneState = 1;
int g_iSceneStep = 0;

bool g_bLoginSceneInit = false;
bool g_bCharacterSceneInit = false;
bool g_bMainSceneInit = false;
bool g_bLoadingImagesLoaded = false;
bool g_bSceneReady = false;
int g_WarpWaitTicks = 0;
int g_iHeroGroundTile = 0;
int g_SelectedCharacterSlot = -1;

int g_iFrameAccumulator = 40;
uint32_t g_dwFrameStartTick = 0;
float g_fWorldTime = 0.0f;
float g_fPulse = 0.0f;
int g_iAnimationCycle32 = 0;
int g_iLogicTickCount = 0;
bool g_bScreenshotRequested = false;
bool g_bConnectionWatch = false;
int g_bServerLostShown = 0;

bool g_bExiting = false;

int WorldTimeInt(float offset) {
    const float t = g_fWorldTime + offset;
    // Casting an infinity or NaN to int is undefined, so both give 0.
    if (!std::isfinite(t)) return 0;
    // fmod keeps the sign and stays within int: 3000000000 ms gives 852516352.
    return static_cast<int>(std::fmod(static_cast<double>(t), 2147483648.0));
}
