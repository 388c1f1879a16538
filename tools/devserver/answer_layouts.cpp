// The answers' layouts, one row per message the dev server sends.
#include "devserver/answer_layouts.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr bool GAME = false, CHAT = true;
constexpr int NONE = -1;
constexpr DevAnswerCount FIXED{0, 0, false};
constexpr int8_t NO_TAIL = -1;

constexpr DevAnswerCount Byte(uint8_t at) { return {at, 1, false}; }
constexpr DevAnswerCount Word(uint8_t at) { return {at, 2, false}; }
constexpr DevAnswerCount WordHighFirst(uint8_t at) { return {at, 2, true}; }
constexpr DevAnswerCount Dword(uint8_t at) { return {at, 4, false}; }

// The notice: 13 bytes, then its text up to and with its zero, which ends the frame.
size_t NoticeSize(const uint8_t* frame, size_t length) {
    constexpr size_t TEXT_AT = 13;
    if (length <= TEXT_AT) return 0;
    const void* zero = std::memchr(frame + TEXT_AT, 0, length - TEXT_AT);
    return zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - frame) + 1 : 0;
}

// The class-change quests' states: for a count n at byte 3, n / 4 + 1 state bytes from byte 4.
size_t QuestStatesSize(const uint8_t* frame, size_t length) { return length > 3 ? 4 + frame[3] / 4 + 1 : 0; }

// The event match's result: byte 4 below 200 counts the 24-byte records from byte 5; a kind of 200 or more
// carries one.
size_t MatchResultSize(const uint8_t* frame, size_t length) {
    if (length <= 4) return 0;
    return 5 + 24 * static_cast<size_t>(frame[4] < 200 ? frame[4] : 1);
}

constexpr DevAnswerLayout Fixed(uint8_t type, uint8_t opcode, int subCode, uint16_t size, bool chatRoom = GAME) {
    return {chatRoom, type, opcode, subCode, size, 0, FIXED, NO_TAIL, nullptr};
}
constexpr DevAnswerLayout Counted(uint8_t type, uint8_t opcode, int subCode, uint16_t head, uint16_t entry,
                                  DevAnswerCount count, int8_t entryTail = NO_TAIL, bool chatRoom = GAME) {
    return {chatRoom, type, opcode, subCode, head, entry, count, entryTail, nullptr};
}
constexpr DevAnswerLayout Ruled(uint8_t type, uint8_t opcode, uint16_t head, size_t (*rule)(const uint8_t*, size_t)) {
    return {GAME, type, opcode, NONE, head, 0, FIXED, NO_TAIL, rule};
}

// Byte 1 (or 1 and 2) holds the size; the opcode follows.
size_t OpcodeAt(uint8_t type) { return type == 0xC2 ? 3 : 2; }

}  // namespace

