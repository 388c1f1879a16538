// The world code's tune asks, unforced so the music setting can silence them.
#pragma once

void PlayWorldTune(const char* name);
void StopWorldTune(const char* name);
// Plays the tune and stops it once it has ended, so the next frame's ask starts it again.
void PlayWorldTuneOnRepeat(const char* name);
