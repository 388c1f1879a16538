// The summoner's book ring, book spirits, buff marks and summoning circles, and the summoned creatures
// with their knives and ground marks.
#pragma once

// The storm centre's burst chance (1 in the answer) by its grade; a grade outside 0..2 is taken as the
// nearest of them.
int StormBurstChance(int grade);
// Gives the summoner's effect types their set-ups and per-tick steps.
void RegisterSummonEffects();
