// Opcode dispatcher: the routing table, sub-code positions, messages it handles itself, packet history, bad frames.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "net/client_info.h"
#include "net/frame_reader.h"
#include "net/game_dispatcher.h"
#include "net/game_session.h"
#include "receive/receive_handlers.h"
#include "net/net_test_support.h"
#include "support/console_trace.h"
#include "ui/login/ui_mng.h"
#include "world_modules/castle_siege_state.h"

using nettest::TestLog;

namespace {

// Sends one raw frame through the game dispatcher the way the connection would, marked as not
// encrypted. The opcode follows the size field: a C1 frame has one size byte, so the opcode is
// byte 2, while a C2 frame has two and the opcode is byte 3. The frame must hold at least that
// many bytes, since the opcode is read here before the dispatcher checks anything.
bool Dispatch(const std::vector<uint8_t>& f) {
    const int header = f[0] == 0xC2 ? 3 : 2;
    return DispatchGamePacket(f[header], f.data(), static_cast<int>(f.size()), false);
}

// The scene step serves as the probe: F1 12 writes it according to the state byte, so a changed
// step shows that the sub-code was found. C1 05 F1 12 01 has sub-code 12 at byte 3 and state 1,
// giving step 11. In C2 00 06 F1 12 01 byte 3 is F1, no route has that sub-code, and the step
// stays at -1.
TEST(GameDispatcher, SubCodeLiesByTheOpcodesRule) {
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
        int sceneStep;
        // When this is null, the console trace is not compared and only the scene step decides the
        // case.
        const char* handler = nullptr;  // the handler the frame must reach, when the step cannot say
    };
    // The join answer is too short to enter a world here: only the handler it reaches tells.
    const Case cases[] = {
        // F3 takes its sub-code by frame type: byte 4 of a C2 frame.
        {"C2 F3 03 at byte 4", {0xC2, 0x00, 0x05, 0xF3, 0x03}, -1, "ReceiveJoinMapServer"},
        {"C2 F3 07 with 03 after it", {0xC2, 0x00, 0x06, 0xF3, 0x07, 0x03}, -1, "ReceiveHeroAttributeUpdate"},
        {"C1 F3 03 at byte 3", {0xC1, 0x04, 0xF3, 0x03}, -1, "ReceiveJoinMapServer"},
        // F1 always at byte 3, also in a C2 frame, where byte 3 is the opcode itself.
        {"C2 F1 12 reads byte 3", {0xC2, 0x00, 0x06, 0xF1, 0x12, 0x01}, -1},
        {"C1 F1 12 state 1", {0xC1, 0x05, 0xF1, 0x12, 0x01}, 11},
        {"C1 F1 12 state 0", {0xC1, 0x05, 0xF1, 0x12, 0x00}, 12},
        {"C1 F1 12 state 2", {0xC1, 0x05, 0xF1, 0x12, 0x02}, 13},
        {"C1 F1 12 state 9 changes nothing", {0xC1, 0x05, 0xF1, 0x12, 0x09}, -1},
        {"sub-code missing", {0xC1, 0x03, 0xF3}, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Starts from a value that no state byte leads to, so a step left over from the case
        // before cannot pass for this one's result.
        g_iSceneStep = -1;
        const uint64_t mark = console_trace::Mark();
        EXPECT_TRUE(Dispatch(k.frame));
        EXPECT_EQ(g_iSceneStep, k.sceneStep);
        // Comparing the whole list, rather than searching in it, also fails when a second handler
        // ran for the same frame.
        if (k.handler) { EXPECT_EQ(console_trace::HandlersSince(mark), std::vector<std::string>{k.handler}); }
    }
}

// Every opcode and sub-code the game connection handles, and the handler each one reaches.
// nullptr: the dispatcher takes the message itself, or nothing takes it yet.
struct Route {
    uint8_t opcode;
    int subCode;  // -1: the opcode has no sub-code
    const char* handler;
};
// Opcodes and sub-codes absent from this table are expected to reach no handler, so a newly
// registered handler needs a row here or the sweep below fails. A row with a null handler still
// matters: 4E 1A marks 4E as an opcode with sub-codes, which makes the sweep try all 256 of them.
// An opcode is listed either with -1 or with sub-codes, not both, because the sweep looks up just
// one of the two forms.
const Route kGameRoutes[] = {
    {0x00, -1, "ReceiveChat"}, {0x01, -1, "ReceiveChatKey"}, {0x02, -1, "ReceiveChatWhisper"},
    {0x07, -1, "ReceiveSkillState"}, {0x0B, -1, "ReceiveEventState"}, {0x0C, -1, "ReceiveChatWhisperResult"},
    {0x0D, -1, "ReceiveNotice"}, {0x0F, -1, "ReceiveWeather"}, {0x11, -1, "ReceiveAttackDamage"},
    {0x12, -1, "ReceiveCreatePlayerViewport"}, {0x13, -1, "ReceiveCreateMonsterViewport"},
    {0x14, -1, "ReceiveDeleteCharacterViewport"}, {0x15, -1, "ReceivePushBack"}, {0x16, -1, "ReceiveDieExp"},
    {0x17, -1, "ReceiveDie"}, {0x18, -1, "ReceiveAction"}, {0x19, -1, "ReceiveMagic"},
    {0x1A, -1, "ReceiveMagicPosition"}, {0x1B, -1, "ReceiveMagicFinish"}, {0x1C, -1, "ReceiveTeleport"},
    {0x1E, -1, "ReceiveMagicContinue"}, {0x1F, -1, "ReceiveCreateSummonViewport"},
    {0x20, -1, "ReceiveCreateItemViewport"}, {0x21, -1, "ReceiveDeleteItemViewport"}, {0x22, -1, "ReceiveGetItem"},
    {0x23, -1, "ReceiveDropItem"}, {0x24, -1, "ReceiveEquipmentItem"}, {0x25, -1, "ReceiveChangeEquipment"},
    {0x26, -1, "ReceiveLife"}, {0x27, -1, "ReceiveMana"}, {0x28, -1, "ReceiveDeleteInventory"},
    {0x29, -1, "ReceiveHeroSpeedEffect"}, {0x2A, -1, "ReceiveDurability"}, {0x2C, -1, "ReceiveUseItemResult"},
    {0x2D, -1, "ReceiveBuffState"}, {0x2E, -1, "ReceivePartyBuffList"}, {0x30, -1, "ReceiveTalk"},
    {0x31, -1, "ReceiveTradeInventory"}, {0x32, -1, "ReceiveBuy"}, {0x33, -1, "ReceiveSell"},
    {0x34, -1, "ReceiveRepair"}, {0x36, -1, "ReceiveTrade"}, {0x37, -1, "ReceiveTradeResult"},
    {0x38, -1, "ReceiveTradeYourInventoryDelete"}, {0x39, -1, "ReceiveTradeYourInventory"},
    {0x3A, -1, "ReceiveTradeMyGold"}, {0x3B, -1, "ReceiveTradeYourGold"}, {0x3C, -1, "ReceiveTradeYourResult"},
    {0x3D, -1, "ReceiveTradeExit"}, {0x40, -1, "ReceivePartyRequest"}, {0x41, -1, "ReceivePartyResult"},
    {0x42, -1, "ReceivePartyList"}, {0x43, -1, "ReceivePartyKick"}, {0x44, -1, "ReceivePartyMemberHP"},
    {0x45, -1, "ReceiveCreateTransformViewport"}, {0x46, -1, "ReceiveSetAttribute"},
    {0x47, -1, "ReceivePartyItemInfo"}, {0x48, -1, "ReceiveDisplayEffect"}, {0x4A, -1, "ReceiveStraightAttack"},
    {0x4B, -1, "ReceiveMonkSkillTargets"}, {0x50, -1, "ReceiveGuildApply"}, {0x51, -1, "ReceiveGuildResult"},
    {0x52, -1, "ReceiveGuildMemberList"}, {0x53, -1, "ReceiveGuildMasterResult"},
    {0x54, -1, "ReceiveCreateGuildMaster"}, {0x55, -1, "ReceiveCreateGuildMasterEnd"},
    {0x56, -1, "ReceiveCreateGuildResult"}, {0x5D, -1, "ReceiveDeleteGuildViewport"},
    {0x60, -1, "ReceiveDeclareWarResult"}, {0x61, -1, "ReceiveDeclareWarRequest"},
    {0x62, -1, "ReceiveGuildBeginWar"}, {0x63, -1, "ReceiveGuildEndWar"}, {0x64, -1, "ReceiveGuildWarScore"},
    {0x65, -1, "ReceiveGuildIDViewport"}, {0x66, -1, "ReceiveGuildMark"}, {0x67, -1, "ReceiveUnionViewport"},
    {0x68, -1, "ReceiveTemporaryViewport"}, {0x69, -1, "ReceiveMonsterSkill"}, {0x71, -1, "ReceivePing"},
    {0x81, -1, "ReceiveStorageGold"}, {0x82, -1, "ReceiveStorageClear"}, {0x83, -1, "ReceiveStorageLock"},
    {0x86, -1, "ReceiveMix"}, {0x87, -1, "ReceiveMixExit"}, {0x88, -1, "ReceiveMixRate"},
    {0x90, -1, "ReceiveDevilSquareEnterResult"}, {0x91, -1, "ReceiveEventEntryResult"},
    {0x92, -1, "ReceiveEventMatchTime"}, {0x93, -1, "ReceiveEventMatchResult"}, {0x94, -1, "ReceiveEventWindow"},
    {0x95, -1, "ReceiveEventValue"}, {0x96, -1, "ReceiveNpcValue96"}, {0x99, -1, "ReceiveServerImmigration"},
    {0x9A, -1, "ReceiveEventEnterResult9A"}, {0x9B, -1, "ReceiveMatchGameInfo"}, {0x9C, -1, "ReceiveDieExpLarge"},
    {0x9D, -1, "ReceiveGoldBowmanResult"}, {0x9E, -1, "ReceiveEventSound"}, {0xA0, -1, "ReceiveQuestStateList"},
    {0xA1, -1, "ReceiveQuestStateResult"}, {0xA2, -1, "ReceiveQuestState"}, {0xA3, -1, "ReceiveQuestReward2"},
    {0xA4, -1, "ReceiveQuestKillCount"}, {0xA5, -1, "ReceiveExQuestState"}, {0xA7, -1, "ReceiveHeroPetCommand"},
    {0xA8, -1, "ReceivePetAttack"}, {0xA9, -1, "ReceivePetInfo"}, {0xAE, -1, "ReceiveHelperSettings"},
    {0xB3, -1, "ReceiveBCNpcRepair"}, {0xB4, -1, "ReceiveBCGuardResult"}, {0xB5, -1, "ReceiveBCNpcList"},
    {0xB6, -1, "ReceiveGuildNpcPosition"}, {0xBA, -1, "ReceiveSkillCount"}, {0xBB, -1, "ReceiveGuildPosition"},
    {0xC0, -1, "ReceiveFriendList"}, {0xC1, -1, "ReceiveAddFriend"}, {0xC2, -1, "ReceiveRequestFriend"},
    {0xC3, -1, "ReceiveDeleteFriend"}, {0xC4, -1, "ReceiveFriendState"}, {0xC5, -1, "ReceiveLetterSendResult"},
    {0xC6, -1, "ReceiveLetter"}, {0xC7, -1, "ReceiveLetterText"}, {0xC8, -1, "ReceiveLetterDeleteResult"},
    {0xCA, -1, "ReceiveCreateChatRoom"}, {0xCB, -1, "ReceiveChatRoomInvite"}, {0xD4, -1, "ReceiveMoveCharacter"},
    {0xE1, -1, "ReceiveGuildAssign"}, {0xE5, -1, "ReceiveGuildRelationShip"},
    {0xE6, -1, "ReceiveGuildRelationShipResult"}, {0xE9, -1, "ReceiveUnionList"},
    {0x3F, 0x00, "ReceiveCreateShopTitleViewport"}, {0x3F, 0x01, "ReceiveSetPriceResult"},
    {0x3F, 0x02, "ReceiveCreatePersonalShop"}, {0x3F, 0x03, "ReceiveDestroyPersonalShop"},
    {0x3F, 0x05, "ReceivePersonalShopItemList"}, {0x3F, 0x06, "ReceivePurchaseItem"},
    {0x3F, 0x08, "ReceivePersonalShopSoldNotice"}, {0x3F, 0x10, "ReceiveShopTitleChange"},
    {0x3F, 0x12, "ReceivePersonalShopClosed"}, {0x3F, 0x13, "ReceiveRefreshItemList"},
    {0x4E, 0x1A, nullptr},  // does nothing
    {0x8E, 0x01, "ReceiveMoveMapResult"}, {0x8E, 0x03, "ReceiveMoveMapUnused"},
    {0xAA, 0x01, "ReceiveDuelStart"}, {0xAA, 0x02, "ReceiveDuelInvite"}, {0xAA, 0x03, "ReceiveDuelEnd"},
    {0xAA, 0x04, "ReceiveDuelScore"}, {0xAA, 0x05, "ReceiveDuelHP"}, {0xAA, 0x06, "ReceiveDuelChannelList"},
    {0xAA, 0x07, "ReceiveDuelWatchRequestReply"}, {0xAA, 0x08, "ReceiveDuelWatcherAdd"},
    {0xAA, 0x09, "ReceiveDuelTerminate"}, {0xAA, 0x0A, "ReceiveDuelWatcherRemove"},
    {0xAA, 0x0B, "ReceiveDuelWatcherList"}, {0xAA, 0x0C, "ReceiveDuelNotice"}, {0xAA, 0x0D, "ReceiveDuelReset"},
    {0xAF, 0x01, "ReceiveEventEnterResultAF"},
    {0xB1, 0x00, "ReceiveChangeMapServer"}, {0xB1, 0x01, "ReceiveChangeMapServerResult"},
    {0xB2, 0x00, "ReceiveBCState"}, {0xB2, 0x01, "ReceiveBCRequestResult"}, {0xB2, 0x02, "ReceiveBCNpcCommand"},
    {0xB2, 0x03, "ReceiveBCTaxInfo"}, {0xB2, 0x04, "ReceiveBCTaxResult"}, {0xB2, 0x05, "ReceiveBCRegisterResult"},
    {0xB2, 0x06, "ReceiveBCRegisterInfo"}, {0xB2, 0x07, "ReceiveBCRegisterState"},
    {0xB2, 0x08, "ReceiveBCSenateUpdate"}, {0xB2, 0x09, "ReceiveBCSenateInfo"},
    {0xB2, 0x10, "ReceiveBCMoneyResult"}, {0xB2, 0x11, "ReceiveGateSwitchInfo"}, {0xB2, 0x12, "ReceiveGateState"},
    {0xB2, 0x13, "ReceiveGateOperate"}, {0xB2, 0x14, "ReceiveCrownSwitchState"},
    {0xB2, 0x15, "ReceiveCrownSwitchInfo"}, {0xB2, 0x16, "ReceiveCrownDefenseState"},
    {0xB2, 0x17, "ReceiveBCSiegeWindow"}, {0xB2, 0x18, "ReceiveBCNotice"}, {0xB2, 0x19, "ReceiveBCSiegeState"},
    {0xB2, 0x1A, "ReceiveTaxInfo"}, {0xB2, 0x1B, "ReceiveBCUnused1B"}, {0xB2, 0x1D, "ReceiveGuildCastleState"},
    {0xB2, 0x1E, "ReceiveSiegeTimeLeft"}, {0xB2, 0x1F, "ReceiveBCOptionResult"}, {0xB2, 0x20, "ReceiveBCGuildList"},
    {0xB7, 0x00, "ReceiveCatapultState"}, {0xB7, 0x01, "ReceiveCatapultFire"},
    {0xB7, 0x02, "ReceiveCatapultResult"},
    {0xB8, 0x01, "ReceiveKillCount"},
    {0xB9, 0x01, "ReceiveBCCharacterMark"}, {0xB9, 0x02, "ReceiveCastleOwnerMark"},
    {0xB9, 0x03, "ReceiveCastleGateResult"}, {0xB9, 0x05, "ReceiveCastleGateFail"},
    {0xBC, 0x00, "ReceiveGemIntegrationResult"}, {0xBC, 0x01, "ReceiveGemUnmixResult"},
    {0xBD, 0x00, "ReceiveZozavuzState"}, {0xBD, 0x02, "ReceiveZozavuzInfo"},
    {0xBD, 0x03, "ReceiveZozavuzAltarState"}, {0xBD, 0x04, "ReceiveZozavuzScore"},
    {0xBD, 0x05, "ReceiveZozavuzBossHp"}, {0xBD, 0x07, "ReceiveZozavuzLeftTime"},
    {0xBD, 0x08, "ReceiveZozavuzMonsters"}, {0xBD, 0x09, "ReceiveZozavuzBenefit"},
    {0xBD, 0x0C, "ReceiveZozavuzResult"},
    {0xBF, 0x00, "ReceiveCursedTempleState"}, {0xBF, 0x01, "ReceiveCursedTempleEnterInfo"},
    {0xBF, 0x02, "ReceiveCursedTempleSkillUse"}, {0xBF, 0x03, "ReceiveCursedTempleResult"},
    {0xBF, 0x04, "ReceiveCursedTempleSystem"}, {0xBF, 0x06, "ReceiveCursedTempleRank"},
    {0xBF, 0x07, "ReceiveCursedTempleRemain"}, {0xBF, 0x08, "ReceiveCursedTempleTime"},
    {0xBF, 0x09, "ReceiveCursedTempleUser"}, {0xBF, 0x0A, "ReceiveCursedTempleSkill"},
    {0xBF, 0x0B, "ReceiveRegistLuckyCoinCount"}, {0xBF, 0x0C, "ReceiveRegistLuckyCoinResult"},
    {0xBF, 0x0D, "ReceiveExchangeLuckyCoin"}, {0xBF, 0x0E, "ReceiveDoppelGangerEnterResult"},
    {0xBF, 0x0F, "ReceiveDoppelGangerGauge"}, {0xBF, 0x10, "ReceiveDoppelGangerState"},
    {0xBF, 0x11, "ReceiveDoppelGangerMonsterGauge"}, {0xBF, 0x12, "ReceiveDoppelGangerPartyPosition"},
    {0xBF, 0x13, "ReceiveDoppelGangerResult"}, {0xBF, 0x14, "ReceiveDoppelGangerCounts"},
    {0xBF, 0x51, "ReceiveHelperStartResult"},
    {0xD1, 0x00, "ReceiveZedivezState"}, {0xD1, 0x01, "ReceiveZedivezEntryAnswer"},
    {0xD1, 0x02, "ReceiveZedivezBattleState"}, {0xD1, 0x03, "ReceiveZedivezStateChange"},
    {0xD1, 0x04, "ReceiveZedivezResult"}, {0xD1, 0x05, "ReceiveZedivezTimeLeft"},
    {0xD1, 0x06, "Receive_ZedivezValue06"}, {0xD1, 0x07, "Receive_ZedivezValue07"},
    {0xD1, 0x10, "ReceiveRezedazState10"}, {0xD1, 0x11, "ReceiveRezedazState11"},
    {0xD1, 0x12, "ReceiveRezedazState12"}, {0xD1, 0x13, "Receive_RezedazUnused13"},
    {0xD1, 0x14, "Receive_RezedazUnused14"}, {0xD1, 0x15, "Receive_RezedazUnused15"},
    {0xD2, 0x01, "ReceiveIGSCashPoint"}, {0xD2, 0x02, "ReceiveIGSOpenResult"}, {0xD2, 0x03, "ReceiveIGSBuyResult"},
    {0xD2, 0x04, "ReceiveIGSGiftResult"}, {0xD2, 0x06, "ReceiveIGSStorageListInfo"},
    {0xD2, 0x07, "ReceiveIGSIgnored07"}, {0xD2, 0x08, "ReceiveIGSIgnored08"}, {0xD2, 0x09, "ReceiveIGSIgnored09"},
    {0xD2, 0x0B, "ReceiveIGSUseItemResult"}, {0xD2, 0x0C, "ReceiveIGSScriptVersion"},
    {0xD2, 0x0D, "ReceiveIGSStorageEntry"}, {0xD2, 0x0E, "ReceiveIGSGiftEntry"},
    {0xD2, 0x11, "ReceivePeriodItemIgnored"}, {0xD2, 0x12, "ReceivePeriodItemInfo"},
    {0xD2, 0x13, "ReceiveIGSPackageCount"}, {0xD2, 0x14, "ReceiveIGSPackageList"},
    {0xD2, 0x15, "ReceiveIGSBannerVersion"},
    {0xDE, 0x00, "ReceiveCharacterCard"},
    {0xEB, 0x01, "ReceiveGuildAllianceInfo"},
    {0xF1, 0x00, "ReceiveJoinServer"},
    {0xF1, 0x01, nullptr},  // the login result, handled in place
    {0xF1, 0x02, "ReceiveLogOut"}, {0xF1, 0x03, "ReceiveAccountTextResult"},
    {0xF1, 0x04, "ReceiveAccountNameResult"}, {0xF1, 0x05, "ReceiveAccountStepResult"},
    {0xF1, 0x12, nullptr},  // the connection sub-state, handled in place
    {0xF2, 0x00, "ReceiveQuestUserInfo"}, {0xF2, 0x01, "ReceiveQuestUserInfoEmpty"},
    {0xF3, 0x00, "ReceiveCharacterList"}, {0xF3, 0x01, "ReceiveCreateCharacter"},
    {0xF3, 0x02, "ReceiveDeleteCharacter"}, {0xF3, 0x03, "ReceiveJoinMapServer"}, {0xF3, 0x04, "ReceiveRevival"},
    {0xF3, 0x05, "ReceiveLevelUp"}, {0xF3, 0x06, "ReceiveAddPoint"}, {0xF3, 0x07, "ReceiveHeroAttributeUpdate"},
    {0xF3, 0x08, "ReceivePKLevelChange"}, {0xF3, 0x10, "ReceiveInventory"}, {0xF3, 0x11, "ReceiveMagicList"},
    {0xF3, 0x13, "ReceiveEquipment"}, {0xF3, 0x14, "ReceiveModifyItem"}, {0xF3, 0x20, "ReceiveStrengthenValue"},
    {0xF3, 0x22, "ReceiveValueF322"}, {0xF3, 0x23, "ReceiveBattleSoccerScore"}, {0xF3, 0x24, "ReceiveValueF324"},
    {0xF3, 0x25, "ReceiveValueF325"}, {0xF3, 0x30, "ReceiveOption"}, {0xF3, 0x40, "ReceiveServerCommand"},
    {0xF3, 0x50, "Receive_Master_Level_Exp"}, {0xF3, 0x51, "Receive_Master_LevelUp"},
    {0xF3, 0x52, "Receive_Master_LevelGetSkill"}, {0xF3, 0x53, "ReceiveMasterSkillList"},
    {0xF3, 0x77, "ReceiveVedoziTournament"}, {0xF3, 0xE0, "Receive_CharacterStats"},
    {0xF3, 0xE1, "Receive_CharacterInfo"}, {0xF3, 0xE2, "ReceiveMonsterHPBars"}, {0xF3, 0xE4, "ReceiveCustomMessage"},
    {0xF3, 0xF0, "ReceivePartySearchList"},
    {0xF4, 0x03, "ReceiveServerConnect"}, {0xF4, 0x05, "ReceiveServerHello"}, {0xF4, 0x06, "ReceiveServerList"},
    {0xF6, 0x03, "ReceiveQuestRequest"}, {0xF6, 0x0A, "ReceiveQuestDialog"}, {0xF6, 0x0B, "ReceiveQuestCurrent"},
    {0xF6, 0x0C, "ReceiveQuestSelect"}, {0xF6, 0x0D, "ReceiveQuestProgress"}, {0xF6, 0x0F, "ReceiveQuestRemove"},
    {0xF6, 0x1A, "ReceiveQuestIndex"}, {0xF6, 0x1B, "ReceiveQuestIndexList"}, {0xF6, 0x20, "ReceiveQuestRefresh"},
    {0xF7, 0x02, "ReceiveEmpireGuardianEnter"}, {0xF7, 0x04, "ReceiveEmpireGuardianWindow"},
    {0xF7, 0x06, "ReceiveEmpireGuardianState"},
    {0xF8, 0x02, "ReceiveSwornJoinResult"}, {0xF8, 0x04, "ReceiveSwornLeaveResult"},
    {0xF8, 0x05, "ReceiveViewportSwornInfo"}, {0xF8, 0x07, "ReceivePlayerSwornInfo"}, {0xF8, 0x0A, "ReceiveSwornReward"},
    {0xF9, 0x01, "ReceiveNpcQuestState"},
    {0xFB, 0x00, "ReceiveServerTime"},
    {0xFB, 0x0B, "ReceiveEventTimes"},
    {0xFB, 0x15, "ReceiveBuffInfo"},
};

// Opcodes whose sub-code is byte 3 whatever the frame type; the others take byte 4 of a C2 frame.
const uint8_t kFixedSubCodeOpcodes[] = {0x8E, 0xAA, 0xAF, 0xBC, 0xD2, 0xEB, 0xF1, 0xF2, 0xF6, 0xF7, 0xF9};

// The sweeps run the client's real handlers on tiny frames, so their side effects on scenes,
// windows and the connection are real too. The fixture undoes these after each test and offers a
// way to list which handlers a frame reached.
class DispatcherRoutes : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test early, so the globals that the handlers may have
    // changed do not leak into the tests that follow in the same process.
    void TearDown() override {
        g_SocketClient.Close();
        GetUIMng().CloseMsgWin();
        g_iSceneStep = 0;
        g_iSceneState = 1;
        g_iLoginState = 0;
        g_WarpWaitTicks = 0;
        // The siege message among the routes starts the battle; a log-out does not end it.
        g_bCastleSiegeInProgress = false;
    }
    // The handlers a frame reached, in order.
    std::vector<std::string> Reached(const std::vector<uint8_t>& frame) {
        // The mark has to be taken before dispatching: the trace is shared by the whole process,
        // and only entries made after the mark belong to this frame.
        const uint64_t mark = console_trace::Mark();
        EXPECT_TRUE(Dispatch(frame));
        return console_trace::HandlersSince(mark);
    }
};

