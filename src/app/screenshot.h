// Screenshots: the file name of the frame, the announcement in the system log and the JPEG of the back buffer.
#pragma once
#include <cstddef>
#include <string>

constexpr int SCREENSHOT_TEXT = 459;
constexpr size_t SCREENSHOT_MESSAGE_MAX = 255;

extern char g_ScreenshotFileName[64];

// "Screen(%02d_%02d-%02d_%02d_%02d).jpg" from month, day, hour, minute and second.
void MakeScreenshotFileName(char* out, size_t size, int month, int day, int hour, int minute, int second);
// Text 459 with the file name, then " [server / hero]" (at most 63 bytes); at most 255 bytes in all.
std::string MakeScreenshotAnnouncement(const char* fileName);
// Before the frame is drawn: the name from the local time and, unless Shift is down now, the
// announcement of a requested screenshot, so the picture shows it.
void PrepareScreenshotFrame(bool shiftDown);
// After the scene is drawn, before the swap: the picture of a requested screenshot, the announcement
// when Shift held it back, and the request cleared.
void FinishScreenshotFrame();
// The back buffer of the window's client size into "ScreenShots\" + g_ScreenshotFileName.
void TakeScreenshot();
