// The dev server's stored friends and letters: each character's friend names, and the letters kept for it
// until it deletes them, read or not.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int DEV_LETTER_BOX_SIZE = 50;    // letters one character keeps at most
constexpr size_t DEV_LETTER_TEXT_BYTES = 1000;
constexpr int DEV_FRIENDS_MAX = 50;

struct DevLetter {
    int64_t id = 0;  // the index the client knows it by
    std::string sender, subject;
    std::vector<uint8_t> text;
    uint8_t senderClass = 0;
    uint8_t senderEquipment[17] = {};
    uint8_t view = 0, action = 0;
    int64_t sentAt = 0;  // seconds since 1970
    bool read = false;
};

// The character's friends by name.
std::vector<std::string> LoadDevFriends(const std::string& owner);
// The characters that hold the name among their friends.
std::vector<std::string> LoadDevFriendsOf(const std::string& name);
// Each one transaction; false when the row was there already (add) or was not (remove), or a name is
// no character.
bool AddDevFriend(const std::string& owner, const std::string& name);
bool RemoveDevFriend(const std::string& owner, const std::string& name);

// The recipient's letters, oldest first.
std::vector<DevLetter> LoadDevLetters(const std::string& recipient);
// A new letter for the recipient: its index, the lowest free in its box; 0 when the recipient is no
// character or its box holds DEV_LETTER_BOX_SIZE letters.
int64_t InsertDevLetter(const std::string& recipient, const DevLetter& letter);
// The letter becomes read; false when the recipient holds no letter of the index.
bool MarkDevLetterRead(const std::string& recipient, int64_t id);
bool DeleteDevLetter(const std::string& recipient, int64_t id);
