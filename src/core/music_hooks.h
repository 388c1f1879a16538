// The music calls of the world code, reaching the program's music player through registered functions.
#pragma once

// A slot nobody registered does nothing: no tune starts or stops, none ever ends, the position is 0.
struct MusicHooks {
    // Starts the tune unless it is the current one.
    void (*PlayMp3)(const char* name, int force);
    // Stops the tune only when it is the current one.
    void (*StopMp3)(const char* name, int force);
    // True when the playing tune has reached its end.
    bool (*IsEndMp3)();
    // How far the playing tune has come, 0 to 100.
    int (*GetMp3PlayPosition)();
};

void SetMusicHooks(const MusicHooks& hooks);
const MusicHooks& GetMusicHooks();

// The world code's asks, unforced so the music setting can silence them.
void PlayWorldTune(const char* name);
void StopWorldTune(const char* name);
// Plays the tune and stops it once it has ended, so the next frame's ask starts it again.
void PlayWorldTuneOnRepeat(const char* name);
