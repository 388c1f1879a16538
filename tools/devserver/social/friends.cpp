// The dev server's friends and letters: a friend is any character, added without its answer; a letter
// goes to any character and is kept for it until it deletes it.
#include "devserver/social/friends.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string>

#include "devserver/world/characters.h"
#include "core/packet_reader.h"
#include "devserver/store/friend_store.h"
#include "devserver/login.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr size_t NAME_BYTES = 10, SUBJECT_BYTES = 60;
// Add answers (C1 C1) and letter answers (C1 C5), as the client words them.
constexpr uint8_t ADD_FAILED = 0, ADD_DONE = 1, ADD_ALREADY = 3, ADD_FULL = 4, ADD_SELF = 5;
constexpr uint8_t LETTER_FAILED = 0, LETTER_SENT = 1, LETTER_NO_ONE = 2, LETTER_BOX_FULL = 3;
// A letter header's kind: a stored one unread or read, or one that has just come.
constexpr uint8_t KIND_UNREAD = 0, KIND_READ = 1, KIND_NEW = 2;

std::string ReadName(PacketReader& r, size_t width = NAME_BYTES) {
    char text[SUBJECT_BYTES + 1] = {};
    r.Text(text, sizeof text, width);
    return text;
}

int SlotOfName(const std::string& name) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (DevPlayerInWorld(slot) && DevPlayerName(slot) == name) return slot;
    return -1;
}

uint8_t StateOf(const std::string& name) { return SlotOfName(name) >= 0 ? 0 : DEV_FRIEND_AWAY; }

// The stored name in its own letter case: the one the list shows.
std::string CharacterName(const std::string& name, DevCharacter* found = nullptr) {
    for (const std::string& account : DevAccountNames())
        for (const DevCharacter& c : LoadDevCharacters(account))
            if (c.name.size() == name.size() &&
                std::equal(c.name.begin(), c.name.end(), name.begin(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                       std::tolower(static_cast<unsigned char>(b)); })) {
                if (found) *found = c;
                return c.name;
            }
    return "";
}

void SendState(int to, const std::string& name, uint8_t state) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xC4);
    e.AddFixedText(name.c_str(), NAME_BYTES, false);
    e.AddByte(state, false);
    SendToDevPlayer(to, e);
}

void TellFriendsOf(int slot, uint8_t state) {
    for (const std::string& owner : LoadDevFriendsOf(DevPlayerName(slot)))
        if (const int to = SlotOfName(owner); to >= 0 && to != slot) SendState(to, DevPlayerName(slot), state);
}

void SendNameAnswer(int slot, uint8_t opcode, uint8_t result, const std::string& name, int state = -1) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddByte(result, false);
    e.AddFixedText(name.c_str(), NAME_BYTES, false);
    if (state >= 0) e.AddByte(static_cast<uint8_t>(state), false);
    SendToDevPlayer(slot, e);
}

// C1 C6 [0][index][sender 10][date 10][0][time 8][0 × 11][subject 60][kind].
void SendHeader(int slot, const DevLetter& l, uint8_t kind) {
    char date[11] = {}, time[9] = {};
    const std::time_t at = static_cast<std::time_t>(l.sentAt);
    std::tm when{};
    gmtime_r(&at, &when);
    std::strftime(date, sizeof date, "%Y-%m-%d", &when);
    std::strftime(time, sizeof time, "%H:%M:%S", &when);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xC6);
    e.AddByte(0, false).AddWord(static_cast<uint16_t>(l.id), false);
    e.AddFixedText(l.sender.c_str(), NAME_BYTES, false);
    e.AddFixedText(date, 10, false);
    e.AddByte(0, false);
    e.AddFixedText(time, 8, false);
    e.AddZeros(11, false);
    e.AddFixedText(l.subject.c_str(), SUBJECT_BYTES, false);
    e.AddByte(kind, false);
    SendToDevPlayer(slot, e);
}

const DevLetter* Find(const std::vector<DevLetter>& letters, int64_t id) {
    for (const DevLetter& l : letters)
        if (l.id == id) return &l;
    return nullptr;
}

}  // namespace

