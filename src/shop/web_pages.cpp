// Web pages: the address encoder and the browser start.
#include "shop/web_pages.h"

#include "platform/shell.h"

std::string UrlEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string GetDefaultBrowserCommand() { return platform::DefaultBrowserProgram(); }

bool OpenUrlInBrowser(const char* address) {
    if (!platform::IsWebAddress(address)) return false;
    const std::string browser = GetDefaultBrowserCommand();
    return platform::StartProgram(browser.empty() ? "xdg-open" : browser, {address});
}
