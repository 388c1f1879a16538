// Sending the player to a web page: an address made safe, the user's browser, the page opened.
#pragma once
#include <string>

// Letters, digits and "-_.~" stay; every other byte becomes %XX (upper-case hex).
std::string UrlEncode(const std::string& text);
// The browser program the user chose, or empty.
std::string GetDefaultBrowserCommand();
// Opens an http or https address in the user's browser, else with the desktop's default opener; true
// when the program started. Any other address is refused.
bool OpenUrlInBrowser(const char* address);
