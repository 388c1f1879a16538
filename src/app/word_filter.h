// Word filters of chat lines and names (code page 949).
#pragma once

// True when the text contains a chat filter word; with skipCommands 1 a '/' command is never reported.
bool CheckNameCharacters(const char* text, int skipCommands);
bool ContainsFilterNameWord(const char* text);
// True when the name typed into input line 0 must be refused.
bool IsForbiddenName();
