// Receive handlers of the chat, whisper and notice messages.
#include "receive/chat_handlers.h"

#include "receive/handler_trace.h"

#include <cstdio>

#include "core/scene_state.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/upcalls.h"
#include "receive/world_handlers.h"
#include "ui/login/ui_mng.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveChat(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChat");
}

void ReceiveChatKey(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatKey");
}

void ReceiveChatWhisper(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatWhisper");
}

void ReceiveChatWhisperResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatWhisperResult");
}

void ReceiveNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNotice");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int kind = r.Byte();
    r.Seek(13);
    if (r.Overrun()) return;
    // The text runs to its terminator or to the frame's end, whichever comes first.
    char text[256] = {};
    const size_t n = r.Remaining() < sizeof(text) - 1 ? r.Remaining() : sizeof(text) - 1;
    r.Bytes(text, n);
    text[n] = 0;
    if (kind == 0) {
        AddNoticeLine(text, 0);
    } else if (kind == 1) {
        if (g_iSceneState == 4) {
            GetUIMng().AddServerMsg(text);
        } else {
            AddSystemLogLine(text, 3);
        }
    } else if (kind == 2) {
        char line[512];
        std::snprintf(line, sizeof(line), "%s", FormatTextName(g_TextTable.Get(483).c_str(), text).c_str());
        AddNoticeLine(line, 1);
    } else if (kind >= 10 && kind <= 15) {
        ShowSlideNotice(packet, text, kind);
    }
}

void ReceiveCustomMessage(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCustomMessage");
}
