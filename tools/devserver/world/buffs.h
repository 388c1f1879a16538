// The buffs an operator gives a hero in the world, what its client's buff window shows of each, and the
// states skills leave on their targets.
#pragma once
#include <cstdint>
#include <string>

// The hero in the world under the name gets the buff id (1 to 254) for the seconds (1 to a day): its
// client is sent the buff's timer (C1 2D) and then its figures (C1 FB 15, one value: DEV_BUFF_VALUE), and
// it and those who see it the buff on its body (C1 07);
// false when no such hero is in the world or the id or the time is out of range. Nothing else follows
// from it on the server: the buff changes no figure of the hero's. Given again, its time starts anew.
bool GiveDevBuff(const std::string& name, int buff, int seconds);
// The operator's "effect NAME KIND": the effect of the kind (C1 0x48) shown on the named hero in the world,
// to it and to everyone who sees it; false for no such hero or a kind past a byte.
bool ShowDevEffect(const std::string& name, int kind);
// The operator buffs whose time is up end: the hero's client is told its timer is gone (C1 2D, removed) and
// it and those who see it that the buff is off its body (C1 07, remove).
void TickDevOperatorBuffs(uint32_t nowMs);

constexpr int DEV_BUFF_VALUE = 12;

// The hero of the slot used the skill on the character of the key (a player or monster it sees): a skill
// that leaves a state puts its buff on the target, told to the caster and those who see it (C1 0x07), for
// DEV_SKILL_STATE_MS; using it again on the same target starts that time anew. Other skills: nothing.
void StartDevSkillState(int slot, uint16_t skill, uint16_t target);
// The states whose time has come end: the caster and those who see it are told (C1 0x1B).
void TickDevSkillStates(uint32_t nowMs);
// The caster of the slot left the world: its states and operator buffs are forgotten, with nobody left to tell.
void ForgetDevSkillStates(int slot);
// The buff the skill leaves on its target; 0 for a skill that leaves none.
int DevSkillStateBuff(int skill);

constexpr uint32_t DEV_SKILL_STATE_MS = 7000;
