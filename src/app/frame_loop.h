// The scene dispatcher and the frame loop: fixed 40 ms logic ticks, one render, a 25 fps cap.
#pragma once
#include <cstdint>

constexpr int LOGIC_TICK_MS = 40;

// One frame of the current scene (the message loop calls it with g_hDC).
void RenderScene(void* dc);
// The frame of scenes 2, 4 and 5.
void RunFrame(void* dc);
void UpdateFrameTiming();
// True once every interval (the first call after start is true at once).
bool MakeRenderFlagTick(uint32_t interval);
// The game connection is gone in the game scene and no reconnection runs: once per run the log line
// and the server-lost box.
void CheckLostConnection();
// The clear colour of a world; world 30's dark area is tested against the hero's position.
void GetWorldClearColor(int world, float heroX, float heroY, float rgb[3]);
