// Receive handlers of the viewport messages: characters, monsters, summons and items coming into view and leaving it.
#include "receive/viewport_handlers.h"

#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/character_table.h"
#include "characters/passes/equipment_parts.h"
#include "characters/monster_creation.h"
#include "characters/monster_setup.h"
#include "characters/path_finder.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "characters/upcalls.h"
#include "core/constants/maker_word.h"
#include "core/debug_console.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/error_report.h"
#include "core/text_search.h"
#include "data/buffs/buff_changes.h"
#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/event_records.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/frame_reader.h"
#include "net/game_dispatcher.h"
#include "receive/buff_effects.h"
#include "net/game_session.h"
#include "receive/handler_trace.h"
#include "receive/monster_arrival.h"
#include "receive/upcalls.h"
#include "pets/summon_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "world/followers.h"
#include "world/ground_items.h"
#include "world_modules/castle_siege_state.h"
#include "world_modules/world_modules.h"

namespace {
// Turns the server's messages about what enters, changes in or leaves the view into records in
// g_Characters and g_GroundItems. The list handlers read a count, walk the entries, split flag
// bits from the key, and create or remove the record of that key. For characters they then fill in
// buffs, heading, tile and path. Order matters: fields the entry lacks are saved before a
// re-creation and put back after it, and buffs go on before a castle gate is judged open or
// closed. Equipment and move messages later find the same record by its key.
constexpr int kItemEntrySize = 16;
constexpr int kFirstEntry = 5;
constexpr uint16_t kDropFlag = 0x8000;
// The top bit of the key word is a flag and the low 15 bits are the key: 0x8123 is key 0x0123,
// appearing now.
constexpr uint16_t kAppearFlag = 0x8000;
// A model that glides to its new tile instead of walking a path.
constexpr int kGlidingModel = 662;
// The entry sizes cover the fixed part up to and including the buff count. The buff bytes follow
// and need a length check of their own.
constexpr int kPlayerEntrySize = 36;
constexpr int kTransformEntrySize = 38;
constexpr int kTransformArrivalEffect = 283;

// The maker's own word: entries named with it are never shown.

// What a viewport entry does not carry and a re-creation would clear.
struct KeptFields {
    // These defaults are what RestoreFields writes for a character that was not in the table yet:
    // guild index -1 and zeros elsewhere.
    int16_t guildIndex = -1;
    uint8_t guildStatus = 0;
    uint8_t guildKind = 0;
    uint8_t guildRelationship = 0;
    uint8_t guildWarState = 0;
    uint8_t killCount = 0;
    uint8_t markKind = 0;
    uint8_t authority = 0;
};

// Must run before the record is created again under the same key, since it reads the old record.
// With keepAuthority false the saved authority stays 0, so RestoreFields clears ControlFlags.
KeptFields KeepFields(int key, bool keepAuthority) {
    KeptFields kept;
    const int index = FindCharacterByKey(key);
    if (index >= MAX_CHARACTERS) return kept;
    const CHARACTER& c = g_Characters[index];
    kept.guildIndex = c.GuildIndex;
    kept.guildStatus = c.GuildStatus;
    kept.guildKind = c.GuildKind;
    kept.guildRelationship = c.GuildRelationship;
    kept.guildWarState = c.GuildWarState;
    kept.killCount = c.KillCount;
    kept.markKind = c.MarkKind;
    if (keepAuthority) kept.authority = c.ControlFlags;
    return kept;
}

// Writes every saved field without a test, so it belongs after the creation call; run earlier, its
// values would be cleared again.
void RestoreFields(CHARACTER* c, const KeptFields& kept) {
    c->GuildIndex = kept.guildIndex;
    c->GuildStatus = kept.guildStatus;
    c->GuildKind = kept.guildKind;
    c->GuildRelationship = kept.guildRelationship;
    c->GuildWarState = kept.guildWarState;
    c->KillCount = kept.killCount;
    c->MarkKind = kept.markKind;
    c->ControlFlags = kept.authority;
}

bool IsClassCodeTwoOrFive(const CHARACTER* c) {
    // The low three bits hold the class code, so the higher bits of Class make no difference here.
    const int code = c->Class & 7;
    return code == 2 || code == 5;
}

// The pair a / b: a for class codes 2 and 5, b for the others.
int ActionPair(const CHARACTER* c, int a, int b) { return IsClassCodeTwoOrFive(c) ? a : b; }

// The state is the low three bits of the entry's class byte. States 2 to 4 are actions that exist
// in two variants by class code; 0 and 5 to 7 leave the action as creation set it.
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
        // A tile is 100 units wide and the half puts the character in its middle: tile 10 gives
        // 1050.
        o.Position[0] = (x + 0.5f) * 100.0f;
        o.Position[1] = (y + 0.5f) * 100.0f;
        SpawnEffect(appearEffect, o.Position, o.Angle, o.Light, 0, &o);
        // Alpha starts at zero after the effect is spawned, and no path is sought in this branch.
        o.Alpha = 0.0f;
    } else if (FindPathTo(x, y, targetX, targetY, &c->Path, 0, 2)) {
        // Moving is set once a path exists; without one the character keeps the state it was
        // created with.
        c->Moving = 1;
    }
}

