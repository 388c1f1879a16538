// The dev server's characters: five slots per account kept in its store, the character list, the class
// cards, creation and deletion answers.
#include "devserver/world/characters.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/starting_items.h"
#include "devserver/store/store.h"
#include "devserver/world/fight_rules.h"
#include "devserver/world/world.h"

namespace {

constexpr int kNameBytes = 10;
constexpr int kCodeBytes = 20;
constexpr uint8_t kCards = 0x0A;  // classes 4 and 6
constexpr uint16_t kDeleteLevelLimit = 400;
constexpr uint8_t kNoGuild = 0xFF;
constexpr uint8_t kPointAdded = 16;  // the answer's result: 16 + the statistic
constexpr uint8_t kPointRefused = 0;
constexpr uint8_t kPointStatistics = 5;  // strength, agility, vitality, energy, command
constexpr uint8_t kPointCommand = 4;

bool AllAlphanumeric(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isalnum(c) || c >= 0x80) return false;
    return true;
}

std::string FieldText(const uint8_t* bytes, size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
}

// A name in a field of `bytes` bytes, zero-padded.
void AddNameField(CStreamPacketEngine& engine, const std::string& name, size_t bytes) {
    const size_t n = name.size() < bytes ? name.size() : bytes;
    engine.AddData(name.data(), n, false);
    engine.AddZeros(bytes - n, false);
}

bool ClassAllowed(int base) {
    if (base >= 0 && base < 3) return true;
    static const int kBit[4] = {2, 1, 0, 3};  // classes 3, 4, 5, 6
    return base < 7 && ((kCards >> kBit[base - 3]) & 1);
}

// The 3-bit pet code of byte 15 for a pet item of group 13 worn as the helper; 0 for none.
int DevPetCode(int index) {
    static const int kPets[][2] = {{64, 1}, {65, 2}, {123, 3}, {67, 4}, {106, 5}, {80, 7}};
    for (const auto& p : kPets)
        if (p[0] == index) return p[1];
    return 0;
}

}  // namespace

const uint8_t DEV_NOTHING_WORN[DEV_EQUIPMENT_BYTES] = {0xFF, 0xFF, 0xFF, 0xFF, 0xF3, 0,    0,    0,    0xF8,
                                                       0,    0,    0xF0, 0xFF, 0xFF, 0xFF, 0,    0};

uint8_t DevLevelCode(int level) { return static_cast<uint8_t>(level < 3 ? 0 : (level - 1) / 2 > 7 ? 7 : (level - 1) / 2); }

