// Word filters of chat lines and names, and the line wrapper of multi-line texts (code page 949).
#pragma once

// True when the text contains a chat filter word; with skipCommands 1 a '/' command is never reported.
bool CheckNameCharacters(const char* text, int skipCommands);
bool ContainsFilterNameWord(const char* text);
// True when the name typed into input line 0 must be refused.
bool IsForbiddenName();
// Breaks text into rows of lineWidth bytes (lines holds maxLines rows); returns the rows used.
int WrapTextToBuffer(const char* text, char* lines, int maxLines, int lineWidth);
