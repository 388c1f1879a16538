// datakit family "worlds": sample worlds (heights, tile layers, attributes, objects, light, tiles) and their dump.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants/terrain_attribute.h"
#include "assets/image_containers.h"
#include "assets/model_decoder.h"
#include "assets/model_writer.h"
#include "assets/texture_registry.h"
#include "datakit/asset_writer.h"
#include "datakit/datakit.h"
#include "datakit/ground_tiles.h"
#include "datakit/textures.h"
#include "datakit/worlds.h"
#include "core/packet_reader.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "data/world_number.h"
#include "world/world_loading.h"
#include "world/world_object_models.h"
#include "world/world_objects.h"

namespace {

using Bytes = std::vector<unsigned char>;

void PutWord(Bytes& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void PutDword(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
void PutFloat(Bytes& b, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    PutDword(b, u);
}

// One sample world of worlds.txt: its world number and the shapes of its ground.
struct SampleWorld {
    int world;
    float hills;  // height amplitude in 8-bit height units
    int pondX, pondY, pondRadius;
    std::string modelFolder;  // object models, "Data\ObjectF\"
    std::vector<std::array<int, 4>> gates;  // the gate entrances in it: x1, y1, x2, y2
};

// Layer values: 0 grass, 2 ground, 5 water, 7 rock.
void MakeLayers(const SampleWorld& w, std::vector<uint8_t>& layer1, std::vector<uint8_t>& layer2,
                std::vector<uint8_t>& alpha) {
    layer1.assign(TERRAIN_CELLS, 0);
    layer2.assign(TERRAIN_CELLS, 255);
    alpha.assign(TERRAIN_CELLS, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int k = GetTerrainIndex(x, y);
            const float d = std::hypot(static_cast<float>(x - w.pondX), static_cast<float>(y - w.pondY));
            if (d < w.pondRadius) {
                layer1[k] = 5;
            } else if (d < w.pondRadius + 3) {
                // A shore of ground blended over the grass.
                layer2[k] = 2;
                alpha[k] = static_cast<uint8_t>(255 * (w.pondRadius + 3 - d) / 3.0f);
            }
            if (x % 32 == 0) layer1[k] = 7;        // rock lines every 32 columns
            if ((y / 8) % 8 == 3) layer1[k] = 2;   // a road of ground every 64 rows
        }
    // A gate's entrance is a patch of rock, so a player sees where a step leads away.
    for (const auto& g : w.gates)
        for (int y = g[1]; y <= g[3]; ++y)
            for (int x = g[0]; x <= g[2]; ++x)
                if (x >= 0 && x < 256 && y >= 0 && y < 256) {
                    const int k = GetTerrainIndex(x, y);
                    layer1[k] = 7;
                    layer2[k] = 255;
                    alpha[k] = 0;
                }
}

Bytes MapBody(const SampleWorld& w, int folder) {
    std::vector<uint8_t> l1, l2, a;
    MakeLayers(w, l1, l2, a);
    Bytes b = {0, static_cast<unsigned char>(folder)};
    b.insert(b.end(), l1.begin(), l1.end());
    b.insert(b.end(), l2.begin(), l2.end());
    b.insert(b.end(), a.begin(), a.end());
    return b;
}

// 16-bit attributes: a safe zone around the middle, blocked borders, the world's check tile.
// The altar defence's occupation variants close the road below its altars, a row for each variant.
void BlockVariantRoad(std::vector<uint16_t>& words, int variant) {
    for (int x = 100; x <= 130; ++x) words[GetTerrainIndex(x, 60 + variant)] |= TW_NOMOVE;
}

// The Zedivez tower's closed grid walls off the road to the tower (the same row as the altar road's first
// variant); its open grid, number 401, leaves the road free.
constexpr int kTowerFolder = 40;
// The tower's world and the object slot of its floor (a slot the tower's objects give no part of their own).
constexpr int kTowerWorld = 39, kTowerFloorSlot = 3;
// The floor: wide enough to fill the view round the middle, as high as the ground's flat height (1.5
// world units a height unit).
constexpr float kTowerFloorWidth = 6000.0f, kTowerFloorHeight = 90.0f;
// The Vivar Urazid gate's tiles, blocked until the gate swings open.
void BlockCastleGate(std::vector<uint16_t>& words) {
    for (int y = 70; y <= 75; ++y)
        for (int x = 13; x <= 15; ++x) words[GetTerrainIndex(x, y)] |= TW_NOGROUND;
}

// The Rezedaz hatchery and its ice crystal that draws its own meshes.
constexpr int kHatcheryWorld = 58, kIceCrystal = 20;

// The first two Zedivez worlds' slowly stepped object (type 44) and a type their modules leave at the
// default step, side by side west and east of each world's arrival, on the same rising model, so a
// picture tells their speeds apart.
constexpr int kZedivezSlow = 44, kZedivezGauge = 57;
bool IsZedivezFirstPair(int world) { return world == 37 || world == 38; }
// The rising model: a box that climbs one step a key for all its keys, then starts again from the ground.
constexpr int kRiseKeys = 64;
constexpr float kRiseStep = 4.0f;

// World 3's seat (an object the hero sits on), two tiles east of a tile west of the tree ring.
constexpr int kSeatWorld = 3, kSeat = 8;
constexpr float kSeatX = 10250.0f, kSeatY = 12550.0f;

// The castle siege's battle: its gates stand closed, four tiles below each gate blocked.
const int kCastleGates[6][2] = {{67, 114}, {93, 114}, {119, 114}, {81, 161}, {107, 161}, {93, 204}};
constexpr int kSiegeWorld = 30, kSiegeBattleVariant = 2, kTowerGatePlane = 79;
void CloseCastleGates(std::vector<uint16_t>& words) {
    for (const auto& g : kCastleGates)
        for (int x = g[0] - 1; x <= g[0] + 2; ++x) words[GetTerrainIndex(x, g[1] + 1)] |= TW_NOMOVE;
}

// The castle's catapult post before the walls: the tiles round the gunner's tile (98,114) are closed, so
// he stays beside the catapult east of him while he aims and fires.
constexpr int kCatapultPostX = 98, kCatapultPostY = 114;
void FenceCatapultPost(std::vector<uint16_t>& words) {
    for (int y = kCatapultPostY - 1; y <= kCatapultPostY + 1; ++y)
        for (int x = kCatapultPostX - 1; x <= kCatapultPostX + 1; ++x)
            if (x != kCatapultPostX || y != kCatapultPostY) words[GetTerrainIndex(x, y)] |= TW_NOMOVE;
}

Bytes AttributeBody(const SampleWorld& w, int folder, int variant = 0) {
    std::vector<uint16_t> words(TERRAIN_CELLS, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint16_t v = 0;
            if (x >= 118 && x <= 142 && y >= 113 && y <= 137) v |= TW_SAFEZONE;
            if (x < 2 || y < 2 || x > 253 || y > 253) v |= TW_NOMOVE;
            // The Durizi Ridazi's barriers: the safe zone's rim, open while a game runs.
            const bool rim = x == 118 || x == 142 || y == 113 || y == 137;
            if (folder == 47 && rim && (v & TW_SAFEZONE)) v |= TW_EVENT;
            words[GetTerrainIndex(x, y)] = v;
        }
    if (w.world >= 0 && w.world <= 4) {
        const TerrainAttributeCheck& c = TERRAIN_ATTRIBUTE_CHECKS[w.world];
        words[GetTerrainIndex(c.x, c.y)] = c.value;
    }
    if (folder == kTowerFolder) {
        if (!variant) BlockVariantRoad(words, 1);
    } else if (variant && w.world == kSiegeWorld) {
        CloseCastleGates(words);
    } else if (variant) {
        BlockVariantRoad(words, variant);
    }
    if (CMapManager::IsBloodCastle(w.world)) BlockCastleGate(words);
    if (w.world == kSiegeWorld) FenceCatapultPost(words);
    Bytes b = {0, static_cast<unsigned char>(folder), 255, 255};
    for (uint16_t v : words) PutWord(b, v);
    DescrambleTerrainAttribute(b.data(), static_cast<int>(b.size()));  // XOR: its own inverse
    return b;
}

struct Placement {
    int type;
    float x, y, angle, scale;
};

// Decorations that make their world's own effects (falls, sparks, butterflies, a flyer, the burning
// pillar, an emitter's sparkles, a ghost light, a torch and the dungeon's stone dropper), a few steps from the
// tile where the hero of the world decorations script (the world stones script in world 1) stands in that world.
struct Decoration {
    int world, type;
    float dx, dy;  // from the middle of the hero's tile
};
struct DecoratedWorld {
    int world, tileX, tileY;
};
const DecoratedWorld kDecoratedWorlds[] = {{24, 63, 97},   {33, 115, 135}, {42, 95, 155}, {68, 126, 126},
                                           {45, 100, 100}, {1, 150, 125}};
const Decoration kDecorations[] = {
    {24, 36, -300.0f, 200.0f}, {24, 38, 300.0f, 200.0f},                          // Korvath's two falls
    {33, 56, -300.0f, 200.0f}, {33, 60, 0.0f, 300.0f}, {33, 70, 300.0f, 200.0f},  // Edrin
    {42, 5, -300.0f, 200.0f},  {42, 92, 300.0f, 200.0f},                          // the refuge
    {68, 47, -300.0f, 200.0f}, {68, 37, 300.0f, 200.0f},                          // the fourth arena
    {45, 75, -300.0f, 200.0f}, {45, 76, 300.0f, 200.0f},                          // the temple's ghost, a torch
    {1, 52, -200.0f, 200.0f},                                                      // the dungeon's falling stones
};
constexpr int kLoginSceneWorld = 73, kSceneDragon = 182;

void AddDecorations(int world, std::vector<Placement>& p) {
    for (const DecoratedWorld& w : kDecoratedWorlds) {
        if (w.world != world) continue;
        for (const Decoration& d : kDecorations)
            if (d.world == world)
                p.push_back({d.type, w.tileX * 100.0f + 50.0f + d.dx, w.tileY * 100.0f + 50.0f + d.dy, 0.0f, 1.0f});
    }
}

std::vector<Placement> Placements(const SampleWorld& w) {
    std::vector<Placement> p;
    // A ring of trees around the middle and a few stones; type 0 is a tree, 30 a stone.
    for (int i = 0; i < 24; ++i) {
        const float a = i * 3.1415927f * 2.0f / 24.0f;
        p.push_back({0, 12800.0f + std::cos(a) * 1800.0f, 12500.0f + std::sin(a) * 1800.0f, i * 15.0f, 1.0f});
    }
    for (int i = 0; i < 6; ++i) p.push_back({30, 11500.0f + i * 500.0f, 11000.0f, 0.0f, 1.0f + 0.1f * i});
    p.push_back({1, static_cast<float>(w.pondX * 100 - 1500), static_cast<float>(w.pondY * 100), 45.0f, 1.2f});
    // The fortress worlds' spark pillar and smoke vent (a vent turned past a full circle, as placed objects
    // may be).
    if (w.world >= 69 && w.world <= 72) {
        p.push_back({115, 12000.0f, 12000.0f, 0.0f, 1.0f});
        p.push_back({129, 13200.0f, 12000.0f, 725.0f, 1.0f});
    }
    // The PK field's scrolled and glowing stones and its two swinging blocks (its emitters are the ring).
    if (w.world == 63) {
        p.push_back({15, 12400.0f, 13000.0f, 0.0f, 1.0f});
        p.push_back({16, 13000.0f, 13000.0f, 0.0f, 1.0f});
        p.push_back({67, 12400.0f, 11800.0f, 0.0f, 1.0f});
        p.push_back({68, 13200.0f, 11800.0f, 90.0f, 1.0f});
    }
    // The Zedivez tower draws no terrain until its battle, so its objects are its ground: a floor slab
    // under the middle, its top at the flat ground's height.
    if (w.world == kTowerWorld) p.push_back({kTowerFloorSlot, 12800.0f, 12500.0f, 0.0f, 1.0f});
    // The tower's giant (type 0) also where its cut-scenes look, tile 196,85, so its fall is seen.
    if (w.world == kTowerWorld) p.push_back({0, 19650.0f, 8550.0f, 0.0f, 1.0f});
    // The Rezedaz hatchery's ice crystal of type 20, beside the boss west of the ring of trees.
    if (w.world == kHatcheryWorld) p.push_back({kIceCrystal, 10650.0f, 12750.0f, 0.0f, 1.0f});
    if (IsZedivezFirstPair(w.world)) {
        const float x = w.world == 37 ? 12150.0f : 10150.0f, y = w.world == 37 ? 11150.0f : 13150.0f;
        p.push_back({kZedivezSlow, x - 400.0f, y, 0.0f, 1.0f});
        p.push_back({kZedivezGauge, x + 400.0f, y, 0.0f, 1.0f});
    }
    if (w.world == kSeatWorld) p.push_back({kSeat, kSeatX, kSeatY, 0.0f, 1.0f});
    AddDecorations(w.world, p);
    // The login scene's dragon, which circles high over the scene from its start.
    if (w.world == kLoginSceneWorld) p.push_back({kSceneDragon, 12800.0f, 12800.0f, 0.0f, 1.0f});
    // The castle's breakable walls before its gates (one of each kind, ten tiles apart along the row),
    // a banner shown only in battle and a tent only in peace.
    if (w.world == kSiegeWorld) {
        p.push_back({61, 9400.0f, 10400.0f, 0.0f, 1.0f});
        p.push_back({62, 8400.0f, 10400.0f, 0.0f, 1.0f});
        p.push_back({63, 10400.0f, 10400.0f, 0.0f, 1.0f});
        p.push_back({64, 11400.0f, 10400.0f, 0.0f, 1.0f});
        p.push_back({4, 8800.0f, 10400.0f, 0.0f, 1.0f});
        p.push_back({16, 10000.0f, 10400.0f, 0.0f, 1.0f});
        // The tower's gate plane, which floats over its place, far east of the castle's NPCs.
        p.push_back({kTowerGatePlane, 16500.0f, 12500.0f, 0.0f, 1.0f});
    }
    return p;
}

Bytes ObjectBody(const SampleWorld& w, int folder) {
    const std::vector<Placement> p = Placements(w);
    Bytes b = {0, static_cast<unsigned char>(folder)};
    PutWord(b, static_cast<uint16_t>(p.size()));
    for (const Placement& o : p) {
        PutWord(b, static_cast<uint16_t>(o.type));
        PutFloat(b, o.x);
        PutFloat(b, o.y);
        PutFloat(b, 0.0f);
        PutFloat(b, 0.0f);
        PutFloat(b, 0.0f);
        PutFloat(b, o.angle);
        PutFloat(b, o.scale);
    }
    return b;
}

// The ground's height in 8-bit height units at a tile: rolling hills, the pond flat and low.
int GroundHeight(const SampleWorld& w, int x, int y) {
    float h = 60.0f + w.hills * std::sin(x / 20.0f) * std::cos(y / 25.0f);
    const float d = std::hypot(static_cast<float>(x - w.pondX), static_cast<float>(y - w.pondY));
    if (d < w.pondRadius + 3) h = 40.0f;
    return static_cast<int>(h < 0 ? 0 : (h > 255 ? 255 : h));
}

// The 24-bit height bitmap of the worlds whose heights need more than a byte: BMP file and info headers,
// then three bytes a cell, high byte first, holding the height in world units plus 500. The same ground
// as the 8-bit form (1.5 world units a height unit).
Bytes HeightBitmapExtended(const SampleWorld& w) {
    Bytes b = {'B', 'M'};
    PutDword(b, 54 + 3 * TERRAIN_CELLS);
    PutDword(b, 0);
    PutDword(b, 54);
    PutDword(b, 40);
    PutDword(b, 256);
    PutDword(b, 256);
    PutWord(b, 1);
    PutWord(b, 24);
    PutDword(b, 0);
    PutDword(b, 3 * TERRAIN_CELLS);
    PutDword(b, 2835);
    PutDword(b, 2835);
    PutDword(b, 0);
    PutDword(b, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const uint32_t v = static_cast<uint32_t>(GroundHeight(w, x, y) * 1.5f + 500.0f);
            b.push_back(static_cast<unsigned char>(v >> 16));
            b.push_back(static_cast<unsigned char>(v >> 8));
            b.push_back(static_cast<unsigned char>(v));
        }
    return b;
}

// 8-bit height bitmap: BMP file header, info header, grey palette, then the rows (bottom first)
// from offset 1080, where the height reader takes them.
Bytes HeightBitmap(const SampleWorld& w) {
    Bytes b = {'B', 'M'};
    PutDword(b, 1080 + TERRAIN_CELLS);
    PutDword(b, 0);
    PutDword(b, 1080);
    PutDword(b, 40);
    PutDword(b, 256);
    PutDword(b, 256);
    PutWord(b, 1);
    PutWord(b, 8);
    PutDword(b, 0);
    PutDword(b, TERRAIN_CELLS);
    PutDword(b, 2835);
    PutDword(b, 2835);
    PutDword(b, 256);
    PutDword(b, 0);
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<unsigned char>(i));
        b.push_back(static_cast<unsigned char>(i));
        b.push_back(static_cast<unsigned char>(i));
        b.push_back(0);
    }
    b.push_back(0);
    b.push_back(0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) b.push_back(static_cast<unsigned char>(GroundHeight(w, x, y)));
    return b;
}

// Light map: warm daylight, darker toward the map's edges. The picture's top row is tile row 255.
std::vector<unsigned char> LightPicture() {
    std::vector<unsigned char> rgb(TERRAIN_CELLS * 3);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float e = std::fmin(1.0f, std::hypot(x - 128.0f, y - 128.0f) / 181.0f);
            const float l = 1.0f - 0.35f * e;
            unsigned char* p = &rgb[((255 - y) * 256 + x) * 3];
            p[0] = static_cast<unsigned char>(255 * l);
            p[1] = static_cast<unsigned char>(245 * l);
            p[2] = static_cast<unsigned char>(225 * l);
        }
    return rgb;
}

