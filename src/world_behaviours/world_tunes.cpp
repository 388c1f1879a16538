// The world code's tune asks, passed on to the program's music player.
#include "world_behaviours/world_tunes.h"

#include "world_behaviours/upcalls.h"

void PlayWorldTune(const char* name) { PlayMp3(name, 0); }
void StopWorldTune(const char* name) { StopMp3(name, 0); }

void PlayWorldTuneOnRepeat(const char* name) {
    PlayWorldTune(name);
    if (IsEndMp3()) StopWorldTune(name);
}
