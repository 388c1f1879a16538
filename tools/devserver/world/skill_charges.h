// The dev server's charged skill: held from its start, told in steps to whoever sees the caster, let go
// at its target.
#pragma once
#include <cstdint>

constexpr uint16_t DEV_CHARGE_START_SKILL = 58;  // the button held: the charge starts on the caster
constexpr uint16_t DEV_CHARGE_SKILL = 40;        // the button let go: the charged blow
constexpr uint8_t DEV_CHARGE_KIND = 40;          // the value kind of the count frame that carries the level
constexpr int DEV_MOST_CHARGE = 3;
constexpr uint32_t DEV_CHARGE_STEP_MS = 1000;

// The hero of the slot used the skill: the start sets its charge to 0 and starts the steps, the charged
// blow ends them; other skills change nothing.
void UseDevChargeSkill(int slot, uint16_t skill);
// Each charge whose step has come rises by one, up to DEV_MOST_CHARGE, told (C1 0xBA: the caster's key,
// DEV_CHARGE_KIND, the level) to the caster and those who see it. A caster no longer able to act (or a
// slot taken by another hero) loses its charge untold.
void TickDevSkillCharges(uint32_t nowMs);
// The charge level of the hero of the slot; -1 while it holds none.
int DevSkillCharge(int slot);
