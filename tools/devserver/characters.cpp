// The dev server's characters: five slots per account kept in Data/Server/characters/<account>.txt,
// the character list, the class cards, creation and deletion answers.
#include "characters.h"

#include <cctype>
#include <cstring>
#include <sstream>

#include "net/packet_builder.h"
#include "platform/paths.h"
#include "request_log.h"

namespace {

constexpr int kNameBytes = 10;
constexpr int kCodeBytes = 20;
constexpr uint8_t kCards = 0x0A;  // classes 4 and 6
constexpr uint16_t kDeleteLevelLimit = 400;
constexpr uint8_t kNoGuild = 0xFF;

std::string s_Folder = ".";
std::vector<std::string> s_Accounts;

bool AllAlphanumeric(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isalnum(c) || c >= 0x80) return false;
    return true;
}

std::string FileOf(const std::string& account) { return s_Folder + "/" + account + ".txt"; }

std::string Field(const uint8_t* bytes, size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool NameTaken(const std::string& name) {
    const std::string wanted = Lower(name);
    for (const std::string& account : s_Accounts)
        for (const DevCharacter& c : LoadDevCharacters(account))
            if (Lower(c.name) == wanted) return true;
    return false;
}

bool ClassAllowed(int base) {
    if (base >= 0 && base < 3) return true;
    static const int kBit[4] = {2, 1, 0, 3};  // classes 3, 4, 5, 6
    return base < 7 && ((kCards >> kBit[base - 3]) & 1);
}

bool ParseHex(const std::string& text, uint8_t* out, size_t count) {
    if (text.size() != count * 2) return false;
    for (size_t i = 0; i < count; ++i) {
        unsigned v = 0;
        if (std::sscanf(text.c_str() + 2 * i, "%2x", &v) != 1) return false;
        out[i] = static_cast<uint8_t>(v);
    }
    return true;
}

}  // namespace

void SetDevCharacterFolder(const std::string& folder) { s_Folder = folder; }
void SetDevCharacterAccounts(const std::vector<std::string>& accounts) { s_Accounts = accounts; }

bool IsDevAccountNameSafe(const std::string& account) {
    return !account.empty() && account.size() <= kNameBytes && AllAlphanumeric(account);
}

bool IsDevCharacterNameValid(const std::string& name) {
    return name.size() >= 4 && name.size() <= kNameBytes && AllAlphanumeric(name);
}

uint8_t DevClassCards() { return kCards; }

std::vector<DevCharacter> LoadDevCharacters(const std::string& account) {
    std::vector<DevCharacter> out;
    if (!IsDevAccountNameSafe(account)) return out;
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(FileOf(account).c_str(), bytes)) return out;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    bool used[DEV_CHARACTER_SLOTS] = {};
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        DevCharacter c{};
        unsigned level = 0, cls = 0, flags = 0, guild = 0;
        std::string equipment;
        row >> c.slot >> c.name >> level >> std::hex >> cls >> flags >> guild >> equipment;
        // A damaged row is skipped rather than guessed at.
        if (!row || c.slot < 0 || c.slot >= DEV_CHARACTER_SLOTS || used[c.slot] || !IsDevCharacterNameValid(c.name) ||
            level > 0xFFFF || cls > 0xFF || flags > 0xFF || guild > 0xFF ||
            !ParseHex(equipment, c.equipment, DEV_EQUIPMENT_BYTES))
            continue;
        c.level = static_cast<uint16_t>(level);
        c.serverClass = static_cast<uint8_t>(cls);
        c.flags = static_cast<uint8_t>(flags);
        c.guildStatus = static_cast<uint8_t>(guild);
        used[c.slot] = true;
        out.push_back(c);
    }
    return out;
}

