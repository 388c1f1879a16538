// What a skill costs before it is used: mana (with the automatic mana potion), AG and the cool-down.
#pragma once

// The cost steps for the skill of the hero's current slot, the first failing one ending them: short
// mana drinks a potion and answers false, short AG answers false, and a cool-down that does not start
// answers false. True once the cool-down has started. extraMana is added to the skill's mana cost.
bool CheckSkillCost(int skill, int extraMana = 0);
// Drinks the largest mana potion of the bag, one request at a time; with the trade or storage window
// open the chat log says why not.
void UseManaPotionForSkill();
