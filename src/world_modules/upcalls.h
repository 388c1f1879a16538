// The calls the world modules make up into the folders above them, grouped by the folder that defines each.
#pragma once

struct OBJECT;

// --- ui/classic/
// Prints a portal's name at a screen point (virtual 640 x 480): bold, light on dark red.
void PrintPortalLabel(int x, int y, const char* text);

// --- effects/
// The weather kind of world 34 (0 fog, 1 rain, 2 mist) and its roll from the random source.
int ZozAvuzWeatherKind();
void RollZozAvuzWeather();

// --- hero/
// A gauge whose inner track is width x height, filled fill units from the left; red picks the red
// scheme, clamp keeps it on the screen.
void RenderGaugeBar(float x, float y, float width, float height, float fill, bool red, bool clamp);

// --- app/ (each reaches a window or the talk of a folder above)
// The hunting log steps out of the way of the ZozAvuz event window.
void MoveHuntingLogAside(int x, int y);
// The talk and the altar contract are forgotten with the ZozAvuz event (talk and selected NPC -1,
// contract step and key 0).
void ForgetZozAvuzTalk();
// The ZozAvuz event window's battle clock counts from now.
void MarkZozAvuzBattleClock();
// The second Zedivez world's entrance device and its window (interface 29) work as one: the window keeps
// the device; one enter request (C1 04 D1 01) goes out a run, none once sent until the run ends.
void LinkZedivezEntranceDevice(OBJECT* device);
void SendZedivezEnterRequestOnce();
void EndZedivezEntranceRun();