struct TileColour {
    const char* file;
    unsigned char r, g, b;
};

// The ground tiles: what each surface is and its base colour; the road (the ground layer) is paved
// with brown stones.
struct GroundKind {
    const char* file;
    const char* surface;
    int rgb[3];
};
const GroundKind kTiles[] = {
    {"TileGrass01", "grass", {60, 170, 50}},    {"TileGrass02", "grass", {80, 150, 40}},
    {"TileGround01", "road", {150, 100, 50}},  {"TileGround02", "earth", {130, 90, 60}},
    {"TileGround03", "earth", {170, 140, 90}},  {"TileWater01", "water", {40, 90, 210}},
    {"TileWood01", "wood", {120, 80, 40}},      {"TileRock01", "stone", {128, 128, 128}},
    {"TileRock02", "stone", {110, 110, 115}},
};

// A flat-coloured picture of the objects and the standing grass, with a faint checker so the repeat
// shows.
std::vector<unsigned char> TilePicture(const TileColour& c, int size) {
    std::vector<unsigned char> rgb(size * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int shade = ((x / 8 + y / 8) % 2) ? 8 : -8;
            unsigned char* p = &rgb[(y * size + x) * 3];
            p[0] = static_cast<unsigned char>(std::max(0, std::min(255, c.r + shade)));
            p[1] = static_cast<unsigned char>(std::max(0, std::min(255, c.g + shade)));
            p[2] = static_cast<unsigned char>(std::max(0, std::min(255, c.b + shade)));
        }
    return rgb;
}

