// Screenshots: the file name of the frame, the announcement in the system log and the JPEG of the back buffer.
#include "app/screenshot.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "app/gl_setup.h"
#include "core/scene_state.h"
#include "assets/image_containers.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/login/server_list_manager.h"
#include "ui/windows/hud/system_log_window.h"

char g_ScreenshotFileName[64] = {};

namespace {

std::string s_Announcement;
bool s_bAnnounceBefore = true;

// The data's text with the file name in place of its first "%s"; "%%" is a percent sign, any other
// specifier stays as it stands, so the data never reads an argument it was not given.
std::string FormatWithName(const char* format, const char* name) {
    std::string out;
    bool used = false;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else if (p[0] == '%' && p[1] == 's' && !used) {
            out += name;
            used = true;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

void MakeScreenshotFileName(char* out, size_t size, int month, int day, int hour, int minute, int second) {
    std::snprintf(out, size, "Screen(%02d_%02d-%02d_%02d_%02d).jpg", month, day, hour, minute, second);
}

std::string MakeScreenshotAnnouncement(const char* fileName) {
    std::string message = FormatWithName(g_TextTable.GetText(SCREENSHOT_TEXT), fileName);
    // The bracketed part holds at most 63 bytes; a longer one is cut there.
    char bracket[64];
    if (std::snprintf(bracket, sizeof(bracket), " [%s / %s]", GetServerListManager()->GetSelectedGroupName(),
                      g_pHero ? g_pHero->Name : "") < 0)
        bracket[0] = '\0';
    message += bracket;
    if (message.size() > SCREENSHOT_MESSAGE_MAX) message.resize(SCREENSHOT_MESSAGE_MAX);
    return message;
}

void PrepareScreenshotFrame(bool shiftDown) {
    const std::time_t now = std::time(nullptr);
    std::tm t = {};
    localtime_r(&now, &t);
    MakeScreenshotFileName(g_ScreenshotFileName, sizeof(g_ScreenshotFileName), t.tm_mon + 1, t.tm_mday, t.tm_hour,
                           t.tm_min, t.tm_sec);
    s_Announcement = MakeScreenshotAnnouncement(g_ScreenshotFileName);
    s_bAnnounceBefore = !shiftDown;
    if (g_bScreenshotRequested && s_bAnnounceBefore) GetNewUISystemLogWindow()->AddText(s_Announcement.c_str(), 3);
}

void FinishScreenshotFrame() {
    if (g_bScreenshotRequested) {
        TakeScreenshot();
        if (!s_bAnnounceBefore) GetNewUISystemLogWindow()->AddText(s_Announcement.c_str(), 3);
    }
    g_bScreenshotRequested = false;
}

void TakeScreenshot() {
    const int w = static_cast<int>(g_iWindowWidth);
    const int h = static_cast<int>(g_iWindowHeight);
    if (w <= 0 || h <= 0) return;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
        rgb[i * 3 + 0] = rgba[i * 4 + 0];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    const std::string path = std::string("ScreenShots\\") + g_ScreenshotFileName;
    // A missing folder or an unwritable file gives no picture and no message.
    WriteJpeg(path.c_str(), w, h, rgb.data(), 100);
}
