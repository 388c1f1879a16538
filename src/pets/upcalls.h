// Calls the pets make into the folders above them, grouped by the folder that defines each.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// --- receive/
// The spirits' reset command goes once after start-up and once after each duel.
bool IsPetResetCommandSent();
void MarkPetResetCommandSent();

// --- hero/
// The hero's OBJECT, or null before a hero exists.
OBJECT* PetHeroObject();
// The ground item whose pick-up request waits for its answer, -1 none; and the C1 22 request for one.
int32_t GetPickupRequest();
void SendPickupRequest(int index);
// The summoner's cast: the hero's target point and tile, the queued skill, the range and the request.
bool GetSkillTargetPoint(CHARACTER* hero);
void GetHeroTargetTile(int* x, int* y);
void SetHeroTargetTile(int x, int y);
void QueueHeroSkill(bool isSlot, int skill, int target);
bool IsHeroInSkillRange(CHARACTER* hero, int skill);
// The C1 1E magic request at a tile, held back while the hero's name holds hiddenName; the serial is
// drawn into the slot only for a request that goes.
bool SendRequestAreaMagic(int skill, int tileX, int tileY, uint8_t heading, uint8_t byte6, uint8_t byte7,
                          int targetKey, uint8_t* serialSlot, const char* hiddenName);
// Whether the right button was pressed this tick or is held; the clearing of its flags and of the
// skill charge after a pet command.
bool IsRightButtonPushed();
void CancelSkillTrigger();
