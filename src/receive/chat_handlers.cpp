// Receive handlers of the chat, whisper and notice messages.
#include "receive/chat_handlers.h"

#include "receive/handler_trace.h"

#include <cstdio>
#include <cstring>

#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "data/object_records.h"
#include "net/game_session.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/upcalls.h"
#include "ui/windows/social/chat_input_window.h"
#include "ui/windows/hud/option_window.h"

#include "core/scene_state.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/upcalls.h"
#include "ui/windows/social/guild_info_window.h"
#include "receive/world_handlers.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_mng.h"

namespace {

// Turns the chat, whisper and notice messages into chat log lines, speech balloons, notices and
// message boxes. A handler traces its frame, reads the fields through a bounded reader and passes
// the text to the UI; the prefix of a line, the kind byte or the scene decides where it goes. Chat
// and whisper share one frame layout, a 10-byte name followed by the text, read by one helper.
// Staff standing is looked up by name in the character table, since those frames carry no key.
constexpr int CHAT_NAME_SIZE = 10;
constexpr int CHAT_TEXT_SIZE = 90;
constexpr int BUFF_STAFF_MARK = 28;
constexpr int SOUND_WHISPER = 38;
// The speaker whose line opens the guild creation for a hero about to found a guild (code page 949).
constexpr const char* kGuildMasterName = "\xB1\xE6\xB5\xE5 \xB8\xB6\xBD\xBA\xC5\xCD";

// The 10-byte name at offset 3 and the text after it, each cut at the frame's end and terminated.
void ReadNameAndText(const uint8_t* packet, char (&name)[CHAT_NAME_SIZE + 1], char (&text)[CHAT_TEXT_SIZE + 1]) {
    // The callers pass zeroed arrays one byte longer than the most read here, so a name of all 10
    // bytes or a text of all 90 still ends in a zero.
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    r.Bytes(name, r.Remaining() < CHAT_NAME_SIZE ? r.Remaining() : CHAT_NAME_SIZE);
    r.Bytes(text, r.Remaining() < CHAT_TEXT_SIZE ? r.Remaining() : CHAT_TEXT_SIZE);
}

bool IsLivePlayer(const CHARACTER& c) { return c.Object.Live && c.Object.Kind == 1; }

// A speaker with the staff buff, or with staff authority; a shout counts only visible players.
bool IsPrivilegedSpeaker(const char* name, bool shout) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        // The search goes on past a namesake that does not qualify, so one record with the same
        // name cannot hide another that has the mark.
        if (std::strcmp(c.Name, name) != 0) continue;
        const bool player = IsLivePlayer(c);
        if (player && c.Object.Buffs.IsBuffed(BUFF_STAFF_MARK)) return true;
        // The flags are compared whole, not bit by bit: 40, which has both bits set, does not
        // match. For ordinary chat the record need not be a live player.
        if ((player || !shout) && (c.ControlFlags == 32 || c.ControlFlags == 8)) return true;
    }
    return false;
}

}  // namespace

void ReceiveChat(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChat");
    if (g_iSceneState == 2) {
        // The connect server's first message: the server list may be asked for now.
        g_ErrorReport.Write("Send Request Server List.\r\n");
        CvaskConsoleDebug::GetInstance()->Write(1, "[ReceiveChat] SendRequestServerList");
        SendRequestServerList();
        return;
    }
    char name[CHAT_NAME_SIZE + 1] = {};
    char text[CHAT_TEXT_SIZE + 1] = {};
    ReadNameAndText(packet, name, text);
    struct Channel {
        const char* prefix;
        int type;
    };
    // The first matching prefix wins, so "@@" must stand before "@". "@@hi" gives type 7 with
    // "hi"; in the other order it would give type 6 with "@hi".
    static const Channel kChannels[] = {{"~", 5}, {"@@", 7}, {"@", 6}, {"$", 9}};
    for (const Channel& channel : kChannels) {
        const size_t n = std::strlen(channel.prefix);
        if (std::strncmp(text, channel.prefix, n) == 0) {
            AddChatLogLine(name, text + n, channel.type, 0);
            return;
        }
    }
    if (text[0] == '#') {
        const char* shout = text + 1;
        if (IsPrivilegedSpeaker(name, true)) {
            SetSpeechBalloonByName(name, shout, 0);
            AddChatLogLine(name, shout, 8, 0);
        } else {
            // A shout from anyone else shows only in the balloon, with last argument 1, and gets
            // no log line.
            SetSpeechBalloonByName(name, shout, 1);
        }
        return;
    }
    SetSpeechBalloonByName(name, text, 0);
    AddChatLogLine(name, text, IsPrivilegedSpeaker(name, false) ? 8 : 1, 0);
}

