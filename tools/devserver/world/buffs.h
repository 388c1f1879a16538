// The buffs an operator gives a hero in the world: what its client's buff window shows of each.
#pragma once
#include <string>

// The hero in the world under the name gets the buff id (1 to 254) for the seconds (1 to a day): its
// client is sent the buff's timer (C1 2D) and then its figures (C1 FB 15, one value: DEV_BUFF_VALUE);
// false when no such hero is in the world or the id or the time is out of range. Nothing else follows
// from it on the server: the buff changes no figure of the hero's.
bool GiveDevBuff(const std::string& name, int buff, int seconds);

constexpr int DEV_BUFF_VALUE = 12;
