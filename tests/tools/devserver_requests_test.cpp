// The dev server's request table: every request it answers has one entry that a C1 or C2 frame
// reaches, and a request short of its fields is dropped with a log line.
#include "devserver/requests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "devserver/dev_server.h"
#include "devserver/request_log.h"
#include "platform/clock.h"
#include "support/test_files.h"

namespace {

// One expected entry of the request table. A subCode of -1 marks an opcode without sub-codes; the
// field is an int so that -1 cannot be mistaken for any of the byte values 0 to 255.
struct Route {
    DevServerSide side;
    int opcode;
    int subCode;
    const char* handler;
};

// The whole protocol the dev server speaks.
const Route kRoutes[] = {
    {DevServerSide::Connect, 0xF4, 0x03, "OnServerAddress"},
    {DevServerSide::Connect, 0xF4, 0x06, "OnServerList"},
    {DevServerSide::Game, 0x00, -1, "OnChat"},
    {DevServerSide::Game, 0x02, -1, "OnWhisper"},
    {DevServerSide::Game, 0x05, -1, "OnWalk"},
    {DevServerSide::Game, 0x11, -1, "OnAttack"},
    {DevServerSide::Game, 0x15, -1, "OnPosition"},
    {DevServerSide::Game, 0x18, -1, "OnAction"},
    {DevServerSide::Game, 0x19, -1, "OnMagic"},
    {DevServerSide::Game, 0x1C, -1, "OnTeleport"},
    {DevServerSide::Game, 0x1E, -1, "OnAreaMagic"},
    {DevServerSide::Game, 0x22, -1, "OnPickUp"},
    {DevServerSide::Game, 0x23, -1, "OnDropItem"},
    {DevServerSide::Game, 0x24, -1, "OnEquipmentMove"},
    {DevServerSide::Game, 0x26, -1, "OnUseItem"},
    {DevServerSide::Game, 0x30, -1, "OnTalk"},
    {DevServerSide::Game, 0x31, -1, "OnCloseTalk"},
    {DevServerSide::Game, 0x32, -1, "OnBuy"},
    {DevServerSide::Game, 0x33, -1, "OnSell"},
    {DevServerSide::Game, 0x34, -1, "OnRepair"},
    {DevServerSide::Game, 0x36, -1, "OnTradeRequest"},
    {DevServerSide::Game, 0x37, -1, "OnTradeAnswer"},
    {DevServerSide::Game, 0x3A, -1, "OnTradeZen"},
    {DevServerSide::Game, 0x3C, -1, "OnTradeAccept"},
    {DevServerSide::Game, 0x3D, -1, "OnTradeCancel"},
    {DevServerSide::Game, 0x3F, 0x01, "OnShopSetPrice"},
    {DevServerSide::Game, 0x3F, 0x02, "OnShopOpen"},
    {DevServerSide::Game, 0x3F, 0x03, "OnShopClose"},
    {DevServerSide::Game, 0x3F, 0x05, "OnShopView"},
    {DevServerSide::Game, 0x3F, 0x06, "OnShopBuy"},
    {DevServerSide::Game, 0x40, -1, "OnPartyInvite"},
    {DevServerSide::Game, 0x41, -1, "OnPartyAnswer"},
    {DevServerSide::Game, 0x42, -1, "OnPartyListRequest"},
    {DevServerSide::Game, 0x43, -1, "OnPartyLeave"},
    {DevServerSide::Game, 0x4A, -1, "OnStraightAttack"},
    {DevServerSide::Game, 0x4B, -1, "OnMonkSkillTargets"},
    {DevServerSide::Game, 0x50, -1, "OnGuildApply"},
    {DevServerSide::Game, 0x51, -1, "OnGuildApplyAnswer"},
    {DevServerSide::Game, 0x52, -1, "OnGuildMemberList"},
    {DevServerSide::Game, 0x53, -1, "OnGuildLeave"},
    {DevServerSide::Game, 0x54, -1, "OnGuildKeeperAnswer"},
    {DevServerSide::Game, 0x55, -1, "OnCreateGuild"},
    {DevServerSide::Game, 0x66, -1, "OnGuildMarkRequest"},
    {DevServerSide::Game, 0x61, -1, "OnGuildWarAnswer"},
    {DevServerSide::Game, 0xE1, -1, "OnGuildAssign"},
    {DevServerSide::Game, 0x71, -1, "OnPing"},
    {DevServerSide::Game, 0x81, -1, "OnStorageZen"},
    {DevServerSide::Game, 0x82, -1, "OnStorageClose"},
    {DevServerSide::Game, 0x83, -1, "OnStorageLock"},
    {DevServerSide::Game, 0x86, -1, "OnMix"},
    {DevServerSide::Game, 0x87, -1, "OnMixExit"},
    {DevServerSide::Game, 0x88, -1, "OnMixRate"},
    {DevServerSide::Game, 0xBC, 0x00, "OnJewelCombine"},
    {DevServerSide::Game, 0xB3, -1, "OnCastleNpcList"},
    {DevServerSide::Game, 0xB2, 0x08, "OnCastleSenateInfo"},
    {DevServerSide::Game, 0xB2, 0x00, "OnSiegeStateRequest"},
    {DevServerSide::Game, 0xB2, 0x01, "OnSiegeRegister"},
    {DevServerSide::Game, 0xB2, 0x02, "OnSiegeGiveUp"},
    {DevServerSide::Game, 0xB2, 0x03, "OnSiegeGuildInfo"},
    {DevServerSide::Game, 0xB2, 0x04, "OnSiegeMark"},
    {DevServerSide::Game, 0xB2, 0x05, "OnCastleNpcBuy"},
    {DevServerSide::Game, 0xB2, 0x06, "OnCastleNpcRepair"},
    {DevServerSide::Game, 0xB2, 0x07, "OnCastleNpcUpgrade"},
    {DevServerSide::Game, 0xB2, 0x10, "OnCastleWithdraw"},
    {DevServerSide::Game, 0xB2, 0x09, "OnSiegeGateFee"},
    {DevServerSide::Game, 0xB2, 0x12, "OnSiegeGateSwitch"},
    {DevServerSide::Game, 0xB2, 0x1D, "OnSiegeCommand"},
    {DevServerSide::Game, 0xB2, 0x1F, "OnSiegeGateOpen"},
    {DevServerSide::Game, 0xB4, -1, "OnSiegeDeclaredGuilds"},
    {DevServerSide::Game, 0xB5, -1, "OnSiegeGuilds"},
    {DevServerSide::Game, 0xB7, 0x01, "OnSiegeCatapultFire"},
    {DevServerSide::Game, 0xB7, 0x04, "OnSiegeCatapultLanded"},
    {DevServerSide::Game, 0xB9, 0x02, "OnSiegeOwnerMark"},
    {DevServerSide::Game, 0xB9, 0x05, "OnSiegeGateEnter"},
    {DevServerSide::Game, 0xBC, 0x01, "OnJewelUnmix"},
    {DevServerSide::Game, 0xBD, 0x09, "OnMixWindowOpen"},
    {DevServerSide::Game, 0xAE, -1, "OnHelperSettings"},
    {DevServerSide::Game, 0xBF, 0x51, "OnHelperStartStop"},
    {DevServerSide::Game, 0xF8, 0x0B, "OnSwornRanking"},
    {DevServerSide::Game, 0xF8, 0x01, "OnSwornJoin"},
    {DevServerSide::Game, 0xF8, 0x03, "OnSwornLeave"},
    {DevServerSide::Game, 0xF8, 0x09, "OnSwornReward"},
    {DevServerSide::Game, 0xF6, 0x30, "OnNpcQuestList"},
    {DevServerSide::Game, 0xF6, 0x31, "OnNpcDialogueEnd"},
    {DevServerSide::Game, 0xF6, 0x0A, "OnNpcQuestChoice"},
    {DevServerSide::Game, 0xF6, 0x1A, "OnAwayQuestList"},
    {DevServerSide::Game, 0xF6, 0x21, "OnAwayQuestOffers"},
    {DevServerSide::Game, 0xF6, 0x0B, "OnAwayQuestOption"},
    {DevServerSide::Game, 0xF6, 0x0D, "OnAwayQuestComplete"},
    {DevServerSide::Game, 0xF2, 0x00, "OnPointReset"},
    {DevServerSide::Game, 0xFF, 0x0B, "OnEventTimes"},
    {DevServerSide::Game, 0xFF, 0x03, "OnPartySearchList"},
    {DevServerSide::Game, 0xFF, 0x04, "OnPartySearchRegister"},
    {DevServerSide::Game, 0xFF, 0x05, "OnPartySearchJoin"},
    {DevServerSide::Game, 0x9A, -1, "OnCastleEntry"},
    {DevServerSide::Game, 0x90, -1, "OnSquareEntry"},
    {DevServerSide::Game, 0xBF, 0x00, "OnCursedTempleEntry"},
    {DevServerSide::Game, 0xBF, 0x02, "OnCursedTempleSkill"},
    {DevServerSide::Game, 0xBF, 0x05, "OnCursedTempleBoardClosed"},
    {DevServerSide::Game, 0xBD, 0x00, "OnZozavuzState"},
    {DevServerSide::Game, 0xBD, 0x03, "OnZozavuzAltar"},
    {DevServerSide::Game, 0x91, -1, "OnEventEntryAsk"},
    {DevServerSide::Game, 0xAF, 0x01, "OnKeepEntry"},
    {DevServerSide::Game, 0x95, -1, "OnGoldTokenHandIn"},
    {DevServerSide::Game, 0x9D, -1, "OnGoldBowmanCoupon"},
    {DevServerSide::Game, 0x97, -1, "OnEventWindowClosed"},
    {DevServerSide::Game, 0xBF, 0x0E, "OnDoppelgangerEntry"},
    {DevServerSide::Game, 0xBF, 0x0B, "OnLuckyCoinCount"},
    {DevServerSide::Game, 0xBF, 0x0C, "OnLuckyCoinRegister"},
    {DevServerSide::Game, 0xBF, 0x0D, "OnLuckyCoinExchange"},
    {DevServerSide::Game, 0xBF, 0x17, "OnMarketCrossing"},
    {DevServerSide::Game, 0xD2, 0x13, "OnCashShopListed"},
    {DevServerSide::Game, 0xF7, 0x01, "OnFortressEntry"},
    {DevServerSide::Game, 0xD1, 0x00, "OnZedivezState"},
    {DevServerSide::Game, 0xD1, 0x01, "OnZedivezEntry"},
    {DevServerSide::Game, 0xA0, -1, "OnQuestStates"},
    {DevServerSide::Game, 0xA2, -1, "OnQuestAnswer"},
    {DevServerSide::Game, 0xA7, -1, "OnPetCommand"},
    {DevServerSide::Game, 0xA9, -1, "OnPetInfo"},
    {DevServerSide::Game, 0xF1, 0x01, "OnLogin"},
    {DevServerSide::Game, 0xF1, 0x02, "OnLogOut"},
    {DevServerSide::Game, 0xF3, 0x00, "OnCharacterList"},
    {DevServerSide::Game, 0xF3, 0x01, "OnCreateCharacter"},
    {DevServerSide::Game, 0xF3, 0x02, "OnDeleteCharacter"},
    {DevServerSide::Game, 0xF3, 0x03, "OnJoinWorld"},
    {DevServerSide::Game, 0xF3, 0x06, "OnAddPoint"},
    {DevServerSide::Game, 0xF3, 0x30, "OnSaveOptions"},
    {DevServerSide::Game, 0xF3, 0x52, "OnMasterSkillLearn"},
    {DevServerSide::Game, 0xF3, 0x09, "OnMachineId"},
    {DevServerSide::Game, 0xF3, 0x10, "OnInventoryList"},
    {DevServerSide::Game, 0xF3, 0x12, "OnGateMoveDone"},
    {DevServerSide::Game, 0xB1, 0x01, "OnJoinMapServer"},
    {DevServerSide::Game, 0xF3, 0x77, "OnTournamentEntry"},
    {DevServerSide::Game, 0x8E, 0x02, "OnMoveList"},
    {DevServerSide::Game, 0xE5, -1, "OnGuildRelationRequest"},
    {DevServerSide::Game, 0xE6, -1, "OnGuildRelationAnswer"},
    {DevServerSide::Game, 0xE9, -1, "OnUnionList"},
    {DevServerSide::Game, 0xEB, 0x01, "OnUnionPutOut"},
    {DevServerSide::Game, 0xAA, 0x01, "OnDuelRequest"},
    {DevServerSide::Game, 0xAA, 0x02, "OnDuelAnswer"},
    {DevServerSide::Game, 0xAA, 0x03, "OnDuelEnd"},
    {DevServerSide::Game, 0xAA, 0x07, "OnDuelWatch"},
    {DevServerSide::Game, 0xAA, 0x09, "OnDuelWatchEnd"},
    {DevServerSide::Game, 0xC0, -1, "OnFriendList"},
    {DevServerSide::Game, 0xC1, -1, "OnAddFriend"},
    {DevServerSide::Game, 0xC2, -1, "OnFriendRequestAnswer"},
    {DevServerSide::Game, 0xC3, -1, "OnRemoveFriend"},
    {DevServerSide::Game, 0xC5, -1, "OnSendLetter"},
    {DevServerSide::Game, 0xC7, -1, "OnReadLetter"},
    {DevServerSide::Game, 0xC8, -1, "OnDeleteLetter"},
    {DevServerSide::Game, 0xCA, -1, "OnOpenChatRoom"},
    {DevServerSide::Game, 0xCB, -1, "OnInviteToChatRoom"},
    {DevServerSide::Game, 0xD2, 0x01, "OnCashShopPoints"},
    {DevServerSide::Game, 0xD2, 0x02, "OnCashShopOpen"},
    {DevServerSide::Game, 0xD2, 0x03, "OnCashShopBuy"},
    {DevServerSide::Game, 0xD2, 0x04, "OnCashShopGift"},
    {DevServerSide::Game, 0xD2, 0x05, "OnCashShopStoragePage"},
    {DevServerSide::Game, 0xD2, 0x0B, "OnCashShopUse"},
    {DevServerSide::Chat, 0x00, -1, "OnChatEnter"},
    {DevServerSide::Chat, 0x01, -1, "OnChatLeave"},
    {DevServerSide::Chat, 0x04, -1, "OnChatLine"},
    {DevServerSide::Chat, 0x05, -1, "OnChatKeepAlive"},
};

// Looks the frame up without running its handler, so every possible opcode can be tried with no
// connection and no effect. A frame that reaches no entry gives the empty string, the same value
// that the expected side uses for a missing route.
std::string Reached(DevServerSide side, const std::vector<uint8_t>& frame) {
    const DevRequest* r = FindDevRequest(side, frame.data(), static_cast<int>(frame.size()));
    return r ? r->name : "";
}

// Uniqueness and the count work together with the test after this one: that test finds every row
// of kRoutes in the table, and with no duplicates and equal counts there is no room for an entry
// that kRoutes lacks. A new request therefore needs a row in kRoutes as well.
TEST(DevServerRequests, TheTableHoldsEachRequestOnceWithItsHandler) {
    size_t count = 0;
    const DevRequest* table = DevRequests(&count);
    std::set<std::tuple<DevServerSide, int, int>> seen;
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(table[i].name);
        // insert returns false in second when the same side, opcode and sub-code were seen before.
        // The side is part of the key because the game and chat sides both use opcodes such as
        // 0x00 and 0x04 or 0x05 for different requests.
        EXPECT_TRUE(seen.insert({table[i].side, table[i].opcode, table[i].subCode}).second) << "listed twice";
        EXPECT_NE(table[i].handler, nullptr);
    }
    EXPECT_EQ(count, std::size(kRoutes));
}