const DevAnswerLayout DEV_ANSWER_LAYOUTS[] = {
    Fixed(0xC1, 0x00, NONE, 103),                      // chat line: name 10, text 90
    Fixed(0xC1, 0x01, NONE, 95),                       // keyed line: speaker's key, text 90
    Fixed(0xC1, 0x02, NONE, 103),                      // whisper
    Fixed(0xC1, 0x07, NONE, 7),                        // a buff or a skill's state on or off a character
    Fixed(0xC1, 0x0C, NONE, 4),                        // whisper result
    Ruled(0xC1, 0x0D, 13, NoticeSize),                 // notice
    Fixed(0xC1, 0x11, NONE, 28),                       // damage
    Counted(0xC2, 0x12, NONE, 5, 36, Byte(4), 35),     // players in view, each with its buffs
    Counted(0xC2, 0x13, NONE, 5, 10, Byte(4), 9),      // monsters in view, each with its buffs
    Counted(0xC1, 0x14, NONE, 4, 2, Byte(3)),          // characters out of view
    Fixed(0xC1, 0x16, NONE, 16),                       // a kill with its experience
    Fixed(0xC1, 0x17, NONE, 9),                        // a death
    Fixed(0xC1, 0x18, NONE, 9),                        // an action
    Fixed(0xC1, 0x1C, NONE, 10),                       // teleport
    Counted(0xC2, 0x20, NONE, 5, 16, Byte(4)),         // ground items in view
    Counted(0xC2, 0x21, NONE, 5, 2, Byte(4)),          // ground items gone
    Fixed(0xC1, 0x22, NONE, 16),                       // pick-up: slot, item or zen
    Fixed(0xC1, 0x23, NONE, 5),                        // drop
    Fixed(0xC1, 0x24, NONE, 17),                       // item move: window, slot, item
    Fixed(0xC1, 0x25, NONE, 17),                       // equipment change in view
    Fixed(0xC1, 0x26, NONE, 20),                       // life
    Fixed(0xC1, 0x27, NONE, 14),                       // mana
    Fixed(0xC1, 0x28, NONE, 5),                        // item deleted
    Fixed(0xC1, 0x2A, NONE, 6),                        // durability
    Fixed(0xC1, 0x2C, NONE, 7),                        // a fruit's result
    Fixed(0xC1, 0x30, NONE, 6),                        // NPC talk
    Counted(0xC2, 0x31, NONE, 6, 13, Byte(5)),         // an NPC window's items
    Fixed(0xC1, 0x32, NONE, 16),                       // purchase: slot, item
    Fixed(0xC1, 0x33, NONE, 8),                        // sale
    Fixed(0xC1, 0x34, NONE, 8),                        // repair
    Fixed(0xC1, 0x36, NONE, 13),                       // trade asked
    Fixed(0xC1, 0x37, NONE, 20),                       // trade answer: result, name, level, guild key
    Fixed(0xC1, 0x38, NONE, 4),                        // partner's item gone
    Fixed(0xC1, 0x39, NONE, 16),                       // partner's item
    Fixed(0xC1, 0x3A, NONE, 4),                        // own zen result
    Fixed(0xC1, 0x3B, NONE, 8),                        // partner's zen
    Fixed(0xC1, 0x3C, NONE, 4),                        // partner's accept
    Fixed(0xC1, 0x3D, NONE, 4),                        // trade end
    Counted(0xC2, 0x3F, 0x00, 6, 38, Byte(5)),         // shop titles in view
    Fixed(0xC1, 0x3F, 0x01, 5),                        // price set
    Fixed(0xC1, 0x3F, 0x02, 5),                        // own shop opened
    Fixed(0xC1, 0x3F, 0x03, 7),                        // a shop closed
    Counted(0xC2, 0x3F, 0x05, 55, 20, Byte(54)),       // a shop's items
    Fixed(0xC1, 0x3F, 0x06, 20),                       // bought from a shop
    Fixed(0xC1, 0x3F, 0x08, 15),                       // the seller told of a sale
    Fixed(0xC1, 0x3F, 0x10, 52),                       // a shop's title
    Fixed(0xC1, 0x3F, 0x12, 4),                        // the viewed shop closed
    Counted(0xC2, 0x3F, 0x13, 55, 20, Byte(54)),       // a viewed shop's items again
    Fixed(0xC1, 0x40, NONE, 5),                        // party invitation
    Fixed(0xC1, 0x41, NONE, 4),                        // party result
    Counted(0xC1, 0x42, NONE, 5, 24, Byte(4)),         // party list
    Fixed(0xC1, 0x43, NONE, 3),                        // out of the party
    Counted(0xC1, 0x44, NONE, 4, 1, Byte(3)),          // party life levels
    Counted(0xC1, 0x2E, NONE, 15, 5, Byte(14)),        // a party member's buffs
    Fixed(0xC1, 0x47, NONE, 13),                       // a party member's pick-up
    Fixed(0xC1, 0x50, NONE, 5),                        // guild application
    Fixed(0xC1, 0x51, NONE, 4),                        // guild result
    Counted(0xC2, 0x52, NONE, 24, 13, Byte(5)),        // guild members
    Fixed(0xC1, 0x53, NONE, 4),                        // member removal result
    Fixed(0xC1, 0x54, NONE, 3),                        // guild creation window
    Fixed(0xC1, 0x55, NONE, 3),                        // the guild keeper's talk over
    Fixed(0xC1, 0x56, NONE, 4),                        // guild creation result
    Fixed(0xC1, 0x5D, NONE, 5),                        // out of a guild in view
    Fixed(0xC1, 0x60, NONE, 4),                        // war declaration result
    Fixed(0xC1, 0x61, NONE, 12),                       // war declared
    Fixed(0xC1, 0x62, NONE, 13),                       // war begins
    Fixed(0xC1, 0x63, NONE, 4),                        // war ends
    Fixed(0xC1, 0x64, NONE, 5),                        // war score
    Counted(0xC2, 0x65, NONE, 5, 12, Byte(4)),         // guilds of players in view
    Fixed(0xC1, 0x66, NONE, 57),                       // guild mark
    Counted(0xC2, 0x67, NONE, 5, 20, Byte(4)),         // unions of players in view
    Fixed(0xC1, 0x71, NONE, 3),                        // ping
    Fixed(0xC1, 0x81, NONE, 12),                       // storage zen
    Fixed(0xC1, 0x82, NONE, 3),                        // the warehouse grid emptied
    Fixed(0xC1, 0x83, NONE, 6),                        // the warehouse lock and pages
    Fixed(0xC1, 0x86, NONE, 16),                       // mix result
    Fixed(0xC1, 0x88, NONE, 16),                       // mix rate
    Fixed(0xC1, 0x90, NONE, 4),                        // square entry
    Fixed(0xC1, 0x91, NONE, 7),                        // entry item's answer
    Fixed(0xC1, 0x92, NONE, 4),                        // match time
    Ruled(0xC1, 0x93, 5, MatchResultSize),             // match result
    Fixed(0xC1, 0x94, NONE, 14),                       // event window
    Fixed(0xC1, 0x95, NONE, 8),                        // event count
    Fixed(0xC1, 0x9A, NONE, 4),                        // castle entry
    Fixed(0xC1, 0x9B, NONE, 13),                       // match state
    Fixed(0xC1, 0x9C, NONE, 16),                       // a kill with experience past 16 bits
    Fixed(0xC1, 0x9D, NONE, 68),                       // coupon answer
    Fixed(0xC1, 0x9E, NONE, 6),                        // event sound
    Ruled(0xC1, 0xA0, 4, QuestStatesSize),             // quest states
    Fixed(0xC1, 0xA1, NONE, 5),                        // quest state
    Fixed(0xC1, 0xA2, NONE, 6),                        // quest answer
    Fixed(0xC1, 0xA3, NONE, 7),                        // quest reward
    Fixed(0xC1, 0xA4, NONE, 48),                       // quest kill counts
    Fixed(0xC1, 0xA5, NONE, 15),                       // events' entries and their limits
    Fixed(0xC1, 0xA7, NONE, 7),                        // pet command
    Fixed(0xC1, 0xA8, NONE, 9),                        // pet attack
    Fixed(0xC1, 0xA9, NONE, 13),                       // pet info
    Fixed(0xC1, 0xAA, 0x01, 17),                       // duel start
    Fixed(0xC1, 0xAA, 0x02, 16),                       // duel invitation
    Fixed(0xC1, 0xAA, 0x03, 17),                       // duel end
    Fixed(0xC1, 0xAA, 0x04, 10),                       // duel score
    Fixed(0xC1, 0xAA, 0x05, 12),                       // duel bars: HP and SD of both
    Fixed(0xC1, 0xAA, 0x06, 92),                       // duel channels: four of two names, in use, open
    Fixed(0xC1, 0xAA, 0x07, 30),                       // duel watch answer: result, channel, names, keys
    Fixed(0xC1, 0xAA, 0x08, 14),                       // a spectator came
    Fixed(0xC1, 0xAA, 0x09, 5),                        // the watch ended
    Fixed(0xC1, 0xAA, 0x0A, 14),                       // a spectator went
    Counted(0xC1, 0xAA, 0x0B, 5, 10, Byte(4)),         // spectators
    Fixed(0xC1, 0xAA, 0x0C, 24),                       // duel result
    Fixed(0xC1, 0xAA, 0x0D, 5),                        // duel bars filled
    Fixed(0xC2, 0xAE, NONE, 261),                      // helper settings
    Fixed(0xC1, 0xAF, 0x01, 5),                        // keep entry
    Fixed(0xC1, 0xB2, 0x08, 15),                       // senate rates and treasury
    Counted(0xC1, 0xB3, NONE, 12, 28, Dword(8)),       // castle NPCs
    Fixed(0xC1, 0xB2, 0x00, 46),                       // siege state: dates, owner, seconds left
    Fixed(0xC1, 0xB2, 0x01, 5),                        // siege registration
    Fixed(0xC1, 0xB2, 0x02, 5),                        // registration given up
    Fixed(0xC1, 0xB2, 0x03, 18),                       // the guild's registration
    Fixed(0xC1, 0xB2, 0x09, 10),                       // gate fee
    Fixed(0xC1, 0xB2, 0x11, 7),                        // gate switch
    Fixed(0xC1, 0xB2, 0x12, 8),                        // gate switch operated
    Fixed(0xC1, 0xB2, 0x13, 7),                        // gate opens or shuts
    Counted(0xC1, 0x46, NONE, 7, 4, Byte(6)),          // terrain bits over rectangles of tiles
    Counted(0xC2, 0x68, NONE, 5, 25, Byte(4), 24),     // characters shown a while, each with its buffs
    Fixed(0xC1, 0xB2, 0x14, 9),                        // crown switch
    Fixed(0xC1, 0xB2, 0x15, 12),                       // crown seal
    Fixed(0xC1, 0xB2, 0x16, 5),                        // crown shield
    Fixed(0xC1, 0xB2, 0x17, 5),                        // siege battle on or off
    Fixed(0xC1, 0xB2, 0x18, 13),                       // castle taken or held
    Fixed(0xC1, 0xB2, 0x19, 5),                        // siege side
    Fixed(0xC1, 0xB2, 0x1D, 8),                        // guild master's order
    Fixed(0xC1, 0xB2, 0x1E, 6),                        // siege time left
    Fixed(0xC1, 0xB2, 0x1F, 6),                        // gateman's gate
    Fixed(0xC1, 0xB2, 0x20, 26),                       // crown switch's holder
    Fixed(0xC1, 0xB2, 0x04, 17),                       // mark handed in: the guild's total
    Fixed(0xC1, 0xB2, 0x05, 16),                       // castle NPC bought back
    Fixed(0xC1, 0xB2, 0x06, 24),                       // castle NPC repaired: its lives
    Fixed(0xC1, 0xB2, 0x07, 24),                       // castle NPC strengthened
    Fixed(0xC1, 0xB2, 0x10, 13),                       // treasury after a withdrawal
    Fixed(0xC1, 0xB2, 0x1A, 6),                        // tax rate
    Fixed(0xC1, 0xB8, 0x01, 5),                        // siege counter
    Counted(0xC2, 0xB4, NONE, 12, 14, Dword(8)),       // registered guilds
    Counted(0xC2, 0xB5, NONE, 12, 16, Dword(8)),       // siege guilds
    Counted(0xC2, 0xB6, NONE, 8, 2, Dword(4)),         // castle NPC places
    Counted(0xC2, 0xBB, NONE, 5, 3, Byte(4)),          // guild members' places
    Fixed(0xC1, 0xB7, 0x00, 8),                        // catapult
    Fixed(0xC1, 0xB7, 0x01, 10),                       // catapult shot
    Fixed(0xC1, 0xB7, 0x02, 7),                        // catapult impact
    Fixed(0xC1, 0xB9, 0x01, 7),                        // siege mark
    Fixed(0xC1, 0xB9, 0x02, 36),                       // castle owner's mark
    Fixed(0xC1, 0xB9, 0x03, 20),                       // gateman
    Fixed(0xC1, 0xB9, 0x05, 5),                        // gateman's entry refused
    Fixed(0xC1, 0xBC, 0x00, 5),                        // jewel bundle
    Fixed(0xC1, 0xBC, 0x01, 5),                        // jewel unbundle
    Fixed(0xC1, 0xBD, 0x00, 6),                        // defence state: occupation, state
    Fixed(0xC1, 0xBD, 0x02, 13),                       // defence gauge and altars
    Fixed(0xC1, 0xBD, 0x03, 8),                        // altar contract
    Fixed(0xC1, 0xBD, 0x04, 6),                        // defence time left
    Fixed(0xC1, 0xBD, 0x05, 9),                        // attackers' leader's life
    Fixed(0xC1, 0xBD, 0x07, 12),                       // defender's grade
    Counted(0xC1, 0xBD, 0x08, 5, 20, Byte(4)),         // defence ranking
    Fixed(0xC1, 0xBD, 0x09, 5),                        // event benefit
    Fixed(0xC1, 0xBD, 0x0C, 10),                       // falling arrows
    Fixed(0xC1, 0xBF, 0x51, 13),                       // helper start
    Fixed(0xC1, 0xBF, 0x00, 5),                        // temple entry
    Counted(0xC1, 0xBF, 0x01, 14, 6, Byte(13)),        // temple match: time, relic, scores, own side
    Fixed(0xC1, 0xBF, 0x02, 12),                       // event skill answer
    Fixed(0xC1, 0xBF, 0x03, 10),                       // free places of the six temples
    Counted(0xC1, 0xBF, 0x04, 7, 20, Byte(6)),         // temple result board
    Fixed(0xC1, 0xBF, 0x06, 5),                        // event skill points
    Fixed(0xC1, 0xBF, 0x07, 8),                        // event skill ends
    Fixed(0xC1, 0xBF, 0x08, 6),                        // temple time left
    Fixed(0xC1, 0xBF, 0x09, 6),                        // temple match state
    Counted(0xC1, 0xBF, 0x0A, 10, 2, Byte(8)),         // event skill strike
    Fixed(0xC1, 0xBF, 0x0B, 8),                        // lucky coins registered
    Fixed(0xC1, 0xBF, 0x0C, 12),                       // lucky coin registration
    Fixed(0xC1, 0xBF, 0x0D, 5),                        // lucky coin exchange
    Fixed(0xC1, 0xBF, 0x0E, 5),                        // Doppelganger entry answer
    Fixed(0xC1, 0xBF, 0x0F, 5),                        // Doppelganger time gauge
    Fixed(0xC1, 0xBF, 0x10, 5),                        // Doppelganger state
    Fixed(0xC1, 0xBF, 0x11, 6),                        // Doppelganger shadow marker
    Counted(0xC1, 0xBF, 0x12, 8, 4, Byte(6)),          // Doppelganger time and party places
    Fixed(0xC1, 0xBF, 0x13, 5),                        // Doppelganger result
    Fixed(0xC1, 0xBF, 0x14, 6),                        // Doppelganger escapes
    Fixed(0xC1, 0xF7, 0x02, 12),                       // fortress entry answer, refusals zero-padded
    Fixed(0xC1, 0xF7, 0x04, 13),                       // fortress timer
    Fixed(0xC1, 0xF7, 0x06, 12),                       // fortress outcome, zero-padded
    Fixed(0xC1, 0xD1, 0x00, 12),                       // tower entry state
    Fixed(0xC1, 0xD1, 0x01, 5),                        // tower entry refusal
    Fixed(0xC1, 0xD1, 0x02, 6),                        // tower battle state
    Fixed(0xC1, 0xD1, 0x03, 6),                        // tower state change
    Fixed(0xC1, 0xD1, 0x04, 5),                        // tower result
    Fixed(0xC1, 0xD1, 0x05, 8),                        // tower time left
    Fixed(0xC1, 0xD1, 0x06, 7),                        // tower keeper state
    Fixed(0xC1, 0xD1, 0x07, 6),                        // tower counts
    Fixed(0xC1, 0xD1, 0x10, 6),                        // hatchery's step
    Fixed(0xC1, 0xD1, 0x11, 6),                        // boss's rage
    Fixed(0xC1, 0xD1, 0x12, 6),                        // boss's state
    Counted(0xC2, 0xC0, NONE, 7, 11, Byte(6)),         // friend list
    Fixed(0xC1, 0xC1, NONE, 15),                       // friend added
    Fixed(0xC1, 0xC2, NONE, 13),                       // asked to add a friend
    Fixed(0xC1, 0xC3, NONE, 14),                       // friend deleted
    Fixed(0xC1, 0xC4, NONE, 14),                       // friend state
    Fixed(0xC1, 0xC5, NONE, 8),                        // letter sent
    Fixed(0xC1, 0xC6, NONE, 107),                      // letter header
    Counted(0xC2, 0xC7, NONE, 28, 1, Word(6)),         // letter text
    Fixed(0xC1, 0xC8, NONE, 6),                        // letter deleted
    Fixed(0xC1, 0xCA, NONE, 36),                       // chat room
    Fixed(0xC1, 0xCB, NONE, 8),                        // chat room invitation
    Fixed(0xC1, 0xD2, 0x01, 45),                       // cash
    Fixed(0xC1, 0xD2, 0x02, 5),                        // shop open
    Fixed(0xC1, 0xD2, 0x03, 5),                        // purchase
    Fixed(0xC1, 0xD2, 0x04, 5),                        // gift
    Fixed(0xC1, 0xD2, 0x06, 12),                       // storage list head
    Fixed(0xC1, 0xD2, 0x0B, 5),                        // use
    Fixed(0xC1, 0xD2, 0x0C, 10),                       // script version
    Fixed(0xC1, 0xD2, 0x0D, 33),                       // storage entry
    Fixed(0xC1, 0xD2, 0x0E, 244),                      // gift entry
    Fixed(0xC1, 0xD2, 0x12, 12),                       // a period item's end
    Fixed(0xC1, 0xD2, 0x13, 6),                        // listed package count
    Fixed(0xC1, 0xD2, 0x14, 40),                       // listed packages, nine a message
    Fixed(0xC1, 0xD2, 0x15, 10),                       // banner version
    Fixed(0xC1, 0xD4, NONE, 8),                        // a move
    Fixed(0xC1, 0xDE, 0x00, 14),                       // class cards
    Fixed(0xC1, 0xE1, NONE, 5),                        // guild rank
    Fixed(0xC1, 0xE5, NONE, 7),                        // union request
    Fixed(0xC1, 0xE6, NONE, 8),                        // union result
    Counted(0xC2, 0xE9, NONE, 8, 41, Byte(4)),         // union list
    Fixed(0xC1, 0xEB, 0x01, 5),                        // union changed
    Fixed(0xC1, 0xF1, 0x00, 12),                       // join
    Fixed(0xC1, 0xF1, 0x01, 5),                        // login
    Fixed(0xC1, 0xF1, 0x02, 5),                        // log-out
    Fixed(0xC1, 0xF2, 0x00, 68),                       // the reset box's figures
    Fixed(0xC1, 0xF2, 0x01, 4),                        // nothing to reset
    Counted(0xC1, 0xF3, 0x00, 8, 34, Byte(6)),         // character list
    Fixed(0xC1, 0xF3, 0x01, 19),                       // character created
    Fixed(0xC1, 0xF3, 0x02, 5),                        // character deleted
    Fixed(0xC1, 0xF3, 0x03, 132),                      // world entry
    Fixed(0xC1, 0xF3, 0x04, 44),                       // revival
    Fixed(0xC1, 0xF3, 0x05, 52),                       // level up
    Fixed(0xC1, 0xF3, 0x06, 52),                       // level-up point added
    Fixed(0xC1, 0xF3, 0x07, 16),                       // the hero's life and shield again
    Fixed(0xC1, 0xF3, 0x08, 7),                        // a player's PK level changed
    Fixed(0xC1, 0xF3, 0x13, 24),                       // a player's whole look
    Fixed(0xC1, 0xF3, 0x14, 17),                       // a bag item changed in place
    Fixed(0xC1, 0xF3, 0x20, 5),                        // the strength boost of a hero of base class 2
    Fixed(0xC1, 0xF3, 0x22, 8),                        // an event's countdown: kind and seconds
    Fixed(0xC1, 0xF3, 0x24, 30),                       // the two-side result: state, names and scores
    Fixed(0xC1, 0xF3, 0x23, 22),                       // ball match score: two names and scores
    Fixed(0xC1, 0xB1, 0x00, 40),                       // a move to another game server
    Fixed(0xC1, 0xB1, 0x01, 5),                        // the moved hero's join taken
    Fixed(0xC1, 0xF3, 0x77, 4),                        // the tournament master's question
    Fixed(0xC1, 0xF3, 0xE4, 96),                       // a server text in a box
    Fixed(0xC1, 0x19, NONE, 9),                        // a skill used on a target
    Fixed(0xC1, 0x1E, NONE, 10),                       // an area skill cast on a tile
    Counted(0xC1, 0x1A, NONE, 10, 2, Byte(9)),         // the monsters an area skill struck
    Fixed(0xC1, 0x4A, NONE, 9),                        // the monk's skill struck at a target
    Fixed(0xC1, 0x4B, NONE, 16),                       // the monk's skill's five targets
    Fixed(0xC1, 0x1B, NONE, 6),                        // a skill's state ended
    Fixed(0xC1, 0x69, NONE, 10),                       // a monster's blow cast with a skill
    Fixed(0xC1, 0x15, NONE, 7),                        // a character pushed back onto a tile
    Fixed(0xC1, 0xBA, NONE, 7),                        // a character's count of a kind: a skill's charge
    Fixed(0xC1, 0x29, NONE, 6),                        // the hero's speed effect
    Counted(0xC2, 0x45, NONE, 5, 38, Byte(4), 37),     // transformed players in view, each with its buffs
    Counted(0xC2, 0x1F, NONE, 5, 20, Byte(4), 19),     // summons in view, each with its owner and buffs
    Fixed(0xC1, 0x48, NONE, 6),                        // an effect shown on a character
    Counted(0xC2, 0xF3, 0x10, 6, 13, Byte(5)),         // inventory
    Counted(0xC1, 0xF3, 0x11, 6, 4, Byte(4)),          // skill list
    Fixed(0xC1, 0xF3, 0x30, 34),                       // saved options and hot keys
    Fixed(0xC1, 0xF3, 0x40, 7),                        // server command
    Fixed(0xC1, 0xF3, 0x50, 32),                       // master level and experience
    Fixed(0xC1, 0xF3, 0x51, 20),                       // master level up
    Fixed(0xC1, 0xF3, 0x52, 12),                       // master skill learned
    Counted(0xC2, 0xF3, 0x53, 12, 12, Dword(8)),       // master skill list
    Fixed(0xC1, 0xF3, 0xE0, 112),                      // the hero's statistics
    Fixed(0xC1, 0xF3, 0xE1, 172),                      // what the character window shows of the hero
    Counted(0xC2, 0xF3, 0xE2, 6, 12, Byte(5)),         // monster life bars
    Counted(0xC2, 0xF3, 0xF0, 12, 48, Dword(8)),       // party search list
    Fixed(0xC1, 0xF4, 0x03, 22),                       // game server address
    Fixed(0xC1, 0xF4, 0x05, 4),                        // connect server hello
    Counted(0xC2, 0xF4, 0x06, 7, 4, WordHighFirst(5)), // server list
    Counted(0xC1, 0xF6, 0x0A, 8, 4, Word(6)),          // a dialogue NPC's quests
    Fixed(0xC1, 0xF6, 0x0B, 8),                        // the quest chosen
    Counted(0xC1, 0xF6, 0x03, 8, 4, Word(6)),          // quests offered away from NPCs
    Fixed(0xC1, 0xF6, 0x0C, 241),                      // a quest step taken: its requests and rewards
    Fixed(0xC1, 0xF6, 0x0D, 9),                        // a quest's completion: result
    Fixed(0xC1, 0xF6, 0x0F, 8),                        // a quest given up
    Counted(0xC1, 0xF6, 0x1A, 5, 4, Byte(4)),          // the hero's running quests
    Fixed(0xC1, 0xF6, 0x1B, 241),                      // a quest step's requests and rewards
    Fixed(0xC1, 0xF6, 0x20, 4),                        // fetch the quest lists again
    Fixed(0xC1, 0xF8, 0x02, 6),                        // faction joined: result, faction
    Fixed(0xC1, 0xF8, 0x04, 5),                        // faction left: result
    Fixed(0xC1, 0xF8, 0x07, 24),                       // faction
    Counted(0xC2, 0xF8, 0x05, 6, 16, Byte(5)),         // factions of heroes in view
    Fixed(0xC1, 0xF8, 0x0A, 5),                        // faction reward: result
    Fixed(0xC1, 0xF9, 0x01, 12),                       // dialogue NPC: its type, the hero's faction points
    Fixed(0xC1, 0xFB, 0x00, 28),                       // server time
    Counted(0xC2, 0xFB, 0x0B, 12, 20, Dword(8)),       // event times
    Fixed(0xC1, 0x2D, NONE, 17),                       // a buff's timer
    Fixed(0xC1, 0xFB, 0x15, 36),                       // a buff's figures: one value
    Fixed(0xC1, 0x0B, NONE, 5),                        // world event on or off, its kind
    Fixed(0xC1, 0x0F, NONE, 4),                        // weather
    Fixed(0xC1, 0x8E, 0x01, 5),                        // move list result
    Fixed(0xC1, 0x00, NONE, 4, CHAT),                  // room joined
    Fixed(0xC1, 0x01, NONE, 15, CHAT),                 // member came or went
    Counted(0xC1, 0x02, NONE, 8, 11, Byte(6), NO_TAIL, CHAT),  // members
    Counted(0xC1, 0x04, NONE, 5, 1, Byte(4), NO_TAIL, CHAT),   // a line
    Fixed(0xC1, 0x0D, NONE, 104, CHAT),                // the operator's notice
};
const size_t DEV_ANSWER_LAYOUT_COUNT = sizeof(DEV_ANSWER_LAYOUTS) / sizeof(DEV_ANSWER_LAYOUTS[0]);