bool WriteEncoded(const datakit::BuildContext& ctx, const char* gameName, const Bytes& plain) {
    Bytes encoded(plain.size());
    EncodeModelData(encoded.data(), plain.data(), static_cast<int>(plain.size()));
    return datakit::WriteOut(ctx, gameName, encoded);
}

// A box standing on the ground on one bone with one still key, so it animates like any object.
ModelSource GroundBox(const char* name, float width, float height, const std::string& texture) {
    const float centre[3] = {0.0f, 0.0f, height / 2.0f};
    const float half[3] = {width / 2.0f, width / 2.0f, height / 2.0f};
    return MakeStillBoxModel(name, centre, half, texture);
}
Bytes BoxModel(const char* name, float width, float height, const std::string& texture) {
    return WriteModelFile(GroundBox(name, width, height, texture), 12);
}

// A box that rises kRiseStep a key over kRiseKeys keys of its one action.
Bytes RisingModel(const char* name, float width, float height, const std::string& texture) {
    ModelSource m = GroundBox(name, width, height, texture);
    m.Actions[0].KeyCount = kRiseKeys;
    m.Bones[0].Positions[0].clear();
    m.Bones[0].Rotations[0].assign(kRiseKeys, {0.0f, 0.0f, 0.0f});
    for (int k = 0; k < kRiseKeys; ++k) m.Bones[0].Positions[0].push_back({0.0f, 0.0f, k * kRiseStep});
    return WriteModelFile(m, 12);
}

