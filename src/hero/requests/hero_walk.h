// The hero's tile reports, walk starts and gestures.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The hero tile of the last position report.
extern int32_t g_LastSentTileX;
extern int32_t g_LastSentTileY;

// Per game tick: reports the hero's tile once it differs from the last one reported.
void SendHeroPosition();
// A (re)join or a teleport: the next tick reports the hero's tile whatever it is.
void ResetHeroPositionReport();
// The walker's path was just filled: sets the click-repeat delay from its length, starts it
// walking, closes the interaction windows and ends a pending event window.
void BeginHeroWalk(CHARACTER* walker, OBJECT* walkerObject);
// The standing actions during which a gesture may start.
bool IsIdleAction(int action);
// Plays a gesture (while idle) and tells the server with actionCode.
void SendHeroAction(CHARACTER* character, OBJECT* object, int action, int actionCode);
void SetCharacterTile(CHARACTER* character, int x, int y, const float position[3]);