// Tries the full range of opcodes and sub-codes instead of only the listed ones, so that a handler
// registered in the wrong place is caught as well as one that is absent. Opcodes with sub-codes
// get 256 C1 frames and 256 C2 frames; the others get a single C1 frame.
TEST_F(DispatcherRoutes, EveryOpcodeAndSubCodeReachesItsOwnHandlerAndNoOther) {
    std::map<std::pair<int, int>, const char*> routes;
    std::set<int> subCoded;
    for (const Route& r : kGameRoutes) {
        // emplace reports false for a key already present. Without the check a pair listed twice
        // would keep its first handler and the second row would be ignored silently.
        ASSERT_TRUE(routes.emplace(std::make_pair(r.opcode, r.subCode), r.handler).second) << int(r.opcode);
        if (r.subCode >= 0) subCoded.insert(r.opcode);
    }
    const std::set<int> fixed(std::begin(kFixedSubCodeOpcodes), std::end(kFixedSubCodeOpcodes));
    // An unlisted pair and a pair with a null handler give the same empty list. A listed one gives
    // a list of exactly one name, so a frame that reaches two handlers does not match.
    auto expected = [&](int opcode, int sub) {
        auto it = routes.find({opcode, sub});
        return it == routes.end() || !it->second ? std::vector<std::string>{} : std::vector<std::string>{it->second};
    };
    g_iSceneState = 2;
    for (int op = 0; op < 256; ++op) {
        SCOPED_TRACE("opcode " + std::to_string(op));
        const uint8_t o = static_cast<uint8_t>(op);
        if (!subCoded.count(op)) {
            // The fourth byte is plain payload here. With no sub-code to vary, one frame settles
            // the opcode, and the lookup uses -1 as the table does.
            EXPECT_EQ(Reached({0xC1, 0x04, o, 0x00}), expected(op, -1));
            continue;
        }
        for (int sub = 0; sub < 256; ++sub) {
            SCOPED_TRACE("sub-code " + std::to_string(sub));
            const uint8_t b = static_cast<uint8_t>(sub);
            EXPECT_EQ(Reached({0xC1, 0x04, o, b}), expected(op, sub));
            // In a C2 frame byte 3 is the opcode itself: the fixed rule reads it as the sub-code.
            EXPECT_EQ(Reached({0xC2, 0x00, 0x05, o, b}), expected(op, fixed.count(op) ? op : sub));
        }
    }
}

