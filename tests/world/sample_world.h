// The sample data set written by datakit into a temporary run folder, once per test program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds the folder on first use and makes it the working folder at every call; empty when datakit failed.
const std::string& SampleRunDir();
// Back to the test's own working folder and the sample folder removed (at exit).
void RemoveSampleRunDir();

// A plain world file in the encoded form of the terrain and object files.
std::vector<uint8_t> EncodeWorldFile(std::vector<uint8_t> plain);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// A copy of World1 under another folder number, its three encoded files rewritten to store it,
// with the object models of World75 numbered the generic way.
void MakeWorldFolderCopy(int folder);
