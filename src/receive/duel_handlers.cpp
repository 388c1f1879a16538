// Receive handlers of the duel messages (C1 AA): the duel, its scores and bars, the channels and spectators.
#include "receive/duel_handlers.h"
#include "pets/upcalls.h"

#include <string>

#include "assets/sound_effects.h"
#include "core/packet_reader.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "receive/hero_handlers.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/duel_msgboxes.h"
#include "world_behaviours/duel_manager.h"

namespace {

// Feeds the duel messages into g_DuelMgr, which holds the state the handlers share: the two
// duellists, their scores and bars, the channels and the spectators. For the hero's own duel, slot
// 0 is the hero and slot 1 the opponent; a spectator's client fills both slots from the watch
// reply. Messages that name two players may list them in either order, so scores and bars are
// first matched to slot 0 by key. Fields are read and checked for a short frame before the manager
// is changed.
constexpr size_t kNameField = 10;

struct KeyAndName {
    uint16_t key;
    // One byte more than the field, for the ending null of a name that uses all ten bytes.
    char name[kNameField + 1];
};

// A 16-bit key, high byte first, then a 10-byte name.
KeyAndName ReadKeyAndName(PacketReader& r) {
    KeyAndName k{};
    k.key = r.WordBE();
    r.Text(k.name, sizeof k.name, kNameField);
    return k;
}

void DuelChatLine(const std::string& text) { AddChatLogLine("", text.c_str(), 4, 0); }

void ShowWindow(int id, bool show) {
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) show ? ui->Show(id) : ui->Hide(id);
}

// Which side of a two-key message is duellist 0's: 0 when key A, 1 when key B, -1 when neither.
int SideOfDuellist0(uint16_t keyA, uint16_t keyB) {
    if (g_DuelMgr.IsDuelPlayerKey(keyA, 0)) return 0;
    if (g_DuelMgr.IsDuelPlayerKey(keyB, 0)) return 1;
    return -1;
}

}  // namespace

// The key and name are read before the result is judged, so a refusal must carry them too or it is
// dropped as short. Only result 0 starts a duel; 15, 28 and 30 store the other player and write a
// line, and 16 opens a box without touching the slots.
void ReceiveDuelStart(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelStart");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    const KeyAndName opponent = ReadKeyAndName(r);
    if (r.Overrun()) return;
    switch (result) {
        case 0:
            g_DuelMgr.EnableDuel(1);
            // Both slots are filled before the chat line, which takes the opponent's name back
            // from the manager, and before the duel window is shown.
            g_DuelMgr.SetHeroAsDuelPlayer(0);
            g_DuelMgr.SetDuelPlayer(1, opponent.key, opponent.name);
            DuelChatLine(FormatTextName(g_TextTable.GetText(912), g_DuelMgr.GetDuelPlayerName(1)));
            ShowWindow(INTERFACE_DUEL_WINDOW, true);
            PlaySoundEffect(141);
            break;
        case 15:
            g_DuelMgr.SetDuelPlayer(1, opponent.key, opponent.name);
            DuelChatLine(FormatTextName(g_TextTable.GetText(913), g_DuelMgr.GetDuelPlayerName(1)));
            break;
        case 16: {
            CLayoutHolder<VORN3B::CDuelCreateErrorMsgBoxLayout> box;
            OpenMsgBox(&box);
            break;
        }
        case 28:
            g_DuelMgr.SetDuelPlayer(1, opponent.key, opponent.name);
            DuelChatLine(FormatTextNumber(g_TextTable.GetText(2704), 30));
            break;
        case 30:
            g_DuelMgr.SetDuelPlayer(1, opponent.key, opponent.name);
            DuelChatLine(FormatTextNumbers(g_TextTable.GetText(1811), nullptr, 0));
            break;
        default:
            break;
    }
}

