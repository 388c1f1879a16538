// The looping ambient sounds and the music of the current world, asked for every game frame.
#pragma once

// Starts what the hero's world and place want and stops the rest; repeats leave playing sounds alone.
void PlayWorldSoundsAndMusic();
