// How the world's file readers read their encoded files and end the run when a file is missing or damaged.
#pragma once
#include <cstdint>
#include <vector>

// Reads a whole file and decodes it with the model decoding routine; false when it cannot be read.
bool ReadEncodedWorldFile(const char* path, std::vector<uint8_t>& decoded);
// Logs the text (format with the path, then "\r\n"), shows it without caption over the client
// window and sends the window its destroy message.
void ReportWorldFileFailure(const char* format, const char* path);
// The data-integrity box: text 11 of the text table, then the destroy message.
void ShowWorldDataError();