void ReceiveDuelInvite(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelInvite");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const KeyAndName challenger = ReadKeyAndName(r);
    if (r.Overrun()) return;
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    // While another message box is open the invitation is dropped: no answer is sent, and slot 1
    // keeps its former player.
    if (boxes && !boxes->IsEmpty()) return;
    // Stored before either way on, so the manager already knows the challenger when the answer is
    // sent or the box opens.
    g_DuelMgr.SetDuelPlayer(1, challenger.key, challenger.name);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // With a mix, storage or shop window open the duel is answered at once with 0 and no box
    // appears.
    if (ui && ui->IsMixStorageOrShopVisible()) {
        g_DuelMgr.SendDuelAnswer(1, 0);
        return;
    }
    CLayoutHolder<VORN3B::CDuelMsgBoxLayout> box;
    OpenMsgBox(&box);
    PlaySoundEffect(140);
}

// Ends the duel on result 0 only. The opponent from the message is stored again after the duel is
// switched off.
void ReceiveDuelEnd(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelEnd");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    const KeyAndName last = ReadKeyAndName(r);
    if (r.Overrun() || result != 0) return;
    ShowWindow(INTERFACE_DUEL_WINDOW, false);
    g_DuelMgr.EnableDuel(0);
    g_DuelMgr.SetDuelPlayer(1, last.key, last.name);
    DuelChatLine(g_TextTable.GetText(914));
    // The event timer is shared, so it is stopped only when its kind is 2; a timer of another kind
    // runs on.
    if (g_iEventTimerKind == 2) g_iEventTimerSeconds = 0;
    // Lets IsPetResetCommandSent report false again, so the command can be given in the next duel.
    g_DuelMgr.SetPetCommandSent(0);
}

void ReceiveDuelScore(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelScore");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t keyA = r.WordBE(), keyB = r.WordBE();
    // A braced list is evaluated from left to right, so the first byte read belongs to key A and
    // the second to key B.
    const uint8_t scores[2] = {r.Byte(), r.Byte()};
    if (r.Overrun()) return;
    const int side = SideOfDuellist0(keyA, keyB);
    if (side < 0) return;
    // If key B is slot 0, the side is 1: scores of 3 and 5 then give slot 0 the 5 and slot 1 the
    // 3.
    g_DuelMgr.SetScore(0, scores[side]);
    g_DuelMgr.SetScore(1, scores[1 - side]);
}

void ReceiveDuelHP(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelHP");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t keyA = r.WordBE(), keyB = r.WordBE();
    // Both HP bytes come before both SD bytes, so the values are paired by kind and not by player.
    const uint8_t hp[2] = {r.Byte(), r.Byte()};
    const uint8_t sd[2] = {r.Byte(), r.Byte()};
    if (r.Overrun()) return;
    const int side = SideOfDuellist0(keyA, keyB);
    if (side < 0) return;
    for (int i = 0; i < 2; ++i) {
        // Slot 0 takes the side found above and slot 1 the opposite one.
        const int from = i == 0 ? side : 1 - side;
        g_DuelMgr.SetHPRatio(i, hp[from]);
        g_DuelMgr.SetSDRatio(i, sd[from]);
    }
}

void ReceiveDuelChannelList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelChannelList");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // The list has no count: it holds exactly kChannels entries of 22 bytes, two names and two
    // flags. They are gathered here first, so a list cut short leaves the known channels
    // unchanged.
    struct Entry {
        char first[kNameField + 1], second[kNameField + 1];
        uint8_t inUse, open;
    } entries[CDuelMgr::kChannels] = {};
    for (Entry& e : entries) {
        r.Text(e.first, sizeof e.first, kNameField);
        r.Text(e.second, sizeof e.second, kNameField);
        e.inUse = r.Byte();
        e.open = r.Byte();
    }
    if (r.Overrun()) return;
    for (int c = 0; c < CDuelMgr::kChannels; ++c)
        g_DuelMgr.SetChannelInfo(c, entries[c].inUse, entries[c].open, entries[c].first, entries[c].second);
}

