// The terrain grids of the current world and the readers of its terrain files.
#include "world/terrain_grids.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/constants/terrain_attribute.h"
#include "core/error_report.h"
#include "core/random.h"
#include "assets/image_containers.h"
#include "core/packet_reader.h"
#include "platform/paths.h"
#include "world/terrain_queries.h"
#include "world/world_fatal.h"
#include "data/world_number.h"

// Holds the current world's terrain as parallel grids of 256 x 256 cells and fills them from the
// world's files. The openers read a file and report failures; the decoders check its size before
// they write to the shared grids. The active world must be set before loading, because it selects
// the height factor, the attribute check and the grass pass.
float g_TerrainHeight[TERRAIN_CELLS];
uint8_t g_TerrainLayer1[TERRAIN_CELLS];
uint8_t g_TerrainLayer2[TERRAIN_CELLS];
float g_TerrainAlpha[TERRAIN_CELLS];
uint16_t g_TerrainAttribute[TERRAIN_CELLS];
float g_TerrainNormal[TERRAIN_CELLS][3];
float g_TerrainLightMap[TERRAIN_CELLS][3];
float g_TerrainShadedLight[TERRAIN_CELLS][3];
float g_TerrainFrameLight[TERRAIN_CELLS][3];
float g_TerrainWave[TERRAIN_CELLS];
float g_TerrainGrassOffset[TERRAIN_CELLS];

float g_DefaultTerrainHeight = 1200.0f;
bool g_TerrainLoaded = false;
bool g_TerrainGrassPass = true;

// The first dot is kept and what follows it is replaced: "Terrain.bmp" with "OZB" gives
// "Data\Terrain.OZB". Without a dot the extension is joined on directly, so "Terrain" gives
// "Data\TerrainOZB". A result longer than cap is cut but still terminated; a cap of 0 writes
// nothing.
void MakeTerrainContainerName(char* out, size_t cap, const char* name, const char* extension) {
    if (!cap) return;
    std::string path = "Data\\";
    const char* dot = std::strchr(name, '.');
    if (dot)
        path.append(name, static_cast<size_t>(dot - name) + 1);
    else
        path.append(name);
    path.append(extension);
    std::snprintf(out, cap, "%s", path.c_str());
}

bool UsesExtendedHeightMap(int world) {
    return world == 42 || world == 66 || g_MapManager.IsPKFieldWorld();
}

bool OpenTerrainHeightFile(const char* name, bool extended) {
    g_TerrainLoaded = true;
    return extended ? OpenTerrainHeightExtended(name) : OpenTerrainHeight(name);
}

bool DecodeTerrainHeight(const uint8_t* data, size_t size) {
    if (size < TERRAIN_HEIGHT_SIZE) return false;
    PacketReader r(data, size);
    r.Skip(TERRAIN_HEIGHT_HEAD);
    const float factor = g_MapManager.WorldActive == 55 ? 3.0f : 1.5f;
    // One byte per cell: a sample of 200 becomes height 300, or 600 in world 55.
    for (int k = 0; k < TERRAIN_CELLS; ++k) g_TerrainHeight[k] = r.Byte() * factor;
    return true;
}

bool DecodeTerrainHeightExtended(const uint8_t* data, size_t size) {
    if (size < TERRAIN_HEIGHT_EXT_SIZE) return false;
    PacketReader r(data, size);
    r.Skip(TERRAIN_HEIGHT_EXT_HEAD);
    for (int k = 0; k < TERRAIN_CELLS; ++k) {
        uint32_t b0 = r.Byte(), b1 = r.Byte(), b2 = r.Byte();
        // Three bytes, highest first, lowered by 500: the bytes 0, 2, 88 give 600 - 500 = 100. The
        // subtraction is done in float, so sums under 500 become negative heights instead of
        // wrapping.
        g_TerrainHeight[k] = static_cast<float>(b0 * 65536 + b1 * 256 + b2) - 500.0f;
    }
    return true;
}

// Missing and damaged height bitmaps end the run the same way; the grid is left as it was.
static bool ReadHeightFile(const char* name, bool extended) {
    char path[300];
    MakeTerrainContainerName(path, sizeof(path), name, "OZB");
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(path, bytes)) {
        ReportWorldFileFailure("%s file not found.", path);
        return false;
    }
    bool ok = extended ? DecodeTerrainHeightExtended(bytes.data(), bytes.size())
                       : DecodeTerrainHeight(bytes.data(), bytes.size());
    if (!ok) ReportWorldFileFailure("%s file corrupted.", path);
    return ok;
}

bool OpenTerrainHeight(const char* name) { return ReadHeightFile(name, false); }
bool OpenTerrainHeightExtended(const char* name) { return ReadHeightFile(name, true); }

void ClearTerrainMapping() {
    for (int k = 0; k < TERRAIN_CELLS; ++k) {
        g_TerrainLayer1[k] = 0;
        g_TerrainLayer2[k] = 255;
        g_TerrainAlpha[k] = 0.0f;
        // One of four quarter steps, such as 3 / 4 = 0.75. The map file carries no such layer, so
        // decoding leaves these values in place.
        g_TerrainGrassOffset[k] = static_cast<float>(Random() % 4) / 4.0f;
    }
}

