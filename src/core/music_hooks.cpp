// The music calls of the world code, reaching the program's music player through registered functions.
#include "core/music_hooks.h"

#include "core/hook_slot.h"

namespace {

// Routes music calls through a table of function pointers that starts out filled with do-nothing
// functions, so the calls below need no null test. Registration goes slot by slot and hands over
// the matching do-nothing function as the default.
void SkipTune(const char*, int) {}
bool NeverEnds() { return false; }
int NoPosition() { return 0; }

constexpr MusicHooks kNoMusic = {SkipTune, SkipTune, NeverEnds, NoPosition};
MusicHooks s_Music = kNoMusic;

}  // namespace

void SetMusicHooks(const MusicHooks& h) {
    const MusicHooks& d = kNoMusic;
    SetHookSlot(s_Music.PlayMp3, h.PlayMp3, d.PlayMp3);
    SetHookSlot(s_Music.StopMp3, h.StopMp3, d.StopMp3);
    SetHookSlot(s_Music.IsEndMp3, h.IsEndMp3, d.IsEndMp3);
    SetHookSlot(s_Music.GetMp3PlayPosition, h.GetMp3PlayPosition, d.GetMp3PlayPosition);
}

const MusicHooks& GetMusicHooks() { return s_Music; }

void PlayWorldTune(const char* name) { s_Music.PlayMp3(name, 0); }
void StopWorldTune(const char* name) { s_Music.StopMp3(name, 0); }

void PlayWorldTuneOnRepeat(const char* name) {
    PlayWorldTune(name);
    // With the default slots IsEndMp3 answers false, so no stop is asked for.
    if (s_Music.IsEndMp3()) StopWorldTune(name);
}
