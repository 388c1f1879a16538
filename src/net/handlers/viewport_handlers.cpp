// Receive handlers of the viewport messages: characters, monsters, summons and items coming into view and leaving it.
#include "net/handlers/viewport_handlers.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/character_hooks.h"
#include "characters/character_table.h"
#include "characters/equipment_parts.h"
#include "characters/path_finder.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/text_search.h"
#include "data/buff_changes.h"
#include "data/buff_script_loader.h"
#include "data/buff_state_system.h"
#include "data/class_rules.h"
#include "data/event_records.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/ribbon_pool.h"
#include "net/frame_reader.h"
#include "net/game_dispatcher.h"
#include "net/handlers/buff_effects.h"
#include "net/handlers/handler_trace.h"
#include "net/handlers/teleport_arrival.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/personal_shop_titles.h"
#include "ui/windows/purchase_shop_inventory.h"
#include "world/followers.h"
#include "world/ground_items.h"

namespace {
// Key (2), x (1) and y (1) leave 12 of the 16 bytes for the item data.
constexpr int kItemEntrySize = 16;
// Offset of the first item entry, straight after the count byte at offset 4.
constexpr int kFirstEntry = 5;
// This flag and the appear flag share the top bit of a key but belong to different messages. The
// low 15 bits are the key itself: 0x8123 is key 0x0123 with the flag set.
constexpr uint16_t kDropFlag = 0x8000;
constexpr uint16_t kAppearFlag = 0x8000;
// The fixed part of a player entry. Key, position, class, name, target, PK byte and buff count
// take 19 bytes, which leaves 17 for the equipment. The buff bytes follow on top of these 36.
constexpr int kPlayerEntrySize = 36;
constexpr int kPlayerModel = 1129;
constexpr int kArrivalEffect = 32142;

// The maker's own word: entries named with it are never shown.
constexpr char kHiddenName[] = "halvorn";

// What a viewport entry does not carry and a re-creation would clear.
struct KeptFields {
    // -1 and the zeros are what a character gets when no earlier record of it exists.
    int16_t guildIndex = -1;
    uint8_t guildStatus = 0;
    uint8_t guildWarState = 0;
    uint8_t killCount = 0;
    uint8_t markKind = 0;
    uint8_t authority = 0;
};

// Must run before CreateCharacter reuses the record. An unknown key, reported as an index of
// MAX_CHARACTERS or more, yields the defaults. The control flags are copied only on request;
// otherwise they come back as 0.
KeptFields KeepFields(int key, bool keepAuthority) {
    KeptFields kept;
    const int index = FindCharacterByKey(key);
    if (index >= MAX_CHARACTERS) return kept;
    const CHARACTER& c = g_Characters[index];
    kept.guildIndex = c.GuildIndex;
    kept.guildStatus = c.GuildStatus;
    kept.guildWarState = c.GuildWarState;
    kept.killCount = c.KillCount;
    kept.markKind = c.MarkKind;
    if (keepAuthority) kept.authority = c.ControlFlags;
    return kept;
}

// Writes every field, defaults included, so a newly seen character also ends up with guild index
// -1 and no control flags.
void RestoreFields(CHARACTER* c, const KeptFields& kept) {
    c->GuildIndex = kept.guildIndex;
    c->GuildStatus = kept.guildStatus;
    c->GuildWarState = kept.guildWarState;
    c->KillCount = kept.killCount;
    c->MarkKind = kept.markKind;
    c->ControlFlags = kept.authority;
}

// Only the low three bits count, so class values 10 and 13 match as well (10 & 7 = 2, 13 & 7 = 5).
bool IsClassCodeTwoOrFive(const CHARACTER* c) {
    const int code = c->Class & 7;
    return code == 2 || code == 5;
}

// The pair a / b: a for class codes 2 and 5, b for the others.
int ActionPair(const CHARACTER* c, int a, int b) { return IsClassCodeTwoOrFive(c) ? a : b; }

// The class must already be set on c, because the action pairs depend on it. State 1 plays the
// arrival and also records the raw packet; 2 to 4 each start an action; 0 and any other value
// change nothing.
void ApplyViewportState(CHARACTER* c, int state, const uint8_t* packet, int length) {
    OBJECT* o = &c->Object;
    switch (state) {
    case 1:
        StartTeleportIn(o);
        RecordPacketHistory(packet, length);
        break;
    case 2: SetAction(o, ActionPair(c, 235, 233), true); break;
    case 3: SetAction(o, ActionPair(c, 240, 239), true); break;
    case 4: SetAction(o, ActionPair(c, 238, 237), true); break;
    default: break;
    }
}

// With the appear flag the player fades in at its tile centre; else it walks from its tile on.
void PlaceOrWalk(CHARACTER* c, bool appear, int x, int y, int targetX, int targetY, int appearEffect) {
    OBJECT& o = c->Object;
    if (appear) {
        // A tile is 100 units wide and the half puts the character in its middle: x = 10 becomes
        // 1050.
        o.Position[0] = (x + 0.5f) * 100.0f;
        o.Position[1] = (y + 0.5f) * 100.0f;
        SpawnEffect(appearEffect, o.Position, o.Angle, o.Light, 0, &o);
        // Fading in starts from invisible. This runs after ApplyViewportState and so overrides the
        // full alpha that StartTeleportIn may have set.
        o.Alpha = 0.0f;
    } else if (FindPathTo(x, y, targetX, targetY, &c->Path, 0, 2)) {
        // Set only when a path was found; without one the character stays standing on its tile.
        c->Moving = 1;
    }
}

// A viewport name field: 10 bytes, not always terminated.
void ReadName(PacketReader& r, char name[11]) {
    // The terminator goes into the eleventh byte, so a name using all ten wire bytes is still a
    // valid string.
    r.Bytes(name, 10);
    name[10] = 0;
}

}  // namespace