// The ice crystal: a violet foot (mesh 0, bone 0) under a green cap (mesh 1, bone 1), on as many bones as
// its sparkles use. Objects stand at height 0, so the foot is tall enough to rise out of the hatchery's
// ground. Its sparkling action 0 has the keys to run past frame 19, where the client rests it;
// in the resting action 1 the cap floats a crystal's height over the foot, so a picture tells the rest
// and both meshes apart.
constexpr int kCrystalBones = 12, kCrystalSparkleKeys = 24;
constexpr float kCrystalWidth = 80.0f, kCrystalFoot = 150.0f, kCrystalCap = 50.0f, kCrystalLift = 120.0f;
Bytes CrystalModel(const char* name, const std::string& footTexture, const std::string& capTexture) {
    ModelSource m;
    m.Name = name;
    const float half[3] = {kCrystalWidth / 2.0f, kCrystalWidth / 2.0f, kCrystalFoot / 2.0f};
    const float footCentre[3] = {0.0f, 0.0f, kCrystalFoot / 2.0f};
    m.Meshes.push_back(MakeBoxMesh(footCentre, half, 0, footTexture));
    const float capHalf[3] = {kCrystalWidth / 3.0f, kCrystalWidth / 3.0f, kCrystalCap / 2.0f};
    const float capCentre[3] = {0.0f, 0.0f, kCrystalFoot + kCrystalCap / 2.0f};
    m.Meshes.push_back(MakeBoxMesh(capCentre, capHalf, 1, capTexture));
    m.Meshes.back().TextureSlot = 1;
    for (int keys : {kCrystalSparkleKeys, 1}) {
        ModelSource::Action a;
        a.KeyCount = static_cast<int16_t>(keys);
        m.Actions.push_back(a);
    }
    for (int b = 0; b < kCrystalBones; ++b) {
        ModelSource::Bone bone;
        bone.Name = b ? "crystal" + std::to_string(b) : "root";
        bone.Parent = static_cast<int16_t>(b ? 0 : -1);
        const float rest = b == 1 ? kCrystalLift : 0.0f;
        bone.Positions = {std::vector<std::array<float, 3>>(kCrystalSparkleKeys, {0.0f, 0.0f, 0.0f}),
                          {{0.0f, 0.0f, rest}}};
        bone.Rotations = {std::vector<std::array<float, 3>>(kCrystalSparkleKeys, {0.0f, 0.0f, 0.0f}),
                          {{0.0f, 0.0f, 0.0f}}};
        m.Bones.push_back(bone);
    }
    return WriteModelFile(m, 12);
}

