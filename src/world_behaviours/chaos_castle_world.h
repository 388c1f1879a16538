// The Zivad Ivodov worlds' rules: the collapse stage, the ring table and the hooks of the arena's objects.
#pragma once
#include <cstdint>

struct OBJECT;
class BmdModel;

// 255 no event; 0, 1, 2 warning, collapsing and gone of ring 0; 3 to 5 ring 1; 6 to 8 ring 2.
extern uint8_t g_byChaosCastleStage;
// Set at an event start until the first lightning strike.
extern uint8_t g_bChaosCastleFirstStrike;

// A rectangle of tiles, both corners inclusive.
struct ChaosCastleRect {
    int x1, y1, x2, y2;
};
constexpr int CHAOS_CASTLE_RINGS = 3;
constexpr int CHAOS_CASTLE_RING_RECTS = 4;
// Each ring a closed frame two tiles wide, ring 1 inside ring 0 and ring 2 inside ring 1.
extern const ChaosCastleRect g_ChaosCastleRings[CHAOS_CASTLE_RINGS][CHAOS_CASTLE_RING_RECTS];

// Each hook acts only in a Zivad Ivodov world and answers true there.
namespace ChaosCastleWorld {
bool SetupWorldObject(OBJECT* object);
// strike: which lightning object of the pass strikes (0 none); counter: the lightning objects counted.
bool UpdateAmbientEffect(int& strike, int& counter);
bool ObjectAmbientEffect(OBJECT* object, int& strike, int& counter);
// The floor pieces of the closing ring shake, sink and vanish as the gate swing's steps run out.
bool UpdateRingFall(OBJECT* object);
bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
// For each terrain tile drawn: dust now and then on the ring about to close.
void CreateRandomEffect(int column, int row);
}  // namespace ChaosCastleWorld
