// The line wrapper of multi-line texts (code page 949): message boxes, windows and quest dialogues.
#pragma once

// Breaks text into rows of lineWidth bytes (lines holds maxLines rows); returns the rows used.
int WrapTextToBuffer(const char* text, char* lines, int maxLines, int lineWidth);
