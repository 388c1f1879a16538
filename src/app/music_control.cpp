// Music by name over the music player: repeated asks for the playing tune change nothing.
#include "app/music_control.h"

#include <cstdio>
#include <cstring>

#include "core/error_report.h"
#include "core/scene_state.h"
#include "app/settings.h"
#include "platform/music.h"
#include "receive/upcalls.h"
#include "world_behaviours/upcalls.h"

const char* g_MusicFileNames[MUSIC_FILE_COUNT] = {
    "data\\music\\Pub.mp3",
    "data\\music\\Vasktheme.mp3",
    "data\\music\\Church.mp3",
    "data\\music\\Vedozi.mp3",
    "data\\music\\Ravor.mp3",
    "data\\music\\Dungeon.mp3",
    "data\\music\\atlans.mp3",
    "data\\music\\ivaros.mp3",
    "data\\music\\tarvos.mp3",
    "data\\music\\vido_vired_a.mp3",
    "data\\music\\vido_vired_b.mp3",
    "data\\music\\korvath.mp3",
    "data\\music\\castle.mp3",
    "data\\music\\charge.mp3",
    "data\\music\\lastend.mp3",
    "data\\music\\huntingground.mp3",
    "data\\music\\Edrin.mp3",
    "data\\music\\zozavuz1st.mp3",
    "data\\music\\zozavuz_ready-02.ogg",
    "data\\music\\zozavuz_before-01.ogg",
    "data\\music\\zozavuz_back-03.ogg",
    "data\\music\\main_theme.mp3",
    "data\\music\\zedivez_1st.mp3",
    "data\\music\\zedivez_2nd.mp3",
    "data\\music\\ZedivezVesraBattle.mp3",
    "data\\music\\ZedivezNightmareBattle.mp3",
    "data\\music\\ZedivezTower.mp3",
    "data\\music\\ZoruraBarrack.mp3",
    "data\\music\\ZoruraRefuge.mp3",
    "data\\music\\cursedtemplewait.mp3",
    "data\\music\\cursedtempleplay.mp3",
    "data\\music\\zazerudu.mp3",
    "data\\music\\login_theme.mp3",
    "data\\music\\SwampOfCalmness.mp3",
    "data\\music\\Rezedaz.mp3",
    "data\\music\\Rezedaz_Hatchery.mp3",
    "data\\music\\Santa_Village.mp3",
    "data\\music\\DuelArena.mp3",
    "data\\music\\PK_Field.mp3",
    "data\\music\\ImperialGuardianFort.mp3",
    "data\\music\\ImperialGuardianFort.mp3",
    "data\\music\\ImperialGuardianFort.mp3",
    "data\\music\\ImperialGuardianFort.mp3",
    "data\\music\\iDoppelganger.mp3",
    "data\\music\\iDoppelganger.mp3",
    "",
    "",
};

char g_CurrentMusic[256] = "";

void PlayMp3(const char* name, int force) {
    if (g_bExiting || !name) return;
    if (!g_bMusicOn && !force) return;
    if (std::strcmp(name, g_CurrentMusic) == 0) return;
    // Once, not in a loop: at its end IsEndMp3 says so, and the scene or world that wants the
    // tune again stops it and plays it anew. The name is kept even when the tune cannot play, so
    // the failure is said once, not every frame.
    if (!platform::MusicPlay(name, 0)) g_ErrorReport.Write("%s - music file not played.\r\n", name);
    std::snprintf(g_CurrentMusic, sizeof(g_CurrentMusic), "%s", name);
}

void StopMp3(const char* name, int force) {
    if (!g_bMusicOn && !force) return;
    if (!g_CurrentMusic[0] || !name) return;
    if (std::strcmp(name, g_CurrentMusic) != 0) return;
    platform::MusicStop();
    g_CurrentMusic[0] = 0;
}

void StopAllMusic() {
    for (int i = 0; i < MUSIC_NAMED_COUNT; ++i) StopMp3(g_MusicFileNames[i], 0);
}

int GetMp3PlayPosition() { return platform::MusicGetStreamOffsetRange(); }

bool IsEndMp3() { return GetMp3PlayPosition() == 100; }
