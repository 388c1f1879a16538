// The boss swords' rising strike (sub-type 3).
#pragma once

struct OBJECT;

void CreateRisingStrike(OBJECT* sword);
void UpdateRisingStrike(OBJECT* sword);