// A null object is ignored. Shared by the player entries here and any caller with a known duration
// in seconds.
void ApplyCharacterBuffState(int32_t buff, OBJECT* object, int32_t seconds) {
    if (!object) return;
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    // Buffs of kind 2 are left out completely, effect included. Without a loader this filter is
    // skipped and every buff goes on.
    if (loader && loader->GetBuffKind(buff) == 2) return;
    CreateBuffEffect(buff, object);
    // The visual effect has already been created at this point; a refusal by the exclusion rules
    // prevents only the registration and the hero's attributes.
    if (ApplyBuffExclusions(buff, object, false)) {
        object->Buffs.RegisterBuff(buff);
        ApplyHeroBuffAttributes(buff, object, seconds);
    }
}

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveCreatePlayerViewport(const uint8_t* packet, int length) {
    TraceReceive(packet, "ReceiveCreatePlayerViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreatePlayerViewport] short frame dropped\r\n");
        return;
    }
    for (int e = 0; e < count; ++e) {
        // An entry that would reach past the frame ends the walk; the ones before it stand.
        if (!r.Has(kPlayerEntrySize)) break;
        const uint16_t viewKey = r.WordBE();
        const bool appear = (viewKey & kAppearFlag) != 0;
        // The flag bit has to be removed before any lookup, since characters are found by the
        // 15-bit key.
        const int key = viewKey & 0x7FFF;
        const uint8_t x = r.Byte(), y = r.Byte();
        const uint8_t classByte = r.Byte();
        uint8_t equipment[EQUIPMENT_BYTES];
        r.Bytes(equipment, sizeof(equipment));
        char name[11];
        ReadName(r, name);
        const uint8_t targetX = r.Byte(), targetY = r.Byte();
        const uint8_t pkAndDirection = r.Byte();
        const int buffCount = r.Byte();
        // The buff list makes entries vary in length (3 buffs give 39 bytes), so it needs its own
        // check after the fixed part. A byte count of at most 255 always fits the array below.
        if (!r.Has(static_cast<size_t>(buffCount))) break;
        uint8_t buffs[255];
        r.Bytes(buffs, static_cast<size_t>(buffCount));
        // Skipped only after the buffs have been read, so the reader already stands at the next
        // entry.
        if (ContainsText(name, kHiddenName, 0)) continue;

        // Decided before the character is created again, while the lookup still shows whether this
        // key is the hero's record. Only the hero keeps its control flags.
        const bool isHero = g_pHero && FindCharacterByKey(key) < MAX_CHARACTERS &&
                            &g_Characters[FindCharacterByKey(key)] == g_pHero;
        const KeptFields kept = KeepFields(key, isHero);
        CHARACTER* c = CreateCharacter(key, kPlayerModel, x, y, 0);
        OBJECT* o = &c->Object;
        DeleteCharacterCloth(c, o, nullptr);
        c->Class = CCharacterManager::ClassFromServerByte(classByte);
        c->BodyVariant = 0;
        c->PKLevel = pkAndDirection & 0x0F;
        o->Kind = 1;
        // The low three bits of the class byte double as the viewport state. The call comes after
        // Class is set because the action choice reads it.
        ApplyViewportState(c, classByte & 7, packet, length);
        c->PositionX = x;
        c->PositionY = y;
        c->TargetX = targetX;
        c->TargetY = targetY;
        // The low half of the byte is the PK level, the high half the direction in 45 degree steps
        // counted from 1. For 0x31 the level is 1 and the angle is (3 - 1) * 45 = 90. The angle is
        // set before PlaceOrWalk, which hands it to the arrival effect.
        o->Angle[2] = static_cast<float>(((pkAndDirection >> 4) - 1) * 45);
        PlaceOrWalk(c, appear, x, y, targetX, targetY, kArrivalEffect);
        if (CMapManager::IsWorld25Group(g_MapManager.WorldActive))
            SpawnRibbon(32132, o->Position, o->Position, o->Angle, 8, o, 20.0f);
        // Equipment is applied by table index, not by pointer, so the fresh record is looked up
        // again and guarded against a missing one.
        const int index = FindCharacterByKey(key);
        if (index < MAX_CHARACTERS) ApplyViewportEquipment(index, equipment, nullptr, nullptr);
        RestoreFields(c, kept);
        std::memcpy(c->Name, name, sizeof(name));
        // The entry carries buff numbers but no duration, hence the 0 seconds.
        for (int b = 0; b < buffCount; ++b) ApplyCharacterBuffState(buffs[b], o, 0);
    }
    // Prints the declared count; hidden names and a cut-off frame can make the number of
    // characters created smaller.
    CvaskConsoleDebug::GetInstance()->Write(4, "0x12 [ReceiveCreatePlayerViewport(%d)]", count);
}

void ReceiveCreateMonsterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateMonsterViewport");
}

void ReceiveDeleteCharacterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacterViewport");
    PacketReader r = FrameReader(packet);
    // The count sits at offset 3 here, one byte earlier than in the player and item messages.
    r.Seek(3);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDeleteCharacterViewport] short frame dropped\r\n");
        return;
    }
    // Limits the walk by the 2-byte entry size and by 255, so the loop can read without a check
    // per entry.
    const size_t count = r.ClampCount(declared, 2, 255);
    for (size_t n = 0; n < count; ++n) {
        const uint16_t raw = r.WordBE();
        const int key = raw & 0x7FFF;
        if (g_pCrownSwitches) g_pCrownSwitches[raw == 322 ? 0 : 1].Clear();
        // The purchase window of a shop whose owner leaves the view closes with it.
        CNewUISystem* windows = CNewUISystem::GetInstance();
        CNewUIPurchaseShopInventory* shop = windows->GetNewUIPurchaseShopInventory();
        if (shop && windows->IsVisible(15)) {
            const int owner = shop->GetShopCharacterIndex();
            // Has to run before the character is deleted, since it compares the key still stored
            // in the owner's record. The range test comes first because the window may hold no
            // valid owner index.
            if (owner >= 0 && owner < MAX_CHARACTERS && g_Characters[owner].Key == key) windows->Hide(15);
        }
        const int index = FindCharacterByKey(key);
        ClearBuffs(&g_Characters[index].Object);
        DeleteCharacterByKey(key);
        if (CPersonalShopTitleMng* titles = GetPersonalShopTitleMng()) titles->RemoveShopTitle(key);
    }
}

void ReceiveCreateSummonViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateSummonViewport");
}

void ReceiveCreateItemViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateItemViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreateItemViewport] short frame dropped\r\n");
        return;
    }
    // The declared count is limited by the entry size and the number of ground records before the
    // loop relies on it.
    const size_t count = r.ClampCount(declared, kItemEntrySize, MAX_GROUND_ITEMS);
    for (size_t e = 0; e < count; ++e) {
        // Seeks by entry number rather than reading on, so a skipped item cannot shift the next:
        // entry 2 starts at 5 + 2 * 16 = 37.
        r.Seek(kFirstEntry + e * kItemEntrySize);
        const uint16_t key = r.WordBE();
        const int x = r.Byte(), y = r.Byte();
        uint8_t item[ITEM_WIRE_SIZE];
        r.Bytes(item, sizeof(item));
        const int index = key & 0x7FFF;
        // Only 1000 records exist; an index past them would overwrite record 0.
        if (index >= MAX_GROUND_ITEMS) {
            g_ErrorReport.Write("[ReceiveCreateItemViewport] ground item %d dropped\r\n", index);
            continue;
        }
        // Tile to world units at the tile centre, as for characters: x = 3 gives 350. The height
        // is passed as 0.
        const float position[3] = {(x + 0.5f) * 100.0f, (y + 0.5f) * 100.0f, 0.0f};
        CreateItemDrop(g_GroundItems[index], item, position, (key & kDropFlag) != 0);
    }
    CvaskConsoleDebug::GetInstance()->Write(4, "0x20 [ReceiveCreateItemViewport]");
}

void ReceiveDeleteItemViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteItemViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDeleteItemViewport] short frame dropped\r\n");
        return;
    }
    const size_t count = r.ClampCount(declared, 2, MAX_GROUND_ITEMS);
    for (size_t e = 0; e < count; ++e) {
        const int index = r.WordBE();
        // Removal only clears Live; the record stays in the table and a later create message for
        // the same index writes into it. Larger indices are ignored.
        if (index < MAX_GROUND_ITEMS) g_GroundItems[index].Object.Live = 0;
    }
}

namespace {

// The highest value the type field can hold: 15 * 512 + 511. It means the slot has been emptied.
constexpr int kEmptyType = 8191;
// Item types and part models differ by this offset: type 6656 becomes model 7793.
constexpr int kPartModelBase = 1137;

// Expects model numbers, with kPartModelBase already added, not item types. The -1 of an empty
// slot matches nothing.
bool IsClothWings(int model) {
    static const int kModels[] = {7320, 7321, 7330, 7331, 7411, 7416, 7493, 7499, 7823};
    for (int m : kModels)
        if (m == model) return true;
    return false;
}

// Works on the plain item type and expects c->Helper.Type to be set already, because the pet hook
// receives it. Types not listed get no follower.
void SetHelperFollowers(CHARACTER* c, int type, int excellent) {
    OBJECT* o = &c->Object;
    switch (type) {
    case 6656: CreateFollowers(7793, o->Position, o); break;
    case 6658: CreateFollowers(233, o->Position, o); break;
    case 6659: CreateFollowers(323, o->Position, o); break;
    case 6660: CreateFollowers(226, o->Position, o); break;
    case 6693:
        c->Helper.Option1 = static_cast<uint8_t>(excellent);
        // The excellent value picks the variant by exact match: 1, 2 and 4 have their own models,
        // and everything else, combinations such as 3 included, gets 385.
        CreateFollowers(excellent == 1 ? 384 : excellent == 2 ? 386 : excellent == 4 ? 387 : 385, o->Position, o);
        break;
    case 6720: case 6721: case 6723: case 6736: case 6762: case 6779:
        // The hook is optional; without it the helper is still recorded but no pet appears.
        if (GetCharacterHooks().CreatePet)
            GetCharacterHooks().CreatePet(type, c->Helper.Type, o->Position, c);
        break;
    default: break;
    }
}

}  // namespace

