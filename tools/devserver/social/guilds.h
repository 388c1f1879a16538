// The dev server's guilds: the keeper's creation talk, applications and their answers, the member list,
// leaving, putting out and disbanding, the guild marks over the members' heads and who hears a guild line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class PacketReader;
struct DevGuild;

constexpr int DEV_GUILD_KEEPER = 241;  // the NPC type at which guilds are made
constexpr int DEV_GUILD_SIZE = 80;     // members of one guild at most
constexpr int DEV_GUILD_BATTLE_MASTERS = 3;  // battle masters of one guild at most
// An application the master leaves unanswered this long lapses, so it holds the guild's next one back no longer.
constexpr uint32_t DEV_GUILD_APPLICATION_MS = 60000;
constexpr size_t DEV_KEYED_LINE_BYTES = 90;  // the text field of a keyed line, its zero within

// C1 0x01 [speaker's key, high first][text, zero-padded]: a line said by the character of the key.
void SendDevKeyedLine(int to, uint16_t speakerKey, const std::string& text);

// C1 [opcode][result]: a guild request's one-byte answer to the player of the slot.
void SendDevGuildResult(int slot, uint8_t opcode, uint8_t result);
// The guild of the player of the slot in the world and its status in it; false when it is in none.
bool DevGuildOfPlayer(int slot, DevGuild* guild, uint8_t* status);
// No application or relation request pending, as after the world is reset.
void ResetDevGuilds();
// The player of the slot left the world: an application or relation request to it or from it is forgotten.
void ForgetDevGuildApplications(int slot);
// The hero talks to the guild keeper of the key: the creation window opens unless it is in a guild; one
// in a guild hears the keeper's line.
void TalkToDevGuildKeeper(int slot, uint16_t keeperKey);
// The player of the slot `to` learns the guild of the player of `of`, when it has one.
void SendDevGuildViewport(int to, int of);
// C2 0xBB [count] and per member [kind: 0 a member, 1 one of a rank][tile x][tile y]: where the other
// members of the slot's guild stand in its world; a commander's map has them after the castle's places.
void SendDevGuildPositions(int slot);
// The slots of the players in the world who are in the guild of the slot's player, itself among them;
// empty when it is in none.
std::vector<int> DevGuildMembersInWorld(int slot);
// The slots of the guild's members in the world.
std::vector<int> DevGuildSlotsInWorld(int64_t guild);
// The player of the slot comes into its guild's company, entering the world or joining: it learns the
// guild's notice and a war the guild fights.
void GreetDevGuildMember(int slot);
// The player of the slot leaves the world: a war its guild fights while it is the master is lost.
void OnDevGuildMemberLeaving(int slot);

// The request handlers of the table (see requests.h).
bool OnGuildApply(int slot, PacketReader& fields);
bool OnGuildApplyAnswer(int slot, PacketReader& fields);
bool OnGuildMemberList(int slot, PacketReader& fields);
bool OnGuildLeave(int slot, PacketReader& fields);
bool OnGuildKeeperAnswer(int slot, PacketReader& fields);
bool OnCreateGuild(int slot, PacketReader& fields);
bool OnGuildMarkRequest(int slot, PacketReader& fields);
bool OnGuildAssign(int slot, PacketReader& fields);
