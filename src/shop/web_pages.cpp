// Web pages: the address encoder and the browser start.
#include "shop/web_pages.h"

#include "platform/download.h"
#include "platform/shell.h"

// Checks an address before starting a program with it: other than web addresses are refused, and
// xdg-open steps in when no browser is set. Encoding is left to the caller.
std::string UrlEncode(const std::string& text) { return platform::PercentEncode(text, ""); }

std::string GetDefaultBrowserCommand() { return platform::DefaultBrowserProgram(); }

bool OpenUrlInBrowser(const char* address) {
    if (!platform::IsWebAddress(address)) return false;
    const std::string browser = GetDefaultBrowserCommand();
    return platform::StartProgram(browser.empty() ? "xdg-open" : browser, {address});
}