// Replaces one equipment slot of one character. The 12-byte block is decoded into type, slot,
// level and options, then the slot decides which record changes. Slots above 8 change no part but
// still pass through the refresh at the end.
void ReceiveChangeEquipment(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChangeEquipment");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE() & 0x7FFF;
    uint8_t block[12];
    r.Bytes(block, sizeof(block));
    // Tested once after the key and the block, so nothing is decoded from a frame shorter than 17
    // bytes.
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveChangeEquipment] short frame dropped\r\n");
        return;
    }
    CHARACTER* c = &g_Characters[FindCharacterByKey(key)];
    // The type has 13 bits in three places: the group in the high half of block[5], bit 8 in the
    // top bit of block[3], and the rest in block[0]. With block[5] = 0xD0, block[0] = 0x25 and
    // block[3] = 0 it is 13 * 512 + 37 = 6693.
    const int type = (block[5] >> 4) * 512 + (block[0] | (block[3] & 0x80) << 1);
    // One byte holds slot and level code: 0x73 is slot 7 with code 3, which LevelFromCode turns
    // into a level.
    const int slot = block[1] >> 4;
    const int level = LevelFromCode(block[1] & 0x0F);
    // Six bits only, because the top bit of the same byte already belongs to the type.
    const int excellent = block[3] & 0x3F;
    const int ancient = block[4];
    const bool empty = type == kEmptyType;
    const int model = type + kPartModelBase;
    const int skin = CCharacterManager::GetSkinIndex(c->Class);
    const CharacterHooks& hooks = GetCharacterHooks();

    if (slot == 0 || slot == 1) {
        CharacterPart& part = c->Weapon[slot];
        part.Type = static_cast<int16_t>(empty ? -1 : model);
        // An emptied hand keeps its old level; only type and option are reset.
        part.Level = static_cast<uint8_t>(empty ? part.Level : level);
        part.Option1 = static_cast<uint8_t>(empty ? 0 : excellent);
        // Only the second hand affects the pet: emptying it removes the pet, and a new item
        // creates it again if the character has one.
        if (slot == 1) {
            if (empty) {
                if (hooks.DeletePetDarkSpirit) hooks.DeletePetDarkSpirit(c);
            } else if (c->Pet && hooks.CreatePetDarkSpirit) {
                hooks.CreatePetDarkSpirit(c);
            }
        }
    } else if (slot >= 2 && slot <= 6) {
        static const int kDefaults[5] = {MODEL_DEFAULT_HELM, MODEL_DEFAULT_ARMOUR, MODEL_DEFAULT_PANTS,
                                         MODEL_DEFAULT_GLOVES, MODEL_DEFAULT_BOOTS};
        // Slots 2 to 6 map to body parts 1 to 5 and to defaults 0 to 4. An emptied part shows the
        // default model plus the skin index of the class, not nothing.
        CharacterPart& part = c->BodyPart[slot - 1];
        part.Type = static_cast<int16_t>(empty ? kDefaults[slot - 2] + skin : model);
        part.Level = static_cast<uint8_t>(empty ? 0 : level);
        part.Option1 = static_cast<uint8_t>(empty ? 0 : excellent);
        part.ExtOption = static_cast<uint8_t>(empty ? 0 : ancient);
    } else if (slot == 7) {
        // Saved before the overwrite, because the cloth of the old wings has to go even when the
        // new ones have none.
        const int old = c->Wing.Type;
        c->Wing.Type = static_cast<int16_t>(empty ? -1 : model);
        c->Wing.Level = 0;
        if (IsClothWings(empty ? old : model) || IsClothWings(old)) DeleteCharacterCloth(c, &c->Object, nullptr);
    } else if (slot == 8) {
        if (empty) {
            c->Helper.Type = -1;
            RemoveFollowers(&c->Object);
            if (hooks.DeletePets) hooks.DeletePets(c);
        } else {
            // Stored before SetHelperFollowers, which passes the type on and may then set Option1.
            c->Helper.Type = static_cast<int16_t>(model);
            c->Helper.Level = 0;
            SetHelperFollowers(c, type, excellent);
        }
    }
    // Both steps run after the slot has changed, so they work from the new equipment.
    if (hooks.SetChaosCastleArmour) hooks.SetChaosCastleArmour(c);
    SetCharacterHeadAndScale(c);
}

void ReceiveCreateTransformViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateTransformViewport");
}

void ReceivePlayerViewportBuff(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePlayerViewportBuff");
}

void ReceiveMoveCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMoveCharacter");
}
