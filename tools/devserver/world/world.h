// The dev server's world: each connected player in its world, the players it sees, and their
// arrivals, departures, equipment changes, actions and relocations.
#pragma once
#include <cstdint>
#include <string>

struct DevProgress;
struct DevStoredItem;
class CStreamPacketEngine;
class PacketReader;

// Sends a server frame to the game connection of a slot, enciphered when asked.
using WorldSendFn = void (*)(int slot, CStreamPacketEngine& frame, bool encrypt, bool forceC4);

// dataDir: the run folder, whose gates and terrain the world reads; what it keeps is in the store.
void InitDevWorld(const std::string& dataDir, WorldSendFn send);
// A game connection opened on the slot: its server key for the join answer.
uint16_t OnWorldConnectionOpened(int slot);
// The player of the slot leaves: its progress is stored and the others lose it from their view.
void OnWorldConnectionClosed(int slot);
// A log-out granted on a connection that stays (to the character or server list): the character leaves
// the world, stored, and those who saw it see it go.
void OnDevPlayerLoggedOut(int slot);
// Stores the places walked to, in one transaction, when a second has passed since the last timed one,
// or at once when asked.
void FlushDevPlaces(uint32_t nowMs, bool now);
// The character of that name, in the world on some connection, comes back to life at the revival
// place of its world's town; false when no such character is in the world.
bool ReviveDevCharacter(const std::string& name);
// Whether the player of the slot stands alive in the world, where a monster may strike it.
bool DevPlayerCanBeStruck(int slot);
// A monster of the key strikes the player of the slot, with its skill when not 0: its life falls, and at
// 0 it dies of that skill and revives in its town after a while. Nothing for a slot that cannot be struck.
void StrikeDevPlayer(int slot, uint16_t monsterKey, int damage, uint16_t skill = 0);
// A blow for the player of the slot from one that fights beside it (its pet, its summon) at the monster
// of the key; the kill is the player's, with its experience. True when it killed.
bool StrikeDevMonsterFor(int slot, uint16_t key, uint16_t skill, int minDamage, int maxDamage);
// Life and mana come back over time, and the dead whose time has come revive.
void TickDevPlayers(uint32_t nowMs);
// The time of the last TickDevPlayers.
uint32_t DevWorldNowMs();
// The level and experience of the character in the world on the slot; false when none.
bool DevPlayerProgress(int slot, int* level, uint64_t* experience, int* points);
// The server key of the player of the slot; 0 for a slot not open.
uint16_t DevPlayerKey(int slot);
// The name of the character in the world on the slot; empty when none.
std::string DevPlayerName(int slot);
// Whether the character of the slot stands in the world.
bool DevPlayerInWorld(int slot);
// The slot of the character in the world with the key; -1 when none.
int DevPlayerSlotOfKey(uint16_t key);
// The client of the slot gets the inventory list of what the store holds, its bag refilled from it.
void ResendDevInventory(int slot);
// The worn item of the equipment slot left the character of the slot: those in view see it gone.
void DevPlayerTookOff(int slot, int equipmentSlot);
// Whether the character of the slot stands alive in the world, able to buy, sell and carry.
bool DevPlayerCanAct(int slot);
// The whole progress of the character of the slot now, for a change the caller stores with it; false
// when none is in the world.
bool DevPlayerProgressNow(int slot, DevProgress* progress);
// The zen of the character of the slot after a change the store committed.
void SetDevPlayerZen(int slot, uint32_t zen);
// The base class of the character in the world on the slot; -1 when none.
int DevPlayerBaseClass(int slot);
// Its stored class byte (base class in bits 5 to 7, the second class bit 4, the third bit 3); -1 likewise.
int DevPlayerServerClass(int slot);
// Its level-up points after a change the store committed.
void SetDevPlayerPoints(int slot, uint32_t points);
// Its level-up points and statistics after a change the store committed.
void SetDevPlayerStatistics(int slot, const DevProgress& committed);
// What others may learn of a player in the world: its key, place and life.
struct DevPlayerState {
    uint16_t key;
    uint8_t world, x, y;
    uint32_t life, maxLife;
};
// False when no character of the slot stands in the world.
bool DevPlayerStateOf(int slot, DevPlayerState* state);
// Whether the player of the viewer's slot has the player of the slot in its view.
bool DevPlayerSees(int viewer, int slot);
// C1 0x24: the window and place where a moved item stands now, with its bytes; null refuses the move.
void SendDevMoveAnswer(int slot, uint8_t window, int place, const DevStoredItem* moved);
// Sends a frame, enciphered, to the game connection of the slot; nothing for a closed one.
void SendToDevPlayer(int slot, CStreamPacketEngine& frame);
// Sends a frame, enciphered, to every player in the world who sees the player of the slot, and to that
// player too unless told not to.
void SendToDevPlayerAndViewers(int slot, CStreamPacketEngine& frame, bool toPlayer = true);
// Sends a C1 frame plain: one whose enciphered form would not fit a C3's one size byte (a gift's
// storage entry); nothing for a closed connection.
void SendPlainToDevPlayer(int slot, CStreamPacketEngine& frame);
// The player of the slot, alive in the world, goes onto the arrival tile of the gate (in any world): stored
// first, then told with the gate's answer. False, nothing moved, when it cannot stand there.
bool SendDevPlayerToGate(int slot, uint16_t gate);
// The player of the slot, alive in the world, is told its own place again as a teleport within the world
// (gate 0): a hero the client let fall stands on its tile's ground again.
void LandDevPlayer(int slot);
// One of the item at the wire place of the slot's character is used up, stored with its progress; the
// client is told what is left of it. False when nothing stored lies there.
bool UseUpDevPlayerItem(int slot, int place);
// The character of the slot is paid the zen, stored before the client is told; false when the store
// did not take it.
bool PayDevPlayerZen(int slot, uint32_t zen);
// C1 F3 07: the hero's life and shield told again, after a change of its statistics.
void SendDevHeroLifeAndShield(int slot);
// An item use that did nothing, so the client may use again; an item held onto the target wire slot
// (not 0) goes back from the cursor.
void RefuseDevItemUse(int slot, uint8_t target);
// What is left of the item one of which a committed change used up.
void SendDevItemUsedUp(int slot, const DevStoredItem& item);
// The request handlers of the table (see requests.h).
bool OnJoinWorld(int slot, PacketReader& fields);
bool OnGateMoveDone(int slot, PacketReader& fields);
bool OnInventoryList(int slot, PacketReader& fields);
bool OnWalk(int slot, PacketReader& fields);
bool OnPosition(int slot, PacketReader& fields);
bool OnTeleport(int slot, PacketReader& fields);
bool OnMoveList(int slot, PacketReader& fields);
bool OnAction(int slot, PacketReader& fields);
bool OnEquipmentMove(int slot, PacketReader& fields);
bool OnAttack(int slot, PacketReader& fields);
bool OnMagic(int slot, PacketReader& fields);
bool OnAreaMagic(int slot, PacketReader& fields);
bool OnStraightAttack(int slot, PacketReader& fields);
bool OnPickUp(int slot, PacketReader& fields);
bool OnDropItem(int slot, PacketReader& fields);
bool OnUseItem(int slot, PacketReader& fields);
