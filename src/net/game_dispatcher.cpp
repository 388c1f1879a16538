// The opcode dispatchers of the game connection and the chat-room connections, and the packet history.
#include "net/game_dispatcher.h"

#include <cstring>

#include "core/error_report.h"
#include "app/reconnect_manager.h"
#include "core/scene_state.h"
#include "net/frame_reader.h"
#include "net/handlers/chat_handlers.h"
#include "net/handlers/combat_handlers.h"
#include "net/handlers/connection_handlers.h"
#include "net/handlers/event_handlers.h"
#include "net/handlers/friend_handlers.h"
#include "net/handlers/guild_handlers.h"
#include "net/handlers/hero_handlers.h"
#include "net/handlers/item_handlers.h"
#include "net/handlers/party_handlers.h"
#include "net/handlers/pet_handlers.h"
#include "net/handlers/quest_handlers.h"
#include "net/handlers/shop_handlers.h"
#include "net/handlers/siege_handlers.h"
#include "net/handlers/viewport_handlers.h"
#include "net/handlers/world_handlers.h"
#include "net/keep_alive.h"
#include "net/game_session.h"
#include "ui/login/ui_mng.h"

PacketHistory g_PacketHistory;

namespace {

// Where the sub-code lies: byte 3 for the fixed opcodes, else byte 3 of a C1 and byte 4 of a C2
// frame. A frame too short to hold it has none (-1), so no handler is chosen.
int SubCode(const uint8_t* packet, int length, bool fixed) {
    int at = fixed ? 3 : (packet[0] == 0xC2 ? 4 : 3);
    return at < length && at < FrameSize(packet) ? packet[at] : -1;
}

// The message window of a refused login, by result code.
int LoginFailureKind(int r) {
    switch (r) {
    case 0: return 21;
    case 2: return 22;
    case 3: return 23;
    case 4: return 24;
    case 5: return 25;
    case 6: return 26;
    case 8: return 28;
    case 9: return 37;
    case 10: return 29;
    case 11: return 30;
    case 12: return 31;
    case 13: return 32;
    case 17: return 38;
    case 0x40: return 39;
    case 0xC0: case 0xD0: return 34;
    case 0xC1: case 0xD1: return 35;
    case 0xC2: case 0xD2: return 36;
    default: return 27;
    }
}

void ReceiveLoginResult(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int result = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveLoginResult] short frame dropped\r\n");
        return;
    }
    CReconnectManager::GetInstance()->OnLoginResult(result);
    if (result == 1 || result == 0x20) {
        g_iSceneStep = 20;
        g_iLoginState = 2;
        SendKeepAlive();
        return;
    }
    if (result == 6) g_ErrorReport.Write("Version dismatch. - Login\r\n");
    GetUIMng().PopUpMsgWin(LoginFailureKind(result));
}

void ReceiveConnectionSubState(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    int state = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveConnectionSubState] short frame dropped\r\n");
        return;
    }
    if (state == 0) g_iSceneStep = 12;
    else if (state == 1) g_iSceneStep = 11;
    else if (state == 2) g_iSceneStep = 13;
}

}  // namespace

void RecordPacketHistory(const uint8_t* packet, int length) {
    PacketHistory& h = g_PacketHistory;
    if (h.count > 9) {
        h.count = 9;
        std::memmove(h.data[0], h.data[1], sizeof(h.data[0]) * 9);
        std::memmove(h.length, h.length + 1, sizeof(h.length[0]) * 9);
    }
    if (length < 0 || length > PACKET_HISTORY_BYTES) return;
    std::memcpy(h.data[h.count], packet, length);
    h.length[h.count] = length;
    ++h.count;
}

