// The opcode table of the receive handlers: every handler enters itself in the dispatcher's tables.
#include "receive/receive_handlers.h"

#include <cstdint>

#include "net/game_dispatcher.h"
#include "receive/chat_handlers.h"
#include "receive/combat_handlers.h"
#include "receive/connection_handlers.h"
#include "receive/duel_handlers.h"
#include "receive/event_handlers.h"
#include "receive/friend_handlers.h"
#include "receive/guild_handlers.h"
#include "receive/hero_handlers.h"
#include "receive/item_handlers.h"
#include "receive/party_handlers.h"
#include "receive/pet_handlers.h"
#include "receive/quest_handlers.h"
#include "receive/shop_handlers.h"
#include "receive/castle_admin_handlers.h"
#include "receive/siege_handlers.h"
#include "receive/skill_use_handler.h"
#include "receive/viewport_handlers.h"
#include "receive/upcalls.h"
#include "receive/world_handlers.h"

namespace {

// The ways a handler is called: with the frame alone, with its length, with both and the
// encryption flag; the Answer forms give the handler's own result, the others true.
template <auto F>
bool Packet(const uint8_t* packet, int, bool) {
    // F is a template argument, so each handler gets a plain function of its own in the
    // GamePacketHandler shape, with nothing captured or allocated. The length and the flag are
    // dropped here, so a handler entered through this form has to take its bounds from the frame
    // itself, as the shop handlers do through FrameReader.
    F(packet);
    // The fixed true would hide a handler's own result without a compile error, so a handler whose
    // result matters goes through Answer or AnswerWithLength instead.
    return true;
}

// The length goes on, the flag does not. The wrapper has to be matched to the handler's parameters
// by hand: a handler that takes a bool second would still compile here, and a non-zero length
// would reach it as true.
template <auto F>
bool PacketWithLength(const uint8_t* packet, int length, bool) {
    F(packet, length);
    return true;
}

// Passes on all three arguments but still answers true, for a handler that needs both the length
// and the flag and has no result to give. Opcode 4A is its one user in the table below.
template <auto F>
bool PacketWithLengthEncrypted(const uint8_t* packet, int length, bool encrypted) {
    F(packet, length, encrypted);
    return true;
}

// Hands the handler's result back to the dispatcher, so F must return something that converts to
// bool; a void handler does not compile here. The length is dropped, and a handler that takes an
// int length second would still compile and receive the flag, as 0 or 1, in its place.
template <auto F>
bool Answer(const uint8_t* packet, int, bool encrypted) {
    return F(packet, encrypted);
}

// Nothing is dropped in either direction. As in the other forms, auto deduces the handler's type
// from its name alone, so a handler named in the table must not be overloaded, or the template
// argument cannot be deduced.
template <auto F>
bool AnswerWithLength(const uint8_t* packet, int length, bool encrypted) {
    return F(packet, length, encrypted);
}

// One handler for the whole opcode, with no sub-code given. No opcode entered this way also
// appears with OnFixed or OnByFrame below; keep it so, since a message would otherwise have two
// candidate handlers.
void On(int opcode, GamePacketHandler handler) { RegisterGamePacketHandler(opcode, handler); }

// Sub-codes at byte 3 whatever the frame type.
void OnFixed(int opcode, int subCode, GamePacketHandler handler) {
    // In a C1 frame that starts C1, length, D2, 02, byte 3 is 02 and selects ReceiveIGSOpenResult.
    // The payload then begins at offset 4, which is where that handler seeks.
    RegisterGamePacketHandler(opcode, SubCodeAt::Byte3, subCode, handler);
}

// Sub-codes at byte 3 of a C1 and byte 4 of a C2 frame.
void OnByFrame(int opcode, int subCode, GamePacketHandler handler) {
    // The length of a C2 frame takes two bytes, which moves the opcode and the sub-code on by one.
    // Sub-code 05 of 3F is thus byte 3 in C1, length, 3F, 05 and byte 4 in C2, length, length, 3F,
    // 05, and both reach ReceivePersonalShopItemList. The sub-codes of one opcode all keep to the
    // same rule, because the two rules look at different bytes of a C2 frame.
    RegisterGamePacketHandler(opcode, SubCodeAt::ByFrameType, subCode, handler);
}

}  // namespace