// Tells the world's object loads to the sample-data writer: of the 160 object slots only the placed
// ones get files; every extra model, picture and sound of the world does.
class WorldAssets : public WorldLoadVisitor {
public:
    WorldAssets(datakit::AssetWriter& writer, const std::vector<Placement>& placed) : w_(writer) {
        for (const Placement& p : placed) placed_.push_back(p.type);
        w_.OnlySlots([this](int slot) {
            if (slot >= MAX_WORLD_OBJECT_MODELS) return true;
            for (int t : placed_)
                if (t == slot) return true;
            return false;
        });
    }
    ~WorldAssets() override { w_.OnlySlots(nullptr); }
    void Model(int slot, const char* folder, const char* stem, int number) override {
        w_.Model(slot, folder, stem, number);
    }
    void Texture(int slot, const char* folder, int wrap, int filter) override { w_.Texture(slot, folder, wrap, filter); }
    void Bitmap(uint32_t id, const char* file, int filter, int wrap, bool check) override {
        w_.Bitmap(id, file, filter, wrap, check);
    }
    void Sound(int slot, const char* path, int buffers, bool is3D) override { w_.Sound(slot, path, buffers, is3D); }
    void Object(int, const float*, const float*) override {}
    void EntranceNpcModel() override {}
    void RenameWaterFrame(uint32_t, const char*) override {}

private:
    datakit::AssetWriter& w_;
    std::vector<int> placed_;
};

