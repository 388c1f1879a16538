// How the world's file readers read their encoded files and end the run when a file is missing or damaged.
#include "world/world_fatal.h"

#include <cstdio>

#include "core/error_report.h"
#include "assets/model_decoder.h"
#include "data/text_table.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/paths.h"

bool ReadEncodedWorldFile(const char* path, std::vector<uint8_t>& decoded) {
    std::vector<uint8_t> raw;
    if (!platform::ReadFileBytes(path, raw)) return false;
    const int length = DecodeModelData(nullptr, raw.data(), static_cast<int>(raw.size()));
    decoded.assign(static_cast<size_t>(length), 0);
    if (length > 0) DecodeModelData(decoded.data(), raw.data(), length);
    return true;
}

// The box has no caption and one OK button; closing it, the window is destroyed, which ends the run.
static void ShowAndEnd(const char* text) {
    platform::ShowMessageBox(text, "", platform::MB_OK);
    platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
}

void ReportWorldFileFailure(const char* format, const char* path) {
    char text[512];
    std::snprintf(text, sizeof(text), format, path);
    g_ErrorReport.Write("%s", text);
    g_ErrorReport.Write("\r\n");
    ShowAndEnd(text);
}

void ShowWorldDataError() { ShowAndEnd(g_TextTable.GetText(11)); }
