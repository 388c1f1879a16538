// The calls the world behaviours make up into the folders above them, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// --- app/ (the Doppelganger frame's windows do not stand on the world behaviours, so the program asks them)
// True while the Doppelganger frame reports its event running (false without the frame).
bool IsDoppelGangerEventRunning();
// The music player: starts the tune unless it is the current one, stops it only when it is; force 0
// lets the music setting silence the ask.
void PlayMp3(const char* name, int force);
void StopMp3(const char* name, int force);
// True when the playing tune has reached its end; how far it has come, 0 to 100.
bool IsEndMp3();
int GetMp3PlayPosition();

// --- characters/ (which the world behaviours do not stand on): the director's scene monsters
CHARACTER* CreateMonsterByType(int type, int tileX, int tileY, int key);
// The behaviour worlds' own monsters and NPCs: a record of the key with the model at the tile.
CHARACTER* CreateCharacter(int key, int type, uint8_t x, uint8_t y, float angle);
void DeleteCharacterByKey(int key);
void MoveCharacterForward(CHARACTER* character);
// The castle events: every player's pose, and the index of the key's character (400 for none) once every
// character's mark is cleared.
void SetAllPlayersAction(int action);
int FindCharacterByKeyClearMarks(int key);
// The attack action of the monster's current skill; false when its skill has none.
bool SetMonsterSkillAction(CHARACTER* character, OBJECT* object);

// --- ui/windows/
// The event's timer panel (44 or 45) opens when hidden and takes the time left and the tally.
void FeedEventTimerPanel(int window, int seconds, int count, int total);
// The event's timer panel closes when it is open.
void HideEventTimerPanel(int window);
// The item held on the mouse cursor goes back where it came from.
void ReturnPickedInventoryItem();
// The castle event's result box (Zivad Ivodov or Vivar Urazid), which draws the current match's result
// inside its frame every frame until it is closed.
void OpenCastleResultBox(bool chaosCastle);
// One line of that result, centred on x in the normal or the bold font, on no background.
void DrawMatchResultLine(int x, int y, const char* text, const uint8_t colour[4], bool bold);
// The Dovid Izured ranking box, which draws the current match's ranking at its own place every frame
// until it is closed.
void OpenDevilSquareRankBox();
// One text of that ranking in the normal font in a box of the width, with the renderer's alignment.
void DrawMatchResultText(int x, int y, const char* text, const uint8_t colour[4], int boxWidth, int alignment);

// --- effects/ (which the world behaviours do not stand on)
struct Particle;
// An ambient particle that is not its world's weather drifts and turns at random, and dies once it has
// strayed far from where it started.
void WanderAmbientParticle(Particle* particle);
// Appends a pair of points to the object's own swing trail (a new trail lives life ticks when 0 or more).
void AddObjectSwingPoint(const void* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key, int life);

// --- characters/ (the fortress and Rezedaz monsters' named bones and bone points)
class BmdModel;
void RegisterBone(CHARACTER* character, const char* name, int bone);
void UpdateObjectBonePoints(OBJECT* object, BmdModel* model, int a, int b, int c, int d, int e, int f);
// out = in with x, y and z each moved by a random whole number in [-range, range].
void RandomOffsetPosition(const float in[3], int range, float out[3]);
// The character's attack is released at its next update.
void ReleaseCharacterAttack(CHARACTER* character);

// --- receive/ (the holy item's effect needs the characters and effects above the world behaviours)
// The holy item's carrier changed from oldKey to newKey (0xFFFF nobody): a lost carrier takes every
// holy-item effect away, a new one in view gets its effect once.
void ShowHolyItemCarrier(int oldKey, int newKey);