void OnDevFriendEntered(int slot) {
    PacketReader none(nullptr, 0);
    OnFriendList(slot, none);
    TellFriendsOf(slot, 0);
}

void OnDevFriendLeaving(int slot) {
    if (DevPlayerInWorld(slot)) TellFriendsOf(slot, DEV_FRIEND_AWAY);
}

// No fields: C2 C0 [unread letters][box size][count] and per friend [name 10][state], then each letter's
// header.
bool OnFriendList(int slot, PacketReader&) {
    if (!DevPlayerInWorld(slot)) return true;
    const std::string name = DevPlayerName(slot);
    const std::vector<std::string> friends = LoadDevFriends(name);
    const std::vector<DevLetter> letters = LoadDevLetters(name);
    const size_t unread = static_cast<size_t>(std::count_if(letters.begin(), letters.end(), [](const DevLetter& l) { return !l.read; }));
    CStreamPacketEngine e;
    e.Init(0xC2, 0xC0);
    e.AddByte(static_cast<uint8_t>(std::min<size_t>(unread, 255)), false);
    e.AddByte(DEV_LETTER_BOX_SIZE, false);
    e.AddByte(static_cast<uint8_t>(std::min<size_t>(friends.size(), DEV_FRIENDS_MAX)), false);
    for (size_t i = 0; i < friends.size() && i < DEV_FRIENDS_MAX; ++i) {
        e.AddFixedText(friends[i].c_str(), NAME_BYTES, false);
        e.AddByte(StateOf(friends[i]), false);
    }
    SendToDevPlayer(slot, e);
    for (const DevLetter& l : letters) SendHeader(slot, l, l.read ? KIND_READ : KIND_UNREAD);
    LogEvent("friends: %s has %zu friends and %zu letters", name.c_str(), friends.size(), letters.size());
    return true;
}

namespace {

// The hero of the slot takes the asked character as its friend, answered C1 C1; a new friend in the
// world who does not hold the hero yet is asked (C1 C2) whether to take it in turn.
void AddFriend(int slot, const std::string& asked) {
    const std::string self = DevPlayerName(slot), name = CharacterName(asked);
    if (name == self) return SendNameAnswer(slot, 0xC1, ADD_SELF, asked, DEV_FRIEND_AWAY);
    if (name.empty()) return SendNameAnswer(slot, 0xC1, ADD_FAILED, asked, DEV_FRIEND_AWAY);
    const std::vector<std::string> friends = LoadDevFriends(self);
    if (std::find(friends.begin(), friends.end(), name) != friends.end())
        return SendNameAnswer(slot, 0xC1, ADD_ALREADY, name, DEV_FRIEND_AWAY);
    if (friends.size() >= DEV_FRIENDS_MAX) return SendNameAnswer(slot, 0xC1, ADD_FULL, name, DEV_FRIEND_AWAY);
    if (!AddDevFriend(self, name)) return SendNameAnswer(slot, 0xC1, ADD_FAILED, name, DEV_FRIEND_AWAY);
    LogEvent("friends: %s adds %s", self.c_str(), name.c_str());
    SendNameAnswer(slot, 0xC1, ADD_DONE, name, StateOf(name));
    const int to = SlotOfName(name);
    const std::vector<std::string> theirs = LoadDevFriends(name);
    if (to < 0 || std::find(theirs.begin(), theirs.end(), self) != theirs.end()) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xC2);
    e.AddFixedText(self.c_str(), NAME_BYTES, false);
    SendToDevPlayer(to, e);
    LogEvent("friends: %s is asked to add %s", name.c_str(), self.c_str());
}

}  // namespace

// [name 10]: a character of any account becomes the hero's friend.
bool OnAddFriend(int slot, PacketReader& fields) {
    const std::string asked = ReadName(fields);
    if (fields.Overrun()) return false;
    if (DevPlayerInWorld(slot)) AddFriend(slot, asked);
    return true;
}