// The standing grass picture; the client stands its strips twice its height tall.
constexpr int kGrassWidth = 64, kGrassHeight = 16;

// The pictures every world has alike, drawn once for all of them.
struct SharedPictures {
    std::vector<unsigned char> light;
    std::vector<std::vector<unsigned char>> tiles;  // by kTiles
    std::vector<unsigned char> grass;
};

// The standing grass: thin blades rising from the picture's bottom edge over a clear ground (pure black,
// written clear), so a strip of it hides little of what lies behind it.
std::vector<unsigned char> GrassBladesPicture(int w, int h) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3, 0);
    for (int x = 0; x < w; x += 3) {
        const uint32_t k = static_cast<uint32_t>(x) * 2654435761u;
        const int tall = h / 3 + static_cast<int>((k >> 16) % static_cast<uint32_t>(h - h / 3 + 1));
        const int shade = static_cast<int>((k >> 8) % 40) - 20;
        for (int y = h - tall; y < h; ++y) {
            unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<unsigned char>(90 + shade / 2);
            p[1] = static_cast<unsigned char>(190 + shade);
            p[2] = static_cast<unsigned char>(60 + shade / 2);
        }
    }
    return rgb;
}

SharedPictures DrawSharedPictures() {
    SharedPictures s;
    s.light = LightPicture();
    for (const GroundKind& t : kTiles) s.tiles.push_back(datakit::GroundTile(t.surface, 64, t.rgb));
    s.grass = GrassBladesPicture(kGrassWidth, kGrassHeight);
    return s;
}

bool BuildWorld(const datakit::BuildContext& ctx, const SampleWorld& w, const SharedPictures& shared) {
    const int folder = CMapManager::GetFolderNumber(w.world);
    char name[128];
    bool ok = true;
    std::snprintf(name, sizeof(name), "Data\\World%d\\EncTerrain%d.map", folder, folder);
    ok &= WriteEncoded(ctx, name, MapBody(w, folder));
    std::snprintf(name, sizeof(name), "Data\\World%d\\EncTerrain%d.att", folder, folder);
    ok &= WriteEncoded(ctx, name, AttributeBody(w, folder));
    std::snprintf(name, sizeof(name), "Data\\World%d\\EncTerrain%d.obj", folder, folder);
    ok &= WriteEncoded(ctx, name, ObjectBody(w, folder));

    // Height: a 4-byte head copied from the bitmap, then the bitmap.
    // The client asks its rule with the world current (the PK field's form follows the current world).
    const int current = g_MapManager.WorldActive;
    g_MapManager.WorldActive = w.world;
    const bool extended = UsesExtendedHeightMap(w.world);
    g_MapManager.WorldActive = current;
    const Bytes bmp = extended ? HeightBitmapExtended(w) : HeightBitmap(w);
    Bytes ozb(bmp.size() + 4);
    std::copy(bmp.begin(), bmp.begin() + 4, ozb.begin());
    std::copy(bmp.begin(), bmp.end(), ozb.begin() + 4);
    std::snprintf(name, sizeof(name), "Data\\World%d\\TerrainHeight.OZB", folder);
    ok &= datakit::WriteOut(ctx, name, ozb);

    std::snprintf(name, sizeof(name), "Data\\World%d\\TerrainLight.jpg", folder);
    ok &= datakit::WriteContainerPicture(ctx, name, 256, 256, shared.light);
    if (w.world == kTowerWorld) {
        std::snprintf(name, sizeof(name), "Data\\World%d\\EncTerrain%d.att", folder, folder * 10 + 1);
        ok &= WriteEncoded(ctx, name, AttributeBody(w, folder, 1));
    }
    if (w.world == 34 || w.world == kSiegeWorld) {
        for (int variant = w.world == kSiegeWorld ? kSiegeBattleVariant : 1; variant <= 2; ++variant) {
            std::snprintf(name, sizeof(name), "Data\\World%d\\EncTerrain%d.att", folder, folder * 10 + variant);
            ok &= WriteEncoded(ctx, name, AttributeBody(w, folder, variant));
            std::snprintf(name, sizeof(name), "Data\\World%d\\TerrainLight%d.jpg", folder, variant);
            ok &= datakit::WriteContainerPicture(ctx, name, 256, 256, shared.light);
        }
    }
    for (size_t i = 0; i < std::size(kTiles); ++i) {
        std::snprintf(name, sizeof(name), "Data\\World%d\\%s.jpg", folder, kTiles[i].file);
        ok &= datakit::WriteContainerPicture(ctx, name, 64, 64, shared.tiles[i]);
    }
    // The worlds whose client reads a ground tile from a picture with its own alpha get that picture: the
    // same surface, opaque (drawn with no picture, the tile was white).
    const struct {
        int first, last;
        size_t tile;
        const char* file;
    } kAlphaGrounds[] = {{51, 51, 2, "AlphaTileGround01"}, {39, 39, 3, "AlphaTileGround02"},
                         {45, 50, 4, "AlphaTileGround03"}};
    for (const auto& a : kAlphaGrounds) {
        if (w.world < a.first || w.world > a.last) continue;
        std::snprintf(name, sizeof(name), "Data\\World%d\\%s.tga", folder, a.file);
        ok &= datakit::WriteContainerPicture(ctx, name, 64, 64, shared.tiles[a.tile], true);
    }
    // The standing grass of the grass layer (layer 0).
    std::snprintf(name, sizeof(name), "Data\\World%d\\TileGrass01.tga", folder);
    ok &= datakit::WriteContainerPicture(ctx, name, kGrassWidth, kGrassHeight, shared.grass, false, true);

    // Object models: a tree (slot 0), a house (slot 1) and a stone (slot 30).
    struct Model {
        int slot;
        const char* world0File;
        float w, h;
        unsigned char r, g, b;
        bool rising;
    };
    const Model models[] = {{0, "Tree01", 60, 260, 30, 110, 30, false},
                            {1, "Tree02", 200, 220, 170, 60, 40, false},
                            {30, "Stone01", 70, 50, 90, 90, 90, false},
                            {kTowerFloorSlot, nullptr, kTowerFloorWidth, kTowerFloorHeight, 96, 88, 112, false},
                            {kZedivezSlow, nullptr, 80, 160, 230, 60, 200, true},
                            {kZedivezGauge, nullptr, 80, 160, 230, 60, 200, true}};
    for (const Model& m : models) {
        if (m.slot == kTowerFloorSlot && w.world != kTowerWorld) continue;
        if (m.rising && !IsZedivezFirstPair(w.world)) continue;
        char file[64];
        if (w.world == 0)
            std::snprintf(file, sizeof(file), "%s", m.world0File);
        else
            std::snprintf(file, sizeof(file), "Object%02d", m.slot + 1);
        const std::string texture = std::string(file) + ".jpg";
        const std::string model = w.modelFolder + file + ".bmd";
        ok &= datakit::WriteOut(ctx, model.c_str(),
                                m.rising ? RisingModel(file, m.w, m.h, texture) : BoxModel(file, m.w, m.h, texture));
        const TileColour colour = {file, m.r, m.g, m.b};
        ok &= datakit::WriteContainerPicture(ctx, w.modelFolder + texture, 32, 32, TilePicture(colour, 32));
    }
    if (w.world == kHatcheryWorld) {
        char file[32];
        std::snprintf(file, sizeof(file), "Object%02d", kIceCrystal + 1);
        const std::string foot = std::string(file) + ".jpg", cap = std::string(file) + "cap.jpg";
        ok &= datakit::WriteOut(ctx, (w.modelFolder + file + ".bmd").c_str(), CrystalModel(file, foot, cap));
        const TileColour violet = {"foot", 200, 120, 230}, green = {"cap", 60, 230, 90};
        ok &= datakit::WriteContainerPicture(ctx, w.modelFolder + foot, 32, 32, TilePicture(violet, 32));
        ok &= datakit::WriteContainerPicture(ctx, w.modelFolder + cap, 32, 32, TilePicture(green, 32));
    }
    // The rest the world's object loader opens.
    datakit::AssetWriter writer(ctx);
    {
        WorldAssets assets(writer, Placements(w));
        VisitWorldObjects(w.world, assets);
    }
    ok &= writer.Write();
    return ok;
}

