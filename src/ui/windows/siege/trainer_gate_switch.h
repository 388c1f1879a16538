// The trainer's recovery of the horse and the dark spirit, and the castle gate lever's target and request.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int TRAINER_PET_HORSE = 1;
constexpr int TRAINER_PET_SPIRIT = 2;

// The zen the recovery of the pet costs, with the line the recovery box shows for it in `text` (at least
// 100 bytes): 0 nothing to recover, -1 the pet is not worn. The inventory's own repair stands down.
int ComputeTrainerRecoverCost(int pet, char* text, size_t size);
// C3 0x34 [8 for the horse, 1 for the spirit][0], unless the pet is missing or the hero cannot pay.
void SendRequestTrainerRecover(int pet);

// The gate the lever works (its server key) and whether it stood open.
void SetGateSwitchTarget(int key);
int GetGateSwitchTarget();
bool IsGateSwitchTargetOpen();
// C1 B2 12 [1 open / 0 close][key high][key low]: the opposite of the remembered state; the key is forgotten.
void SendRequestGateSwitch();