void BuildDevLook(const std::vector<DevStoredItem>& items, uint8_t (&look)[DEV_EQUIPMENT_BYTES]) {
    std::memcpy(look, DEV_NOTHING_WORN, sizeof(look));
    uint32_t levels = 0;
    for (const DevStoredItem& i : items) {
        const int place = i.place, group = i.type / 512, index = i.type % 512;
        if (place == 0 || place == 1) {
            if (group > 6) continue;
            look[place] = static_cast<uint8_t>(i.type);
            uint8_t& high = look[11 + place];
            high = static_cast<uint8_t>((high & 0x0F) | (i.type >> 8 & 0x0F) << 4);
        } else if (place >= 2 && place <= 6) {
            if (group != place + 5) continue;
            const int part = place - 2;  // helm, armour, pants, gloves, boots
            // Bits 0 to 3 fill the nibbles of bytes 2 to 4 from the high one; bit 4 byte 8 from bit 7 down;
            // bits 5 to 8 the nibbles of bytes 12 to 14 from the low one of byte 12.
            uint8_t& low = look[2 + part / 2];
            const int lowShift = part % 2 ? 0 : 4;
            low = static_cast<uint8_t>((low & ~(0x0F << lowShift)) | (index & 0x0F) << lowShift);
            look[8] = static_cast<uint8_t>((look[8] & ~(0x80 >> part)) | ((index >> 4 & 1) ? 0x80 >> part : 0));
            uint8_t& top = look[12 + (part + 1) / 2];
            const int topShift = part % 2 ? 4 : 0;
            top = static_cast<uint8_t>((top & ~(0x0F << topShift)) | (index >> 5 & 0x0F) << topShift);
        } else if (place == 7) {
            // Wings by tier and number within it; the block's other wing numbers name no wings the
            // sample items hold.
            int tier = 0, number = 0;
            if (group == 12 && index <= 2) tier = 1, number = index + 1;
            else if (group == 12 && index <= 6) tier = 2, number = index - 2;
            else if (group == 12 && index >= 36 && index <= 40) tier = 3, number = index - 35;
            if (!tier) continue;
            look[4] = static_cast<uint8_t>((look[4] & 0xF3) | tier << 2);
            look[8] = static_cast<uint8_t>((look[8] & 0xF8) | number);
        } else if (place == 8) {
            if (group != 13) continue;
            if (index <= 3) {
                look[4] = static_cast<uint8_t>((look[4] & 0xFC) | index);  // helper code 3 with the mount flag: a mount
                if (index == 3) look[9] |= 0x01;
            } else if (index == 4) {
                look[11] |= 0x01;  // the dark horse, under no helper code
            } else if (const int pet = DevPetCode(index)) {
                // The client reads the pet only under a helper code below 3 (3 is no helper or a mount).
                look[4] = static_cast<uint8_t>(look[4] & 0xFC);
                look[15] = static_cast<uint8_t>((look[15] & 0x1F) | pet << 5);
            } else {
                continue;
            }
        } else {
            continue;
        }
        if (place <= 6) {
            levels |= static_cast<uint32_t>(DevLevelCode(i.level)) << (3 * place);
            // Excellent marks: byte 9 bits 2 and 1 for the hands, 7 to 3 for the body parts.
            if (i.excellent) look[9] |= place <= 1 ? 0x04 >> place : 0x80 >> (place - 2);
        }
    }
    look[5] = static_cast<uint8_t>(levels >> 16);
    look[6] = static_cast<uint8_t>(levels >> 8);
    look[7] = static_cast<uint8_t>(levels);
}

bool IsDevAccountNameSafe(const std::string& account) {
    return !account.empty() && account.size() <= kNameBytes && AllAlphanumeric(account);
}

bool IsDevCharacterNameValid(const std::string& name) {
    if (name.size() < 4 || name.size() > kNameBytes) return false;
    // Bytes from 0x80 up are the parts of characters beyond ASCII (double-byte or UTF-8), which a name may hold.
    for (unsigned char c : name)
        if (c < 0x80 && !std::isalnum(c)) return false;
    return true;
}

uint8_t DevClassCards() { return kCards; }

void BuildDevCharacterList(const std::string& account, CStreamPacketEngine& engine) {
    const std::vector<DevCharacter> characters = LoadDevCharacters(account);
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0x00, false).AddByte(6, false).AddByte(0, false);
    engine.AddByte(static_cast<uint8_t>(characters.size()), false).AddByte(0, false);
    for (const DevCharacter& c : characters) {
        engine.AddByte(static_cast<uint8_t>(c.slot), false);
        AddNameField(engine, c.name, kNameBytes + 1);
        engine.AddWord(c.level, false).AddByte(c.flags, false).AddByte(c.serverClass, false);
        engine.AddData(c.equipment, DEV_EQUIPMENT_BYTES, false);
        engine.AddByte(c.guildStatus, false);
    }
    LogEvent("gs: character list of \"%s\": %zu", account.c_str(), characters.size());
}

void BuildDevClassCards(CStreamPacketEngine& engine) {
    engine.Init(0xC1, 0xDE);
    engine.AddByte(0x00, false).AddByte(kCards, false);
    engine.AddZeros(7, false);
    engine.AddWord(kDeleteLevelLimit, false);  // at frame offset 12
}

