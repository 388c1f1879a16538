// The double-byte-aware text search of names and chat lines (code page 949).
#pragma once

// Whether part occurs in text at a character start; with prefixOnly only at 0.
bool ContainsText(const char* text, const char* part, int prefixOnly);
