// Music: one mp3 or ogg tune at a time, decoded and streamed into an OpenAL source by a small thread.
#pragma once

namespace platform {

// Opens the music player on the shared audio device (the window is accepted and not needed).
bool MusicCreate(void* window);
// Player options, kept as given (option 0 = 1 is what start-up asks for).
void MusicOption(int option, int value);
int MusicGetOption(int option);
// Stops what plays and starts the named file (game spelling); with loop the tune starts over at
// its end. False, with nothing playing, when the player is not open or the file cannot be decoded.
bool MusicPlay(const char* name, int loop);
void MusicStop();
// How far the current tune has played, 0 to 100; 100 once a tune without loop has ended.
int MusicGetStreamOffsetRange();
bool MusicIsPlaying();
void MusicDestroy();

// Replaces the start, the stop and the position (a test player that records the calls and scripts
// the position); a null field keeps the real one.
struct MusicPlayerHooks {
    bool (*play)(const char* name, int loop);
    void (*stop)();
    int (*streamOffsetRange)();
};
void SetMusicPlayerHooks(const MusicPlayerHooks& hooks);
void ResetMusicPlayerHooks();

}  // namespace platform