// [yes 1, no 0][name 10]: the answer to being asked; yes adds the asker as a friend would be added.
bool OnFriendRequestAnswer(int slot, PacketReader& fields) {
    const uint8_t yes = fields.Byte();
    const std::string asker = ReadName(fields);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    if (yes == 1) return AddFriend(slot, asker), true;
    LogEvent("friends: %s declines %s", DevPlayerName(slot).c_str(), asker.c_str());
    return true;
}

// [name 10]: the friend is off the hero's list.
bool OnRemoveFriend(int slot, PacketReader& fields) {
    const std::string name = ReadName(fields);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const bool removed = RemoveDevFriend(DevPlayerName(slot), name);
    if (removed) LogEvent("friends: %s removes %s", DevPlayerName(slot).c_str(), name.c_str());
    SendNameAnswer(slot, 0xC3, removed ? 1 : 0, name);
    return true;
}

// [window id 32][recipient 10][subject 60][view][action][text length 16][text]: a letter to any character,
// kept for it; told at once when it is in the world.
bool OnSendLetter(int slot, PacketReader& fields) {
    const uint32_t window = fields.Dword();
    const std::string recipient = ReadName(fields);
    DevLetter letter;
    letter.subject = ReadName(fields, SUBJECT_BYTES);
    letter.view = fields.Byte();
    letter.action = fields.Byte();
    const size_t length = fields.Word();
    if (fields.Overrun()) return false;
    letter.text.resize(std::min({length, fields.Remaining(), DEV_LETTER_TEXT_BYTES}));
    fields.Bytes(letter.text.data(), letter.text.size());
    if (!DevPlayerInWorld(slot)) return true;
    DevCharacter sender{}, to{};
    const std::string self = DevPlayerName(slot), name = CharacterName(recipient, &to);
    CharacterName(self, &sender);
    letter.sender = self;
    letter.senderClass = sender.serverClass;
    std::copy(std::begin(sender.equipment), std::end(sender.equipment), letter.senderEquipment);
    letter.sentAt = static_cast<int64_t>(std::time(nullptr));
    uint8_t result = LETTER_SENT;
    if (name.empty()) result = LETTER_NO_ONE;
    else if (LoadDevLetters(name).size() >= DEV_LETTER_BOX_SIZE) result = LETTER_BOX_FULL;
    else if (!(letter.id = InsertDevLetter(name, letter))) result = LETTER_FAILED;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xC5);
    e.AddByte(result, false).AddDword(window, false);
    SendToDevPlayer(slot, e);
    if (result != LETTER_SENT) return true;
    LogEvent("friends: %s sends a letter to %s", self.c_str(), name.c_str());
    if (const int to = SlotOfName(name); to >= 0) SendHeader(to, letter, KIND_NEW);
    return true;
}

// [0][index 16]: C2 C7 [index][length][sender's class][equipment 17][view][action][text]; the letter is read.
bool OnReadLetter(int slot, PacketReader& fields) {
    fields.Skip(1);
    const uint16_t index = fields.Word();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const std::vector<DevLetter> letters = LoadDevLetters(DevPlayerName(slot));
    const DevLetter* l = Find(letters, index);
    if (!l) return true;
    MarkDevLetterRead(DevPlayerName(slot), index);
    CStreamPacketEngine e;
    e.Init(0xC2, 0xC7);
    e.AddWord(index, false).AddWord(static_cast<uint16_t>(l->text.size()), false);
    e.AddByte(l->senderClass, false).AddData(l->senderEquipment, sizeof l->senderEquipment, false);
    e.AddByte(l->view, false).AddByte(l->action, false);
    e.AddData(l->text.data(), l->text.size(), false);
    SendToDevPlayer(slot, e);
    return true;
}

// [0][index 16]: C1 C8 [1 deleted, 0 not][index].
bool OnDeleteLetter(int slot, PacketReader& fields) {
    fields.Skip(1);
    const uint16_t index = fields.Word();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const bool deleted = DeleteDevLetter(DevPlayerName(slot), index);
    if (deleted) LogEvent("friends: %s deletes letter %u", DevPlayerName(slot).c_str(), index);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xC8);
    e.AddByte(deleted ? 1 : 0, false).AddWord(index, false);
    SendToDevPlayer(slot, e);
    return true;
}