// Answers the wish to watch a channel. On result 0 the channel and both duellists are stored; 16
// and 27 each open an error box and leave the manager alone.
void ReceiveDuelWatchRequestReply(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelWatchRequestReply");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    const uint8_t channel = r.Byte();
    char first[kNameField + 1], second[kNameField + 1];
    r.Text(first, sizeof first, kNameField);
    r.Text(second, sizeof second, kNameField);
    const uint16_t firstKey = r.WordBE(), secondKey = r.WordBE();
    if (r.Overrun()) return;
    switch (result) {
        case 0:
            // The watch windows index the channels by it.
            if (channel >= CDuelMgr::kChannels) return;
            // Comes after the range check, so a reply with an unknown channel leaves the window
            // open.
            ShowWindow(INTERFACE_DUEL_WATCH, false);
            g_DuelMgr.m_iWatchChannel = channel;
            g_DuelMgr.SetDuelPlayer(0, firstKey, first);
            g_DuelMgr.SetDuelPlayer(1, secondKey, second);
            break;
        case 16: {
            CLayoutHolder<VORN3B::CDuelCreateErrorMsgBoxLayout> box;
            OpenMsgBox(&box);
            break;
        }
        case 27: {
            CLayoutHolder<VORN3B::CDuelWatchErrorMsgBoxLayout> box;
            OpenMsgBox(&box);
            break;
        }
        default:
            break;
    }
}

void ReceiveDuelWatcherAdd(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelWatcherAdd");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    char name[kNameField + 1];
    r.Text(name, sizeof name, kNameField);
    if (r.Overrun()) return;
    g_DuelMgr.AddWatcher(name);
}

// Empties the list of spectators on result 0; the duel itself and its window are ended by
// ReceiveDuelEnd.
void ReceiveDuelTerminate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelTerminate");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    if (r.Overrun() || result != 0) return;
    g_DuelMgr.ClearWatchers();
}

void ReceiveDuelWatcherRemove(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelWatcherRemove");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    char name[kNameField + 1];
    r.Text(name, sizeof name, kNameField);
    if (r.Overrun()) return;
    g_DuelMgr.RemoveWatcher(name);
}

void ReceiveDuelWatcherList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelWatcherList");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t count = r.Byte();
    if (r.Overrun()) return;
    // The message holds the full list, so it replaces the old one instead of adding to it.
    g_DuelMgr.ClearWatchers();
    // Limits the count to the names the frame really holds: 5 announced with 32 bytes left gives
    // 3. Here a short list is used as far as it goes, while in ReceiveDuelChannelList it is
    // dropped whole.
    const size_t held = r.ClampCount(count, kNameField, count);
    for (size_t i = 0; i < held; ++i) {
        char name[kNameField + 1];
        r.Text(name, sizeof name, kNameField);
        g_DuelMgr.AddWatcher(name);
    }
}

void ReceiveDuelNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelNotice");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    char first[kNameField + 1], second[kNameField + 1];
    r.Text(first, sizeof first, kNameField);
    r.Text(second, sizeof second, kNameField);
    if (r.Overrun()) return;
    AddSystemLogLine(FormatTextNumber(g_TextTable.GetText(2689), 10).c_str(), 3);
    CLayoutHolder<VORN3B::CDuelResultMsgBoxLayout> holder;
    VORN3B::CDuelResultMsgBox* box = nullptr;
    // The names can be set only once the box exists, so a box that failed to open is passed over;
    // the sound plays regardless.
    if (OpenMsgBox(&holder, &box) && box) box->SetNames(first, second);
    PlaySoundEffect(140);
}

// Puts the HP and SD bars of both duellists back to 100 on result 0 and raises m_bResetBars. The
// scores stay as they are.
void ReceiveDuelReset(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDuelReset");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    if (r.Overrun() || result != 0) return;
    for (int i = 0; i < 2; ++i) {
        g_DuelMgr.SetHPRatio(i, 100);
        g_DuelMgr.SetSDRatio(i, 100);
    }
    g_DuelMgr.m_bResetBars = 1;
}

// The dark spirits' reset command is remembered by the duel manager, which a duel's end clears.
bool IsPetResetCommandSent() { return g_DuelMgr.IsPetCommandSent() != 0; }
void MarkPetResetCommandSent() { g_DuelMgr.SetPetCommandSent(1); }