bool SaveDevCharacters(const std::string& account, const std::vector<DevCharacter>& characters) {
    if (!IsDevAccountNameSafe(account)) return false;
    std::string text = "# slot name level class(hex) flags(hex) guild(hex) equipment(hex)\n";
    for (const DevCharacter& c : characters) {
        char head[64];
        std::snprintf(head, sizeof(head), "%d %s %u %02X %02X %02X ", c.slot, c.name.c_str(), c.level, c.serverClass,
                      c.flags, c.guildStatus);
        text += head;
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
    const uint8_t head[5] = {0x00, 6, 0, static_cast<uint8_t>(characters.size()), 0};
    engine.AddData(head, sizeof(head), false);
    for (const DevCharacter& c : characters) {
        uint8_t e[34] = {};
        e[0] = static_cast<uint8_t>(c.slot);
        std::memcpy(e + 1, c.name.data(), c.name.size());
        e[12] = static_cast<uint8_t>(c.level);
        e[13] = static_cast<uint8_t>(c.level >> 8);
        e[14] = c.flags;
        e[15] = c.serverClass;
        std::memcpy(e + 16, c.equipment, DEV_EQUIPMENT_BYTES);
        e[33] = c.guildStatus;
        engine.AddData(e, sizeof(e), false);
    }
    LogEvent("gs: character list of \"%s\": %zu", account.c_str(), characters.size());
}

void BuildDevClassCards(CStreamPacketEngine& engine) {
    engine.Init(0xC1, 0xDE);
    // The level sits at frame offset 12.
    uint8_t body[11] = {0x00, kCards};
    body[9] = static_cast<uint8_t>(kDeleteLevelLimit);
    body[10] = static_cast<uint8_t>(kDeleteLevelLimit >> 8);
    engine.AddData(body, sizeof(body), false);
}

uint8_t BuildDevCreateAnswer(const std::string& account, const uint8_t* m, int length, CStreamPacketEngine& engine) {
    engine.Init(0xC1, 0xF3);
    // Sub-code, result, name (10), slot, level (2), class: frame offsets 3 to 18.
    uint8_t body[16] = {0x01, DEV_CREATE_FAILED};
    auto answer = [&](uint8_t result, const char* why) {
        body[1] = result;
        engine.AddData(body, sizeof(body), false);
        LogEvent("gs: create for \"%s\": %s", account.c_str(), why);
        return result;
    };
    if (length < 4 + kNameBytes + 1) return answer(DEV_CREATE_FAILED, "request too short");
    const std::string name = Field(m + 4, kNameBytes);
    const int base = (m[4 + kNameBytes] >> 4) & 0x0F;
    if (!IsDevAccountNameSafe(account)) return answer(DEV_CREATE_REFUSED, "no account");
    if (!IsDevCharacterNameValid(name)) return answer(DEV_CREATE_FAILED, "name not allowed");
    if (!ClassAllowed(base)) return answer(DEV_CREATE_REFUSED, "class without its card");
    std::vector<DevCharacter> characters = LoadDevCharacters(account);
    bool used[DEV_CHARACTER_SLOTS] = {};
    for (const DevCharacter& c : characters) used[c.slot] = true;
    int slot = 0;
    while (slot < DEV_CHARACTER_SLOTS && used[slot]) ++slot;
    if (slot == DEV_CHARACTER_SLOTS) return answer(DEV_CREATE_REFUSED, "no free slot");
    if (NameTaken(name)) return answer(DEV_CREATE_FAILED, "name taken");
    DevCharacter c{};
    c.slot = slot;
    c.name = name;
    c.level = 1;
    c.serverClass = static_cast<uint8_t>(base << 5);
    c.flags = 0;
    c.guildStatus = kNoGuild;
    std::memset(c.equipment, 0xFF, sizeof(c.equipment));
    characters.push_back(c);
    if (!SaveDevCharacters(account, characters)) return answer(DEV_CREATE_FAILED, "cannot write the account file");
    std::memcpy(body + 2, name.data(), name.size());
    body[12] = static_cast<uint8_t>(slot);
    body[13] = 1;
    body[15] = c.serverClass;
    return answer(DEV_CREATE_DONE, ("created " + name).c_str());
}

uint8_t BuildDevDeleteAnswer(const std::string& account, const std::string& deleteCode, const uint8_t* m, int length,
                             CStreamPacketEngine& engine) {
    engine.Init(0xC1, 0xF3);
    uint8_t body[2] = {0x02, DEV_DELETE_WRONG};
    auto answer = [&](uint8_t result, const char* why) {
        body[1] = result;
        engine.AddData(body, sizeof(body), false);
        LogEvent("gs: delete for \"%s\": %s", account.c_str(), why);
        return result;
    };
    if (length < 4 + kNameBytes + kCodeBytes) return answer(DEV_DELETE_WRONG, "request too short");
    const std::string name = Field(m + 4, kNameBytes);
    const std::string code = Field(m + 4 + kNameBytes, kCodeBytes);
    const bool codeMatches = !deleteCode.empty() && code == deleteCode;
    std::vector<DevCharacter> characters = LoadDevCharacters(account);
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].name != name) continue;
        if (characters[i].guildStatus != kNoGuild) return answer(DEV_DELETE_GUILD, "a guild member");
        if (!codeMatches) return answer(DEV_DELETE_WRONG, "wrong delete code");
        characters.erase(characters.begin() + static_cast<long>(i));
        if (!SaveDevCharacters(account, characters)) return answer(DEV_DELETE_WRONG, "cannot write the account file");
        return answer(DEV_DELETE_DONE, ("deleted " + name).c_str());
    }
    return answer(DEV_DELETE_WRONG, "no such character");
}
