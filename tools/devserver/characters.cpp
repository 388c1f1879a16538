// The dev server's characters: five slots per account kept in Data/Server/characters/<account>.txt,
// the character list, the class cards, creation and deletion answers.
#include "characters.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/text_rows.h"
#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "request_log.h"

namespace {

// Longest account and character name, and the width of the name field in requests and in the
// create answer; the character list gives each name one byte more.
constexpr int kNameBytes = 10;
constexpr int kCodeBytes = 20;
constexpr uint8_t kCards = 0x0A;  // classes 4 and 6
constexpr uint16_t kDeleteLevelLimit = 400;
// A new character starts with this guild status, and only a character holding it can be deleted.
constexpr uint8_t kNoGuild = 0xFF;

// Without a trailing slash, as FileOf puts one between the folder and the account.
std::string s_Folder = ".";
// The accounts whose files NameTaken searches; a character of an account left out of this list
// does not count as a name in use.
std::vector<std::string> s_Accounts;

// An empty string passes, so the callers test the length themselves. Bytes from 0x80 up are
// refused whatever the locale calls a letter.
bool AllAlphanumeric(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isalnum(c) || c >= 0x80) return false;
    return true;
}

std::string FileOf(const std::string& account) { return s_Folder + "/" + account + ".txt"; }

// The text ends at the first zero or at the field's end, so a name that fills all its bytes needs
// no terminator.
std::string FieldText(const uint8_t* bytes, size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
}

// A name in a field of `bytes` bytes, zero-padded.
void AddNameField(CStreamPacketEngine& engine, const std::string& name, size_t bytes) {
    // A longer name is cut to the field, so the field keeps its width and what follows it stays in
    // place.
    const size_t n = name.size() < bytes ? name.size() : bytes;
    engine.AddData(name.data(), n, false);
    engine.AddZeros(bytes - n, false);
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Names are unique over all listed accounts without regard to case: "Hero" blocks "hERO". Each
// call reads the account files again, so it sees the last save.
bool NameTaken(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const std::string& account : s_Accounts)
        for (const DevCharacter& c : LoadDevCharacters(account))
            if (Lower(c.name) == wanted) return true;
    return false;
}

// Classes 0 to 2 need no card; 3 to 6 each need their bit in kCards. For class 4, kBit[1] is 1 and
// 0x0A >> 1 is 5, whose low bit is set: allowed. For class 3, kBit[0] is 2 and 0x0A >> 2 is 2, low
// bit clear: refused. The test for base < 7 comes before the table is indexed.
bool ClassAllowed(int base) {
    if (base >= 0 && base < 3) return true;
    static const int kBit[4] = {2, 1, 0, 3};  // classes 3, 4, 5, 6
    return base < 7 && ((kCards >> kBit[base - 3]) & 1);
}

// Exactly two hexadecimal digits per byte: a sign or a blank is no digit.
bool ParseHex(const std::string& text, uint8_t* out, size_t count) {
    // The exact length keeps each two-digit substr below inside the text.
    if (text.size() != count * 2) return false;
    for (unsigned char c : text)
        if (!std::isxdigit(c)) return false;
    // Every character is known to be a hexadecimal digit by now, so stoi cannot throw; "F3" gives
    // 0xF3. Nothing is written to out before the whole text has passed.
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(std::stoi(text.substr(2 * i, 2), nullptr, 16));
    return true;
}

// One row of an account file: slot, name, level, then class, flags, guild and equipment in hexadecimal.
bool ParseCharacter(const TextRow& row, DevCharacter* c) {
    const std::vector<std::string>& f = row.fields;
    long slot = 0, level = 0, cls = 0, flags = 0, guild = 0;
    // The bounds given here are what let the casts below lose nothing, and the slot's bound is
    // what lets callers index by slot. The equipment is parsed last, so a row refused for any
    // field leaves *c as it was.
    if (!ParseTextNumber(f[0], 10, 0, DEV_CHARACTER_SLOTS - 1, &slot) || !IsDevCharacterNameValid(f[1]) ||
        !ParseTextNumber(f[2], 10, 0, 0xFFFF, &level) || !ParseTextNumber(f[3], 16, 0, 0xFF, &cls) ||
        !ParseTextNumber(f[4], 16, 0, 0xFF, &flags) || !ParseTextNumber(f[5], 16, 0, 0xFF, &guild) ||
        !ParseHex(f[6], c->equipment, DEV_EQUIPMENT_BYTES))
        return false;
    c->slot = static_cast<int>(slot);
    c->name = f[1];
    c->level = static_cast<uint16_t>(level);
    c->serverClass = static_cast<uint8_t>(cls);
    c->flags = static_cast<uint8_t>(flags);
    c->guildStatus = static_cast<uint8_t>(guild);
    return true;
}

