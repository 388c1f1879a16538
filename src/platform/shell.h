// Starting other programs: the user's web browser, or the desktop's default opener, for a web address.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The browser program the user chose ($BROWSER: its first entry, its first word), or empty.
std::string DefaultBrowserProgram();
// Starts the program (looked up on PATH) with the arguments, no shell between; true when it started.
bool StartProgram(const std::string& program, const std::vector<std::string>& args);
// Whether the address is one a browser may be given: http:// or https://.
bool IsWebAddress(const char* address);

}  // namespace platform