const DevAnswerLayout* FindDevAnswerLayout(bool chatRoom, uint8_t type, uint8_t opcode, int subCode) {
    const DevAnswerLayout* any = nullptr;
    for (const DevAnswerLayout& l : DEV_ANSWER_LAYOUTS) {
        if (l.chatRoom != chatRoom || l.type != type || l.opcode != opcode) continue;
        if (l.subCode == NONE) any = &l;
        else if (l.subCode == subCode) return &l;
    }
    return any;
}

size_t DevAnswerExpectedSize(const DevAnswerLayout& layout, const uint8_t* frame, size_t length) {
    if (layout.rule) return layout.rule(frame, length);
    if (layout.count.width == 0) return layout.head;
    if (layout.count.at + layout.count.width > length) return 0;
    size_t count = 0;
    for (int i = 0; i < layout.count.width; ++i) {
        const int b = layout.count.highFirst ? i : layout.count.width - 1 - i;
        count = count << 8 | frame[layout.count.at + b];
    }
    if (layout.entryTail < 0) return layout.head + layout.entry * count;
    size_t at = layout.head;
    for (size_t i = 0; i < count; ++i) {
        if (at + layout.entry > length) return 0;
        at += layout.entry + frame[at + static_cast<size_t>(layout.entryTail)];
    }
    return at;
}