// Serves players and transformed characters, whose buffs can also set a siege camp mark. Monsters
// and summons call ApplyCharacterBuffState directly and get no mark.
void ApplyViewportBuffs(CHARACTER* c, const uint8_t* buffs, int count) {
    for (int b = 0; b < count; ++b) {
        ApplyCharacterBuffState(buffs[b], &c->Object, 0);
        SetSiegeCampMark(c, buffs[b]);
    }
}

// A viewport name field: 10 bytes, not always terminated.
void ReadName(PacketReader& r, char name[11]) {
    r.Bytes(name, 10);
    // The eleventh byte ends a name that fills all ten bytes of the field.
    name[10] = 0;
}

}  // namespace

void ApplyCharacterBuffState(int32_t buff, OBJECT* object, int32_t seconds) {
    // A null object is ignored, so callers needn't test for one.
    if (!object) return;
    // Zivad Ivodov hides everyone's buffs but the hero's own.
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) && (!g_pHero || object != &g_pHero->Object)) return;
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    // Buffs of kind 2 in the script get neither an effect nor a registration. Without a loader
    // this test is skipped and the buff goes on.
    if (loader && loader->GetBuffKind(buff) == 2) return;
    CreateBuffEffect(buff, object);
    // The visual effect is created before the exclusions are asked. If they refuse the buff, it is
    // not registered and the hero's attributes stay as they were.
    if (ApplyBuffExclusions(buff, object, false)) {
        object->Buffs.RegisterBuff(buff);
        ApplyHeroBuffAttributes(buff, object, seconds);
    }
}

// A handler whose message changes nothing leaves only its trace line; one that reports a result
// reports the message handled, so the pump logs no strange packet for it.

void ReceiveCreatePlayerViewport(const uint8_t* packet, int length) {
    TraceReceive(packet, "ReceiveCreatePlayerViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Byte();
    // Overrun is asked after the count was read, so a frame too short to hold it is dropped before
    // any record is touched.
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreatePlayerViewport] short frame dropped\r\n");
        return;
    }
    for (int e = 0; e < count; ++e) {
        // An entry that would reach past the frame ends the walk; the ones before it stand.
        if (!r.Has(kPlayerEntrySize)) break;
        const uint16_t viewKey = r.WordBE();
        const bool appear = (viewKey & kAppearFlag) != 0;
        // Masking off the appear flag gives the key under which the character is stored and later
        // found.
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
        // The buff count is a byte, so at most 255 buffs follow and the buffer below holds them
        // all. The check comes before any record is created for this entry.
        if (!r.Has(static_cast<size_t>(buffCount))) break;
        uint8_t buffs[255];
        r.Bytes(buffs, static_cast<size_t>(buffCount));
        // The entry has been read to its end by now, so skipping it leaves the reader at the start
        // of the next one.
        if (ContainsText(name, MAKER_WORD_LOWER, 0)) continue;

        // The key must be found before its index is used, and the comparison is by record address.
        // The result decides whether ControlFlags survive the re-creation: they do for the hero,
        // and become 0 for others.
        const bool isHero = g_pHero && FindCharacterByKey(key) < MAX_CHARACTERS &&
                            &g_Characters[FindCharacterByKey(key)] == g_pHero;
        // Saved here because CreateCharacter below rebuilds the record of this key.
        const KeptFields kept = KeepFields(key, isHero);
        CHARACTER* c = CreateCharacter(key, MODEL_PLAYER, x, y, 0);
        OBJECT* o = &c->Object;
        DeleteCharacterCloth(c, o, nullptr);
        // One byte carries two things: ClassFromServerByte takes the class from it, and its low
        // three bits are the state applied below.
        c->Class = CCharacterManager::ClassFromServerByte(classByte);
        c->BodyVariant = 0;
        // The low half of the byte is the PK level and the high half the direction: 0x35 means
        // level 5 and direction 3.
        c->PKLevel = pkAndDirection & 0x0F;
        o->Kind = 1;
        ApplyViewportState(c, classByte & 7, packet, length);
        c->PositionX = x;
        c->PositionY = y;
        c->TargetX = targetX;
        c->TargetY = targetY;
        // Directions count from 1 in steps of 45 degrees, so direction 3 gives (3 - 1) * 45 = 90.
        o->Angle[2] = static_cast<float>(((pkAndDirection >> 4) - 1) * 45);
        PlaceOrWalk(c, appear, x, y, targetX, targetY, EFFECT_MAGIC_CIRCLE1);
        // Follows the placement, so the ribbon starts at the tile centre when the character has
        // just appeared.
        if (CMapManager::IsWorld25Group(g_MapManager.WorldActive))
            SpawnRibbon(32132, o->Position, o->Position, o->Angle, 8, o, 20.0f);
        // ApplyViewportEquipment takes an index rather than a pointer, hence the lookup of the
        // record just created.
        const int index = FindCharacterByKey(key);
        if (index < MAX_CHARACTERS) ApplyViewportEquipment(index, equipment, nullptr, nullptr);
        RestoreFields(c, kept);
        std::memcpy(c->Name, name, sizeof(name));
        ApplyViewportBuffs(c, buffs, buffCount);
    }
    // Done once after the walk, since the hero's own record may have been among those rebuilt.
    BindHelperToHero(g_pHero);
    CvaskConsoleDebug::GetInstance()->Write(4, "0x12 [ReceiveCreatePlayerViewport(%d)]", count);
}

