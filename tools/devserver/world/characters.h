// The dev server's characters: five slots per account kept in its store, the character list, the class
// cards, creation and deletion answers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CStreamPacketEngine;
class PacketReader;
struct DevProgress;

constexpr int DEV_CHARACTER_SLOTS = 5;
constexpr int DEV_EQUIPMENT_BYTES = 17;
// The equipment block with nothing worn: empty hands (12-bit type 4095), empty body slots (9-bit
// index 511), no wings, no helper, no pet. Not all 0xFF: those bits read as wings, mounts and a pet.
extern const uint8_t DEV_NOTHING_WORN[DEV_EQUIPMENT_BYTES];

struct DevStoredItem;

// An item level as the 3-bit level code of an equipment block: 0 below 3, then one code for each two
// levels up to 7.
uint8_t DevLevelCode(int level);
// The equipment block of what the items worn in places 0 to 8 show: both hands, the five body parts with
// their level codes and excellent marks, the wings of the three tiers, the four plain helpers and the
// pets of byte 15's code; any item the block has no room for shows as nothing worn there.
void BuildDevLook(const std::vector<DevStoredItem>& items, uint8_t (&look)[DEV_EQUIPMENT_BYTES]);

struct DevCharacter {
    int slot;
    std::string name;
    uint16_t level;
    uint8_t serverClass;  // base class in bits 5 to 7
    uint8_t flags;
    uint8_t guildStatus;  // 0xFF without a guild
    uint8_t equipment[DEV_EQUIPMENT_BYTES];
};

// Creation answers as the client reads them.
enum DevCreateResult : uint8_t { DEV_CREATE_FAILED = 0, DEV_CREATE_DONE = 1, DEV_CREATE_REFUSED = 2 };
// Deletion answers: refused for a guild member, done, no such character (or a request that cannot be
// carried out), a wrong delete code.
enum DevDeleteResult : uint8_t {
    DEV_DELETE_GUILD = 0,
    DEV_DELETE_DONE = 1,
    DEV_DELETE_WRONG = 2,
    DEV_DELETE_WRONG_CODE = 3,
};

// An account name a server takes: 1 to 10 letters and digits, nothing else.
bool IsDevAccountNameSafe(const std::string& account);
// A character name a server takes: 4 to 10 bytes of letters, digits and bytes from 0x80 up.
bool IsDevCharacterNameValid(const std::string& name);
// The card byte every account holds: bit 2 class 3, bit 1 class 4, bit 0 class 5, bit 3 class 6.
uint8_t DevClassCards();
// C1 F3 06 [statistic]: one level-up point of the hero of the slot onto strength, agility, vitality,
// energy or, for the class with it, command (0 to 4), stored before the answer (C1 F3 06, 16 + the
// statistic; 0 when refused).
bool OnAddPoint(int slot, PacketReader& fields);
// C1 F3 E0: the hero's level, experience, level-up points, life and mana as the store holds them.
void BuildDevCharacterStats(CStreamPacketEngine& engine, const DevProgress& progress);
// C1 F3 E1: the hero's life and mana with their maxima and what the character window shows of its
// blows: the plain blow's and the skill's damage range as the server strikes them (values 5 to 8); the
// server keeps no shield, ability, defence, speed or bonus, so every other value is 0.
void BuildDevCharacterInfo(CStreamPacketEngine& engine, const DevProgress& progress);
// C1 F3 00 with the account's characters.
void BuildDevCharacterList(const std::string& account, CStreamPacketEngine& engine);
// C1 DE 00 with the card byte and the deletion level limit.
void BuildDevClassCards(CStreamPacketEngine& engine);
// Checks the fields of a C1 F3 01 (after its sub-code) and answers it; a created character is committed
// to the store before the answer.
uint8_t BuildDevCreateAnswer(const std::string& account, PacketReader& fields, CStreamPacketEngine& engine);
// Checks the fields of a C1 F3 02 against the account's delete code and answers it; a deletion is
// committed before the answer. Never logs the code.
uint8_t BuildDevDeleteAnswer(const std::string& account, PacketReader& fields, CStreamPacketEngine& engine);
