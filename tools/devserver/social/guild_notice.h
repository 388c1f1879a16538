// The dev server's guild notice: a line the guild master leaves for the members, kept in the store, told
// to every member in the world when it is set and to each member who comes later.
#pragma once
#include <cstdint>

// "/guildnotice <text>" said by the player of the slot: true when the line was that command, answered
// here; without a text the notice is taken down.
bool RunDevGuildNoticeCommand(int slot, const char* line);
// The notice of the guild of the player of the slot, when it has one, to that player.
void SendDevGuildNotice(int slot);