namespace {

constexpr int kMonsterEntrySize = 10;
constexpr int kSummonEntrySize = 20;
constexpr uint16_t kWorld39Flag = 0x4000;
// The monster type of a castle gate. Whether one stands open is read from its buffs, by the buff
// number below.
constexpr int kCastleGate = 277;
constexpr int kGateOpenBuff = 13;

// Both ends count: types 152 to 158 are created with their owner's name, other types in a summon
// message as ordinary monsters.
bool IsSummonType(int type) { return type >= 152 && type <= 158; }

// The heading of a monster by its model; most turn in steps of 45 degrees.
float MonsterAngle(OBJECT& o, int direction, int x, int y) {
    float step = 45.0f;
    switch (o.Type) {
    case 709:
        // The tests run in order and a later match wins: at x 62 and y 90 the step is -135, not 0.
        if (y == 90) step = 0.0f;
        if (x == 62) step = -135.0f;
        if (x == 183) step = 90.0f;
        break;
    case 1077:
        step = 90.0f;
        // Besides its quarter-turn step this model gets an outline scale, so the function changes
        // the object as well as computing a heading.
        o.OutlineScale = 1.0f;
        break;
    // These models have a fixed heading and ignore the direction sent.
    case 1100: case 1101: case 1102: case 1103: case 1105: case 1106: return 90.0f;
    case 1111: return 20.0f;
    case 1121: return 49.0f;
    default: break;
    }
    // Direction 1 is heading 0 whatever the step. With the usual 45, direction 4 gives 135.
    return static_cast<float>(direction - 1) * step;
}

// Makes the record's target its own tile. A walk is started separately, by handing the entry's
// target straight to FindPathTo.
void PlaceOnTile(CHARACTER* c, int x, int y) {
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = static_cast<uint8_t>(x);
    c->TargetY = static_cast<uint8_t>(y);
}

}  // namespace

void ReceiveCreateMonsterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateMonsterViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreateMonsterViewport] short frame dropped\r\n");
        return;
    }
    const int world = g_MapManager.WorldActive;
    for (int e = 0; e < count; ++e) {
        // An entry that would reach past the frame ends the walk; the ones before it stand.
        if (!r.Has(kMonsterEntrySize)) break;
        const uint16_t viewKey = r.WordBE();
        const uint8_t flags = r.Byte();
        // The type has ten bits, the upper two from the flags byte: flags 0x01 and a next byte of
        // 0x15 make 0x115, which is 277.
        const int type = ((flags & 0x03) << 8) | r.Byte();
        const int x = r.Byte(), y = r.Byte();
        const int targetX = r.Byte(), targetY = r.Byte();
        const int direction = r.Byte() >> 4;
        const int buffCount = r.Byte();
        if (!r.Has(static_cast<size_t>(buffCount))) break;
        uint8_t buffs[255];
        r.Bytes(buffs, static_cast<size_t>(buffCount));
        const int key = viewKey & 0x7FFF;

        CHARACTER* c = CreateMonsterByType(type, x, y, key);
        // No record ends the walk here, so the entries after this one are not read.
        if (!c) break;
        OBJECT& o = c->Object;
        // Buffs go on before the gate test below, which looks for the open buff among them.
        for (int b = 0; b < buffCount; ++b) ApplyCharacterBuffState(buffs[b], &o, 0);
        o.Angle[2] = MonsterAngle(o, direction, x, y);
        PlaceOnTile(c, x, y);
        // The flags byte is shared: bits 0 and 1 belong to the type, bits 4 to 6 become EntryBits
        // and bit 7 is MonsterFlag.
        c->MonsterFlag = flags & 0x80;
        o.EntryBits = static_cast<uint8_t>((flags >> 4) & 0x07);
        if (CMapManager::IsSiegeWarfareWorld(world) && type == kCastleGate) {
            // An open gate takes action 1 and passes 0 to the tile attribute update; a closed one
            // takes action 0 and passes 1. The two have to change together, or the picture and the
            // tiles would disagree.
            const bool open = o.Buffs.IsBuffed(kGateOpenBuff);
            SetAction(&o, open ? 1 : 0);
            UpdateCastleGateAttribute(x, y, open ? 0 : 1, 0);
        }
        if (viewKey & kAppearFlag) {
            // The appear flag goes first: a monster with both flags plays its appearance and skips
            // the world 39 effect.
            PlayMonsterAppearance(c);
        } else if (world == 39 && o.Type == 731 && (viewKey & kWorld39Flag)) {
            // Alpha and its target are set together, so the model is at full opacity at once
            // instead of fading towards it.
            o.Alpha = o.AlphaTarget = 1.0f;
            const float white[3] = {1.0f, 1.0f, 1.0f};
            for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_SPARK_COLUMN, o.Position, o.Angle, white, 0, &o);
            PlaySoundEffect(720);
        }
        // In worlds 65 to 68 a path is sought for the hero's key alone; the others stay on their
        // tile.
        if (world >= 65 && world <= 68 && key != g_HeroKey) continue;
        // Moving is written either way, so a monster without a path is marked as standing.
        c->Moving = FindPathTo(x, y, targetX, targetY, &c->Path, 0, 2) ? 1 : 0;
    }
}

void ReceiveDeleteCharacterViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacterViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveDeleteCharacterViewport] short frame dropped\r\n");
        return;
    }
    // Entries here are bare two-byte keys with no tail of varying length, so the count is settled
    // once and the loop needs no check per entry.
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
            // Compares the owner's key while its record still exists, so this has to stay ahead of
            // DeleteCharacterByKey.
            if (owner >= 0 && owner < MAX_CHARACTERS && g_Characters[owner].Key == key) windows->Hide(15);
        }
        const int index = FindCharacterByKey(key);
        // Buffs are cleared before the deletion, while the key still leads to the record.
        ClearBuffs(&g_Characters[index].Object);
        DeleteCharacterByKey(key);
        // Shop titles are kept by key in their own manager, so the title is removed separately
        // from the character.
        if (CPersonalShopTitleMng* titles = GetPersonalShopTitleMng()) titles->RemoveShopTitle(key);
    }
}

void ReceiveCreateSummonViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateSummonViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreateSummonViewport] short frame dropped\r\n");
        return;
    }
    for (int e = 0; e < count; ++e) {
        if (!r.Has(kSummonEntrySize)) break;
        const uint16_t viewKey = r.WordBE();
        // The type is a full word here, unlike the ten-bit type of the monster message.
        const int type = r.WordBE();
        const int x = r.Byte(), y = r.Byte();
        const int targetX = r.Byte(), targetY = r.Byte();
        const uint8_t pkAndDirection = r.Byte();
        char owner[11];
        ReadName(r, owner);
        const int buffCount = r.Byte();
        if (!r.Has(static_cast<size_t>(buffCount))) break;
        uint8_t buffs[255];
        r.Bytes(buffs, static_cast<size_t>(buffCount));
        const int key = viewKey & 0x7FFF;
        const bool appear = (viewKey & kAppearFlag) != 0;

        // The summon creator is given the owner and the appear flag; other types take the same
        // path as monsters and get their owner's name further down.
        CHARACTER* c = IsSummonType(type) ? CreateSummonedMonster(owner, key, type, x, y, appear)
                                          : CreateMonsterByType(type, x, y, key);
        if (!c) break;
        OBJECT& o = c->Object;
        for (int b = 0; b < buffCount; ++b) ApplyCharacterBuffState(buffs[b], &o, 0);
        o.Angle[2] = static_cast<float>((pkAndDirection >> 4) - 1) * 45.0f;
        PlaceOnTile(c, x, y);
        o.Kind = 1;
        c->PKLevel = pkAndDirection & 0x0F;
        // A PK level of 6 or more forces the level to 1, overriding what creation set.
        if (c->PKLevel >= 6) c->Level = 1;
        if (!IsSummonType(type)) {
            // Cut at the record's name field, as long owner names are.
            const std::string name = std::string(c->Name) + g_TextTable.GetText(485) + owner;
            // The text was put together in a separate string because c->Name is both its first
            // part and the place it is written to.
            RecordText(c->Name, sizeof c->Name, reinterpret_cast<const uint8_t*>(name.data()), name.size());
            std::memcpy(c->OwnerName, owner, sizeof c->OwnerName);
        }
        if (appear) {
            PlayMonsterAppearance(c);
            SpawnEffect(EFFECT_SPELL_CIRCLE, o.Position, o.Angle, o.Light, 0, &o);
            SpawnParticle(32066, o.Position, o.Angle, o.Light, 2, 1.0f);
            if (IsSummonType(type)) {
                // Both frames go back to zero, so the animation starts at its beginning with no
                // earlier frame to blend from.
                o.AnimationFrame = o.PriorAnimationFrame = 0.0f;
                PlaySoundEffect(97);
            }
        } else if (FindPathTo(x, y, targetX, targetY, &c->Path, 0, 2)) {
            // A walk is sought when the summon was already there; one that has just appeared stays
            // on its tile.
            c->Moving = 1;
        }
    }
    CvaskConsoleDebug::GetInstance()->Write(4, "0x1F [ReceiveCreateSummonViewport(%d)]", count);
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
    const size_t count = r.ClampCount(declared, kItemEntrySize, MAX_GROUND_ITEMS);
    for (size_t e = 0; e < count; ++e) {
        // The start is worked out anew for each entry: 5, 21, 37 and so on. Nothing read in one
        // entry can shift the next.
        r.Seek(kFirstEntry + e * kItemEntrySize);
        const uint16_t key = r.WordBE();
        const int x = r.Byte(), y = r.Byte();
        uint8_t item[ITEM_WIRE_SIZE];
        r.Bytes(item, sizeof(item));
        // The low 15 bits are the index into g_GroundItems, and the top bit is the drop flag.
        const int index = key & 0x7FFF;
        // Only 1000 records exist; an index past them would overwrite record 0.
        if (index >= MAX_GROUND_ITEMS) {
            g_ErrorReport.Write("[ReceiveCreateItemViewport] ground item %d dropped\r\n", index);
            continue;
        }
        // The item lies in the middle of its tile, so tile 20 gives 2050; the height handed over
        // is 0.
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
        // Clearing Live is all the removal does; the record keeps its other contents. An index
        // past the table is ignored.
        if (index < MAX_GROUND_ITEMS) g_GroundItems[index].Object.Live = 0;
    }
}

namespace {

// All 13 type bits set: group 15 * 512 + 511 = 8191. As a type it stands for an empty slot.
constexpr int kEmptyType = 8191;

bool IsClothWings(int model) {
    static const int kModels[] = {7320, 7321, 7330, 7331, 7411, 7416, 7493, 7499, 7823};
    for (int m : kModels)
        if (m == model) return true;
    return false;
}

// The caller sets Helper.Type first, because CreatePet is handed that field along with the plain
// type.
void SetHelperFollowers(CHARACTER* c, int type, int excellent) {
    OBJECT* o = &c->Object;
    switch (type) {
    case 6656: CreateFollowers(7793, o->Position, o); break;
    case 6658: CreateFollowers(233, o->Position, o); break;
    case 6659: CreateFollowers(323, o->Position, o); break;
    case 6660: CreateFollowers(226, o->Position, o); break;
    case 6693:
        c->Helper.Option1 = static_cast<uint8_t>(excellent);
        // The option bits choose the follower model: 1 gives 384, 2 gives 386, 4 gives 387, and
        // anything else, such as 0 or 3, gives 385.
        CreateFollowers(excellent == 1 ? 384 : excellent == 2 ? 386 : excellent == 4 ? 387 : 385, o->Position, o);
        break;
    case 6720: case 6721: case 6723: case 6736: case 6762: case 6779:
        CreatePet(type, c->Helper.Type, o->Position, c);
        break;
    default: break;
    }
}

}  // namespace