// Chat rooms have their own entry point and handler table, apart from the game connection's. The
// same opcode can therefore mean different things: 00 is ReceiveChat there and
// ReceiveChatRoomConnectResult here. All 256 opcodes are tried, so those without a row must reach
// nothing.
TEST_F(DispatcherRoutes, ChatRoomMessagesReachTheirHandlers) {
    const std::map<int, std::string> routes = {{0x00, "ReceiveChatRoomConnectResult"},
                                               {0x01, "ReceiveChatRoomUserState"},
                                               {0x02, "ReceiveChatRoomUserList"},
                                               {0x04, "ReceiveChatRoomChat"},
                                               {0x0D, "ReceiveChatRoomNotice"}};
    for (int op = 0; op < 256; ++op) {
        SCOPED_TRACE(op);
        const uint8_t frame[] = {0xC1, 0x04, static_cast<uint8_t>(op), 0x00};
        const uint64_t mark = console_trace::Mark();
        // The room number and the opcode are passed beside the frame, so the Dispatch helper above
        // does not fit here.
        DispatchChatPacket(2, op, frame, sizeof(frame), false);
        auto it = routes.find(op);
        EXPECT_EQ(console_trace::HandlersSince(mark), it == routes.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second});
    }
}

// An accepted login moves the scene step to 20 and the login state to 2. A refused one leaves both
// as they were and opens a message window whose kind depends on the result byte.
TEST(GameDispatcher, LoginResultAcceptsOneAnd0x20) {
    for (uint8_t r : {uint8_t(1), uint8_t(0x20)}) {
        // Both starting values differ from the ones expected afterwards, and they are set again
        // for each result so that the second accepted one has to make the change itself.
        g_iSceneStep = 0;
        g_iLoginState = 1;
        EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF1, 0x01, r}));
        EXPECT_EQ(g_iSceneStep, 20);
        EXPECT_EQ(g_iLoginState, 2);
    }
    TestLog log("dispatcher_login.log");
    // Refusals are checked by their message window, which shows in the login scene, so that scene
    // must be current before the first one is sent.
    g_iSceneState = 2;
    struct Refusal {
        uint8_t result;
        int kind;
    };
    // Kind 27 is expected twice, for result 7 and for result 0x99, so the window kind alone does
    // not identify the result byte.
    const Refusal refusals[] = {{0, 21}, {6, 26}, {7, 27}, {9, 37}, {17, 38}, {0x40, 39}, {0xD1, 35}, {0x99, 27}};
    for (const Refusal& k : refusals) {
        SCOPED_TRACE(k.result);
        g_iSceneStep = 0;
        g_iLoginState = 1;
        // A window left open by the previous refusal would otherwise still supply a kind when this
        // one is read.
        GetUIMng().CloseMsgWin();
        EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF1, 0x01, k.result}));
        EXPECT_EQ(g_iLoginState, 1);
        EXPECT_EQ(g_iSceneStep, 0);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), k.kind);
    }
    // The log gathers text over the whole loop, so this shows that one of the refusals wrote the
    // line, without saying which.
    EXPECT_TRUE(log.Contains("Version dismatch. - Login\r\n"));
    g_iLoginState = 0;
    g_iSceneState = 1;
}