// Tries all 256 opcodes on each of the three sides, and all 256 sub-codes where the opcode has
// them, in both frame types. Expecting the empty string for the unlisted ones is what shows that
// no entry answers for a neighbour.
TEST(DevServerRequests, EveryOpcodeAndSubCodeReachesItsOwnEntryAndNoOther) {
    std::map<std::tuple<DevServerSide, int, int>, std::string> routes;
    // Gathered over all sides, since DevOpcodeHasSubCode takes the opcode alone. An opcode with
    // sub-codes on one side is so on the others too: 0xF4 has routes only on the connect side, yet
    // on the game side it is also tried with every sub-code, and must reach nothing there. For the
    // same reason one opcode cannot have both a -1 row and sub-code rows.
    std::set<int> subCoded;
    for (const Route& r : kRoutes) {
        routes[{r.side, r.opcode, r.subCode}] = r.handler;
        if (r.subCode >= 0) subCoded.insert(r.opcode);
    }
    // Uses find and not operator[], which would add an empty route for each key asked about.
    auto expected = [&](DevServerSide side, int opcode, int sub) {
        auto it = routes.find({side, opcode, sub});
        return it == routes.end() ? std::string() : it->second;
    };
    for (DevServerSide side : {DevServerSide::Connect, DevServerSide::Game, DevServerSide::Chat}) {
        for (int op = 0; op < 256; ++op) {
            SCOPED_TRACE("side " + std::to_string(static_cast<int>(side)) + " opcode " + std::to_string(op));
            const uint8_t o = static_cast<uint8_t>(op);
            EXPECT_EQ(DevOpcodeHasSubCode(o), subCoded.count(op) == 1);
            if (!subCoded.count(op)) {
                // A C1 frame has a one-byte size, which puts the opcode at index 2. The zero after
                // it is plain body here and must not be taken for a sub-code.
                EXPECT_EQ(Reached(side, {0xC1, 0x04, o, 0x00}), expected(side, op, -1));
                // A C2 frame has a two-byte size, high byte first, so the opcode moves to index 3.
                // Both types must lead to the same entry.
                EXPECT_EQ(Reached(side, {0xC2, 0x00, 0x04, o}), expected(side, op, -1));
                continue;
            }
            // Without its sub-code the request reaches nothing.
            EXPECT_EQ(Reached(side, {0xC1, 0x03, o}), "");
            for (int sub = 0; sub < 256; ++sub) {
                SCOPED_TRACE("sub-code " + std::to_string(sub));
                const uint8_t b = static_cast<uint8_t>(sub);
                EXPECT_EQ(Reached(side, {0xC1, 0x04, o, b}), expected(side, op, sub));
                // The sub-code follows the opcode, at index 3 in a C1 frame and at index 4 in a C2
                // frame; the C2 frame is thus one byte longer for the same request.
                EXPECT_EQ(Reached(side, {0xC2, 0x00, 0x05, o, b}), expected(side, op, sub));
            }
        }
    }
}