void ReceiveChangeEquipment(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChangeEquipment");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE() & 0x7FFF;
    uint8_t block[12];
    r.Bytes(block, sizeof(block));
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveChangeEquipment] short frame dropped\r\n");
        return;
    }
    CHARACTER* c = &g_Characters[FindCharacterByKey(key)];
    // The type is group * 512 plus a nine-bit number, whose top bit is bit 7 of block[3]. With
    // block[5] 0xD0 and the rest 0 that is 13 * 512 = 6656.
    const int type = (block[5] >> 4) * 512 + (block[0] | (block[3] & 0x80) << 1);
    // The high half of this byte names the slot and the low half is a level code, which
    // LevelFromCode turns into the level.
    const int slot = block[1] >> 4;
    const int level = LevelFromCode(block[1] & 0x0F);
    const int excellent = block[3] & 0x3F;
    const int ancient = block[4];
    const bool empty = type == kEmptyType;
    const int model = type + MODEL_ITEM;
    const int skin = CCharacterManager::GetSkinIndex(c->Class);

    // Slots 0 and 1 are weapons, 2 to 6 body parts, 7 wings and 8 the helper. Any other slot
    // changes no part and goes straight to the refresh at the end.
    if (slot == 0 || slot == 1) {
        CharacterPart& part = c->Weapon[slot];
        part.Type = static_cast<int16_t>(empty ? -1 : model);
        // An emptied hand keeps its old level; its type of -1 is what marks it empty.
        part.Level = static_cast<uint8_t>(empty ? part.Level : level);
        part.Option1 = static_cast<uint8_t>(empty ? 0 : excellent);
        if (slot == 1) {
            if (empty) {
                DeletePetDarkSpirit(c);
            } else {
                if (c->Pet) CreatePetDarkSpirit(c);
                // A new left-hand item ends the summoner's book and creature effects of the old one.
                g_SummonSystem.RemoveEquipmentEffect(c);
            }
        }
    } else if (slot >= 2 && slot <= 6) {
        static const int kDefaults[5] = {MODEL_DEFAULT_HELM, MODEL_DEFAULT_ARMOUR, MODEL_DEFAULT_PANTS,
                                         MODEL_DEFAULT_GLOVES, MODEL_DEFAULT_BOOTS};
        // Body parts start at index 1 here: slot 2, the helm, is BodyPart[1], while its default
        // model is kDefaults[0].
        CharacterPart& part = c->BodyPart[slot - 1];
        // A bare body part is not -1 but the default model shifted by the skin index of the class,
        // so the character still has a body to draw.
        part.Type = static_cast<int16_t>(empty ? kDefaults[slot - 2] + skin : model);
        part.Level = static_cast<uint8_t>(empty ? 0 : level);
        part.Option1 = static_cast<uint8_t>(empty ? 0 : excellent);
        part.ExtOption = static_cast<uint8_t>(empty ? 0 : ancient);
    } else if (slot == 7) {
        // The old type is read before it is overwritten, as the cloth test below needs both.
        const int old = c->Wing.Type;
        c->Wing.Type = static_cast<int16_t>(empty ? -1 : model);
        c->Wing.Level = 0;
        // Cloth is deleted when the old or the new wings are in the list. That covers putting such
        // wings on, taking them off and swapping them; between two other models the cloth stays.
        if (IsClothWings(empty ? old : model) || IsClothWings(old)) DeleteCharacterCloth(c, &c->Object, nullptr);
    } else if (slot == 8) {
        if (empty) {
            c->Helper.Type = -1;
            // Followers and pets are removed separately, since a helper may have been shown as
            // either.
            RemoveFollowers(&c->Object);
            DeletePets(c);
        } else {
            c->Helper.Type = static_cast<int16_t>(model);
            c->Helper.Level = 0;
            SetHelperFollowers(c, type, excellent);
        }
    }
    // Both updates run whatever slot changed, after the part records hold their new values.
    SetChaosCastleWeapons(c);
    SetCharacterHeadAndScale(c);
}

void ReceiveCreateTransformViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateTransformViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveCreateTransformViewport] short frame dropped\r\n");
        return;
    }
    for (int e = 0; e < count; ++e) {
        // An entry that would reach past the frame ends the walk; the ones before it stand.
        if (!r.Has(kTransformEntrySize)) break;
        const uint16_t viewKey = r.WordBE();
        const bool appear = (viewKey & kAppearFlag) != 0;
        const int key = viewKey & 0x7FFF;
        const uint8_t x = r.Byte(), y = r.Byte();
        // The type precedes the name here, and the class byte comes later, after the direction.
        // The reads must keep this order, as the reader moves on with each one.
        const int type = r.WordBE();
        char name[11];
        ReadName(r, name);
        const uint8_t targetX = r.Byte(), targetY = r.Byte();
        const uint8_t pkAndDirection = r.Byte();
        const uint8_t classByte = r.Byte();
        uint8_t equipment[EQUIPMENT_BYTES];
        r.Bytes(equipment, sizeof(equipment));
        const int buffCount = r.Byte();
        if (!r.Has(static_cast<size_t>(buffCount))) break;
        uint8_t buffs[255];
        r.Bytes(buffs, static_cast<size_t>(buffCount));
        if (ContainsText(name, MAKER_WORD_LOWER, 0)) continue;

        // Authority is kept for every character here, not just the hero: changing form should not
        // clear ControlFlags.
        const KeptFields kept = KeepFields(key, true);
        CHARACTER* c = CreateMonsterByType(type, x, y, key);
        // A type that yields no record ends the walk; the entries before it stand.
        if (!c) break;
        OBJECT* o = &c->Object;
        if (c->MonsterType == 7) o->Scale = 0.8f;
        DeleteCharacterCloth(c, o, nullptr);
        // Follows the creation, which would otherwise leave the guild and PK fields cleared.
        RestoreFields(c, kept);
        c->Class = CCharacterManager::ClassFromServerByte(classByte);
        c->PKLevel = pkAndDirection & 0x0F;
        o->Kind = 1;
        c->Transformed = 1;
        // Its part records no longer follow its equipment: a picture of it dresses from its items.
        c->LookFromEquipment = 1;
        ApplyViewportBuffs(c, buffs, buffCount);
        // It stands on its tile: its target is the tile, whatever it walks towards.
        PlaceOnTile(c, x, y);
        o->Angle[2] = static_cast<float>(((pkAndDirection >> 4) - 1) * 45);
        PlaceOrWalk(c, appear, x, y, targetX, targetY, kTransformArrivalEffect);
        if (appear) SpawnParticle(32066, o->Position, o->Angle, o->Light, 2, 1.0f);
        // Overwrites the name creation gave the monster, so the character goes by its own name in
        // its changed form.
        std::memcpy(c->Name, name, sizeof(name));
        const int index = FindCharacterByKey(key);
        if (index < MAX_CHARACTERS) ApplyViewportEquipment(index, equipment, nullptr, nullptr);
    }
    BindHelperToHero(g_pHero);
    CvaskConsoleDebug::GetInstance()->Write(4, "0x45 [ReceiveCreateTransformViewport(%d)]", count);
}

namespace {

constexpr int kTemporaryEntrySize = 25;
constexpr int kTemporaryLifeTicks = 150;
// Marks the object kind of players made by the temporary message, where ordinary player entries
// use 1.
constexpr uint8_t kTemporaryPlayerKind = 128;

// A character shown for a while: on its tile, facing anywhere, gone after its ticks.
void PlaceTemporary(CHARACTER* c, int x, int y) {
    PlaceOnTile(c, x, y);
    // The message carries no direction, so the heading is a random whole degree from 0 to 359.
    c->Object.Angle[2] = static_cast<float>(Random() % 360);
    c->DeleteCountdown = kTemporaryLifeTicks;
}

}  // namespace

