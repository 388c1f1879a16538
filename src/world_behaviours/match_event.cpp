// The match of the world the hero is in.
#include "world_behaviours/match_event.h"

#include <new>

#include "data/world_number.h"

CSBaseMatch* g_pCurrentMatch = nullptr;

namespace {

bool MatchOfWorld(int world, MatchKind* kind) {
    if (CMapManager::IsBloodCastle(world)) *kind = MatchKind::BloodCastle;
    else if (CMapManager::IsChaosCastle(world)) *kind = MatchKind::ChaosCastle;
    else if (world == 9) *kind = MatchKind::DevilSquare;
    else if (world >= 45 && world <= 50) *kind = MatchKind::CursedTemple;
    else if (world >= 65 && world <= 68) *kind = MatchKind::DoppelGanger;
    else if (world == 40) *kind = MatchKind::Tournament;
    else return false;
    return true;
}

}  // namespace

void DestroyMatchEvent() {
    delete g_pCurrentMatch;
    g_pCurrentMatch = nullptr;
}

void CreateMatchEvent(int world) {
    DestroyMatchEvent();
    MatchKind kind;
    if (MatchOfWorld(world, &kind)) g_pCurrentMatch = new (std::nothrow) CSBaseMatch(kind);
}
