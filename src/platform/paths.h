// File names as the game spells them ("Data\Local\Item.bmd") mapped onto the Linux file system.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Backslashes become slashes; each component that does not exist as spelled is matched
// case-insensitively against its folder. Missing components keep their spelling.
// Safe from any thread.
std::string ResolvePath(const char* gameName);
// fopen on the resolved name.
FILE* OpenFile(const char* gameName, const char* mode);
// Whole file into `out`; false when it cannot be opened or read.
bool ReadFileBytes(const char* gameName, std::vector<uint8_t>& out);
// Writes a whole file atomically (temporary file, then rename); creates missing folders.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
// Whether WriteFileAtomic syncs each file to disk before the rename (on by default). A tool that writes
// thousands of files it can write again turns it off: the rename alone keeps each file whole.
void SetDurableWrites(bool durable);
bool FileExists(const char* gameName);
// Takes the open file for this process alone (an advisory lock, released when the file is closed);
// false when another holder has it.
bool LockFileForProcess(FILE* file);
// Told of every file opened for reading (game spelling, and whether it opened), in the order of the
// opens; for load-order diagnostics and tests. Null stops the reports.
using FileReadObserver = void (*)(const char* gameName, bool opened, void* user);
void SetFileReadObserver(FileReadObserver observer, void* user = nullptr);
// How many times a folder was read for a case-insensitive match (each folder's names are kept
// until it changes); for diagnostics and tests.
uint64_t FolderScanCount();
// Creates the folder and its parents (game spelling accepted).
bool MakeDirectories(const char* gameName);

}  // namespace platform
