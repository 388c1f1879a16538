// The full-screen layers that world code lays over the world part of the screen.
#pragma once

// The two scrolling textures of the layers.
constexpr int SCREEN_LAYER_FINE = 32044;
constexpr int SCREEN_LAYER_WIDE = 32045;

// The frame time in whole milliseconds modulo 100000, which the layers' offsets scroll with.
float ScreenLayerTime();
// One layer over the 640 x 435 world part of the screen, its texture window at (u, v) of that extent.
void RenderScreenLayer(int texture, float u, float v, float uWidth, float vHeight);