// The worlds of worlds.txt with the gate entrances (kind 1) of the sample gate table in each.
std::vector<SampleWorld> ReadSampleWorlds(const datakit::BuildContext& ctx) {
    std::vector<SampleWorld> worlds;
    std::vector<std::pair<int, std::array<int, 4>>> entrances;
    for (const auto& row : datakit::ReadSampleTable(ctx.sampleDir + "/gates.txt"))
        if (row.size() >= 9 && std::atoi(row[1].c_str()) == 1)
            entrances.push_back({std::atoi(row[2].c_str()), {std::atoi(row[3].c_str()), std::atoi(row[4].c_str()),
                                                             std::atoi(row[5].c_str()), std::atoi(row[6].c_str())}});
    for (const auto& row : datakit::ReadSampleTable(ctx.sampleDir + "/worlds.txt")) {
        if (row.size() < 5) continue;
        SampleWorld w;
        w.world = std::atoi(row[0].c_str());
        w.hills = static_cast<float>(std::atof(row[1].c_str()));
        w.pondX = std::atoi(row[2].c_str());
        w.pondY = std::atoi(row[3].c_str());
        w.pondRadius = std::atoi(row[4].c_str());
        char folder[32];
        std::snprintf(folder, sizeof(folder), "Data\\Object%d\\", CMapManager::GetFolderNumber(w.world));
        w.modelFolder = folder;
        for (const auto& e : entrances)
            if (e.first == w.world) w.gates.push_back(e.second);
        worlds.push_back(w);
    }
    return worlds;
}

bool BuildWorlds(const datakit::BuildContext& ctx) {
    bool ok = true;
    const SharedPictures shared = DrawSharedPictures();
    for (const SampleWorld& w : ReadSampleWorlds(ctx)) ok &= BuildWorld(ctx, w, shared);
    return ok;
}

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

