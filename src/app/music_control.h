// The music calls of scenes and world modules: play or stop a tune by name, asked for every frame.
#pragma once

constexpr int MUSIC_FILE_COUNT = 47;  // 0..44 named, 45 and 46 empty
constexpr int MUSIC_NAMED_COUNT = 45;

extern const char* g_MusicFileNames[MUSIC_FILE_COUNT];
extern char g_CurrentMusic[256];

// Starts the tune, to play once, unless it is the current one; with force 0 nothing happens
// while music is off.
void PlayMp3(const char* name, int force = 0);
// Stops the tune only when it is the one playing.
void StopMp3(const char* name, int force = 0);
void StopAllMusic();
// True when the playing tune has reached its end; the stream position is 0..100.
bool IsEndMp3();
int GetMp3PlayPosition();
