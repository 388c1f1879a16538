// The world behaviour objects' tunes, started and stopped every frame of the game scene, and the typed
// getters that reach one world's object in the registry.
#include "world_behaviours/behaviour_music.h"

#include "data/world_number.h"
#include "world_behaviours/world_hooks.h"
#include "world_behaviours/world_tunes.h"
#include "world/world_predicates.h"
#include "world_behaviours/upcalls.h"

namespace {

int World() { return g_MapManager.WorldActive; }


const char* const kFortressTune = "data\\music\\ImperialGuardianFort.mp3";

// The fortress tune: started in the object's own worlds, kept within the fortress, stopped outside it.
void PlayFortressTune(bool ownWorld) {
    // The four fortress objects share one tune and come here in turn. An object whose own world is
    // not active must leave the tune alone while another fortress world is, or it would stop what
    // that world's object started.
    if (ownWorld)
        PlayWorldTune(kFortressTune);
    else if (!g_MapManager.IsEmpireGuardian())
        StopWorldTune(kFortressTune);
}

}  // namespace

void CursedTemple::PlayWorldMusic() {
    const char* const wait = "data\\music\\cursedtemplewait.mp3";
    const char* const play = "data\\music\\cursedtempleplay.mp3";
    // State 0 silences both tunes, 1 repeats the waiting tune, and 2 and 3 share the playing tune.
    // Any other state leaves whatever is sounding as it is.
    switch (m_iState) {
    case 0:
        StopWorldTune(wait);
        StopWorldTune(play);
        break;
    case 1:
        PlayWorldTuneOnRepeat(wait);
        break;
    case 2:
    case 3:
        StopWorldTune(wait);
        PlayWorldTuneOnRepeat(play);
        break;
    default:
        break;
    }
}

void VORN4A::CGM_Rezedaz::PlayWorldMusic() {
    const char* const town = "data\\music\\Rezedaz.mp3";
    const char* const hatchery = "data\\music\\Rezedaz_Hatchery.mp3";
    if (World() == 57)
        PlayWorldTune(town);
    else
        StopWorldTune(town);
    // World 58 alone is not enough, the hatchery flag must be set too. When it clears, the next
    // call stops the tune although the world has not changed.
    if (World() == 58 && m_bHatcheryMusic)
        PlayWorldTune(hatchery);
    else
        StopWorldTune(hatchery);
}
// The number picks an object of the registry and need not be the active world: the ambient
// particle hook asks for 57 wherever the player is.
VORN4A::CGM_Rezedaz* GetRezedazMapObject(int world) { return GetMapOfClass<VORN4A::CGM_Rezedaz>(world); }

void CGMSantaTown::PlayWorldMusic() {
    if (World() == 62) PlayWorldTune("data\\music\\Santa_Village.mp3");
}
CGMSantaTown* GetSantaTownMap(int world) { return GetMapOfClass<CGMSantaTown>(world); }

void CGM_PK_Field::PlayWorldMusic() {
    const char* const tune = "data\\music\\PK_Field.mp3";
    if (g_MapManager.IsPKFieldWorld())
        PlayWorldTune(tune);
    else
        StopWorldTune(tune);
}
CGM_PK_Field* GetPkFieldMap(int world) { return GetMapOfClass<CGM_PK_Field>(world); }

// The tune starts again once the player reports its stream back at position 0 after it had run.
void CGMDoppelGanger1::PlayWorldMusic() {
    const char* const tune = "data\\music\\iDoppelganger.mp3";
    if (!IsDoppelGanger1World() && !IsDoppelGanger2World() && !IsDoppelGanger3World() && !IsDoppelGanger4World())
        return;
    if (!IsDoppelGangerEventRunning()) {
        StopWorldTune(tune);
        m_bMusicPlaying = 0;
        return;
    }
    // The flag is 1 only after a position above 0 was seen, so position 0 here means that the
    // stream has run and come back.
    if (m_bMusicPlaying == 1 && GetMp3PlayPosition() == 0) {
        StopWorldTune(tune);
        m_bMusicPlaying = 0;
    }
    // Not an else: after the reset above, the tune starts again in the same call.
    if (m_bMusicPlaying == 0) {
        PlayWorldTune(tune);
        // A stream just started may still report 0. Setting the flag then would make the next call
        // take the start for the end and stop the tune, so the flag waits for a positive position.
        if (GetMp3PlayPosition() > 0) m_bMusicPlaying = 1;
    }
}
CGMDoppelGanger1* GetDoppelGanger1Map(int world) { return GetMapOfClass<CGMDoppelGanger1>(world); }
CGMDoppelGanger2* GetDoppelGanger2Map(int world) { return GetMapOfClass<CGMDoppelGanger2>(world); }

// In the second fortress world this passes false, which neither starts nor stops the tune.
void GMEmpireGuardian1::PlayWorldMusic() { PlayFortressTune(g_MapManager.IsEmpireGuardian1()); }
GMEmpireGuardian1* GetEmpireGuardian1Map(int world) { return GetMapOfClass<GMEmpireGuardian1>(world); }

void GMEmpireGuardian2::PlayWorldMusic() { PlayFortressTune(g_MapManager.IsEmpireGuardian2()); }
GMEmpireGuardian2* GetEmpireGuardian2Map(int world) { return GetMapOfClass<GMEmpireGuardian2>(world); }

void GMEmpireGuardian3::PlayWorldMusic() { PlayFortressTune(g_MapManager.IsEmpireGuardian3()); }
GMEmpireGuardian3* GetEmpireGuardian3Map(int world) { return GetMapOfClass<GMEmpireGuardian3>(world); }

void GMEmpireGuardian4::PlayWorldMusic() { PlayFortressTune(g_MapManager.IsEmpireGuardian4()); }
GMEmpireGuardian4* GetEmpireGuardian4Map(int world) { return GetMapOfClass<GMEmpireGuardian4>(world); }

GMUnitedMarketPlace* GetUnitedMarketPlaceMap(int world) { return GetMapOfClass<GMUnitedMarketPlace>(world); }