// Rows ascend by opcode and then by sub-code, and no pair occurs twice, which keeps a duplicate or
// a gap easy to spot. A new message needs two choices: On, OnFixed or OnByFrame by where its
// sub-code lies, and the wrapper by the handler's parameters and result. The call has to come
// before frames are dispatched, as these handlers are not in the tables until then.
void RegisterReceiveHandlers() {
    On(0x00, Packet<ReceiveChat>);
    On(0x01, Packet<ReceiveChatKey>);
    On(0x02, Packet<ReceiveChatWhisper>);
    On(0x07, Packet<ReceiveSkillState>);
    On(0x0B, Packet<ReceiveEventState>);
    On(0x0C, Packet<ReceiveChatWhisperResult>);
    On(0x0D, Packet<ReceiveNotice>);
    On(0x0F, Packet<ReceiveWeather>);
    On(0x11, Packet<ReceiveAttackDamage>);
    // The wrapper follows the handler's signature, not the kind of message: 12 is given the frame
    // length, while the viewport handlers at 13 and 14 are called with the frame alone.
    On(0x12, PacketWithLength<ReceiveCreatePlayerViewport>);
    On(0x13, Packet<ReceiveCreateMonsterViewport>);
    On(0x14, Packet<ReceiveDeleteCharacterViewport>);
    On(0x15, Packet<ReceivePushBack>);
    // This row and 9C, ReceiveDieExpLarge, use the same form, so both handlers see the encryption
    // flag and give their own result. If the signature of one changes, its row has to be changed
    // separately.
    On(0x16, Answer<ReceiveDieExp>);
    On(0x17, PacketWithLength<ReceiveDie>);
    On(0x18, PacketWithLength<ReceiveAction>);
    // The magic messages do not share one form. 19 and 1E get length and flag and give their own
    // result, 1A gets the length and 1B the frame alone, and for those two the dispatcher is told
    // true whatever happens inside.
    On(0x19, AnswerWithLength<ReceiveMagic>);
    On(0x1A, PacketWithLength<ReceiveMagicPosition>);
    On(0x1B, Packet<ReceiveMagicFinish>);
    On(0x1C, Answer<ReceiveTeleport>);
    On(0x1E, AnswerWithLength<ReceiveMagicContinue>);
    On(0x1F, Packet<ReceiveCreateSummonViewport>);
    On(0x20, Packet<ReceiveCreateItemViewport>);
    On(0x21, Packet<ReceiveDeleteItemViewport>);
    On(0x22, Packet<ReceiveGetItem>);
    On(0x23, Packet<ReceiveDropItem>);
    On(0x24, Answer<ReceiveEquipmentItem>);
    On(0x25, Packet<ReceiveChangeEquipment>);
    On(0x26, Packet<ReceiveLife>);
    On(0x27, Packet<ReceiveMana>);
    On(0x28, Packet<ReceiveDeleteInventory>);
    On(0x29, Answer<ReceiveHeroSpeedEffect>);
    On(0x2A, Packet<ReceiveDurability>);
    On(0x2C, Packet<ReceiveUseItemResult>);
    On(0x2D, Packet<ReceiveBuffState>);
    On(0x2E, Packet<ReceivePartyBuffList>);
    On(0x30, Answer<ReceiveTalk>);
    On(0x31, Packet<ReceiveTradeInventory>);
    On(0x32, Packet<ReceiveBuy>);
    On(0x33, Packet<ReceiveSell>);
    On(0x34, Packet<ReceiveRepair>);
    // Among the trade rows 36 alone gives the handler's result; 37 to 3D go through Packet and
    // answer true.
    On(0x36, Answer<ReceiveTrade>);
    On(0x37, Packet<ReceiveTradeResult>);
    On(0x38, Packet<ReceiveTradeYourInventoryDelete>);
    On(0x39, Packet<ReceiveTradeYourInventory>);
    On(0x3A, Packet<ReceiveTradeMyGold>);
    On(0x3B, Packet<ReceiveTradeYourGold>);
    On(0x3C, Packet<ReceiveTradeYourResult>);
    On(0x3D, Packet<ReceiveTradeExit>);
    // Sub-codes are written in hexadecimal, so 0x10 is sixteen and not the one after 0x09. The
    // group has gaps, for example 04 and 07, for which no handler is entered.
    OnByFrame(0x3F, 0x00, Packet<ReceiveCreateShopTitleViewport>);
    OnByFrame(0x3F, 0x01, Packet<ReceiveSetPriceResult>);
    OnByFrame(0x3F, 0x02, Packet<ReceiveCreatePersonalShop>);
    OnByFrame(0x3F, 0x03, Packet<ReceiveDestroyPersonalShop>);
    OnByFrame(0x3F, 0x05, Packet<ReceivePersonalShopItemList>);
    OnByFrame(0x3F, 0x06, Packet<ReceivePurchaseItem>);
    OnByFrame(0x3F, 0x08, Packet<ReceivePersonalShopSoldNotice>);
    OnByFrame(0x3F, 0x10, Packet<ReceiveShopTitleChange>);
    OnByFrame(0x3F, 0x12, Packet<ReceivePersonalShopClosed>);
    OnByFrame(0x3F, 0x13, Packet<ReceiveRefreshItemList>);
    On(0x40, Packet<ReceivePartyRequest>);
    On(0x41, Packet<ReceivePartyResult>);
    On(0x42, Packet<ReceivePartyList>);
    On(0x43, Packet<ReceivePartyKick>);
    On(0x44, Packet<ReceivePartyMemberHP>);
    On(0x45, Packet<ReceiveCreateTransformViewport>);
    On(0x46, Packet<ReceiveSetAttribute>);
    On(0x47, Packet<ReceivePartyItemInfo>);
    On(0x48, Packet<ReceiveDisplayEffect>);
    // The handler needs the length and the flag but its result is not passed on, unlike 19, 1E and
    // 69, which use AnswerWithLength.
    On(0x4A, PacketWithLengthEncrypted<ReceiveStraightAttack>);
    On(0x4B, Packet<ReceiveMonkSkillTargets>);
    On(0x50, Packet<ReceiveGuildApply>);
    On(0x51, Packet<ReceiveGuildResult>);
    On(0x52, Packet<ReceiveGuildMemberList>);
    On(0x53, Packet<ReceiveGuildMasterResult>);
    On(0x54, Packet<ReceiveCreateGuildMaster>);
    On(0x55, Packet<ReceiveCreateGuildMasterEnd>);
    On(0x56, Packet<ReceiveCreateGuildResult>);
    On(0x5D, Packet<ReceiveDeleteGuildViewport>);
    On(0x60, Packet<ReceiveDeclareWarResult>);
    On(0x61, Packet<ReceiveDeclareWarRequest>);
    On(0x62, Packet<ReceiveGuildBeginWar>);
    On(0x63, Packet<ReceiveGuildEndWar>);
    On(0x64, Packet<ReceiveGuildWarScore>);
    On(0x65, Packet<ReceiveGuildIDViewport>);
    On(0x66, Packet<ReceiveGuildMark>);
    On(0x67, Packet<ReceiveUnionViewport>);
    On(0x68, Packet<ReceiveTemporaryViewport>);
    On(0x69, AnswerWithLength<ReceiveMonsterSkill>);
    On(0x71, Packet<ReceivePing>);
    On(0x81, Packet<ReceiveStorageGold>);
    On(0x82, Packet<ReceiveStorageClear>);
    On(0x83, Packet<ReceiveStorageLock>);
    On(0x86, Packet<ReceiveMix>);
    On(0x87, Packet<ReceiveMixExit>);
    On(0x88, Packet<ReceiveMixRate>);
    OnFixed(0x8E, 0x01, Packet<ReceiveMoveMapResult>);
    OnFixed(0x8E, 0x03, Packet<ReceiveMoveMapUnused>);
    On(0x90, Packet<ReceiveDevilSquareEnterResult>);
    On(0x91, Packet<ReceiveEventEntryResult>);
    On(0x92, Packet<ReceiveEventMatchTime>);
    On(0x93, Packet<ReceiveEventMatchResult>);
    On(0x94, Packet<ReceiveEventWindow>);
    On(0x95, Packet<ReceiveEventValue>);
    On(0x96, Packet<ReceiveNpcValue96>);
    On(0x99, Packet<ReceiveServerImmigration>);
    On(0x9A, Packet<ReceiveEventEnterResult9A>);
    On(0x9B, Packet<ReceiveMatchGameInfo>);
    On(0x9C, Answer<ReceiveDieExpLarge>);
    On(0x9D, Packet<ReceiveGoldBowmanResult>);
    On(0x9E, Packet<ReceiveEventSound>);
    // Quest messages come under several opcodes: A0 to A5 here, then F2, F6 and F9 further down.
    // The notes beside the declarations in quest_handlers.h repeat these numbers, so a changed
    // opcode or sub-code has to be changed in both places.
    On(0xA0, Packet<ReceiveQuestStateList>);
    On(0xA1, Packet<ReceiveQuestStateResult>);
    On(0xA2, Packet<ReceiveQuestState>);
    On(0xA3, Packet<ReceiveQuestReward2>);
    On(0xA4, Packet<ReceiveQuestKillCount>);
    On(0xA5, Packet<ReceiveExQuestState>);
    On(0xA7, Packet<ReceiveHeroPetCommand>);
    On(0xA8, Packet<ReceivePetAttack>);
    On(0xA9, Packet<ReceivePetInfo>);
    // Sub-codes 01 to 0D are entered without a gap, each read at byte 3.
    OnFixed(0xAA, 0x01, Packet<ReceiveDuelStart>);
    OnFixed(0xAA, 0x02, Packet<ReceiveDuelInvite>);
    OnFixed(0xAA, 0x03, Packet<ReceiveDuelEnd>);
    OnFixed(0xAA, 0x04, Packet<ReceiveDuelScore>);
    OnFixed(0xAA, 0x05, Packet<ReceiveDuelHP>);
    OnFixed(0xAA, 0x06, Packet<ReceiveDuelChannelList>);
    OnFixed(0xAA, 0x07, Packet<ReceiveDuelWatchRequestReply>);
    OnFixed(0xAA, 0x08, Packet<ReceiveDuelWatcherAdd>);
    OnFixed(0xAA, 0x09, Packet<ReceiveDuelTerminate>);
    OnFixed(0xAA, 0x0A, Packet<ReceiveDuelWatcherRemove>);
    OnFixed(0xAA, 0x0B, Packet<ReceiveDuelWatcherList>);
    OnFixed(0xAA, 0x0C, Packet<ReceiveDuelNotice>);
    OnFixed(0xAA, 0x0D, Packet<ReceiveDuelReset>);
    On(0xAE, Packet<ReceiveHelperSettings>);
    // An opcode with a single entry still names its sub-code, as B8, DE, EB and F9 do below. On
    // would give the handler the whole opcode, and frames with other sub-codes would be read as if
    // they had this layout.
    OnFixed(0xAF, 0x01, Packet<ReceiveEventEnterResultAF>);
    OnByFrame(0xB1, 0x00, Packet<ReceiveChangeMapServer>);
    OnByFrame(0xB1, 0x01, Packet<ReceiveChangeMapServerResult>);
    // The sub-codes jump from 09 to 10 in hexadecimal, so 0A to 0F have no row, and neither has
    // 1C. A new row belongs at its numeric place.
    OnByFrame(0xB2, 0x00, Packet<ReceiveBCState>);
    OnByFrame(0xB2, 0x01, Packet<ReceiveBCRequestResult>);
    OnByFrame(0xB2, 0x02, Packet<ReceiveBCNpcCommand>);
    OnByFrame(0xB2, 0x03, Packet<ReceiveBCTaxInfo>);
    OnByFrame(0xB2, 0x04, Packet<ReceiveBCTaxResult>);
    OnByFrame(0xB2, 0x05, Packet<ReceiveBCRegisterResult>);
    OnByFrame(0xB2, 0x06, Packet<ReceiveBCRegisterInfo>);
    OnByFrame(0xB2, 0x07, Packet<ReceiveBCRegisterState>);
    OnByFrame(0xB2, 0x08, Packet<ReceiveBCSenateUpdate>);
    OnByFrame(0xB2, 0x09, Packet<ReceiveBCSenateInfo>);
    OnByFrame(0xB2, 0x10, Packet<ReceiveBCMoneyResult>);
    OnByFrame(0xB2, 0x11, Packet<ReceiveGateSwitchInfo>);
    OnByFrame(0xB2, 0x12, Packet<ReceiveGateState>);
    OnByFrame(0xB2, 0x13, Packet<ReceiveGateOperate>);
    OnByFrame(0xB2, 0x14, Packet<ReceiveCrownSwitchState>);
    OnByFrame(0xB2, 0x15, Packet<ReceiveCrownSwitchInfo>);
    OnByFrame(0xB2, 0x16, Packet<ReceiveCrownDefenseState>);
    OnByFrame(0xB2, 0x17, Packet<ReceiveBCSiegeWindow>);
    OnByFrame(0xB2, 0x18, Packet<ReceiveBCNotice>);
    OnByFrame(0xB2, 0x19, Packet<ReceiveBCSiegeState>);
    OnByFrame(0xB2, 0x1A, Packet<ReceiveTaxInfo>);
    OnByFrame(0xB2, 0x1B, Packet<ReceiveBCUnused1B>);
    OnByFrame(0xB2, 0x1D, Packet<ReceiveGuildCastleState>);
    OnByFrame(0xB2, 0x1E, Packet<ReceiveSiegeTimeLeft>);
    OnByFrame(0xB2, 0x1F, Packet<ReceiveBCOptionResult>);
    OnByFrame(0xB2, 0x20, Packet<ReceiveBCGuildList>);
    On(0xB3, Packet<ReceiveBCNpcRepair>);
    On(0xB4, Packet<ReceiveBCGuardResult>);
    On(0xB5, Packet<ReceiveBCNpcList>);
    On(0xB6, Packet<ReceiveGuildNpcPosition>);
    OnByFrame(0xB7, 0x00, Packet<ReceiveCatapultState>);
    OnByFrame(0xB7, 0x01, Packet<ReceiveCatapultFire>);
    OnByFrame(0xB7, 0x02, Packet<ReceiveCatapultResult>);
    OnByFrame(0xB8, 0x01, Packet<ReceiveKillCount>);
    OnByFrame(0xB9, 0x01, Packet<ReceiveBCCharacterMark>);
    OnByFrame(0xB9, 0x02, Packet<ReceiveCastleOwnerMark>);
    OnByFrame(0xB9, 0x03, Packet<ReceiveCastleGateResult>);
    OnByFrame(0xB9, 0x05, Packet<ReceiveCastleGateFail>);
    On(0xBA, Packet<ReceiveSkillCount>);
    On(0xBB, Packet<ReceiveGuildPosition>);
    // BC reads its sub-code at byte 3, while its neighbours B9 and BD go by frame type. When a row
    // is copied from a nearby group, the helper has to be checked along with the numbers.
    OnFixed(0xBC, 0x00, Packet<ReceiveGemIntegrationResult>);
    OnFixed(0xBC, 0x01, Packet<ReceiveGemUnmixResult>);
    OnByFrame(0xBD, 0x00, Packet<ReceiveZozavuzState>);
    OnByFrame(0xBD, 0x02, Packet<ReceiveZozavuzInfo>);
    OnByFrame(0xBD, 0x03, Packet<ReceiveZozavuzAltarState>);
    OnByFrame(0xBD, 0x04, Packet<ReceiveZozavuzScore>);
    OnByFrame(0xBD, 0x05, Packet<ReceiveZozavuzBossHp>);
    OnByFrame(0xBD, 0x07, Packet<ReceiveZozavuzLeftTime>);
    OnByFrame(0xBD, 0x08, Packet<ReceiveZozavuzMonsters>);
    OnByFrame(0xBD, 0x09, Packet<ReceiveZozavuzBenefit>);
    OnByFrame(0xBD, 0x0C, Packet<ReceiveZozavuzResult>);
    // Several features share BF, split by ranges of sub-codes: 00 to 0A, 0B to 0D, 0E to 14, and
    // 51 on its own. A free number between them is free for the whole opcode, not for one feature.
    OnByFrame(0xBF, 0x00, Packet<ReceiveCursedTempleState>);
    OnByFrame(0xBF, 0x01, Packet<ReceiveCursedTempleEnterInfo>);
    OnByFrame(0xBF, 0x02, Packet<ReceiveCursedTempleSkillUse>);
    OnByFrame(0xBF, 0x03, Packet<ReceiveCursedTempleResult>);
    OnByFrame(0xBF, 0x04, Packet<ReceiveCursedTempleSystem>);
    OnByFrame(0xBF, 0x06, Packet<ReceiveCursedTempleRank>);
    OnByFrame(0xBF, 0x07, Packet<ReceiveCursedTempleRemain>);
    OnByFrame(0xBF, 0x08, Packet<ReceiveCursedTempleTime>);
    OnByFrame(0xBF, 0x09, Packet<ReceiveCursedTempleUser>);
    OnByFrame(0xBF, 0x0A, Packet<ReceiveCursedTempleSkill>);
    OnByFrame(0xBF, 0x0B, Packet<ReceiveRegistLuckyCoinCount>);
    OnByFrame(0xBF, 0x0C, Packet<ReceiveRegistLuckyCoinResult>);
    OnByFrame(0xBF, 0x0D, Packet<ReceiveExchangeLuckyCoin>);
    OnByFrame(0xBF, 0x0E, Packet<ReceiveDoppelGangerEnterResult>);
    OnByFrame(0xBF, 0x0F, Packet<ReceiveDoppelGangerGauge>);
    OnByFrame(0xBF, 0x10, Packet<ReceiveDoppelGangerState>);
    OnByFrame(0xBF, 0x11, Packet<ReceiveDoppelGangerMonsterGauge>);
    OnByFrame(0xBF, 0x12, Packet<ReceiveDoppelGangerPartyPosition>);
    OnByFrame(0xBF, 0x13, Packet<ReceiveDoppelGangerResult>);
    OnByFrame(0xBF, 0x14, Packet<ReceiveDoppelGangerCounts>);
    OnByFrame(0xBF, 0x51, Packet<ReceiveHelperStartResult>);
    On(0xC0, Packet<ReceiveFriendList>);
    On(0xC1, Packet<ReceiveAddFriend>);
    On(0xC2, Packet<ReceiveRequestFriend>);
    On(0xC3, Packet<ReceiveDeleteFriend>);
    On(0xC4, Packet<ReceiveFriendState>);
    On(0xC5, Packet<ReceiveLetterSendResult>);
    On(0xC6, Packet<ReceiveLetter>);
    On(0xC7, Packet<ReceiveLetterText>);
    On(0xC8, Packet<ReceiveLetterDeleteResult>);
    On(0xCA, Packet<ReceiveCreateChatRoom>);
    On(0xCB, Packet<ReceiveChatRoomInvite>);
    OnByFrame(0xD1, 0x00, Packet<ReceiveZedivezState>);
    OnByFrame(0xD1, 0x01, Packet<ReceiveZedivezEntryAnswer>);
    OnByFrame(0xD1, 0x02, Packet<ReceiveZedivezBattleState>);
    OnByFrame(0xD1, 0x03, Packet<ReceiveZedivezStateChange>);
    OnByFrame(0xD1, 0x04, Packet<ReceiveZedivezResult>);
    OnByFrame(0xD1, 0x05, Packet<ReceiveZedivezTimeLeft>);
    OnByFrame(0xD1, 0x06, Packet<Receive_ZedivezValue06>);
    OnByFrame(0xD1, 0x07, Packet<Receive_ZedivezValue07>);
    OnByFrame(0xD1, 0x10, Packet<ReceiveRezedazState10>);
    OnByFrame(0xD1, 0x11, Packet<ReceiveRezedazState11>);
    OnByFrame(0xD1, 0x12, Packet<ReceiveRezedazState12>);
    OnByFrame(0xD1, 0x13, Packet<Receive_RezedazUnused13>);
    OnByFrame(0xD1, 0x14, Packet<Receive_RezedazUnused14>);
    OnByFrame(0xD1, 0x15, Packet<Receive_RezedazUnused15>);
    // These handlers are in shop_handlers.cpp. Some of them share one reader and differ only in
    // the row that leads to them: 0D and 0E both end in ReceiveStorageRow, and 0C and 15 both read
    // their three numbers through ReadVersion. 07, 08, 09 and 11 are entered although their
    // handlers only trace the frame.
    OnFixed(0xD2, 0x01, Packet<ReceiveIGSCashPoint>);
    OnFixed(0xD2, 0x02, Packet<ReceiveIGSOpenResult>);
    OnFixed(0xD2, 0x03, Packet<ReceiveIGSBuyResult>);
    OnFixed(0xD2, 0x04, Packet<ReceiveIGSGiftResult>);
    OnFixed(0xD2, 0x06, Packet<ReceiveIGSStorageListInfo>);
    OnFixed(0xD2, 0x07, Packet<ReceiveIGSIgnored07>);
    OnFixed(0xD2, 0x08, Packet<ReceiveIGSIgnored08>);
    OnFixed(0xD2, 0x09, Packet<ReceiveIGSIgnored09>);
    OnFixed(0xD2, 0x0B, Packet<ReceiveIGSUseItemResult>);
    OnFixed(0xD2, 0x0C, Packet<ReceiveIGSScriptVersion>);
    OnFixed(0xD2, 0x0D, Packet<ReceiveIGSStorageEntry>);
    OnFixed(0xD2, 0x0E, Packet<ReceiveIGSGiftEntry>);
    OnFixed(0xD2, 0x11, Packet<ReceivePeriodItemIgnored>);
    OnFixed(0xD2, 0x12, Packet<ReceivePeriodItemInfo>);
    OnFixed(0xD2, 0x13, Packet<ReceiveIGSPackageCount>);
    OnFixed(0xD2, 0x14, Packet<ReceiveIGSPackageList>);
    OnFixed(0xD2, 0x15, Packet<ReceiveIGSBannerVersion>);
    On(0xD4, Packet<ReceiveMoveCharacter>);
    OnByFrame(0xDE, 0x00, Packet<ReceiveCharacterCard>);
    On(0xE1, Packet<ReceiveGuildAssign>);
    On(0xE5, Packet<ReceiveGuildRelationShip>);
    On(0xE6, Packet<ReceiveGuildRelationShipResult>);
    On(0xE9, Packet<ReceiveUnionList>);
    OnFixed(0xEB, 0x01, Packet<ReceiveGuildAllianceInfo>);
    OnFixed(0xF1, 0x00, Packet<ReceiveJoinServer>);
    OnFixed(0xF1, 0x01, Packet<ReceiveLoginResult>);
    // The one row of F1 whose handler gets the encryption flag and gives its own result; the
    // others of this opcode answer true.
    OnFixed(0xF1, 0x02, Answer<ReceiveLogOut>);
    OnFixed(0xF1, 0x03, Packet<ReceiveAccountTextResult>);
    OnFixed(0xF1, 0x04, Packet<ReceiveAccountNameResult>);
    OnFixed(0xF1, 0x05, Packet<ReceiveAccountStepResult>);
    OnFixed(0xF1, 0x12, Packet<ReceiveConnectionSubState>);
    OnFixed(0xF2, 0x00, Packet<ReceiveQuestUserInfo>);
    OnFixed(0xF2, 0x01, Packet<ReceiveQuestUserInfoEmpty>);
    OnByFrame(0xF3, 0x00, Packet<ReceiveCharacterList>);  // the buff window clears its countdowns first
    OnByFrame(0xF3, 0x01, Packet<ReceiveCreateCharacter>);
    OnByFrame(0xF3, 0x02, Packet<ReceiveDeleteCharacter>);
    // Within F3 only 03 and 10 go through Answer. Turning either into Packet would not compile
    // while the handler takes the flag without a default.
    OnByFrame(0xF3, 0x03, Answer<ReceiveJoinMapServer>);
    OnByFrame(0xF3, 0x04, Packet<ReceiveRevival>);
    OnByFrame(0xF3, 0x05, Packet<ReceiveLevelUp>);
    OnByFrame(0xF3, 0x06, Packet<ReceiveAddPoint>);
    OnByFrame(0xF3, 0x07, Packet<ReceiveHeroAttributeUpdate>);
    OnByFrame(0xF3, 0x08, Packet<ReceivePKLevelChange>);
    OnByFrame(0xF3, 0x10, Answer<ReceiveInventory>);
    OnByFrame(0xF3, 0x11, Packet<ReceiveMagicList>);
    OnByFrame(0xF3, 0x13, Packet<ReceiveEquipment>);
    OnByFrame(0xF3, 0x14, Packet<ReceiveModifyItem>);
    OnByFrame(0xF3, 0x20, Packet<ReceiveStrengthenValue>);
    OnByFrame(0xF3, 0x22, Packet<ReceiveValueF322>);
    OnByFrame(0xF3, 0x23, Packet<ReceiveBattleSoccerScore>);
    OnByFrame(0xF3, 0x24, Packet<ReceiveValueF324>);
    OnByFrame(0xF3, 0x25, Packet<ReceiveValueF325>);
    OnByFrame(0xF3, 0x30, Packet<ReceiveOption>);
    OnByFrame(0xF3, 0x40, Packet<ReceiveServerCommand>);
    OnByFrame(0xF3, 0x50, Packet<Receive_Master_Level_Exp>);
    OnByFrame(0xF3, 0x51, Packet<Receive_Master_LevelUp>);
    OnByFrame(0xF3, 0x52, Packet<Receive_Master_LevelGetSkill>);
    OnByFrame(0xF3, 0x53, Packet<ReceiveMasterSkillList>);
    OnByFrame(0xF3, 0x77, Packet<ReceiveVedoziTournament>);
    // Sub-codes from E0 up lie above 127. They match because the frame is read as uint8_t, where
    // byte E0 is 224, the same value as the int given here.
    OnByFrame(0xF3, 0xE0, Packet<Receive_CharacterStats>);
    OnByFrame(0xF3, 0xE1, Packet<Receive_CharacterInfo>);
    OnByFrame(0xF3, 0xE2, Packet<ReceiveMonsterHPBars>);
    OnByFrame(0xF3, 0xE4, Packet<ReceiveCustomMessage>);
    OnByFrame(0xF3, 0xF0, Packet<ReceivePartySearchList>);
    OnByFrame(0xF4, 0x03, Packet<ReceiveServerConnect>);
    OnByFrame(0xF4, 0x05, Packet<ReceiveServerHello>);
    OnByFrame(0xF4, 0x06, Packet<ReceiveServerList>);
    // Sub-codes 03 to 20 all sit at byte 3, so these rows use OnFixed, as do F2 and F9, the other
    // quest opcodes with sub-codes.
    OnFixed(0xF6, 0x03, Packet<ReceiveQuestRequest>);
    OnFixed(0xF6, 0x0A, Packet<ReceiveQuestDialog>);
    OnFixed(0xF6, 0x0B, Packet<ReceiveQuestCurrent>);
    OnFixed(0xF6, 0x0C, Packet<ReceiveQuestSelect>);
    OnFixed(0xF6, 0x0D, Packet<ReceiveQuestProgress>);
    OnFixed(0xF6, 0x0F, Packet<ReceiveQuestRemove>);
    OnFixed(0xF6, 0x1A, Packet<ReceiveQuestIndex>);
    OnFixed(0xF6, 0x1B, Packet<ReceiveQuestIndexList>);
    OnFixed(0xF6, 0x20, Packet<ReceiveQuestRefresh>);
    OnFixed(0xF7, 0x02, Packet<ReceiveEmpireGuardianEnter>);
    OnFixed(0xF7, 0x04, Packet<ReceiveEmpireGuardianWindow>);
    OnFixed(0xF7, 0x06, Packet<ReceiveEmpireGuardianState>);
    OnByFrame(0xF8, 0x02, Packet<ReceiveSwornJoinResult>);
    OnByFrame(0xF8, 0x04, Packet<ReceiveSwornLeaveResult>);
    OnByFrame(0xF8, 0x05, Packet<ReceiveViewportSwornInfo>);
    OnByFrame(0xF8, 0x07, Packet<ReceivePlayerSwornInfo>);
    OnByFrame(0xF8, 0x0A, Packet<ReceiveSwornReward>);
    OnFixed(0xF9, 0x01, Packet<ReceiveNpcQuestState>);
    OnByFrame(0xFB, 0x00, Packet<ReceiveServerTime>);
    // The only row with a sub-code that passes the length on. The length is handed over as the
    // dispatcher gives it, with no header or sub-code bytes taken off.
    OnByFrame(0xFB, 0x0B, PacketWithLength<ReceiveEventTimes>);
    // 4E 1A needs nothing.
    OnByFrame(0xFB, 0x15, Packet<ReceiveBuffInfo>);

    // The chat-room connection has a table of its own, so opcodes may repeat those above: 00 is
    // ReceiveChat on the game connection and ReceiveChatRoomConnectResult here. The handlers are
    // entered directly, without a wrapper, so their signature has to fit RegisterChatPacketHandler
    // as it stands.
    RegisterChatPacketHandler(0x00, ReceiveChatRoomConnectResult);
    RegisterChatPacketHandler(0x01, ReceiveChatRoomUserState);
    RegisterChatPacketHandler(0x02, ReceiveChatRoomUserList);
    RegisterChatPacketHandler(0x04, ReceiveChatRoomChat);
    RegisterChatPacketHandler(0x0D, ReceiveChatRoomNotice);
}