// Separates two ways of dropping a frame. A well-formed frame that has no handler is ignored
// without a malformed line in the log, while a frame whose header does not fit its bytes is
// logged. Both return true, the same result as for a frame that a handler took normally.
TEST(GameDispatcher, UnknownOpcodesAndMalformedFramesAreDroppedWithTrue) {
    TestLog log("dispatcher_drop.log");
    EXPECT_TRUE(Dispatch({0xC1, 0x04, 0x05, 0x00}));
    EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF3, 0x7E, 0x00}));  // sub-code without a handler
    EXPECT_FALSE(log.Contains("malformed"));
    // A size field that claims more than the frame holds never reaches a handler.
    g_iSceneStep = -1;
    // The size byte says 0x40, which is 64 bytes, but only 4 are passed. F3 03 does have a route,
    // so it is the size check and not a failed lookup that must stop this frame.
    const uint8_t lying[] = {0xC1, 0x40, 0xF3, 0x03};
    EXPECT_TRUE(DispatchGamePacket(0xF3, lying, sizeof(lying), false));
    EXPECT_EQ(g_iSceneStep, -1);
    EXPECT_TRUE(log.Contains("[DispatchGamePacket] malformed frame dropped"));
    // The first byte is neither C1 nor C2, so the position of the size and the sub-code is
    // undefined. The log is not asked again, because it already holds the line from the frame
    // before.
    const uint8_t noType[] = {0x00, 0x04, 0xF3, 0x03};
    EXPECT_TRUE(DispatchGamePacket(0xF3, noType, sizeof(noType), false));
    EXPECT_EQ(g_iSceneStep, -1);
}

