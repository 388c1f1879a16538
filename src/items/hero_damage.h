// The attack damage range the character information window shows for the hero.
#pragma once

// Writes the range (two-weapon rules of three classes, the speed effect's bonus) and answers whether the
// window draws it in its highlight colour.
bool GetHeroDamageRange(int* minimum, int* maximum);