// The account's file: its characters, and one error per damaged row (a damaged row is left out rather
// than guessed at). No file: no characters.
void ReadCharacters(const std::string& account, std::vector<DevCharacter>* out, std::vector<std::string>* errors) {
    // The account becomes part of a path, so a name that fails the test never reaches the file
    // system. The caller then gets neither characters nor errors.
    if (!IsDevAccountNameSafe(account)) return;
    const std::string path = FileOf(account);
    const TextRows table = ReadTextRows(path, 7);
    *errors = table.errors;
    // One character per slot: of two rows with the same slot the first is kept and the second is
    // reported as an error.
    bool used[DEV_CHARACTER_SLOTS] = {};
    for (const TextRow& row : table.rows) {
        DevCharacter c{};
        // ParseCharacter has to come first: c.slot is a valid index into used only after it has
        // succeeded.
        if (!ParseCharacter(row, &c) || used[c.slot] || row.fields.size() > 7) {
            errors->push_back(TextRowError(path, row, "not a character, or its slot is taken"));
            continue;
        }
        used[c.slot] = true;
        out->push_back(c);
    }
}

}  // namespace

// The equipment bytes a newly created character starts with.
const uint8_t DEV_NOTHING_WORN[DEV_EQUIPMENT_BYTES] = {0xFF, 0xFF, 0xFF, 0xFF, 0xF3, 0,    0,    0,    0xF8,
                                                       0,    0,    0xF0, 0xFF, 0xFF, 0xFF, 0,    0};

void SetDevCharacterFolder(const std::string& folder) { s_Folder = folder; }
void SetDevCharacterAccounts(const std::vector<std::string>& accounts) { s_Accounts = accounts; }

// Letters and digits only, so the account can bring no slash or dot into the path FileOf makes of
// it.
bool IsDevAccountNameSafe(const std::string& account) {
    return !account.empty() && account.size() <= kNameBytes && AllAlphanumeric(account);
}

bool IsDevCharacterNameValid(const std::string& name) {
    return name.size() >= 4 && name.size() <= kNameBytes && AllAlphanumeric(name);
}

uint8_t DevClassCards() { return kCards; }

// Reads the file anew at each call; nothing is cached, so an edit made by hand shows at the next
// request. Damaged rows are logged and the rest is returned.
std::vector<DevCharacter> LoadDevCharacters(const std::string& account) {
    std::vector<DevCharacter> out;
    std::vector<std::string> errors;
    ReadCharacters(account, &out, &errors);
    for (const std::string& error : errors) LogEvent("characters: %s", error.c_str());
    return out;
}

// Stops at the first account with a damaged row and hands back that file's first error; *error is
// untouched when all files pass. A missing file is no error.
bool CheckDevCharacterFiles(const std::vector<std::string>& accounts, std::string* error) {
    for (const std::string& account : accounts) {
        std::vector<DevCharacter> characters;
        std::vector<std::string> errors;
        ReadCharacters(account, &characters, &errors);
        if (!errors.empty()) {
            *error = errors.front();
            return false;
        }
    }
    return true;
}

// Replaces the whole file, so callers load all the account's characters, change that list and pass
// it back complete.
bool SaveDevCharacters(const std::string& account, const std::vector<DevCharacter>& characters) {
    if (!IsDevAccountNameSafe(account)) return false;
    std::string text = "# slot\tname\tlevel\tclass (hex)\tflags (hex)\tguild (hex)\tequipment (hex)\n";
    for (const DevCharacter& c : characters) {
        // Room enough for a valid character: one slot digit, 10 name bytes, 5 level digits, 6
        // hexadecimal digits and 6 tabs make 28.
        char head[64];
        std::snprintf(head, sizeof(head), "%d\t%s\t%u\t%02X\t%02X\t%02X\t", c.slot, c.name.c_str(), c.level,
                      c.serverClass, c.flags, c.guildStatus);
        text += head;
        // Two digits for each byte with no separator, the form ParseHex demands when the row is
        // read back.
        for (uint8_t b : c.equipment) {
            char hex[3];
            std::snprintf(hex, sizeof(hex), "%02X", b);
            text += hex;
        }
        text += "\n";
    }
    return platform::WriteFileAtomic(FileOf(account), text.data(), text.size());
}

