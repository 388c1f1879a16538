// The archer's attack and skill animations, chosen by bow hand, mount and wings.
#pragma once

struct CHARACTER;

// An archer (class code 2) on the player model outside a safe zone: the attack action of its bow
// hand; nothing without a bow or crossbow.
void SetBowAttackAction(CHARACTER* character);
// The skill action of any record's bow hand; nothing without a bow or crossbow.
void SetBowSkillAction(CHARACTER* character);