uint8_t BuildDevCreateAnswer(const std::string& account, PacketReader& fields, CStreamPacketEngine& engine) {
    // The result, then the created character's name, slot, level and class (zeros when none was made).
    auto answer = [&](uint8_t result, const std::string& why, const DevCharacter& made) {
        engine.Init(0xC1, 0xF3);
        engine.AddByte(0x01, false).AddByte(result, false);
        AddNameField(engine, made.name, kNameBytes);
        engine.AddByte(static_cast<uint8_t>(made.slot), false).AddWord(made.level, false);
        engine.AddByte(made.serverClass, false);
        LogEvent("gs: create for \"%s\": %s", account.c_str(), why.c_str());
        return result;
    };
    const DevCharacter none{};
    uint8_t nameField[kNameBytes];
    fields.Bytes(nameField, sizeof(nameField));
    const uint8_t classByte = fields.Byte();
    if (fields.Overrun()) return answer(DEV_CREATE_FAILED, "request too short", none);
    const std::string name = FieldText(nameField, kNameBytes);
    const int base = (classByte >> 4) & 0x0F;
    if (!IsDevAccountNameSafe(account)) return answer(DEV_CREATE_REFUSED, "no account", none);
    if (!IsDevCharacterNameValid(name)) return answer(DEV_CREATE_FAILED, "name not allowed", none);
    if (!ClassAllowed(base)) return answer(DEV_CREATE_REFUSED, "class without its card", none);
    std::vector<DevCharacter> characters = LoadDevCharacters(account);
    bool used[DEV_CHARACTER_SLOTS] = {};
    for (const DevCharacter& c : characters) used[c.slot] = true;
    int slot = 0;
    while (slot < DEV_CHARACTER_SLOTS && used[slot]) ++slot;
    if (slot == DEV_CHARACTER_SLOTS) return answer(DEV_CREATE_REFUSED, "no free slot", none);
    if (IsDevCharacterNameTaken(name)) return answer(DEV_CREATE_FAILED, "name taken", none);
    DevCharacter c{};
    c.slot = slot;
    c.name = name;
    c.level = 1;
    c.serverClass = static_cast<uint8_t>(base << 5);
    c.flags = 0;
    c.guildStatus = kNoGuild;
    std::memcpy(c.equipment, DEV_NOTHING_WORN, sizeof(c.equipment));
    if (!InsertDevCharacter(account, c, DevStartProgress(base), DevStartingItems()))
        return answer(DEV_CREATE_FAILED, "cannot be stored", none);
    return answer(DEV_CREATE_DONE, "created " + name, c);
}

uint8_t BuildDevDeleteAnswer(const std::string& account, PacketReader& fields, CStreamPacketEngine& engine) {
    auto answer = [&](uint8_t result, const std::string& why) {
        engine.Init(0xC1, 0xF3);
        engine.AddByte(0x02, false).AddByte(result, false);
        LogEvent("gs: delete for \"%s\": %s", account.c_str(), why.c_str());
        return result;
    };
    uint8_t nameField[kNameBytes], codeField[kCodeBytes];
    fields.Bytes(nameField, sizeof(nameField));
    fields.Bytes(codeField, sizeof(codeField));
    if (fields.Overrun()) return answer(DEV_DELETE_WRONG, "request too short");
    const std::string name = FieldText(nameField, kNameBytes);
    const std::string code = FieldText(codeField, kCodeBytes);
    // An empty code never deletes: an account without a delete code keeps its characters.
    const bool codeMatches = !code.empty() && CheckDevDeleteCode(account, code) == DEV_SECRET_MATCHES;
    for (const DevCharacter& c : LoadDevCharacters(account)) {
        if (c.name != name) continue;
        if (c.guildStatus != kNoGuild) return answer(DEV_DELETE_GUILD, "a guild member");
        if (!codeMatches) return answer(DEV_DELETE_WRONG_CODE, "wrong delete code");
        if (!DeleteDevCharacter(account, name)) return answer(DEV_DELETE_WRONG, "cannot be removed from the store");
        return answer(DEV_DELETE_DONE, "deleted " + name);
    }
    return answer(DEV_DELETE_WRONG, "no such character");
}

namespace {

// C1 F3 06: the result, then the points left, the maxima of life, mana, AG and SD, and the five statistics
// added by items and buffs, which the server does not keep.
void SendPointAnswer(int slot, uint8_t result, const DevProgress& p) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x06, false).AddByte(result, false);
    e.AddZeros(7, false);
    e.AddDword(p.points, false);
    e.AddDword(static_cast<uint32_t>(DevMaxLife(p.level)), false).AddDword(static_cast<uint32_t>(DevMaxMana(p.level)), false);
    e.AddDword(0, false).AddDword(0, false);
    // The statistics as they stand after the point: the client shows a spent point at once.
    for (uint32_t statistic : {p.strength, p.agility, p.vitality, p.energy, p.command}) e.AddDword(statistic, false);
    SendToDevPlayer(slot, e);
}

}  // namespace