void BuildDevCharacterList(const std::string& account, CStreamPacketEngine& engine) {
    const std::vector<DevCharacter> characters = LoadDevCharacters(account);
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0x00, false).AddByte(6, false).AddByte(0, false);
    // The count and the entries below come from the same vector, so they agree; with one character
    // per slot the count stays within DEV_CHARACTER_SLOTS.
    engine.AddByte(static_cast<uint8_t>(characters.size()), false).AddByte(0, false);
    for (const DevCharacter& c : characters) {
        engine.AddByte(static_cast<uint8_t>(c.slot), false);
        // One byte wider than the longest valid name, so a zero always ends it here; the create
        // answer's field has no such spare byte.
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
    // The sub-code is at offset 3 and the cards at 4, so these zeros fill 5 to 11 and the delete
    // limit lands at 12.
    engine.AddZeros(7, false);
    engine.AddWord(kDeleteLevelLimit, false);  // at frame offset 12
}

// Checks the request, takes the lowest free slot, saves the account's file and only then reports
// success. Every exit goes through the answer lambda, which starts the frame afresh, so a refusal
// has the same layout as a success.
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
    // Overrun is asked once after both reads; neither the name nor the class byte is used before
    // it.
    if (fields.Overrun()) return answer(DEV_CREATE_FAILED, "request too short", none);
    const std::string name = FieldText(nameField, kNameBytes);
    // The request carries the class in the high four bits: 0x40 gives 4.
    const int base = (classByte >> 4) & 0x0F;
    if (!IsDevAccountNameSafe(account)) return answer(DEV_CREATE_REFUSED, "no account", none);
    if (!IsDevCharacterNameValid(name)) return answer(DEV_CREATE_FAILED, "name not allowed", none);
    if (!ClassAllowed(base)) return answer(DEV_CREATE_REFUSED, "class without its card", none);
    std::vector<DevCharacter> characters = LoadDevCharacters(account);
    bool used[DEV_CHARACTER_SLOTS] = {};
    // The slots index the array directly, as loading has dropped any row whose slot is out of
    // range.
    for (const DevCharacter& c : characters) used[c.slot] = true;
    // Slots 0, 1 and 3 in use give 2, so a slot freed by a deletion is filled again first.
    int slot = 0;
    while (slot < DEV_CHARACTER_SLOTS && used[slot]) ++slot;
    if (slot == DEV_CHARACTER_SLOTS) return answer(DEV_CREATE_REFUSED, "no free slot", none);
    // Left until after the cheaper checks, since it reads the file of every listed account.
    if (NameTaken(name)) return answer(DEV_CREATE_FAILED, "name taken", none);
    DevCharacter c{};
    c.slot = slot;
    c.name = name;
    c.level = 1;
    // The stored class has its number in the top three bits, unlike the request's four: class 4
    // becomes 0x80, and 6, the highest allowed, 0xC0.
    c.serverClass = static_cast<uint8_t>(base << 5);
    c.flags = 0;
    c.guildStatus = kNoGuild;
    std::memcpy(c.equipment, DEV_NOTHING_WORN, sizeof(c.equipment));
    characters.push_back(c);
    // The new character is reported as made only once the file holds it; a failed write answers
    // with the zeros of none.
    if (!SaveDevCharacters(account, characters)) return answer(DEV_CREATE_FAILED, "cannot write the account file", none);
    return answer(DEV_CREATE_DONE, "created " + name, c);
}

// Finds the character by name, then checks its guild status before the code, so a guild member is
// told of the guild even when the code is wrong too. A name not found gets DEV_DELETE_WRONG
// whatever the code.
uint8_t BuildDevDeleteAnswer(const std::string& account, const std::string& deleteCode, PacketReader& fields,
                             CStreamPacketEngine& engine) {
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
    // An account without a delete code can delete nothing: an empty code never matches, not even
    // an empty field.
    const bool codeMatches = !deleteCode.empty() && code == deleteCode;
    std::vector<DevCharacter> characters = LoadDevCharacters(account);
    for (size_t i = 0; i < characters.size(); ++i) {
        // Compared with case, unlike NameTaken, so the request must spell the name as it is
        // stored.
        if (characters[i].name != name) continue;
        if (characters[i].guildStatus != kNoGuild) return answer(DEV_DELETE_GUILD, "a guild member");
        if (!codeMatches) return answer(DEV_DELETE_WRONG_CODE, "wrong delete code");
        // Erasing inside the loop does no harm, as both paths after it return.
        characters.erase(characters.begin() + static_cast<long>(i));
        if (!SaveDevCharacters(account, characters)) return answer(DEV_DELETE_WRONG, "cannot write the account file");
        return answer(DEV_DELETE_DONE, "deleted " + name);
    }
    return answer(DEV_DELETE_WRONG, "no such character");
}