std::vector<uint8_t> Decode(const std::vector<unsigned char>& raw) {
    std::vector<uint8_t> out(raw.size());
    if (!raw.empty()) DecodeModelData(out.data(), raw.data(), static_cast<int>(raw.size()));
    return out;
}

datakit::DumpResult DumpWorldFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    using datakit::DumpResult;
    char reason[96];
    g_MapManager.WorldActive = 10;  // no per-world attribute check while dumping
    if (EndsWith(path, ".map") && path.find("EncTerrain") != std::string::npos) {
        std::vector<uint8_t> d = Decode(bytes);
        const int map = DecodeTerrainMapping(d.data(), d.size());
        if (map < 0) {
            std::snprintf(reason, sizeof(reason), "file corrupted. (tile layers too short: %zu bytes decoded)", d.size());
            return datakit::Refused(path, reason);
        }
        std::printf("tile layers: %zu bytes decoded, map number %d\n", d.size(), map);
        int counts[256] = {}, second = 0;
        for (int k = 0; k < TERRAIN_CELLS; ++k) {
            ++counts[g_TerrainLayer1[k]];
            if (g_TerrainLayer2[k] != 255) ++second;
        }
        for (int v = 0; v < 256; ++v)
            if (counts[v]) std::printf("  layer 1 value %d: %d tiles\n", v, counts[v]);
        std::printf("  tiles with a second layer: %d\n", second);
        return DumpResult::Printed;
    }
    if (EndsWith(path, ".att") && path.find("EncTerrain") != std::string::npos) {
        std::vector<uint8_t> d = Decode(bytes);
        const size_t size = d.size();
        const int map = DecodeTerrainAttribute(d.data(), d.size());
        if (map == TERRAIN_FILE_BAD_SIZE) {
            std::snprintf(reason, sizeof(reason), "file corrupted. (%zu bytes decoded, neither attribute form)", size);
            return datakit::Refused(path, reason);
        }
        if (map < 0) return datakit::Refused(path, "attributes that fail their integrity checks");
        std::printf("attributes: %zu bytes decoded (%s), map number %d\n", size,
                    size == TERRAIN_ATT_SIZE_WORD ? "16-bit" : "8-bit", map);
        static const char* names[] = {"safe zone", "character", "blocked", "no ground", "event", "ignored",
                                      "no height"};
        for (int bit = 0; bit < 7; ++bit) {
            int n = 0;
            for (int k = 0; k < TERRAIN_CELLS; ++k) n += (g_TerrainAttribute[k] >> bit) & 1;
            std::printf("  0x%02X %s: %d tiles\n", 1 << bit, names[bit], n);
        }
        return DumpResult::Printed;
    }
    if (EndsWith(path, ".obj") && path.find("EncTerrain") != std::string::npos) {
        std::vector<uint8_t> d = Decode(bytes);
        if (d.size() < 4) return datakit::Refused(path, "file corrupted. (shorter than its head)");
        PacketReader r(d.data(), d.size());
        r.Byte();
        const int map = r.Byte();
        const int count = r.Short();
        std::printf("world objects: map number %d, %d records declared, %zu held\n", map, count,
                    (d.size() >= 4 ? d.size() - 4 : 0) / OBJECT_RECORD_SIZE);
        const size_t n = count > 0 ? r.ClampCount(count, OBJECT_RECORD_SIZE, 65536) : 0;
        for (size_t i = 0; i < n; ++i) {
            const int type = r.Short();
            float v[7];
            for (float& f : v) f = r.Float();
            std::printf("  type %d at (%.0f, %.0f, %.0f) angle (%.0f, %.0f, %.0f) scale %.2f%s\n", type, v[0], v[1],
                        v[2], v[3], v[4], v[5], v[6], IsWorldObjectType(type) ? "" : " (no such model: skipped)");
        }
        return DumpResult::Printed;
    }
    if (EndsWith(path, "terrainheight.ozb")) {
        if (!DecodeTerrainHeight(bytes.data(), bytes.size())) {
            std::snprintf(reason, sizeof(reason), "file corrupted. (%zu bytes, too short for 8-bit heights)",
                          bytes.size());
            return datakit::Refused(path, reason);
        }
        std::printf("height bitmap: %zu bytes\n", bytes.size());
        float lo = g_TerrainHeight[0], hi = lo;
        for (float h : g_TerrainHeight) lo = std::fmin(lo, h), hi = std::fmax(hi, h);
        std::printf("  heights %.1f to %.1f\n", lo, hi);
        return DumpResult::Printed;
    }
    return DumpResult::NotMine;
}

}  // namespace

namespace datakit {

bool SampleWorldGround(const BuildContext& ctx, int world, std::vector<uint8_t>* layer) {
    for (const SampleWorld& w : ReadSampleWorlds(ctx)) {
        if (w.world != world) continue;
        std::vector<uint8_t> second, alpha;
        MakeLayers(w, *layer, second, alpha);
        return true;
    }
    return false;
}

}  // namespace datakit

DATAKIT_REGISTER("worlds", BuildWorlds, DumpWorldFile);
