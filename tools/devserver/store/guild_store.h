// The dev server's stored guilds: each guild's name, mark and score, and its members with their positions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t DEV_GUILD_MASTER = 0x80;
constexpr uint8_t DEV_GUILD_ASSISTANT = 0x40;  // one to a guild
constexpr uint8_t DEV_GUILD_BATTLE_MASTER = 0x20;
constexpr uint8_t DEV_GUILD_MEMBER = 0x00;
constexpr uint8_t DEV_NO_GUILD = 0xFF;  // a character's guild status outside every guild
constexpr size_t DEV_GUILD_NAME_BYTES = 8;
constexpr size_t DEV_GUILD_MARK_BYTES = 32;

struct DevGuild {
    int64_t id = 0;
    std::string name;
    uint8_t mark[DEV_GUILD_MARK_BYTES] = {};
    int32_t score = 0;
};

struct DevGuildMember {
    std::string name;
    uint8_t status = DEV_GUILD_MEMBER;
};

// The guild of the character and its status in it; false when it is in none.
bool LoadDevGuildOf(const std::string& character, DevGuild* guild, uint8_t* status);
bool LoadDevGuild(int64_t id, DevGuild* guild);
// The guild's members, the master first, then in the order they joined.
std::vector<DevGuildMember> LoadDevGuildMembers(int64_t id);
bool IsDevGuildNameTaken(const std::string& name);
// The guild of that name in any letter case; false when there is none.
bool LoadDevGuildNamed(const std::string& name, DevGuild* guild);
// The guild's notice, empty when none is set; set anew (empty: none) in one statement.
std::string LoadDevGuildNotice(int64_t id);
bool SaveDevGuildNotice(int64_t id, const std::string& notice);
// The guild's score rises by the points; false when the guild is gone.
bool AddDevGuildScore(int64_t id, int points);
// Each one transaction that also sets the characters' guild status in their list entries. A new guild
// with its master: its id, 0 when the name is taken or the master is in a guild.
int64_t CreateDevGuild(const std::string& name, const uint8_t mark[DEV_GUILD_MARK_BYTES], const std::string& master);
// False when the character is in a guild already or the guild is gone.
bool AddDevGuildMember(int64_t id, const std::string& character, uint8_t status);
// False when the character was in no guild.
bool RemoveDevGuildMember(const std::string& character);
// The member's position in its guild and its list entry, one transaction; false when it is in none.
bool SetDevGuildMemberStatus(const std::string& character, uint8_t status);
// The guild and all its members' places in it go; false when there was none.
bool DeleteDevGuild(int64_t id);