int DecodeTerrainMapping(const uint8_t* data, size_t size) {
    // Checked before the first write, so a short body changes no grid and the three full-layer
    // reads below stay inside the buffer.
    if (size < TERRAIN_MAP_SIZE) return TERRAIN_FILE_SHORT;
    PacketReader r(data, size);
    r.Byte();  // version
    int mapNumber = r.Byte();
    r.Bytes(g_TerrainLayer1, TERRAIN_CELLS);
    r.Bytes(g_TerrainLayer2, TERRAIN_CELLS);
    // Scales the byte to 0..1: 51 becomes 0.2 and 255 becomes 1.
    for (int k = 0; k < TERRAIN_CELLS; ++k) g_TerrainAlpha[k] = r.Byte() / 255.0f;
    const int world = g_MapManager.WorldActive;
    g_TerrainGrassPass = !(CMapManager::IsChaosCastle(world) || CMapManager::IsSiegeWarfareWorld(world));
    return mapNumber;
}

int OpenTerrainMapping(const char* path) {
    // Done before the read, so that a missing or short file leaves cleared layers rather than
    // those of the last world.
    ClearTerrainMapping();
    std::vector<uint8_t> decoded;
    if (!ReadEncodedWorldFile(path, decoded)) {
        // The world is entered on cleared layers: said, not fatal.
        g_ErrorReport.Write("%s file not found: the tile layers stay cleared.\r\n", path);
        return -1;
    }
    int result = DecodeTerrainMapping(decoded.data(), decoded.size());
    if (result == TERRAIN_FILE_SHORT) {
        // A body too short for its three layers: the layers stay cleared and the run ends.
        ReportWorldFileFailure("%s file corrupted.", path);
        return -1;
    }
    return result;
}

void DescrambleTerrainAttribute(uint8_t* data, int length) {
    // XOR with a three-byte key repeated by position undoes itself: a second pass over the same
    // buffer scrambles it again, so each buffer goes through once.
    for (int i = 0; i < length; ++i) data[i] ^= TERRAIN_ATTRIBUTE_KEY[i % 3];
}

int DecodeTerrainAttribute(uint8_t* data, size_t size) {
    // The exact size selects the form: 131076 bytes hold a word per cell, 65540 a byte per cell.
    // Any other size is refused before the buffer is changed.
    const bool wide = size == TERRAIN_ATT_SIZE_WORD;
    if (!wide && size != TERRAIN_ATT_SIZE_BYTE) return TERRAIN_FILE_BAD_SIZE;
    DescrambleTerrainAttribute(data, static_cast<int>(size));

    PacketReader r(data, size);
    uint8_t head[4];
    r.Bytes(head, 4);
    // The cells are gathered here and copied to the grid after all checks pass, so a refused file
    // leaves the old attributes whole. Static storage keeps 128 KB off the stack, but two decodes
    // must not run at once.
    static uint16_t s_words[TERRAIN_CELLS];
    for (int k = 0; k < TERRAIN_CELLS; ++k) s_words[k] = wide ? r.Word() : r.Byte();

    bool valid = head[0] == 0 && head[2] == 255 && head[3] == 255;
    const int world = g_MapManager.WorldActive;
    // Worlds 0 to 4 must also hold one expected value at one known tile. The range test keeps the
    // table index valid, and the comparison comes before the masking below, so the high byte of a
    // word counts here.
    if (valid && world >= 0 && world <= 4) {
        const TerrainAttributeCheck& c = TERRAIN_ATTRIBUTE_CHECKS[world];
        valid = s_words[GetTerrainIndex(c.x, c.y)] == c.value;
    }
    for (int k = 0; valid && k < TERRAIN_CELLS; ++k) {
        // Only the low byte is kept, and bit 0x80 in it refuses the whole file: 0x0145 is stored
        // as 0x45, while 0x0180 fails.
        s_words[k] &= 0xFF;
        if (s_words[k] >= 0x80) valid = false;
    }
    if (!valid) return TERRAIN_FILE_INVALID;
    std::memcpy(g_TerrainAttribute, s_words, sizeof(s_words));
    // The second head byte is the map number; the other three were fixed marks.
    return head[1];
}

int OpenTerrainAttribute(const char* path) {
    std::vector<uint8_t> decoded;
    if (!ReadEncodedWorldFile(path, decoded)) {
        ReportWorldFileFailure("%s file not found.", path);
        return -1;
    }
    int result = DecodeTerrainAttribute(decoded.data(), decoded.size());
    if (result == TERRAIN_FILE_BAD_SIZE) {
        // Like a short map or height file: the run ends rather than keep the last world's walls.
        ReportWorldFileFailure("%s file corrupted.", path);
        return -1;
    }
    // A file of the right size with bad content gets its own error message instead of the
    // "corrupted" report.
    if (result == TERRAIN_FILE_INVALID) {
        ShowTerrainDataError();
        return -1;
    }
    return result;
}

void ShowTerrainDataError() { ShowWorldDataError(); }

bool OpenTerrainLight(const char* name) {
    // The picture is read in here and copied over on success, so a failed read keeps the previous
    // light map.
    static float s_light[TERRAIN_CELLS * 3];
    std::memset(s_light, 0, sizeof(s_light));  // a smaller picture leaves the rest black, not the last world's
    bool missingShown = false;
    if (!ReadLightMapJpeg(name, s_light, TERRAIN_CELLS * 3, &missingShown)) {
        // A missing light map was told and ended the run inside the reader; a damaged one ends it here.
        if (missingShown) return false;
        char path[300];
        MakeTerrainContainerName(path, sizeof(path), name, "OZJ");
        ReportWorldFileFailure("%s file corrupted.", path);
        return false;
    }
    std::memcpy(g_TerrainLightMap, s_light, sizeof(s_light));
    // Normals and light are rebuilt only once the new light map is in place.
    CreateTerrainNormals();
    CreateTerrainLight();
    return true;
}
