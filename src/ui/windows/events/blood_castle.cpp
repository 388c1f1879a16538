// The Vivar Urazid timer panel: where it shows and its tally text by the match's state.
#include "ui/windows/events/blood_castle.h"

#include "data/world_number.h"
#include "world_behaviours/match_event.h"

bool CNewUIBloodCastle::IsShownHere() const {
    return g_pCurrentMatch && CMapManager::IsBloodCastle(g_MapManager.WorldActive);
}

bool CNewUIBloodCastle::IsDrawn() const { return g_pCurrentMatch != nullptr; }

int CNewUIBloodCastle::GetTallyText() const {
    constexpr int kSecondStage = 5;
    return g_pCurrentMatch && g_pCurrentMatch->GetMatchState() == kSecondStage ? 866 : 864;
}
