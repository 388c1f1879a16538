// The dev server's protocol: every request its connect server and game server answer, in one table,
// and the dispatch of a plain request by it.
#include "devserver/requests.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>

#include "devserver/world/area_skills.h"
#include "devserver/items/cash_shop.h"
#include "devserver/events/castle_senate.h"
#include "devserver/events/castle_siege.h"
#include "devserver/social/chat.h"
#include "devserver/social/chat_rooms.h"
#include "devserver/events/cursed_temple.h"
#include "devserver/social/duels.h"
#include "devserver/events/doppelganger.h"
#include "devserver/events/events.h"
#include "devserver/events/fortress.h"
#include "devserver/social/friends.h"
#include "devserver/events/gold_bowman.h"
#include "devserver/social/guild_relations.h"
#include "devserver/social/guild_wars.h"
#include "devserver/social/guilds.h"
#include "devserver/events/event_times.h"
#include "devserver/world/characters.h"
#include "devserver/world/helper.h"
#include "devserver/world/hero_options.h"
#include "devserver/world/master_levels.h"
#include "devserver/items/jewel_requests.h"
#include "devserver/items/lucky_coins.h"
#include "devserver/world/market_crossing.h"
#include "devserver/items/mix_requests.h"
#include "devserver/world/npc_dialogues.h"
#include "core/packet_reader.h"
#include "platform/clock.h"
#include "devserver/social/parties.h"
#include "devserver/social/party_search.h"
#include "devserver/world/quests.h"
#include "devserver/world/server_moves.h"
#include "devserver/request_log.h"
#include "devserver/session.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/storage_lock.h"
#include "devserver/items/storage_requests.h"
#include "devserver/social/sworn.h"
#include "devserver/items/personal_shops.h"
#include "devserver/world/pets.h"
#include "devserver/items/trade_requests.h"
#include "devserver/world/world.h"
#include "devserver/events/zedivez_tower.h"
#include "devserver/events/tournament.h"
#include "devserver/events/zozavuz.h"