// Connection 0 is not open, so a request that holds its fields changes nothing and answers no one.
TEST(DevServerRequests, ARequestShortOfItsFieldsIsDroppedAndLogged) {
    // One request and the least body it accepts. Requests that need no fields have no case,
    // because there is no shorter body to try.
    struct Case {
        DevServerSide side;
        uint8_t opcode;
        int subCode;
        size_t fields;  // the bytes after the opcode and sub-code that the request needs
        // The name as the log writes it, with the side's prefix in front; the names in the table
        // and in kRoutes are without it.
        const char* handler;
    };
    const Case cases[] = {
        {DevServerSide::Connect, 0xF4, 0x03, 2, "cs: OnServerAddress"},
        {DevServerSide::Game, 0xF1, 0x02, 1, "gs: OnLogOut"},
        {DevServerSide::Game, 0xF3, 0x03, 10, "gs: OnJoinWorld"},
        {DevServerSide::Game, 0x05, -1, 3, "gs: OnWalk"},
        {DevServerSide::Game, 0x15, -1, 2, "gs: OnPosition"},
        {DevServerSide::Game, 0x18, -1, 2, "gs: OnAction"},
        {DevServerSide::Game, 0x00, -1, 10, "gs: OnChat"},
        {DevServerSide::Game, 0x02, -1, 10, "gs: OnWhisper"},
        {DevServerSide::Game, 0x1C, -1, 5, "gs: OnTeleport"},
        {DevServerSide::Game, 0x8E, 0x02, 6, "gs: OnMoveList"},
        {DevServerSide::Game, 0xAA, 0x01, 12, "gs: OnDuelRequest"},
        {DevServerSide::Game, 0xAA, 0x02, 13, "gs: OnDuelAnswer"},
        {DevServerSide::Game, 0x24, -1, 16, "gs: OnEquipmentMove"},
        {DevServerSide::Game, 0x11, -1, 4, "gs: OnAttack"},
        {DevServerSide::Game, 0x19, -1, 4, "gs: OnMagic"},
        {DevServerSide::Game, 0x1E, -1, 9, "gs: OnAreaMagic"},
        {DevServerSide::Game, 0x4A, -1, 5, "gs: OnStraightAttack"},
        {DevServerSide::Game, 0x4B, -1, 4, "gs: OnMonkSkillTargets"},
        {DevServerSide::Game, 0x30, -1, 2, "gs: OnTalk"},
        {DevServerSide::Game, 0x32, -1, 1, "gs: OnBuy"},
        {DevServerSide::Game, 0x33, -1, 1, "gs: OnSell"},
        {DevServerSide::Game, 0x34, -1, 2, "gs: OnRepair"},
        {DevServerSide::Game, 0x81, -1, 5, "gs: OnStorageZen"},
        {DevServerSide::Game, 0x83, -1, 23, "gs: OnStorageLock"},
        {DevServerSide::Game, 0x86, -1, 2, "gs: OnMix"},
        {DevServerSide::Game, 0x88, -1, 5, "gs: OnMixRate"},
        {DevServerSide::Game, 0xBC, 0x00, 2, "gs: OnJewelCombine"},
        {DevServerSide::Game, 0xBC, 0x01, 3, "gs: OnJewelUnmix"},
        {DevServerSide::Game, 0xB2, 0x04, 1, "gs: OnSiegeMark"},
        {DevServerSide::Game, 0xB2, 0x07, 16, "gs: OnCastleNpcUpgrade"},
        {DevServerSide::Game, 0xB2, 0x10, 4, "gs: OnCastleWithdraw"},
        {DevServerSide::Game, 0x36, -1, 2, "gs: OnTradeRequest"},
        {DevServerSide::Game, 0x37, -1, 1, "gs: OnTradeAnswer"},
        {DevServerSide::Game, 0x3A, -1, 5, "gs: OnTradeZen"},
        {DevServerSide::Game, 0x3C, -1, 1, "gs: OnTradeAccept"},
        {DevServerSide::Game, 0x40, -1, 2, "gs: OnPartyInvite"},
        {DevServerSide::Game, 0x41, -1, 3, "gs: OnPartyAnswer"},
        {DevServerSide::Game, 0x43, -1, 1, "gs: OnPartyLeave"},
        {DevServerSide::Game, 0x50, -1, 2, "gs: OnGuildApply"},
        {DevServerSide::Game, 0x51, -1, 3, "gs: OnGuildApplyAnswer"},
        {DevServerSide::Game, 0x53, -1, 30, "gs: OnGuildLeave"},
        {DevServerSide::Game, 0x54, -1, 1, "gs: OnGuildKeeperAnswer"},
        {DevServerSide::Game, 0x55, -1, 41, "gs: OnCreateGuild"},
        {DevServerSide::Game, 0x66, -1, 5, "gs: OnGuildMarkRequest"},
        {DevServerSide::Game, 0xE5, -1, 4, "gs: OnGuildRelationRequest"},
        {DevServerSide::Game, 0xE6, -1, 5, "gs: OnGuildRelationAnswer"},
        {DevServerSide::Game, 0x61, -1, 1, "gs: OnGuildWarAnswer"},
        {DevServerSide::Game, 0xE1, -1, 12, "gs: OnGuildAssign"},
        {DevServerSide::Game, 0xEB, 0x01, 8, "gs: OnUnionPutOut"},
        {DevServerSide::Game, 0xA2, -1, 2, "gs: OnQuestAnswer"},
        {DevServerSide::Game, 0xA7, -1, 4, "gs: OnPetCommand"},
        {DevServerSide::Game, 0xA9, -1, 3, "gs: OnPetInfo"},
        {DevServerSide::Game, 0xC1, -1, 10, "gs: OnAddFriend"},
        {DevServerSide::Game, 0xC2, -1, 11, "gs: OnFriendRequestAnswer"},
        {DevServerSide::Game, 0xC3, -1, 10, "gs: OnRemoveFriend"},
        {DevServerSide::Game, 0xC5, -1, 78, "gs: OnSendLetter"},
        {DevServerSide::Game, 0xC7, -1, 3, "gs: OnReadLetter"},
        {DevServerSide::Game, 0xC8, -1, 3, "gs: OnDeleteLetter"},
        {DevServerSide::Game, 0xAE, -1, 257, "gs: OnHelperSettings"},
        {DevServerSide::Game, 0xBF, 0x51, 1, "gs: OnHelperStartStop"},
        {DevServerSide::Game, 0xFF, 0x0B, 4, "gs: OnEventTimes"},
        {DevServerSide::Game, 0xFF, 0x04, 17, "gs: OnPartySearchRegister"},
        {DevServerSide::Game, 0xFF, 0x05, 32, "gs: OnPartySearchJoin"},
        {DevServerSide::Game, 0x9A, -1, 2, "gs: OnCastleEntry"},
        {DevServerSide::Game, 0x90, -1, 2, "gs: OnSquareEntry"},
        {DevServerSide::Game, 0xBF, 0x00, 2, "gs: OnCursedTempleEntry"},
        {DevServerSide::Game, 0xBF, 0x02, 5, "gs: OnCursedTempleSkill"},
        {DevServerSide::Game, 0xBD, 0x03, 2, "gs: OnZozavuzAltar"},
        {DevServerSide::Game, 0x91, -1, 2, "gs: OnEventEntryAsk"},
        {DevServerSide::Game, 0xAF, 0x01, 2, "gs: OnKeepEntry"},
        {DevServerSide::Game, 0x95, -1, 2, "gs: OnGoldTokenHandIn"},
        {DevServerSide::Game, 0x9D, -1, 15, "gs: OnGoldBowmanCoupon"},
        {DevServerSide::Game, 0xBF, 0x0E, 1, "gs: OnDoppelgangerEntry"},
        {DevServerSide::Game, 0xBF, 0x0D, 4, "gs: OnLuckyCoinExchange"},
        {DevServerSide::Game, 0xD2, 0x13, 4, "gs: OnCashShopListed"},
        {DevServerSide::Game, 0xF7, 0x01, 1, "gs: OnFortressEntry"},
    };
    test_support::ScratchFolder folder;
    ASSERT_TRUE(folder.Create("devserver_requests"));
    const std::string log = folder.Path() + "/requests.log";
    ASSERT_TRUE(OpenRequestLog(log));
    for (const Case& c : cases) {
        for (const uint8_t type : {uint8_t(0xC1), uint8_t(0xC2)}) {
            // Tries each request on both sides of its limit: one byte short must be dropped, the
            // exact length must not. A case needs at least 1 in fields, since subtracting from an
            // unsigned 0 would wrap to a huge length. OnWalk with 3 fields is sent as C1 frames of
            // 5 and 6 bytes, and only the first may leave the line "# gs: OnWalk request of 5
            // bytes dropped".
            for (const size_t held : {c.fields - 1, c.fields}) {
                SCOPED_TRACE(std::string(c.handler) + " type " + std::to_string(type) + " fields " +
                             std::to_string(held));
                std::vector<uint8_t> frame = {type};
                // The extra byte is the high half of a C2 frame's size; the zero pushed next holds
                // the place of the C1 size or of the C2 low half.
                if (type == 0xC2) frame.push_back(0);
                frame.push_back(0);
                frame.push_back(c.opcode);
                if (c.subCode >= 0) frame.push_back(static_cast<uint8_t>(c.subCode));
                // The body is all zeros. Only its length matters to this test, not what the fields
                // say.
                frame.resize(frame.size() + held, 0);
                // Filled in last, once the frame has its final length.
                frame[type == 0xC2 ? 2 : 1] = static_cast<uint8_t>(frame.size());
                // The log grows through all the cases, so only the text added after this point is
                // looked at; otherwise a line left by an earlier frame could pass for this one's.
                // The file is read while the log is still open, so the test needs each line to be
                // in the file when the dispatch returns.
                const size_t before = test_support::ReadWholeFile(log).size();
                DispatchDevRequest(c.side, 0, type, true, frame.data(), static_cast<int>(frame.size()));
                const std::string written = test_support::ReadWholeFile(log).substr(before);
                const std::string dropped = "# " + std::string(c.handler) + " request of " +
                                            std::to_string(frame.size()) + " bytes dropped\n";
                // Comparing two conditions checks both directions at once: a short request must
                // have the line and a full one must not have it. Other lines about the request may
                // stand beside it.
                EXPECT_EQ(written.find(dropped) != std::string::npos, held < c.fields) << written;
            }
        }
    }
    CloseRequestLog();
}