bool DispatchGamePacket(int opcode, const uint8_t* packet, int length, bool encrypted) {
    // The handlers read through a reader bounded by the frame's size field; a frame whose size
    // field claims more than it holds, or that has no opcode, never reaches them.
    int header = FrameHeaderSize(packet);
    if (!header || length < header + 1 || FrameSize(packet) > length || FrameSize(packet) < header + 1) {
        g_ErrorReport.Write("[DispatchGamePacket] malformed frame dropped (0x%02X, %d bytes)\r\n", opcode & 0xFF,
                            length);
        return true;
    }
    switch (opcode) {
    case 0x00:
        ReceiveChat(packet);
        return true;
    case 0x01:
        ReceiveChatKey(packet);
        return true;
    case 0x02:
        ReceiveChatWhisper(packet);
        return true;
    case 0x07:
        ReceiveSkillState(packet);
        return true;
    case 0x0B:
        RecordPacketHistory(packet, length);
        ReceiveEventState(packet);
        return true;
    case 0x0C:
        ReceiveChatWhisperResult(packet);
        return true;
    case 0x0D:
        ReceiveNotice(packet);
        return true;
    case 0x0F:
        ReceiveWeather(packet);
        return true;
    case 0x11:
        ReceiveAttackDamage(packet);
        return true;
    case 0x12:
        RecordPacketHistory(packet, length);
        ReceiveCreatePlayerViewport(packet, length);
        return true;
    case 0x13:
        ReceiveCreateMonsterViewport(packet);
        return true;
    case 0x14:
        ReceiveDeleteCharacterViewport(packet);
        return true;
    case 0x15:
        ReceiveNpcExplosion(packet);
        return true;
    case 0x16:
        return ReceiveDieExp(packet, encrypted);
    case 0x17:
        ReceiveDie(packet, length);
        return true;
    case 0x18:
        ReceiveAction(packet, length);
        return true;
    case 0x19:
        return ReceiveMagic(packet, length, encrypted);
    case 0x1A:
        ReceiveMagicPosition(packet, length);
        return true;
    case 0x1B:
        ReceiveMagicFinish(packet);
        return true;
    case 0x1C:
        RecordPacketHistory(packet, length);
        return ReceiveTeleport(packet, encrypted);
    case 0x1E:
        return ReceiveMagicContinue(packet, length, encrypted);
    case 0x1F:
        ReceiveCreateSummonViewport(packet);
        return true;
    case 0x20:
        ReceiveCreateItemViewport(packet);
        return true;
    case 0x21:
        ReceiveDeleteItemViewport(packet);
        return true;
    case 0x22:
        ReceiveGetItem(packet);
        return true;
    case 0x23:
        ReceiveDropItem(packet);
        return true;
    case 0x24:
        RecordPacketHistory(packet, length);
        return ReceiveEquipmentItem(packet, encrypted);
    case 0x25:
        ReceiveChangeEquipment(packet);
        return true;
    case 0x26:
        ReceiveLife(packet);
        return true;
    case 0x27:
        ReceiveMana(packet);
        return true;
    case 0x28:
        ReceiveDeleteInventory(packet);
        return true;
    case 0x29:
        return ReceiveHeroSpeedEffect(packet, encrypted);
    case 0x2A:
        RecordPacketHistory(packet, length);
        ReceiveDurability(packet);
        return true;
    case 0x2C:
        ReceiveUseItemResult(packet);
        return true;
    case 0x2D:
        ReceiveBuffState(packet);
        return true;
    case 0x2E:
        ReceivePartyHP(packet);
        return true;
    case 0x30:
        return ReceiveTalk(packet, encrypted);
    case 0x31:
        ReceiveTradeInventory(packet);
        return true;
    case 0x32:
        ReceiveBuy(packet);
        return true;
    case 0x33:
        ReceiveSell(packet);
        return true;
    case 0x34:
        ReceiveRepair(packet);
        return true;
    case 0x36:
        return ReceiveTrade(packet, encrypted);
    case 0x37:
        ReceiveTradeResult(packet);
        return true;
    case 0x38:
        ReceiveTradeYourInventoryDelete(packet);
        return true;
    case 0x39:
        ReceiveTradeYourInventory(packet);
        return true;
    case 0x3A:
        ReceiveTradeMyGold(packet);
        return true;
    case 0x3B:
        ReceiveTradeYourGold(packet);
        return true;
    case 0x3C:
        ReceiveTradeYourResult(packet);
        return true;
    case 0x3D:
        ReceiveTradeExit(packet);
        return true;
    case 0x3F:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveCreateShopTitleViewport(packet);
            return true;
        case 0x01:
            ReceiveSetPriceResult(packet);
            return true;
        case 0x02:
            ReceiveCreatePersonalShop(packet);
            return true;
        case 0x03:
            ReceiveDestroyPersonalShop(packet);
            return true;
        case 0x05:
            ReceivePersonalShopItemList(packet);
            return true;
        case 0x06:
            ReceivePurchaseItem(packet);
            return true;
        case 0x08:
            ReceivePersonalShopSoldNotice(packet);
            return true;
        case 0x10:
            ReceiveShopTitleChange(packet);
            return true;
        case 0x12:
            ReceivePersonalShopClosed(packet);
            return true;
        case 0x13:
            ReceiveRefreshItemList(packet);
            return true;
        default:
            return true;
        }
    case 0x40:
        ReceivePartyRequest(packet);
        return true;
    case 0x41:
        ReceivePartyResult(packet);
        return true;
    case 0x42:
        ReceivePartyList(packet);
        return true;
    case 0x43:
        ReceivePartyKick(packet);
        return true;
    case 0x44:
        ReceivePartyLeave(packet);
        return true;
    case 0x45:
        ReceiveCreateTransformViewport(packet);
        return true;
    case 0x46:
        ReceiveSetAttribute(packet);
        return true;
    case 0x47:
        ReceivePartyItemInfo(packet);
        return true;
    case 0x48:
        ReceiveDisplayEffect(packet);
        return true;
    case 0x4A:
        ReceiveStraightAttack(packet, length, encrypted);
        return true;
    case 0x4B:
        ReceiveMonkSkillTargets(packet);
        return true;
    case 0x4E:
        switch (SubCode(packet, length, false)) {
        case 0x1A:  // nothing to do for this one
            return true;
        default:
            return true;
        }
    case 0x50:
        ReceiveGuildApply(packet);
        return true;
    case 0x51:
        ReceiveGuildResult(packet);
        return true;
    case 0x52:
        ReceiveGuildMemberList(packet);
        return true;
    case 0x53:
        ReceiveGuildMasterResult(packet);
        return true;
    case 0x54:
        ReceiveCreateGuildMaster(packet);
        return true;
    case 0x55:
        ReceiveCreateGuildMasterEnd(packet);
        return true;
    case 0x56:
        ReceiveCreateGuildResult(packet);
        return true;
    case 0x5D:
        ReceiveDeleteGuildViewport(packet);
        return true;
    case 0x60:
        ReceiveDeclareWarResult(packet);
        return true;
    case 0x61:
        ReceiveDeclareWarRequest(packet);
        return true;
    case 0x62:
        ReceiveGuildBeginWar(packet);
        return true;
    case 0x63:
        ReceiveGuildEndWar(packet);
        return true;
    case 0x64:
        ReceiveGuildWarScore(packet);
        return true;
    case 0x65:
        ReceiveGuildIDViewport(packet);
        return true;
    case 0x66:
        ReceiveGuildMark(packet);
        return true;
    case 0x67:
        ReceiveUnionViewport(packet);
        return true;
    case 0x68:
        ReceivePlayerViewportBuff(packet);
        return true;
    case 0x69:
        return ReceiveMonsterSkill(packet, length, encrypted);
    case 0x71:
        ReceivePing(packet);
        return true;
    case 0x81:
        ReceiveStorageGold(packet);
        return true;
    case 0x82:
        ReceiveStorageClear(packet);
        return true;
    case 0x83:
        ReceiveStorageLock(packet);
        return true;
    case 0x86:
        ReceiveMix(packet);
        return true;
    case 0x87:
        ReceiveMixExit(packet);
        return true;
    case 0x88:
        ReceiveMixRate(packet);
        return true;
    case 0x8E:
        switch (SubCode(packet, length, true)) {
        case 0x01:
            ReceiveMoveMapResult(packet);
            return true;
        case 0x03:
            ReceiveMoveMapUnused(packet);
            return true;
        default:
            return true;
        }
    case 0x90:
        ReceiveDevilSquareEnterResult(packet);
        return true;
    case 0x91:
        ReceiveEventEntryResult(packet);
        return true;
    case 0x92:
        ReceiveEventMatchTime(packet);
        return true;
    case 0x93:
        ReceiveEventMatchResult(packet);
        return true;
    case 0x94:
        ReceiveEventWindow(packet);
        return true;
    case 0x95:
        ReceiveEventValue(packet);
        return true;
    case 0x96:
        ReceiveNpcValue96(packet);
        return true;
    case 0x99:
        ReceiveServerImmigration(packet);
        return true;
    case 0x9A:
        ReceiveEventEnterResult9A(packet);
        return true;
    case 0x9B:
        ReceiveMatchGameInfo(packet);
        return true;
    case 0x9C:
        return ReceiveDieExpLarge(packet, encrypted);
    case 0x9D:
        ReceiveSealResult(packet);
        return true;
    case 0x9E:
        ReceivePKLevel(packet);
        return true;
    case 0xA0:
        ReceiveQuestStateList(packet);
        return true;
    case 0xA1:
        ReceiveQuestStateResult(packet);
        return true;
    case 0xA2:
        ReceiveQuestState(packet);
        return true;
    case 0xA3:
        ReceiveQuestReward2(packet);
        return true;
    case 0xA4:
        ReceiveQuestKillCount(packet);
        return true;
    case 0xA5:
        ReceiveExQuestState(packet);
        return true;
    case 0xA7:
        ReceivePetEffect(packet);
        return true;
    case 0xA8:
        ReceivePetCommand(packet);
        return true;
    case 0xA9:
        ReceivePetInfo(packet);
        return true;
    case 0xAA:
        switch (SubCode(packet, length, true)) {
        case 0x01:
            ReceiveDuelStart(packet);
            return true;
        case 0x02:
            ReceiveDuelInvite(packet);
            return true;
        case 0x03:
            ReceiveDuelEnd(packet);
            return true;
        case 0x04:
            ReceiveDuelScore(packet);
            return true;
        case 0x05:
            ReceiveDuelHP(packet);
            return true;
        case 0x06:
            ReceiveDuelChannelList(packet);
            return true;
        case 0x07:
            ReceiveDuelWatchRequestReply(packet);
            return true;
        case 0x08:
            ReceiveDuelWatcherAdd(packet);
            return true;
        case 0x09:
            ReceiveDuelTerminate(packet);
            return true;
        case 0x0A:
            ReceiveDuelWatcherRemove(packet);
            return true;
        case 0x0B:
            ReceiveDuelWatcherList(packet);
            return true;
        case 0x0C:
            ReceiveDuelNotice(packet);
            return true;
        case 0x0D:
            ReceiveDuelReset(packet);
            return true;
        default:
            return true;
        }
    case 0xAE:
        ReceiveHelperSettings(packet);
        return true;
    case 0xAF:
        switch (SubCode(packet, length, true)) {
        case 0x01:
            ReceiveEventEnterResultAF(packet);
            return true;
        default:
            return true;
        }
    case 0xB1:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveChangeMapServer(packet);
            return true;
        case 0x01:
            ReceiveChangeMapServerResult(packet);
            return true;
        default:
            return true;
        }
    case 0xB2:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveBCState(packet);
            return true;
        case 0x01:
            ReceiveBCRequestResult(packet);
            return true;
        case 0x02:
            ReceiveBCNpcCommand(packet);
            return true;
        case 0x03:
            ReceiveBCTaxInfo(packet);
            return true;
        case 0x04:
            ReceiveBCTaxResult(packet);
            return true;
        case 0x05:
            ReceiveBCRegisterResult(packet);
            return true;
        case 0x06:
            ReceiveBCRegisterInfo(packet);
            return true;
        case 0x07:
            ReceiveBCRegisterState(packet);
            return true;
        case 0x08:
            ReceiveBCSenateUpdate(packet);
            return true;
        case 0x09:
            ReceiveBCSenateInfo(packet);
            return true;
        case 0x10:
            ReceiveBCMoneyResult(packet);
            return true;
        case 0x11:
            ReceiveGateSwitchInfo(packet);
            return true;
        case 0x12:
            ReceiveGateState(packet);
            return true;
        case 0x13:
            ReceiveGateOperate(packet);
            return true;
        case 0x14:
            ReceiveCrownSwitchState(packet);
            return true;
        case 0x15:
            ReceiveCrownSwitchInfo(packet);
            return true;
        case 0x16:
            ReceiveCrownDefenseState(packet);
            return true;
        case 0x17:
            ReceiveBCSiegeWindow(packet);
            return true;
        case 0x18:
            ReceiveBCNotice(packet);
            return true;
        case 0x19:
            ReceiveBCSiegeState(packet);
            return true;
        case 0x1A:
            ReceiveTaxInfo(packet);
            return true;
        case 0x1B:
            ReceiveBCUnused1B(packet);
            return true;
        case 0x1D:
            ReceiveGuildCastleState(packet);
            return true;
        case 0x1E:
            ReceiveMiniMapState(packet);
            return true;
        case 0x1F:
            ReceiveBCOptionResult(packet);
            return true;
        case 0x20:
            ReceiveBCGuildList(packet);
            return true;
        default:
            return true;
        }
    case 0xB3:
        ReceiveBCNpcRepair(packet);
        return true;
    case 0xB4:
        ReceiveBCGuardResult(packet);
        return true;
    case 0xB5:
        ReceiveBCNpcList(packet);
        return true;
    case 0xB6:
        ReceiveGuildNpcPosition(packet);
        return true;
    case 0xB7:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveCatapultState(packet);
            return true;
        case 0x01:
            ReceiveCatapultFire(packet);
            return true;
        case 0x02:
            ReceiveCatapultResult(packet);
            return true;
        default:
            return true;
        }
    case 0xB8:
        switch (SubCode(packet, length, false)) {
        case 0x01:
            ReceiveKillCount(packet);
            return true;
        default:
            return true;
        }
    case 0xB9:
        switch (SubCode(packet, length, false)) {
        case 0x01:
            ReceiveBCCharacterMark(packet);
            return true;
        case 0x02:
            ReceiveCastleOwnerMark(packet);
            return true;
        case 0x03:
            ReceiveCastleGateResult(packet);
            return true;
        case 0x05:
            ReceiveCastleGateFail(packet);
            return true;
        default:
            return true;
        }
    case 0xBA:
        ReceiveSkillCount(packet);
        return true;
    case 0xBB:
        ReceiveGuildPosition(packet);
        return true;
    case 0xBC:
        switch (SubCode(packet, length, true)) {
        case 0x00:
            ReceiveGemIntegrationResult(packet);
            return true;
        case 0x01:
            ReceiveGemUnmixResult(packet);
            return true;
        default:
            return true;
        }
    case 0xBD:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveZozavuzState(packet);
            return true;
        case 0x02:
            ReceiveZozavuzInfo(packet);
            return true;
        case 0x03:
            ReceiveZozavuzAltarState(packet);
            return true;
        case 0x04:
            ReceiveZozavuzScore(packet);
            return true;
        case 0x05:
            ReceiveZozavuzBossHp(packet);
            return true;
        case 0x07:
            ReceiveZozavuzLeftTime(packet);
            return true;
        case 0x08:
            ReceiveZozavuzMonsters(packet);
            return true;
        case 0x09:
            ReceiveZozavuzBenefit(packet);
            return true;
        case 0x0C:
            ReceiveZozavuzResult(packet);
            return true;
        default:
            return true;
        }
    case 0xBF:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveCursedTempleState(packet);
            return true;
        case 0x01:
            ReceiveCursedTempleEnterInfo(packet);
            return true;
        case 0x02:
            ReceiveCursedTempleSkillUse(packet);
            return true;
        case 0x03:
            ReceiveCursedTempleResult(packet);
            return true;
        case 0x04:
            ReceiveCursedTempleSystem(packet);
            return true;
        case 0x06:
            ReceiveCursedTempleRank(packet);
            return true;
        case 0x07:
            ReceiveCursedTempleRemain(packet);
            return true;
        case 0x08:
            ReceiveCursedTempleTime(packet);
            return true;
        case 0x09:
            ReceiveCursedTempleUser(packet);
            return true;
        case 0x0A:
            ReceiveCursedTempleSkill(packet);
            return true;
        case 0x0B:
            ReceiveRegistLuckyCoinCount(packet);
            return true;
        case 0x0C:
            ReceiveRegistLuckyCoinResult(packet);
            return true;
        case 0x0D:
            ReceiveExchangeLuckyCoin(packet);
            return true;
        case 0x0E:
            ReceiveDoppelGangerEnterResult(packet);
            return true;
        case 0x0F:
            ReceiveDoppelGangerGauge(packet);
            return true;
        case 0x10:
            ReceiveDoppelGangerState(packet);
            return true;
        case 0x11:
            ReceiveDoppelGangerMonsterGauge(packet);
            return true;
        case 0x12:
            ReceiveDoppelGangerPartyPosition(packet);
            return true;
        case 0x13:
            ReceiveDoppelGangerResult(packet);
            return true;
        case 0x14:
            ReceiveDoppelGangerCounts(packet);
            return true;
        case 0x51:
            ReceiveHelperStartResult(packet);
            return true;
        default:
            return true;
        }
    case 0xC0:
        ReceiveFriendList(packet);
        return true;
    case 0xC1:
        ReceiveAddFriend(packet);
        return true;
    case 0xC2:
        ReceiveRequestFriend(packet);
        return true;
    case 0xC3:
        ReceiveDeleteFriend(packet);
        return true;
    case 0xC4:
        ReceiveFriendState(packet);
        return true;
    case 0xC5:
        ReceiveLetterSendResult(packet);
        return true;
    case 0xC6:
        ReceiveLetter(packet);
        return true;
    case 0xC7:
        ReceiveLetterText(packet);
        return true;
    case 0xC8:
        ReceiveLetterDeleteResult(packet);
        return true;
    case 0xCA:
        ReceiveCreateChatRoom(packet);
        return true;
    case 0xCB:
        ReceiveChatRoomInvite(packet);
        return true;
    case 0xD1:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveZedivezState(packet);
            return true;
        case 0x01:
            ReceiveZedivezEnterInfo(packet);
            return true;
        case 0x02:
            ReceiveZedivezBattleState(packet);
            return true;
        case 0x03:
            ReceiveZedivezEnterResult(packet);
            return true;
        case 0x04:
            ReceiveZedivezVesraState(packet);
            return true;
        case 0x05:
            ReceiveZedivezUserCount(packet);
            return true;
        case 0x06:
            Receive_ZedivezValue06(packet);
            return true;
        case 0x07:
            Receive_ZedivezValue07(packet);
            return true;
        case 0x10:
            ReceiveRezedazState10(packet);
            return true;
        case 0x11:
            ReceiveRezedazState11(packet);
            return true;
        case 0x12:
            ReceiveRezedazState12(packet);
            return true;
        case 0x13:
            Receive_RezedazUnused13(packet);
            return true;
        case 0x14:
            Receive_RezedazUnused14(packet);
            return true;
        case 0x15:
            Receive_RezedazUnused15(packet);
            return true;
        default:
            return true;
        }
    case 0xD2:
        switch (SubCode(packet, length, true)) {
        case 0x01:
            ReceiveIGSCashPoint(packet);
            return true;
        case 0x02:
            ReceiveIGSOpenResult(packet);
            return true;
        case 0x03:
            ReceiveIGSBuyResult(packet);
            return true;
        case 0x04:
            ReceiveIGSGiftResult(packet);
            return true;
        case 0x06:
            ReceiveIGSStorageItem(packet);
            return true;
        case 0x07:
            ReceiveIGSUnused07(packet);
            return true;
        case 0x08:
            ReceiveIGSUnused08(packet);
            return true;
        case 0x09:
            ReceiveIGSUnused09(packet);
            return true;
        case 0x0B:
            ReceiveIGSListResult(packet);
            return true;
        case 0x0C:
            ReceiveIGSScriptVersion(packet);
            return true;
        case 0x0D:
            ReceiveIGSStorageState(packet);
            return true;
        case 0x0E:
            ReceiveIGSStorageList(packet);
            return true;
        case 0x11:
            ReceivePeriodItemUnused(packet);
            return true;
        case 0x12:
            ReceivePeriodItemInfo(packet);
            return true;
        case 0x13:
            ReceiveIGSBannerUpdate(packet);
            return true;
        case 0x14:
            ReceiveIGSScriptUpdate(packet);
            return true;
        case 0x15:
            ReceiveIGSBannerVersion(packet);
            return true;
        default:
            return true;
        }
    case 0xD4:
        ReceiveMoveCharacter(packet);
        return true;
    case 0xDE:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveCharacterCard(packet);
            return true;
        default:
            return true;
        }
    case 0xE1:
        ReceiveGuildAssign(packet);
        return true;
    case 0xE5:
        ReceiveGuildRelationShip(packet);
        return true;
    case 0xE6:
        ReceiveGuildRelationShipResult(packet);
        return true;
    case 0xE9:
        ReceiveUnionList(packet);
        return true;
    case 0xEB:
        switch (SubCode(packet, length, true)) {
        case 0x01:
            ReceiveGuildAllianceInfo(packet);
            return true;
        default:
            return true;
        }
    case 0xF1:
        switch (SubCode(packet, length, true)) {
        case 0x00:
            ReceiveJoinServer(packet);
            return true;
        case 0x01:
            ReceiveLoginResult(packet);
            return true;
        case 0x02:
            return ReceiveLogOut(packet, encrypted);
        case 0x03:
            ReceiveAccountTextResult(packet);
            return true;
        case 0x04:
            ReceiveAccountNameResult(packet);
            return true;
        case 0x05:
            ReceiveAccountStepResult(packet);
            return true;
        case 0x12:
            ReceiveConnectionSubState(packet);
            return true;
        default:
            return true;
        }
    case 0xF2:
        switch (SubCode(packet, length, true)) {
        case 0x00:
            ReceiveQuestUserInfo(packet);
            return true;
        case 0x01:
            ReceiveQuestUserInfoEmpty(packet);
            return true;
        default:
            return true;
        }
    case 0xF3:
        switch (SubCode(packet, length, false)) {
        case 0x00:  // the buff window clears its countdowns here once it exists
            ReceiveCharacterList(packet);
            return true;
        case 0x01:
            ReceiveCreateCharacter(packet);
            return true;
        case 0x02:
            ReceiveDeleteCharacter(packet);
            return true;
        case 0x03:
            return ReceiveJoinMapServer(packet, encrypted);
        case 0x04:
            ReceiveRevival(packet);
            return true;
        case 0x05:
            ReceiveLevelUp(packet);
            return true;
        case 0x06:
            ReceiveAddPoint(packet);
            return true;
        case 0x07:
            ReceiveHeroAttributeUpdate(packet);
            return true;
        case 0x08:
            ReceiveOtherStats(packet);
            return true;
        case 0x10:
            return ReceiveInventory(packet, encrypted);
        case 0x11:
            ReceiveMagicList(packet);
            return true;
        case 0x13:
            ReceiveEquipment(packet);
            return true;
        case 0x14:
            ReceiveModifyItem(packet);
            return true;
        case 0x20:
            ReceiveStrengthenValue(packet);
            return true;
        case 0x22:
            ReceiveValueF322(packet);
            return true;
        case 0x23:
            ReceiveSummonEffect(packet);
            return true;
        case 0x24:
            ReceiveValueF324(packet);
            return true;
        case 0x25:
            ReceiveValueF325(packet);
            return true;
        case 0x30:
            ReceiveOption(packet);
            return true;
        case 0x40:
            ReceiveServerCommand(packet);
            return true;
        case 0x50:
            Receive_Master_Level_Exp(packet);
            return true;
        case 0x51:
            Receive_Master_LevelUp(packet);
            return true;
        case 0x52:
            Receive_Master_LevelGetSkill(packet);
            return true;
        case 0x53:
            ReceiveMasterSkillList(packet);
            return true;
        case 0x77:
            ReceiveVedoziTournament(packet);
            return true;
        case 0xE0:
            Receive_CharacterStats(packet);
            return true;
        case 0xE1:
            Receive_CharacterInfo(packet);
            return true;
        case 0xE2:
            ReceiveHelperInfo(packet);
            return true;
        case 0xE4:
            ReceiveCustomMessage(packet);
            return true;
        case 0xF0:
            ReceivePartyPosition(packet);
            return true;
        default:
            return true;
        }
    case 0xF4:
        switch (SubCode(packet, length, false)) {
        case 0x03:
            ReceiveServerConnect(packet);
            return true;
        case 0x05:
            ReceiveServerHello(packet);
            return true;
        case 0x06:
            ReceiveServerList(packet);
            return true;
        default:
            return true;
        }
    case 0xF6:
        switch (SubCode(packet, length, true)) {
        case 0x03:
            ReceiveQuestRequest(packet);
            return true;
        case 0x0A:
            ReceiveQuestDialog(packet);
            return true;
        case 0x0B:
            ReceiveQuestCurrent(packet);
            return true;
        case 0x0C:
            ReceiveQuestSelect(packet);
            return true;
        case 0x0D:
            ReceiveQuestProgress(packet);
            return true;
        case 0x0F:
            ReceiveQuestRemove(packet);
            return true;
        case 0x1A:
            ReceiveQuestIndex(packet);
            return true;
        case 0x1B:
            ReceiveQuestIndexList(packet);
            return true;
        case 0x20:
            ReceiveQuestReward(packet);
            return true;
        default:
            return true;
        }
    case 0xF7:
        switch (SubCode(packet, length, true)) {
        case 0x02:
            ReceiveEmpireGuardianEnter(packet);
            return true;
        case 0x04:
            ReceiveEmpireGuardianWindow(packet);
            return true;
        case 0x06:
            ReceiveEmpireGuardianState(packet);
            return true;
        default:
            return true;
        }
    case 0xF8:
        switch (SubCode(packet, length, false)) {
        case 0x02:
            ReceiveSwornJoinResult(packet);
            return true;
        case 0x04:
            ReceiveSwornLeaveResult(packet);
            return true;
        case 0x05:
            ReceiveSwornEffect(packet);
            return true;
        case 0x07:
            ReceivePlayerSwornInfo(packet);
            return true;
        case 0x0A:
            ReceiveSwornReward(packet);
            return true;
        default:
            return true;
        }
    case 0xF9:
        switch (SubCode(packet, length, true)) {
        case 0x01:
            ReceiveNpcQuestState(packet);
            return true;
        default:
            return true;
        }
    case 0xFB:
        switch (SubCode(packet, length, false)) {
        case 0x00:
            ReceiveServerTime(packet);
            return true;
        case 0x0B:  // for the event timer window, which is made with the event windows
            return true;
        case 0x15:
            ReceiveBuffInfo(packet);
            return true;
        default:
            return true;
        }
    default:
        return true;
    }
}

void DispatchChatPacket(int room, int opcode, const uint8_t* packet, int length, bool encrypted) {
    (void)encrypted;
    int header = FrameHeaderSize(packet);
    if (!header || length < header + 1 || FrameSize(packet) > length || FrameSize(packet) < header + 1) return;
    switch (opcode) {
    case 0x00: ReceiveChatRoomConnectResult(room, packet); break;
    case 0x01: ReceiveChatRoomUserState(room, packet); break;
    case 0x02: ReceiveChatRoomUserList(room, packet); break;
    case 0x04: ReceiveChatRoomChat(room, packet); break;
    case 0x0D: ReceiveChatRoomNotice(room, packet); break;
    default: break;
    }
}
