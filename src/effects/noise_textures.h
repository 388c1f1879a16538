// Procedural sparkle textures rewritten on the processor and uploaded again at each drawing.
#pragma once
#include <cstdint>

struct SparkPoint {
    int32_t Life;
    int32_t X;
    int32_t Y;
};

constexpr int MAX_SPARK_POINTS = 50;
constexpr int SPARK_TEXTURE_SIDE = 128;
constexpr int GLITTER_TEXTURE_SIDE = 256;

extern SparkPoint g_SparkPoints[MAX_SPARK_POINTS];

// Fades the 128 x 128 picture of the texture, moves the spark points over it and uploads it; a
// texture without pixels gets a cleared picture of that size first. A picture too small is left alone.
void UpdateSparkTexture(int textureId);
// Copies the bright pixels of one 256 x 256 picture into another with random brightening, and
// uploads the target; pictures smaller than that are left alone.
void UpdateGlitterTexture(int sourceId, int targetId);
