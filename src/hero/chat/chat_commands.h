// The interpreter of chat lines that are commands.
#pragma once

// True when the client used the line itself (nothing is sent); false: the line goes on as chat.
// Macro lines (isMacro) define no macro, start no duel and set no filter.
bool ExecuteChatCommand(const char* line, bool isMacro);
// The text after the line's first three characters is a guild-war or soccer challenge word.
bool IsGuildWarCommand(const char* line);