// These frames are well formed for the dispatcher and too short only for the handler they reach.
// The server time frame, for example, has 27 bytes where a whole one has 4 + 24 = 28. The handler
// has to notice this itself, log it, and leave the scene step, the message window and the
// connection alone.
TEST(GameDispatcher, ShortFramesAreLoggedAndDroppedTheConnectionSurvives) {
    // Each handler that reads fixed fields, one byte short of them.
    struct Case {
        std::vector<uint8_t> frame;
        // The name in brackets tells which check dropped the frame, so a drop by the dispatcher's
        // own malformed-frame check would not satisfy the case.
        const char* line;
    };
    const Case cases[] = {
        {{0xC1, 0x05, 0xF1, 0x00, 0x01}, "[ReceiveJoinServer] short frame dropped"},
        {{0xC1, 0x04, 0xF1, 0x01}, "[ReceiveLoginResult] short frame dropped"},
        {{0xC1, 0x04, 0xF1, 0x02}, "[ReceiveLogOut] short frame dropped"},
        {{0xC1, 0x04, 0xF1, 0x12}, "[ReceiveConnectionSubState] short frame dropped"},
        {{0xC1, 0x03, 0x99}, "[ReceiveServerImmigration] short frame dropped"},
        {{0xC1, 0x05, 0x29, 0x00, 0x05}, "[ReceiveHeroSpeedEffect] short frame dropped"},
        {{0xC1, 0x15, 0xF4, 0x03, '1', '2', '7', '.', '0', '.', '0', '.', '9', 0, 0, 0, 0, 0, 0, 0, 0x12},
         "[ReceiveServerConnect] short frame dropped"},
        {{0xC2, 0x00, 0x06, 0xF4, 0x06, 0x00}, "[ReceiveServerList] short frame dropped"},
        {{0xC1, 0x1B, 0xFB, 0x00, 0xE8, 0x07, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "[ReceiveServerTime] short frame dropped"},
    };
    // The game connection, which a whole server-connect answer would close, outlives them all.
    ASSERT_TRUE(g_SocketClient.Create(1, true));
    // Compared after each frame: an equal value shows that no handler closed the connection or
    // replaced it with another.
    const int id = g_SocketClient.GetSocket();
    g_iSceneState = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        // Guards the test data. If the size field disagreed with the number of bytes, the
        // dispatcher would drop the frame before the handler saw it, and the case would test
        // something else.
        ASSERT_EQ(static_cast<size_t>(FrameSize(k.frame.data())), k.frame.size());
        TestLog log("dispatcher_short.log");
        // Clears what the handlers could change, so the checks below see this frame's effect
        // alone.
        g_iSceneStep = -1;
        g_iLoginState = 0;
        GetUIMng().CloseMsgWin();
        EXPECT_TRUE(Dispatch(k.frame));
        EXPECT_EQ(g_iSceneStep, -1);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
        EXPECT_TRUE(log.Contains(k.line));
        EXPECT_EQ(g_SocketClient.GetSocket(), id);
    }
    g_iSceneState = 1;
    g_SocketClient.Close();
}

