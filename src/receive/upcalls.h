// The calls the receive handlers make up into the folders above them, grouped by the folder that defines each.
#pragma once

struct CHARACTER;

// --- hero/
// Adds a line to the notice list over the world (colour 0 white, 1 the server's notice colour).
void AddNoticeLine(const char* text, int colour);
// Forgets the five selections of hero control and its last reported tile, on entering a world.
void ResetHeroOnWorldEntry();

// --- helper/
// The auto-play helper follows the hero again after the view was rebuilt.
void BindHelperToHero(CHARACTER* hero);

// --- app/
// Stops every tune, for the log-out answer.
void StopAllMusic();