void ReceiveChatKey(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatKey");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    // Checked before the text is read, so only the key is required; a frame with a key and no text
    // goes on with an empty line.
    if (r.Overrun()) return;
    char text[256] = {};
    r.Bytes(text, r.Remaining() < sizeof(text) - 1 ? r.Remaining() : sizeof(text) - 1);
    const int index = FindCharacterByKey(key);
    if (index < 0 || index >= MAX_CHARACTERS) return;
    CHARACTER* speaker = &g_Characters[index];
    // This speaker's line opens the guild creation window instead of a balloon, and only while the
    // hero's guild status is 128.
    if (g_pHero && g_pHero->GuildStatus == 128 && std::strcmp(speaker->Name, kGuildMasterName) == 0) {
        CNewUISystem::GetInstance()->Show(21);
        // Keys go to the guild's name and mark, not to the hero's shortcuts, until the window closes.
        g_bGuildMakeDialog = true;
        ClearChatInput(false);
        if (g_pHero->GuildIndex == -1) g_pHero->GuildIndex = 1999;
        return;
    }
    SetSpeechBalloon(speaker->Name, text, speaker, 0, -1);
}

void ReceiveChatWhisper(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatWhisper");
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Tested before anything is read, so a blocked whisper leaves no remembered sender, no sound
    // and no log line.
    if (ui->GetNewUIChatInputBox() && ui->GetNewUIChatInputBox()->IsWhisperBlocked()) return;
    char name[CHAT_NAME_SIZE + 1] = {};
    char text[CHAT_TEXT_SIZE + 1] = {};
    ReadNameAndText(packet, name, text);
    RememberWhisperSender(name);
    if (GetNewUIOptionWindow()->IsWhisperSound()) PlaySoundEffect(SOUND_WHISPER);
    AddChatLogLine(name, text, 2, 0);
}

void ReceiveChatWhisperResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatWhisperResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int result = r.Byte();
    // Only result 0 has something to show: text 482, logged under the name the hero last whispered
    // to. Other results pass silently.
    if (r.Overrun() || result != 0) return;
    AddChatLogLine(g_WhisperTargetName, g_TextTable.GetText(482), 4, 2);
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
    // At most 255 bytes are taken, which leaves text[n] inside the buffer for the terminator set
    // below.
    const size_t n = r.Remaining() < sizeof(text) - 1 ? r.Remaining() : sizeof(text) - 1;
    r.Bytes(text, n);
    text[n] = 0;
    if (kind == 0) {
        AddNoticeLine(text, 0);
    } else if (kind == 1) {
        // In scene 4 the notice goes to the server messages of that scene's UI; elsewhere it
        // becomes a system log line.
        if (g_iSceneState == 4) {
            GetUIMng().AddServerMsg(text);
        } else {
            AddSystemLogLine(text, 3);
            // A system notice also ends a waiting item use.
            ResetPotionUseDelay();
        }
    } else if (kind == 2) {
        char line[512];
        // The finished line is copied through "%s", so a percent sign in the notice stays plain
        // text. A line over 511 characters is cut.
        std::snprintf(line, sizeof(line), "%s", FormatTextName(g_TextTable.Get(483).c_str(), text).c_str());
        AddNoticeLine(line, 1);
        // The guild window gets the bare notice, without the wording of text 483 that the notice
        // line has.
        GetNewUIGuildInfoWindow()->AddGuildNotice(text);
    } else if (kind >= 10 && kind <= 15) {
        // Bytes 4 to 12 are not read in this handler; the slide notice receives the whole frame
        // along with the text.
        ShowSlideNotice(packet, text, kind);
    }
}

void ReceiveCustomMessage(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCustomMessage");
    PacketReader r = FrameReader(packet);
    r.Seek(6);
    if (r.Overrun()) return;
    char text[128] = {};
    r.Bytes(text, r.Remaining() < CHAT_TEXT_SIZE ? r.Remaining() : CHAT_TEXT_SIZE);
    VORN3B::CreateOkMessageBox(text);
}