// Covers the three outcomes of the join answer. The version comparison only warns: an answer with
// a different version still stores the key and moves the step to 2, with window 111 and one log
// line added. A refusal stores nothing, leaves the step alone and opens window 112.
TEST(GameDispatcher, JoinAnswerStoresTheKeyAndChecksTheVersionOnce) {
    TestLog log("dispatcher_join.log");
    // The version bytes are overwritten below and the client info is global, so the whole object
    // is kept and put back at the end.
    const CClientInfo savedInfo = g_ClientInfo;
    const uint8_t fileVersion[7] = {'1', '.', '0', '4', '.', '0', '5'};
    for (int i = 0; i < 7; ++i) g_ClientInfo.m_byVersion[i] = fileVersion[i];
    // Five of the seven version bytes are stored raised by their ordinal, 1 for the first up to 5
    // for the last. The answer carries plain digits, and 1 0 4 0 5 is expected to match, so the
    // comparison has to take the ordinal into account. Leaving out this step would make the
    // matching case fail.
    for (int n = 1; n <= 5; ++n) g_ClientInfo.m_byVersion[CLIENT_INFO_VERSION_POSITIONS[n - 1]] += n;
    struct Case {
        const char* what;
        uint8_t result;
        uint8_t version[5];
        int sceneStep;
        int msgWin;
        // One line is expected although three bytes differ, since the mismatch is reported once
        // for the answer and not once for each byte.
        int mismatchLines;
    };
    const Case cases[] = {
        {"accepted, same version", 1, {'1', '0', '4', '0', '5'}, 2, 0, 0},
        {"accepted, three bytes differ", 1, {'2', '0', '5', '0', '6'}, 2, 111, 1},
        {"refused", 0, {'1', '0', '4', '0', '5'}, -1, 112, 0},
    };
    g_iLoginState = 0;
    g_iSceneState = 2;  // the message window shows in the login scene
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The log grows from case to case. Remembering its text here lets the counts below look
        // only at what this answer added.
        const std::string before = log.Text();
        g_iSceneStep = -1;
        // Zero is what a refused answer must leave behind; without the reset the key from the
        // accepted cases would still be there.
        g_HeroKey = 0;
        GetUIMng().CloseMsgWin();
        // The size is 12: four bytes of header and codes, the result, two key bytes and five
        // version digits. The key travels high byte first, so 12 34 is read as 0x1234.
        std::vector<uint8_t> f = {0xC1, 12, 0xF1, 0x00, k.result, 0x12, 0x34};
        f.insert(f.end(), k.version, k.version + 5);
        EXPECT_TRUE(Dispatch(f));
        EXPECT_EQ(g_iSceneStep, k.sceneStep);
        EXPECT_EQ(g_HeroKey, k.result == 1 ? 0x1234 : 0);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), k.msgWin);
        const std::string added = log.Text().substr(before.size());
        int lines = 0;
        // Counts the occurrences by searching again from one past the last hit until none is
        // found.
        for (size_t at = added.find("Version dismatch - Join server.\r\n"); at != std::string::npos;
             at = added.find("Version dismatch - Join server.\r\n", at + 1))
            ++lines;
        EXPECT_EQ(lines, k.mismatchLines);
        if (k.result != 1) {
            EXPECT_NE(added.find("Connectting error. "), std::string::npos);
        }
    }
    GetUIMng().CloseMsgWin();
    g_iSceneState = 1;
    g_ClientInfo = savedInfo;
}

