// The tunes of the per-world modules, asked for every frame of the game scene.
#include "world_modules/world_music.h"

#include "assets/sound_effects.h"
#include "data/world_number.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/upcalls.h"
#include "world_behaviours/world_tunes.h"
#include "world_modules/world_modules.h"
#include "world_modules/zozavuz_event.h"

namespace ZozAvuz34 {
// Chooses each world's music from the world number and, in worlds 34 and 39, from the stage of the
// event there. These functions remember nothing between calls, so a branch asks for its own tune
// again each time and stops those an earlier stage may have left playing. Worlds 38, 41 and 42
// have one tune apiece, so there the world number alone decides.
void PlayWorldMusic(int world) {
    const char* const peace = "data\\music\\zozavuz1st.mp3";
    const char* const ready = "data\\music\\zozavuz_ready-02.ogg";
    const char* const before = "data\\music\\zozavuz_before-01.ogg";
    const char* const battle = "data\\music\\zozavuz_back-03.ogg";
    if (world != 34) {
        StopWorldTune(peace);
        return;
    }
    switch (GetEventState()) {
    case 2:
        StopWorldTune(peace);
        PlayWorldTuneOnRepeat(before);
        break;
    case 3:
        StopWorldTune(before);
        PlayWorldTuneOnRepeat(ready);
        break;
    case 4:
        StopWorldTune(ready);
        PlayWorldTuneOnRepeat(battle);
        break;
    // No looping tune belongs to this state. Stopping ready as well as battle covers a step from
    // state 3 straight to 5, where state 4 never ran to stop it.
    case 5:
        StopWorldTune(ready);
        StopWorldTune(battle);
        // Asked every frame: a result sound still playing goes on.
        PlaySoundEffect(g_iZozAvuzBannerImage == 10 ? 581 : 580, nullptr, 0);
        break;
    default:
        PlayWorldTuneOnRepeat(peace);
        break;
    }
}
}  // namespace ZozAvuz34

namespace Zedivez3rdWorld {
void PlayWorldMusic(int world) {
    const char* const vesra = "data\\music\\ZedivezVesraBattle.mp3";
    const char* const nightmare = "data\\music\\ZedivezNightmareBattle.mp3";
    const char* const tower = "data\\music\\ZedivezTower.mp3";
    if (world != 39) {
        StopWorldTune(vesra);
        StopWorldTune(nightmare);
        StopWorldTune(tower);
        return;
    }
    const int stage = CDirection::GetInstance()->m_ZedivezDirection.m_iState;
    // Stages 1 and 2 share one tune, so passing between them changes nothing heard. Stage 0 and
    // anything above 3 fall through to the tower's tune.
    if (stage == 1 || stage == 2) {
        StopWorldTune(tower);
        PlayWorldTuneOnRepeat(vesra);
    } else if (stage == 3) {
        StopWorldTune(tower);
        StopWorldTune(vesra);
        PlayWorldTuneOnRepeat(nightmare);
    } else {
        StopWorldTune(vesra);
        StopWorldTune(nightmare);
        PlayWorldTuneOnRepeat(tower);
    }
}
}  // namespace Zedivez3rdWorld

namespace Zedivez2ndWorld {
void PlayWorldMusic() {
    const char* const tune = "data\\music\\zedivez_2nd.mp3";
    if (g_MapManager.WorldActive == 38)
        PlayWorldTune(tune);
    else
        StopWorldTune(tune);
}
}  // namespace Zedivez2ndWorld

// Each world's tune starts over once it has ended.
void VORN3A::CGM3rdChangeUp::PlayWorldMusic() {
    const char* const barrack = "data\\music\\ZoruraBarrack.mp3";
    const char* const refuge = "data\\music\\ZoruraRefuge.mp3";
    const int world = g_MapManager.WorldActive;
    if (world == 41 || world == 42) {
        const char* const tune = world == 41 ? barrack : refuge;
        // The ended tune is stopped first and asked for again in the same call, so the restart
        // does not wait for another frame.
        if (IsEndMp3()) StopWorldTune(tune);
        PlayWorldTune(tune);
        return;
    }
    StopWorldTune(barrack);
    StopWorldTune(refuge);
}
