// The boss swords' thrown flights (sub-type 1) and the boomerang's flight (any sub-type).
#pragma once

struct OBJECT;

void CreateSwordFlight(OBJECT* sword);
void UpdateSwordFlight(OBJECT* sword);