// FB 00 with six little-endian 32-bit fields: year, month, day, hour, minute, second.
std::vector<uint8_t> ServerTimeFrame(const int32_t (&fields)[6]) {
    std::vector<uint8_t> f = {0xC1, 4 + 24, 0xFB, 0x00};
    // The value is made unsigned before shifting, so negative fields give their two's complement
    // bytes: INT32_MIN becomes 00 00 00 80, and the year 2024, which is 0x7E8, becomes E8 07 00
    // 00.
    for (int32_t v : fields)
        for (int b = 0; b < 4; ++b) f.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    return f;
}

// Sends the machine's own local time as the server's, for which the offset should come out near
// zero, and then times that cannot exist, which must leave the stored offset untouched.
TEST(GameDispatcher, ServerTimeSetsTheOffsetAndRefusesImpossibleTimes) {
    TestLog log("dispatcher_time.log");
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    // A value far from the expected one, so a handler that did nothing would fail the check below.
    g_ClientInfo.m_iServerTimeOffset = 12345;
    // struct tm counts years from 1900 and months from 0, while the message carries the full year
    // and months from 1.
    EXPECT_TRUE(Dispatch(ServerTimeFrame({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                          local.tm_min, local.tm_sec})));
    // The margin allows for the clock moving on between reading the time here and the handler
    // reading it again.
    EXPECT_LT(std::llabs(g_ClientInfo.m_iServerTimeOffset), 5);

    // Values that would overflow the calendar arithmetic leave the offset as it was.
    const int32_t impossible[][6] = {{INT32_MIN, 1, 1, 0, 0, 0}, {2024, INT32_MIN, 1, 0, 0, 0},
                                     {INT32_MAX, 12, 31, 23, 59, 59}, {2024, 13, 1, 0, 0, 0}};
    // The first three rows hold extreme values in the year or month. The last one would not
    // overflow at all: month 13 is simply outside the calendar and must be refused on its range.
    for (const auto& fields : impossible) {
        // Set again before each frame, so that a write by any one of them shows up.
        g_ClientInfo.m_iServerTimeOffset = 777;
        EXPECT_TRUE(Dispatch(ServerTimeFrame(fields)));
        EXPECT_EQ(g_ClientInfo.m_iServerTimeOffset, 777);
    }
    EXPECT_TRUE(log.Contains("[ReceiveServerTime] time out of range dropped"));
    g_ClientInfo.m_iServerTimeOffset = 0;
}

