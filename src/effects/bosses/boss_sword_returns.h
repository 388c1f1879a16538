// The boss swords shown in the boss's hand (sub-types 0, 11 and 12) and their afterimages (sub-type 20).
#pragma once

struct OBJECT;

void CreateSwordReturn(OBJECT* sword);
void UpdateSwordReturn(OBJECT* sword);