// Keep-alives came every few seconds and made most of the log: a connection's first is logged, the
// ones after it within the minute are not, and a new connection in the slot starts again.
TEST(DevServerRequests, AConnectionsKeepAlivesAreLoggedOnceAMinuteAtMost) {
    test_support::ScratchFolder folder;
    ASSERT_TRUE(folder.Create("devserver_keep_alive"));
    const std::string log = folder.Path() + "/requests.log";
    ASSERT_TRUE(OpenRequestLog(log));
    // Counts the logged keep-alives by the text that starts their line: the game side, the frame
    // type and opcode 0E. It rereads the whole log each time, so the numbers expected below are
    // running totals and not the lines added by the last step.
    const auto keepAlives = [&] {
        const std::string text = test_support::ReadWholeFile(log);
        size_t n = 0;
        for (size_t at = text.find("gs C1 0E "); at != std::string::npos; at = text.find("gs C1 0E ", at + 1)) ++n;
        return n;
    };
    // Sixteen bytes in all: the three of the header and thirteen of body, with the size put in
    // below. Opcode 0x0E has no row in kRoutes, so these frames test the logging alone.
    std::vector<uint8_t> frame = {0xC1, 0, 0x0E, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    frame[1] = static_cast<uint8_t>(frame.size());
    // What was last logged is remembered by connection slot and not by log file, so both slots are
    // cleared here, and again at the end, to keep this test and others in the same process apart.
    ForgetDevRequestLogOf(3);
    ForgetDevRequestLogOf(4);
    // The five go out at once, well inside one minute, so only the first may add a line.
    for (int i = 0; i < 5; ++i) DispatchDevRequest(DevServerSide::Game, 3, 0xC1, true, frame.data(), int(frame.size()));
    EXPECT_EQ(keepAlives(), 1u);
    DispatchDevRequest(DevServerSide::Game, 4, 0xC1, true, frame.data(), int(frame.size()));
    EXPECT_EQ(keepAlives(), 2u) << "another connection's first keep-alive";
    // Stands for the slot passing to a new connection. Without it the next frame would still count
    // as a repeat of the first connection's and get no line.
    ForgetDevRequestLogOf(3);
    DispatchDevRequest(DevServerSide::Game, 3, 0xC1, true, frame.data(), int(frame.size()));
    EXPECT_EQ(keepAlives(), 3u) << "the slot's next connection";
    ForgetDevRequestLogOf(3);
    ForgetDevRequestLogOf(4);
    CloseRequestLog();
}

// The position strip pings each second while it is drawn and the keep-alive comes every 20 s: each
// connection's first is logged, then one a minute, and the first after its sender paused for longer than
// its beat (the strip was hidden and is drawn again), so the log shows pinging start again.
class DevServerThinnedRequests : public ::testing::Test {
protected:
    // The manual clock is set before anything is sent, so every time the logging remembers is on
    // that clock, and minutes can pass without waiting. Slot 3 is then cleared so that the first
    // request of a test counts as a connection's first.
    void SetUp() override {
        platform::UseManualClock(5000);
        ASSERT_TRUE(folder.Create("devserver_thinned"));
        log = folder.Path() + "/requests.log";
        ASSERT_TRUE(OpenRequestLog(log));
        ForgetDevRequestLogOf(3);
    }
    // The remembered times belong to the manual clock, so they are forgotten before the real clock
    // returns; a later test would otherwise compare its own time with them.
    void TearDown() override {
        ForgetDevRequestLogOf(3);
        CloseRequestLog();
        platform::ResetClockHooks();
    }
    // Whether one more request of the opcode, sent on connection 3, got its line.
    bool Logged(uint8_t opcode) {
        // A ping is sent as the bare three-byte header, a keep-alive with the same thirteen bytes
        // of body as in the test above.
        std::vector<uint8_t> frame = {0xC1, 0, opcode};
        if (opcode == 0x0E) frame.insert(frame.end(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        frame[1] = static_cast<uint8_t>(frame.size());
        // Compares the number of lines before and after, so it does not depend on how a line is
        // worded. Each call really sends a request and so moves the logging's state on; calling it
        // twice for one step would change the result.
        const size_t before = Lines();
        DispatchDevRequest(DevServerSide::Game, 3, 0xC1, true, frame.data(), int(frame.size()));
        return Lines() > before;
    }
    // Counts line ends, so a line counts once it is complete.
    size_t Lines() const {
        const std::string text = test_support::ReadWholeFile(log);
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }
    test_support::ScratchFolder folder;
    std::string log;
};

TEST_F(DevServerThinnedRequests, EachIsLoggedFirstThenOnceAMinuteAndAgainAfterItsSenderPaused) {
    // The steps run in order on one connection, and each builds on the state left by those before
    // it. The field after is the time in milliseconds since the preceding step, whichever opcode
    // that one sent, so a gap between two requests of one opcode can span several steps.
    struct Step {
        uint8_t opcode;
        uint32_t after;
        bool logged;
        const char* what;
    };
    // With the clock starting at 5000, the pings fall at 5000, 6000, 9000, 12001 and 13001. The
    // gap of exactly 3000 is not yet a pause, while 3001 is. The keep-alives fall at 5000, 33001,
    // 53001 and 73001: the last is 68001 after the logged one and gets its line by the minute
    // rule, as its own gap is only 20000. The gap of 28001 before the second must not count as a
    // pause either, so the two opcodes have different limits.
    const Step steps[] = {
        {0x71, 0, true, "the first ping"},
        {0x0E, 0, true, "the first keep-alive, beside the pings"},
        {0x71, 1000, false, "a ping a second later"},
        {0x71, 3000, false, "a ping after a pause of the beat itself"},
        {0x71, 3001, true, "a ping after the strip was hidden a while"},
        {0x71, 1000, false, "the next second's ping"},
        {0x0E, 20000, false, "the next keep-alive"},
        {0x0E, 20000, false, "the one after it"},
        {0x0E, 20000, true, "a keep-alive a minute after the last logged"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The clock moves before the request is sent, so after is the wait in front of the step
        // and not behind it.
        platform::ManualClockAdvance(step.after);
        EXPECT_EQ(Logged(step.opcode), step.logged);
    }
    int logged = 0;
    // Goes on from the steps above, at 73001, with the last ping at 13001. The first ping here, at
    // 74001, is therefore logged, and so is one about a minute later. A third could come at 194001
    // at the earliest, a second after the loop's last ping at 193001.
    for (int second = 0; second < 120; ++second) {
        platform::ManualClockAdvance(1000);
        // The bool adds 1 for a logged ping and 0 for one left out.
        logged += Logged(0x71);
    }
    EXPECT_EQ(logged, 2) << "two minutes of pings each second";
}

}  // namespace

namespace {

// A game port outside the transform ports would give game connections that no client can read: the
// dev server refuses to start with it and says why; the first and last transform ports are taken.
TEST(DevServerPorts, AGamePortOutsideTheTransformPortsIsRefusedWithExitCodeTwo) {
    // 55900 and 55951 lie directly beside the range, so a limit that is off by one on either end
    // fails here; 45001 is a port far from it.
    for (const uint16_t port : {uint16_t{45001}, uint16_t{55900}, uint16_t{55951}}) {
        DevServerConfig config;
        config.gamePort = port;
        // Already set when the server is called, so a run that got past the port check would find
        // the request to stop waiting for it.
        volatile int stop = 1;
        ::testing::internal::CaptureStderr();
        const int rc = RunDevServer(config, &stop);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 2) << port;
        // The exit code alone would not tell the user which setting is wrong, so the message must
        // name the permitted range too.
        EXPECT_NE(said.find("outside the transform ports 55901-55950"), std::string::npos) << said;
    }
    // Both ends belong to the range, which thus holds 50 ports.
    for (const uint16_t port : {uint16_t{55901}, uint16_t{55950}}) {
        DevServerConfig config;
        config.gamePort = port;
        config.dataDir = "/nonexistent";
        config.logPath = "/dev/null";  // stops at the missing accounts, before any socket
        ::testing::internal::CaptureStderr();
        volatile int stop = 1;
        // The result is not checked, because the run still fails, only for a different reason.
        // What counts is that the port was not the cause.
        RunDevServer(config, &stop);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Looks for the start of the refusal without the port numbers, so the check still catches
        // it if the range in the message changes.
        EXPECT_EQ(said.find("outside the transform ports"), std::string::npos) << port << ": " << said;
    }
}

}  // namespace
