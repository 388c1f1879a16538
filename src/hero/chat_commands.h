// The interpreter of chat lines that are commands (least form: the ten macro definitions).
#pragma once

// True when the client used the line itself (nothing is sent); false: the line goes on as chat.
// A typed line "/1 text" to "/9 text" and "/0 text" defines macro 0 to 9 and writes the macro file;
// macro lines (isMacro) define nothing.
bool ExecuteChatCommand(const char* line, bool isMacro);
// The text after the line's first three characters is a guild-war or soccer challenge word.
bool IsGuildWarCommand(const char* line);