std::string DevAnswerLayoutFault(bool chatRoom, const uint8_t* frame, size_t length) {
    char text[160];
    if (length < 3 || (frame[0] != 0xC1 && frame[0] != 0xC2) || length < OpcodeAt(frame[0]) + 1) {
        std::snprintf(text, sizeof text, "a frame of %zu bytes that is no C1 or C2 frame", length);
        return text;
    }
    const uint8_t type = frame[0];
    const size_t opcodeAt = OpcodeAt(type);
    const uint8_t opcode = frame[opcodeAt];
    const int subCode = opcodeAt + 1 < length ? frame[opcodeAt + 1] : NONE;
    const DevAnswerLayout* layout = FindDevAnswerLayout(chatRoom, type, opcode, subCode);
    if (!layout) {
        std::snprintf(text, sizeof text, "%s%02X %02X sub-code %02X: %zu bytes sent, no layout known",
                      chatRoom ? "chat room " : "", type, opcode, subCode < 0 ? 0 : subCode, length);
        return text;
    }
    const size_t expected = DevAnswerExpectedSize(*layout, frame, length);
    if (expected == length) return std::string();
    char name[48];
    if (layout->subCode == NONE)
        std::snprintf(name, sizeof name, "%s%02X %02X", chatRoom ? "chat room " : "", type, opcode);
    else
        std::snprintf(name, sizeof name, "%s%02X %02X sub-code %02X", chatRoom ? "chat room " : "", type, opcode,
                      layout->subCode);
    if (expected == 0)
        std::snprintf(text, sizeof text, "%s: %zu bytes sent, too short to hold its counts", name, length);
    else
        std::snprintf(text, sizeof text, "%s: %zu bytes sent, %zu expected", name, length, expected);
    return text;
}