bool OnAddPoint(int slot, PacketReader& fields) {
    const uint8_t statistic = fields.Byte();
    if (fields.Overrun()) return false;
    DevProgress p;
    if (!DevPlayerCanAct(slot) || !DevPlayerProgressNow(slot, &p)) {
        LogEvent("points: a point of slot %d refused: no hero able to act", slot);
        return true;
    }
    const std::string name = DevPlayerName(slot);
    const bool kept = statistic < kPointStatistics &&
                      (statistic != kPointCommand || DevPlayerBaseClass(slot) == DEV_COMMAND_CLASS);
    if (p.points == 0 || !kept) {
        LogEvent("points: a point of %s onto statistic %d refused: %s", name.c_str(), statistic,
                 p.points == 0 ? "none left" : "not a statistic of its class");
        SendPointAnswer(slot, kPointRefused, p);
        return true;
    }
    uint32_t* const statistics[kPointStatistics] = {&p.strength, &p.agility, &p.vitality, &p.energy, &p.command};
    ++*statistics[statistic];
    --p.points;
    if (!SaveDevCharacterProgress(name, p)) {
        LogEvent("points: a point of %s could not be stored", name.c_str());
        DevPlayerProgressNow(slot, &p);
        SendPointAnswer(slot, kPointRefused, p);
        return true;
    }
    SetDevPlayerStatistics(slot, p);
    LogEvent("points: %s puts a point onto statistic %d: %u, %u left", name.c_str(), statistic, *statistics[statistic],
             p.points);
    SendPointAnswer(slot, static_cast<uint8_t>(kPointAdded + statistic), p);
    SendDevHeroLifeAndShield(slot);
    return true;
}

void BuildDevCharacterStats(CStreamPacketEngine& engine, const DevProgress& p) {
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0xE0, false);
    engine.AddWord(static_cast<uint16_t>(p.level), false).AddZeros(2, false);
    engine.AddDword(static_cast<uint32_t>(p.experience), false);
    engine.AddDword(static_cast<uint32_t>(DevNextLevelExperience(p.level)), false);
    engine.AddZeros(36, false);  // 16 to 51: not read
    engine.AddWord(static_cast<uint16_t>(p.points), false).AddZeros(2, false);
    engine.AddDword(0, false);  // after the walking speed
    const uint32_t maxLife = static_cast<uint32_t>(DevMaxLife(p.level)), maxMana = static_cast<uint32_t>(DevMaxMana(p.level));
    engine.AddDword(p.life == 0 ? maxLife : p.life, false).AddDword(maxLife, false);
    engine.AddDword(p.mana == 0 ? maxMana : p.mana, false).AddDword(maxMana, false);
    engine.AddZeros(16, false);  // AG and SD with their maxima
    engine.AddZeros(20, false);  // the statistics added by items and buffs
}

void BuildDevCharacterInfo(CStreamPacketEngine& engine, const DevProgress& p) {
    constexpr int kShownValues = 34;
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0xE1, false);
    const uint32_t maxLife = static_cast<uint32_t>(DevMaxLife(p.level)), maxMana = static_cast<uint32_t>(DevMaxMana(p.level));
    engine.AddDword(p.life == 0 ? maxLife : p.life, false).AddDword(maxLife, false);
    engine.AddDword(p.mana == 0 ? maxMana : p.mana, false).AddDword(maxMana, false);
    engine.AddZeros(16, false);  // AG and its maximum, the shield and its maximum
    int32_t values[kShownValues] = {};
    values[5] = DevHeroMinDamage(p.level, false);
    values[6] = DevHeroMaxDamage(p.level, false);
    values[7] = DevHeroMinDamage(p.level, true);
    values[8] = DevHeroMaxDamage(p.level, true);
    for (int32_t v : values) engine.AddDword(static_cast<uint32_t>(v), false);
}
