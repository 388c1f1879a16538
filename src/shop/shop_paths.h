// Path routines of the shop's downloads (game spelling with backslashes accepted).
#pragma once
#include <cstddef>

// Makes the folder (or, with strip set, the folder of the file) and every missing level above it.
bool MakeDirectories(const char* path, bool strip);
// Cuts the path at its last '\' (else its last '/'); a path with neither becomes ".".
void StripFileName(char* path);
// The running program's file name without its folder, into buffer (260 bytes).
void GetExeFileName(char* buffer, size_t size = 260);
