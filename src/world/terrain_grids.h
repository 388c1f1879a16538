// The terrain grids of the current world and the readers of its terrain files.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int TERRAIN_SIZE = 256;
constexpr int TERRAIN_CELLS = TERRAIN_SIZE * TERRAIN_SIZE;
constexpr float TERRAIN_SCALE = 100.0f;  // world units per tile

// Tile attribute bits.
constexpr uint16_t TW_SAFEZONE = 0x01;
constexpr uint16_t TW_CHARACTER = 0x02;
constexpr uint16_t TW_NOMOVE = 0x04;
constexpr uint16_t TW_NOGROUND = 0x08;
constexpr uint16_t TW_EVENT = 0x10;
constexpr uint16_t TW_IGNORE = 0x20;
constexpr uint16_t TW_HEIGHT = 0x40;
constexpr uint16_t TW_CAMERA_UP = 0x80;

// Tile textures: layer value v draws with TERRAIN_TILE_TEXTURE + v.
constexpr int TERRAIN_TILE_TEXTURE = 30256;
constexpr int TERRAIN_GRASS_TEXTURE = 30287;
constexpr int TERRAIN_WATER_TEXTURE = 30318;

extern float g_TerrainHeight[TERRAIN_CELLS];
extern uint8_t g_TerrainLayer1[TERRAIN_CELLS];
extern uint8_t g_TerrainLayer2[TERRAIN_CELLS];
extern float g_TerrainAlpha[TERRAIN_CELLS];
extern uint16_t g_TerrainAttribute[TERRAIN_CELLS];
extern float g_TerrainNormal[TERRAIN_CELLS][3];
extern float g_TerrainLightMap[TERRAIN_CELLS][3];
extern float g_TerrainShadedLight[TERRAIN_CELLS][3];
extern float g_TerrainFrameLight[TERRAIN_CELLS][3];
extern float g_TerrainWave[TERRAIN_CELLS];
extern float g_TerrainGrassOffset[TERRAIN_CELLS];

extern float g_DefaultTerrainHeight;
extern bool g_TerrainLoaded;
extern bool g_TerrainGrassPass;

// Decoded sizes of the encoded terrain files.
constexpr size_t TERRAIN_MAP_SIZE = 2 + 3 * TERRAIN_CELLS;              // 196610
constexpr size_t TERRAIN_ATT_SIZE_WORD = 4 + 2 * TERRAIN_CELLS;         // 131076
constexpr size_t TERRAIN_ATT_SIZE_BYTE = 4 + TERRAIN_CELLS;             // 65540
constexpr size_t TERRAIN_HEIGHT_HEAD = 4 + 1080;                        // OZB head + BMP head and palette
constexpr size_t TERRAIN_HEIGHT_SIZE = TERRAIN_HEIGHT_HEAD + TERRAIN_CELLS;
constexpr size_t TERRAIN_HEIGHT_EXT_HEAD = 4 + 14 + 40;
constexpr size_t TERRAIN_HEIGHT_EXT_SIZE = TERRAIN_HEIGHT_EXT_HEAD + 3 * TERRAIN_CELLS;

bool OpenTerrainHeightFile(const char* name, bool extended);
bool UsesExtendedHeightMap(int world);
bool OpenTerrainHeight(const char* name);
bool OpenTerrainHeightExtended(const char* name);
int OpenTerrainMapping(const char* path);
int OpenTerrainAttribute(const char* path);
bool OpenTerrainLight(const char* name);
void ClearTerrainMapping();
void DescrambleTerrainAttribute(uint8_t* data, int length);
void ShowTerrainDataError();

// "Data\" + the name up to and including its first dot + the container extension.
void MakeTerrainContainerName(char* out, size_t cap, const char* name, const char* extension);

// The decoders over bytes already read, so a file's content can be checked without the file.
// Heights: the whole container; false (grid untouched) when it is shorter than its samples.
bool DecodeTerrainHeight(const uint8_t* data, size_t size);
bool DecodeTerrainHeightExtended(const uint8_t* data, size_t size);
// Tile layers from the decoded .map body: the map number, or -2 when the body is too short.
int DecodeTerrainMapping(const uint8_t* data, size_t size);
// Attributes from the decoded .att body (descrambled here, in place): the map number;
// -4 for a size of neither form, -3 for a failed integrity check (grid untouched in both).
int DecodeTerrainAttribute(uint8_t* data, size_t size);

constexpr int TERRAIN_FILE_SHORT = -2;
constexpr int TERRAIN_FILE_INVALID = -3;
constexpr int TERRAIN_FILE_BAD_SIZE = -4;