namespace {

// The values stand in the order of DevRequest's members, since the braces fill the struct by
// position; a member moved or added there has to be matched here. The side is written as the bare
// enumerator, and the handler's name serves twice: as text for the event lines and as the function
// to call.
#define DEV_REQUEST(side, opcode, subCode, handler) {DevServerSide::side, opcode, subCode, #handler, handler, false}
// Differs from the macro above only in the last value, encryptedOnly, which makes
// DispatchDevRequest turn the request away before its handler runs when the caller reports it came
// in plain.
#define DEV_ENCRYPTED_REQUEST(side, opcode, subCode, handler) \
    {DevServerSide::side, opcode, subCode, #handler, handler, true}

// ReadEntry takes the first row whose side, opcode and sub-code all match, so a second row with
// the same three would not be reached; otherwise the order of rows does not matter. The side tells
// equal opcodes apart: 0x05 is OnWalk on Game and OnChatKeepAlive on Chat. An opcode's rows must
// either all have a sub-code or all have -1, on every side together, because DevOpcodeHasSubCode
// decides for the opcode as a whole. A new request with a password in it also needs its byte range
// in the request log's kSecretFields, or the log prints it.
const DevRequest kRequests[] = {
    DEV_REQUEST(Connect, 0xF4, 0x03, OnServerAddress),
    DEV_REQUEST(Connect, 0xF4, 0x06, OnServerList),
    DEV_REQUEST(Game, 0x00, -1, OnChat),
    DEV_REQUEST(Game, 0x02, -1, OnWhisper),
    DEV_REQUEST(Game, 0x05, -1, OnWalk),
    DEV_REQUEST(Game, 0x11, -1, OnAttack),
    DEV_REQUEST(Game, 0x15, -1, OnPosition),
    DEV_REQUEST(Game, 0x18, -1, OnAction),
    DEV_REQUEST(Game, 0x19, -1, OnMagic),
    DEV_REQUEST(Game, 0x1C, -1, OnTeleport),
    DEV_REQUEST(Game, 0x1E, -1, OnAreaMagic),
    DEV_REQUEST(Game, 0x22, -1, OnPickUp),
    DEV_REQUEST(Game, 0x23, -1, OnDropItem),
    DEV_REQUEST(Game, 0x24, -1, OnEquipmentMove),
    DEV_REQUEST(Game, 0x26, -1, OnUseItem),
    DEV_REQUEST(Game, 0x30, -1, OnTalk),
    DEV_REQUEST(Game, 0x31, -1, OnCloseTalk),
    DEV_REQUEST(Game, 0x32, -1, OnBuy),
    DEV_REQUEST(Game, 0x33, -1, OnSell),
    DEV_REQUEST(Game, 0x34, -1, OnRepair),
    DEV_REQUEST(Game, 0x36, -1, OnTradeRequest),
    DEV_REQUEST(Game, 0x37, -1, OnTradeAnswer),
    DEV_REQUEST(Game, 0x3A, -1, OnTradeZen),
    DEV_REQUEST(Game, 0x3C, -1, OnTradeAccept),
    DEV_REQUEST(Game, 0x3D, -1, OnTradeCancel),
    DEV_REQUEST(Game, 0x3F, 0x01, OnShopSetPrice),
    DEV_REQUEST(Game, 0x3F, 0x02, OnShopOpen),
    DEV_REQUEST(Game, 0x3F, 0x03, OnShopClose),
    DEV_REQUEST(Game, 0x3F, 0x05, OnShopView),
    DEV_REQUEST(Game, 0x3F, 0x06, OnShopBuy),
    DEV_REQUEST(Game, 0x40, -1, OnPartyInvite),
    DEV_REQUEST(Game, 0x41, -1, OnPartyAnswer),
    DEV_REQUEST(Game, 0x42, -1, OnPartyListRequest),
    DEV_REQUEST(Game, 0x43, -1, OnPartyLeave),
    DEV_REQUEST(Game, 0x4A, -1, OnStraightAttack),
    DEV_REQUEST(Game, 0x4B, -1, OnMonkSkillTargets),
    DEV_REQUEST(Game, 0x50, -1, OnGuildApply),
    DEV_REQUEST(Game, 0x51, -1, OnGuildApplyAnswer),
    DEV_REQUEST(Game, 0x52, -1, OnGuildMemberList),
    DEV_REQUEST(Game, 0x53, -1, OnGuildLeave),
    DEV_REQUEST(Game, 0x54, -1, OnGuildKeeperAnswer),
    DEV_REQUEST(Game, 0x55, -1, OnCreateGuild),
    DEV_REQUEST(Game, 0x66, -1, OnGuildMarkRequest),
    DEV_REQUEST(Game, 0x61, -1, OnGuildWarAnswer),
    DEV_REQUEST(Game, 0xE1, -1, OnGuildAssign),
    DEV_REQUEST(Game, 0x71, -1, OnPing),
    DEV_REQUEST(Game, 0x81, -1, OnStorageZen),
    DEV_REQUEST(Game, 0xA0, -1, OnQuestStates),
    DEV_REQUEST(Game, 0xA2, -1, OnQuestAnswer),
    DEV_REQUEST(Game, 0xA7, -1, OnPetCommand),
    DEV_REQUEST(Game, 0xA9, -1, OnPetInfo),
    DEV_REQUEST(Game, 0x82, -1, OnStorageClose),
    DEV_ENCRYPTED_REQUEST(Game, 0x83, -1, OnStorageLock),
    DEV_REQUEST(Game, 0x86, -1, OnMix),
    DEV_REQUEST(Game, 0x87, -1, OnMixExit),
    DEV_REQUEST(Game, 0x88, -1, OnMixRate),
    DEV_REQUEST(Game, 0xBC, 0x00, OnJewelCombine),
    DEV_REQUEST(Game, 0xB3, -1, OnCastleNpcList),
    DEV_REQUEST(Game, 0xB2, 0x08, OnCastleSenateInfo),
    DEV_REQUEST(Game, 0xB2, 0x00, OnSiegeStateRequest),
    DEV_REQUEST(Game, 0xB2, 0x01, OnSiegeRegister),
    DEV_REQUEST(Game, 0xB2, 0x02, OnSiegeGiveUp),
    DEV_REQUEST(Game, 0xB2, 0x03, OnSiegeGuildInfo),
    DEV_REQUEST(Game, 0xB2, 0x04, OnSiegeMark),
    DEV_REQUEST(Game, 0xB2, 0x05, OnCastleNpcBuy),
    DEV_REQUEST(Game, 0xB2, 0x06, OnCastleNpcRepair),
    DEV_REQUEST(Game, 0xB2, 0x07, OnCastleNpcUpgrade),
    DEV_REQUEST(Game, 0xB2, 0x10, OnCastleWithdraw),
    DEV_REQUEST(Game, 0xB2, 0x09, OnSiegeGateFee),
    DEV_REQUEST(Game, 0xB2, 0x12, OnSiegeGateSwitch),
    DEV_REQUEST(Game, 0xB2, 0x1D, OnSiegeCommand),
    DEV_REQUEST(Game, 0xB2, 0x1F, OnSiegeGateOpen),
    DEV_REQUEST(Game, 0xB4, -1, OnSiegeDeclaredGuilds),
    DEV_REQUEST(Game, 0xB5, -1, OnSiegeGuilds),
    DEV_REQUEST(Game, 0xB7, 0x01, OnSiegeCatapultFire),
    DEV_REQUEST(Game, 0xB7, 0x04, OnSiegeCatapultLanded),
    DEV_REQUEST(Game, 0xB9, 0x02, OnSiegeOwnerMark),
    DEV_REQUEST(Game, 0xB9, 0x05, OnSiegeGateEnter),
    DEV_REQUEST(Game, 0xBC, 0x01, OnJewelUnmix),
    DEV_REQUEST(Game, 0xBD, 0x09, OnMixWindowOpen),
    DEV_REQUEST(Game, 0xAE, -1, OnHelperSettings),
    DEV_REQUEST(Game, 0xBF, 0x51, OnHelperStartStop),
    DEV_REQUEST(Game, 0xF8, 0x0B, OnSwornRanking),
    DEV_REQUEST(Game, 0xF8, 0x01, OnSwornJoin),
    DEV_REQUEST(Game, 0xF8, 0x03, OnSwornLeave),
    DEV_REQUEST(Game, 0xF8, 0x09, OnSwornReward),
    DEV_REQUEST(Game, 0xF6, 0x30, OnNpcQuestList),
    DEV_REQUEST(Game, 0xF6, 0x31, OnNpcDialogueEnd),
    DEV_REQUEST(Game, 0xF6, 0x0A, OnNpcQuestChoice),
    DEV_REQUEST(Game, 0xF6, 0x1A, OnAwayQuestList),
    DEV_REQUEST(Game, 0xF6, 0x21, OnAwayQuestOffers),
    DEV_REQUEST(Game, 0xF6, 0x0B, OnAwayQuestOption),
    DEV_REQUEST(Game, 0xF6, 0x0D, OnAwayQuestComplete),
    DEV_REQUEST(Game, 0xF2, 0x00, OnPointReset),
    DEV_REQUEST(Game, 0xFF, 0x0B, OnEventTimes),
    DEV_REQUEST(Game, 0xFF, 0x03, OnPartySearchList),
    DEV_REQUEST(Game, 0xFF, 0x04, OnPartySearchRegister),
    DEV_REQUEST(Game, 0xFF, 0x05, OnPartySearchJoin),
    DEV_REQUEST(Game, 0x9A, -1, OnCastleEntry),
    DEV_REQUEST(Game, 0x90, -1, OnSquareEntry),
    DEV_REQUEST(Game, 0xBF, 0x00, OnCursedTempleEntry),
    DEV_REQUEST(Game, 0xBF, 0x02, OnCursedTempleSkill),
    DEV_REQUEST(Game, 0xBF, 0x05, OnCursedTempleBoardClosed),
    DEV_REQUEST(Game, 0xBD, 0x00, OnZozavuzState),
    DEV_REQUEST(Game, 0xBD, 0x03, OnZozavuzAltar),
    DEV_REQUEST(Game, 0x91, -1, OnEventEntryAsk),
    DEV_REQUEST(Game, 0xAF, 0x01, OnKeepEntry),
    DEV_REQUEST(Game, 0x95, -1, OnGoldTokenHandIn),
    DEV_REQUEST(Game, 0x9D, -1, OnGoldBowmanCoupon),
    DEV_REQUEST(Game, 0x97, -1, OnEventWindowClosed),
    DEV_REQUEST(Game, 0xBF, 0x0E, OnDoppelgangerEntry),
    DEV_REQUEST(Game, 0xBF, 0x0B, OnLuckyCoinCount),
    DEV_REQUEST(Game, 0xBF, 0x0C, OnLuckyCoinRegister),
    DEV_REQUEST(Game, 0xBF, 0x0D, OnLuckyCoinExchange),
    DEV_REQUEST(Game, 0xBF, 0x17, OnMarketCrossing),
    DEV_REQUEST(Game, 0xF7, 0x01, OnFortressEntry),
    DEV_REQUEST(Game, 0xD1, 0x00, OnZedivezState),
    DEV_REQUEST(Game, 0xD1, 0x01, OnZedivezEntry),
    DEV_ENCRYPTED_REQUEST(Game, 0xF1, 0x01, OnLogin),
    DEV_REQUEST(Game, 0xF1, 0x02, OnLogOut),
    DEV_REQUEST(Game, 0xF3, 0x00, OnCharacterList),
    DEV_REQUEST(Game, 0xF3, 0x01, OnCreateCharacter),
    DEV_REQUEST(Game, 0xF3, 0x02, OnDeleteCharacter),
    DEV_REQUEST(Game, 0xF3, 0x03, OnJoinWorld),
    DEV_REQUEST(Game, 0xF3, 0x06, OnAddPoint),
    DEV_REQUEST(Game, 0xF3, 0x30, OnSaveOptions),
    DEV_REQUEST(Game, 0xF3, 0x52, OnMasterSkillLearn),
    DEV_REQUEST(Game, 0xF3, 0x77, OnTournamentEntry),
    DEV_REQUEST(Game, 0xF3, 0x09, OnMachineId),
    DEV_ENCRYPTED_REQUEST(Game, 0xF3, 0x10, OnInventoryList),
    DEV_REQUEST(Game, 0xF3, 0x12, OnGateMoveDone),
    DEV_ENCRYPTED_REQUEST(Game, 0xB1, 0x01, OnJoinMapServer),
    DEV_REQUEST(Game, 0x8E, 0x02, OnMoveList),
    DEV_REQUEST(Game, 0xE5, -1, OnGuildRelationRequest),
    DEV_REQUEST(Game, 0xE6, -1, OnGuildRelationAnswer),
    DEV_REQUEST(Game, 0xE9, -1, OnUnionList),
    DEV_REQUEST(Game, 0xEB, 0x01, OnUnionPutOut),
    DEV_REQUEST(Game, 0xAA, 0x01, OnDuelRequest),
    DEV_REQUEST(Game, 0xAA, 0x02, OnDuelAnswer),
    DEV_REQUEST(Game, 0xAA, 0x03, OnDuelEnd),
    DEV_REQUEST(Game, 0xAA, 0x07, OnDuelWatch),
    DEV_REQUEST(Game, 0xAA, 0x09, OnDuelWatchEnd),
    DEV_REQUEST(Game, 0xC0, -1, OnFriendList),
    DEV_REQUEST(Game, 0xC1, -1, OnAddFriend),
    DEV_REQUEST(Game, 0xC2, -1, OnFriendRequestAnswer),
    DEV_REQUEST(Game, 0xC3, -1, OnRemoveFriend),
    DEV_REQUEST(Game, 0xC5, -1, OnSendLetter),
    DEV_REQUEST(Game, 0xC7, -1, OnReadLetter),
    DEV_REQUEST(Game, 0xC8, -1, OnDeleteLetter),
    DEV_REQUEST(Game, 0xCA, -1, OnOpenChatRoom),
    DEV_REQUEST(Game, 0xCB, -1, OnInviteToChatRoom),
    DEV_REQUEST(Game, 0xD2, 0x01, OnCashShopPoints),
    DEV_REQUEST(Game, 0xD2, 0x02, OnCashShopOpen),
    DEV_REQUEST(Game, 0xD2, 0x03, OnCashShopBuy),
    DEV_REQUEST(Game, 0xD2, 0x04, OnCashShopGift),
    DEV_REQUEST(Game, 0xD2, 0x05, OnCashShopStoragePage),
    DEV_REQUEST(Game, 0xD2, 0x0B, OnCashShopUse),
    DEV_REQUEST(Game, 0xD2, 0x13, OnCashShopListed),
    DEV_REQUEST(Chat, 0x00, -1, OnChatEnter),
    DEV_REQUEST(Chat, 0x01, -1, OnChatLeave),
    DEV_REQUEST(Chat, 0x04, -1, OnChatLine),
    DEV_REQUEST(Chat, 0x05, -1, OnChatKeepAlive),
};

#undef DEV_REQUEST
#undef DEV_ENCRYPTED_REQUEST

// The short tag that starts a request's log line. A side other than Connect and Game comes out as
// "ch", so one added to the enum needs its own case here.
const char* SideName(DevServerSide side) {
    return side == DevServerSide::Connect ? "cs" : side == DevServerSide::Game ? "gs" : "ch";
}

// Past the frame's type and size: its opcode.
uint8_t ReadOpcode(PacketReader& r) {
    // A C2 frame has two size bytes, and other types are read as having one: C1 04 F4 06 skips one
    // byte and C2 00 05 F4 06 skips two, and both give F4.
    r.Skip(r.Byte() == 0xC2 ? 2 : 1);
    // A frame that ends before its opcode still yields some value here, so callers ask the
    // reader's Overrun() before they act on it.
    return r.Byte();
}

// The entry of the request the reader is at, the reader left at its first field.
const DevRequest* ReadEntry(DevServerSide side, PacketReader& r) {
    const uint8_t opcode = ReadOpcode(r);
    // The byte is taken only when the opcode has sub-codes; otherwise it is the request's first
    // field and has to stay for the handler. Kept as an int, a sub-code of 0xFF is 255 and cannot
    // be mistaken for the -1 of a row without one.
    const int subCode = DevOpcodeHasSubCode(opcode) ? r.Byte() : -1;
    // One check covers both reads: a frame cut off before its opcode, or one such as a bare F3
    // without its sub-code, matches no row.
    if (r.Overrun()) return nullptr;
    for (const DevRequest& q : kRequests)
        if (q.side == side && q.opcode == opcode && q.subCode == subCode) return &q;
    return nullptr;
}

}  // namespace

// The count comes from the array itself, so it follows the table as rows are added. The caller
// gets a pointer to the static table, which it neither frees nor changes.
const DevRequest* DevRequests(size_t* count) {
    *count = sizeof(kRequests) / sizeof(kRequests[0]);
    return kRequests;
}

// Works from the table alone: one row with a sub-code, whatever its side, settles it for the
// opcode. F4 has rows only on Connect, yet an F4 frame on Game is also split into opcode and
// sub-code before the search finds no row. An opcode without rows gives false, so the log shows
// "--" and leaves the byte after it in the body.
bool DevOpcodeHasSubCode(uint8_t opcode) {
    for (const DevRequest& q : kRequests)
        if (q.opcode == opcode && q.subCode >= 0) return true;
    return false;
}

const DevRequest* FindDevRequest(DevServerSide side, const uint8_t* frame, int length) {
    // A negative length becomes 0 before the cast, which would otherwise turn it into a huge size
    // and let the reader run past the frame.
    PacketReader r(frame, length > 0 ? static_cast<size_t>(length) : 0);
    return ReadEntry(side, r);
}

namespace {

// Requests a client repeats without end (the keep-alive every 20 s, the position strip's ping every
// second) made most of the log: each connection's first is logged, then one a minute, and one that
// comes after a pause longer than its sender's beat, where the sender stopped and began again.
struct ThinnedRequest {
    uint8_t opcode;
    // The longest silence that still counts as a steady sender. It has to exceed the sender's
    // beat, or each request would look like a new start and be logged: 3000 against the ping's one
    // second lets two pings go missing.
    uint32_t pauseMs;
};
constexpr ThinnedRequest kThinnedRequests[] = {{0x0E, 60000}, {0x71, 3000}};
constexpr uint32_t kThinnedLogGapMs = 60000;
// Tick counts in milliseconds. logged is never later than seen, since a request that is logged
// sets both.
struct ThinnedMarks {
    uint32_t logged, seen;
};
// When each connection's thinned requests were last logged and last seen, by opcode.
std::map<std::pair<int, uint8_t>, ThinnedMarks> s_ThinnedMarks;

// Decides whether a request gets its log line and, for a thinned opcode, records that it came.
// Because it changes the marks, it is to be called once for each request received. Other opcodes
// return true before the map is touched, so a connection holds no more than one entry for each
// thinned opcode.
bool RequestLogDue(int connection, uint8_t opcode) {
    const ThinnedRequest* thinned = nullptr;
    for (const ThinnedRequest& t : kThinnedRequests)
        if (t.opcode == opcode) thinned = &t;
    if (!thinned) return true;
    const uint32_t now = platform::GetTickCount();
    // try_emplace inserts only when the pair is new, with both marks already at now, so the first
    // request needs no further update. For a known pair it leaves the stored marks as they were.
    // With the opcode in the key, a logged ping does not hold back the keep-alive's line.
    const auto [it, first] = s_ThinnedMarks.try_emplace({connection, opcode}, ThinnedMarks{now, now});
    if (first) return true;
    ThinnedMarks& marks = it->second;
    // Pings each second from a first one logged at 0 stay silent until 60000, when the first
    // condition holds. If they stop at 10000 and resume at 14000, the silence of 4000 exceeds 3000
    // and the line is written early. The unsigned differences stay right when the tick count wraps
    // round to 0.
    const bool due = now - marks.logged >= kThinnedLogGapMs || now - marks.seen > thinned->pauseMs;
    // Set only after due is worked out, since the silence is measured from the previous request,
    // and set also when nothing is logged, so that a steady sender keeps its silence short.
    marks.seen = now;
    if (due) marks.logged = now;
    return due;
}

}  // namespace

// To be called when a connection closes: marks left behind would be taken for the next connection
// with the same number, and its first ping could go unlogged.
void ForgetDevRequestLogOf(int connection) {
    // erase returns the entry after the removed one, so the loop steps forward itself only when it
    // keeps an entry; an erased iterator must not be advanced.
    for (auto it = s_ThinnedMarks.begin(); it != s_ThinnedMarks.end();)
        it = it->first.first == connection ? s_ThinnedMarks.erase(it) : std::next(it);
}

// Reads the frame twice from its start: once for the opcode, which decides the logging, and once
// to find the row and leave the reader at the first field. encrypted is taken from the caller, as
// the plain frame no longer shows it, and received goes only to the log.
void DispatchDevRequest(DevServerSide side, int connection, uint8_t received, bool encrypted, const uint8_t* frame,
                        int length) {
    PacketReader head(frame, length > 0 ? static_cast<size_t>(length) : 0);
    const uint8_t opcode = ReadOpcode(head);
    // Without an opcode there is nothing to look up, so such a frame is dropped with no log line.
    if (head.Overrun()) return;
    // Logging comes before the lookup, so requests without a row, refused ones and ones too short
    // for their fields are on record too. A thinned request skips only this line and is still
    // handled below.
    if (RequestLogDue(connection, opcode))
        LogRequest(SideName(side), received, frame, length, DevOpcodeHasSubCode(opcode));
    // The length needs no clamp here: zero or less has already overrun head and returned.
    PacketReader fields(frame, static_cast<size_t>(length));
    const DevRequest* request = ReadEntry(side, fields);
    if (request && request->encryptedOnly && !encrypted) {
        LogEvent("%s: %s request refused: not enciphered with the serial expected", SideName(side), request->name);
        return;
    }
    // A request without a row ends here with no answer and no event line. False from a handler
    // means only that the fields were too short; one that turns a request down for another reason,
    // as OnServerAddress does for a server that is not open, returns true.
    if (request && !request->handler(connection, fields))
        LogEvent("%s: %s request of %d bytes dropped", SideName(side), request->name, length);
}
