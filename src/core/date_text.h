// Turns a digit text "YYYYMMDDhhmmss" (or a prefix of it) into calendar fields.
#pragma once
#include <ctime>

// Stores each part the text reaches, keeps the caller's values for the rest, then normalises with mktime.
void ParseDateTimeText(struct tm* out, const char* text);