// The history is a list ordered from oldest to newest, and a new message pushes out the oldest
// once ten are held. The last byte of each frame carries its number, so the slots can be told
// apart.
TEST(GameDispatcher, PacketHistoryKeepsTheLastTenShortMessages) {
    // Other tests in the process have dispatched messages too, and their entries would shift the
    // slots counted here.
    std::memset(&g_PacketHistory, 0, sizeof(g_PacketHistory));
    for (int i = 0; i < 11; ++i) Dispatch({0xC1, 0x04, 0x0B, static_cast<uint8_t>(i)});
    // Messages 0 to 10 were sent. Number 0 fell out when number 10 arrived, so slot 0 holds 1 and
    // slot 9 holds 10.
    EXPECT_EQ(g_PacketHistory.count, 10);
    EXPECT_EQ(g_PacketHistory.data[0][3], 1);  // the first one was dropped
    EXPECT_EQ(g_PacketHistory.data[9][3], 10);
    EXPECT_EQ(g_PacketHistory.length[9], 4);

    // A 300-byte message is not recorded, but a full history still shifts down by one.
    std::vector<uint8_t> big(300, 0);
    // The size is stored high byte first: 0x012C is 300, the real length of the buffer, so the
    // frame passes the size check and is an ordinary message apart from its length.
    big[0] = 0xC2;
    big[1] = 0x01;
    big[2] = 0x2C;
    big[3] = 0x0B;
    Dispatch(big);
    // The oldest entry, number 1, was removed to make room but nothing was put in its place. That
    // leaves nine entries, numbers 2 to 10.
    EXPECT_EQ(g_PacketHistory.count, 9);
    EXPECT_EQ(g_PacketHistory.data[0][3], 2);
    EXPECT_EQ(g_PacketHistory.data[8][3], 10);
}

// The handlers enter themselves in the dispatcher's tables; what the table holds is all it calls.
struct Call {
    int handler = 0;
    int length = 0;
    bool encrypted = false;
    int room = -1;
};
// The registered lambdas capture nothing, so this variable is how they report back to the test.
Call s_Call;

// Replaces the client's handlers with a few of its own to show that routing follows the registered
// tables alone. The real table has to be registered again before the test ends, because the tables
// are shared by the whole process and later tests would find no handlers.
TEST(GameDispatcher, TablesCallWhatWasRegisteredBySubCodeAndPassItsResult) {
    ClearPacketHandlers();
    // Returns false on purpose: a dropped frame gives true, so only a result passed on from this
    // handler can be false.
    RegisterGamePacketHandler(0x06, SubCodeAt::ByFrameType, 0x02, [](const uint8_t*, int length, bool encrypted) {
        s_Call = {1, length, encrypted};
        return false;
    });
    // The sub-code equals the opcode because under the byte 3 rule a C2 frame has its opcode in
    // that place. No other sub-code could match in a C2 frame, and so C2 00 05 08 99 reaches this
    // handler whatever its byte 4 holds.
    RegisterGamePacketHandler(0x08, SubCodeAt::Byte3, 0x08, [](const uint8_t*, int length, bool) {
        s_Call = {2, length};
        return true;
    });
    // Registered without a sub-code rule, so the byte after the opcode is payload and any value
    // there reaches the handler.
    RegisterGamePacketHandler(0x09, [](const uint8_t*, int length, bool) {
        s_Call = {3, length};
        return true;
    });
    RegisterChatPacketHandler(0x03, [](int room, const uint8_t*) { s_Call.room = room; });
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
        bool encrypted;
        bool result;
        // The number that the expected handler writes into s_Call, or 0 when none may be called.
        int handler;
    };
    const Case cases[] = {
        {"C1 06 02: sub-code at byte 3", {0xC1, 0x04, 0x06, 0x02}, true, false, 1},
        {"C2 06 02: sub-code at byte 4", {0xC2, 0x00, 0x05, 0x06, 0x02}, false, false, 1},
        {"C2 06 with 02 at byte 3 only", {0xC2, 0x00, 0x05, 0x06, 0x07}, false, true, 0},
        {"C2 08: byte 3 whatever the frame", {0xC2, 0x00, 0x05, 0x08, 0x99}, false, true, 2},
        {"C1 08 with another sub-code", {0xC1, 0x04, 0x08, 0x07}, false, true, 0},
        {"C1 09: no sub-code", {0xC1, 0x05, 0x09, 0x33, 0x44}, false, true, 3},
        {"C1 06 without its sub-code", {0xC1, 0x03, 0x06}, false, true, 0},
        {"C1 F1 12: the client's own table is gone", {0xC1, 0x05, 0xF1, 0x12, 0x01}, false, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        s_Call = Call();
        g_iSceneStep = -1;
        const int header = k.frame[0] == 0xC2 ? 3 : 2;
        EXPECT_EQ(DispatchGamePacket(k.frame[header], k.frame.data(), static_cast<int>(k.frame.size()), k.encrypted),
                  k.result);
        EXPECT_EQ(s_Call.handler, k.handler);
        if (k.handler) { EXPECT_EQ(s_Call.length, static_cast<int>(k.frame.size())); }
        // Only the first handler records the flag, and the one case sent as encrypted goes to it;
        // the others leave it false.
        EXPECT_EQ(s_Call.encrypted, k.handler && k.encrypted);
        // Matters for the last case: with the client's own handler still registered, F1 12 with
        // state 1 would have set the step to 11.
        EXPECT_EQ(g_iSceneStep, -1);
    }
    const uint8_t chat[] = {0xC1, 0x04, 0x03, 0x00};
    DispatchChatPacket(7, 0x03, chat, sizeof(chat), false);
    EXPECT_EQ(s_Call.room, 7);

    // Emptied, nothing is called; the client's own table comes back whole.
    ClearPacketHandlers();
    // Cleared so that the values from the calls before cannot be mistaken for new ones.
    s_Call = Call();
    EXPECT_TRUE(Dispatch({0xC1, 0x04, 0x06, 0x02}));
    DispatchChatPacket(7, 0x03, chat, sizeof(chat), false);
    EXPECT_EQ(s_Call.handler, 0);
    EXPECT_EQ(s_Call.room, -1);
    // Puts the client's own handlers back. The F1 12 frame, ignored while the tables held only the
    // test's entries, must set the step to 11 again.
    RegisterReceiveHandlers();
    EXPECT_TRUE(Dispatch({0xC1, 0x05, 0xF1, 0x12, 0x01}));
    EXPECT_EQ(g_iSceneStep, 11);
    g_iSceneStep = 0;
}

}  // namespace