void ReceiveTemporaryViewport(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTemporaryViewport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int count = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveTemporaryViewport] short frame dropped\r\n");
        return;
    }
    const int world = g_MapManager.WorldActive;
    for (int e = 0; e < count; ++e) {
        // An entry reaching past the frame ends the walk; the ones before it stand.
        if (!r.Has(kTemporaryEntrySize)) break;
        const int kind = r.Byte();
        const uint8_t classOrTypeHigh = r.Byte();
        // The two bytes have a meaning by kind. For a monster they form the type, so 0x01 and 0x15
        // are 277; for a player the first is the class. The second is read in either case to keep
        // the reader in step.
        const int type = (classOrTypeHigh << 8) | r.Byte();
        const int key = r.WordBE() & 0x7FFF;
        const int x = r.Byte(), y = r.Byte();
        uint8_t equipment[EQUIPMENT_BYTES];
        r.Bytes(equipment, EQUIPMENT_BYTES);
        const int buffCount = r.Byte();
        if (!r.Has(static_cast<size_t>(buffCount))) break;
        uint8_t buffs[255];
        r.Bytes(buffs, static_cast<size_t>(buffCount));

        // Kind 1 is a player, 2 and 3 are monsters. An entry of another kind is read to its end
        // and creates nothing.
        if (kind == 1) {
            CHARACTER* c = CreateCharacter(key, MODEL_PLAYER, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0.0f);
            // A failed creation skips this entry alone, since its bytes have all been read.
            if (!c) continue;
            c->Class = CCharacterManager::ClassFromServerByte(classOrTypeHigh);
            c->BodyVariant = 0;
            c->PKLevel = 0;
            c->Object.Kind = kTemporaryPlayerKind;
            for (int b = 0; b < buffCount; ++b) ApplyCharacterBuffState(buffs[b], &c->Object, 0);
            PlaceTemporary(c, x, y);
            const int index = FindCharacterByKey(key);
            ApplyViewportEquipment(index, equipment, nullptr, nullptr);
            // The entry has no name field, so the name is set to three blanks.
            std::strcpy(c->Name, "   ");
        } else if (kind == 2 || kind == 3) {
            CHARACTER* c = CreateMonsterByType(type, x, y, key);
            if (!c) continue;
            OBJECT& o = c->Object;
            for (int b = 0; b < buffCount; ++b) ApplyCharacterBuffState(buffs[b], &o, 0);
            PlaceTemporary(c, x, y);
            if (CMapManager::IsSiegeWarfareWorld(world) && c->MonsterType == kCastleGate) {
                // A gate with the open buff is opened, and one with other buffs is closed. With no
                // buffs at all its action and tiles are left as they are. The buffs must therefore
                // be applied first.
                if (o.Buffs.IsBuffed(kGateOpenBuff)) {
                    SetAction(&o, 1, true);
                    UpdateCastleGateAttribute(x, y, 0, 0);
                } else if (o.Buffs.HasAnyBuff()) {
                    SetAction(&o, 0, true);
                    UpdateCastleGateAttribute(x, y, 1, 0);
                }
            }
        }
    }
}

void ReceiveMoveCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMoveCharacter");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int key = r.WordBE();
    const uint8_t x = r.Byte(), y = r.Byte();
    const uint8_t direction = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMoveCharacter] short frame dropped\r\n");
        return;
    }
    const int index = FindCharacterByKey(key);
    if (index < 0 || index > MAX_CHARACTERS) return;  // a key nobody has names the spare record
    CHARACTER* c = &g_Characters[index];
    if (c->Dying != 0) return;
    // The high half of the byte is the direction in which the walk ends: 0x30 stores 3.
    c->EndDirection = static_cast<uint8_t>(direction >> 4);
    if (key == g_HeroKey) {
        // The server's word on the hero's tile counts only while the hero stands.
        if (!c->Moving) {
            c->PositionX = x;
            c->PositionY = y;
        }
        // The hero leaves here before any target or path is set, so this message never starts a
        // walk for it.
        return;
    }
    // The target is stored even if no walk follows, as for a character still arriving.
    c->TargetX = x;
    c->TargetY = y;
    OBJECT& o = c->Object;
    if (o.Type == kGlidingModel) {
        // The record takes the new tile at once while the object's position is untouched. The
        // heading is then taken from where the object still is towards the tile.
        c->PositionX = x;
        c->PositionY = y;
        o.Angle[2] = CalcAngle(o.Position[0], o.Position[1], x * 100.0f, y * 100.0f);
        SetCharacterWalkAction(c);
        c->PushCounter = 1;
        return;
    }
    if (c->AppearFlag != 0) return;  // no path while it is still arriving
    const int world = g_MapManager.WorldActive;
    // Worlds 65 to 68 pass 4 as the last path argument, the others 2, which is also what the
    // viewport handlers pass.
    const int mode = world >= 65 && world <= 68 ? 4 : 2;
    // The path starts from the tile held in the record, so PositionX and PositionY must be current
    // when this runs.
    if (FindPathTo(c->PositionX, c->PositionY, x, y, &c->Path, 0.0f, mode)) {
        c->Moving = 1;
    } else {
        // Without a path the character is stopped and put in its stand action, or it would go on
        // playing a walk.
        c->Moving = 0;
        SetCharacterStandAction(c);
    }
}
