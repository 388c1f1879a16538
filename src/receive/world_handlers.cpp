// Receive handlers of world entry, relocation and the world-state messages.
#include "receive/world_handlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/effect_type_numbers.h"
#include "data/model_numbers.h"
#include "world/upcalls.h"
#include "world/world_fatal.h"
#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "characters/passes/equipment_parts.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/small_tables.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/world/weather.h"
#include "net/answer_wait.h"
#include "net/upcalls.h"
#include "net/frame_reader.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "receive/guild_war_marks.h"
#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "receive/hero_handlers.h"
#include "receive/map_server.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/dialog_msgbox.h"
#include "ui/framework/event_msgbox_layouts.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_map_name.h"
#include "ui/windows/items/inven_expansion.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/social/party_info_window.h"
#include "ui/windows/hud/slide_window.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/siege/siege_warfare.h"
#include "world/followers.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/world_hooks.h"
#include "world/ground_items.h"
#include "world_modules/world_modules.h"
#include "world/terrain_queries.h"
#include "world_behaviours/gate_swing.h"

// Puts the hero into a world on join, teleport and revival, and applies the smaller world
// messages: weather, terrain attributes, server commands and sliding notices. The handlers read
// their fixed fields through a PacketReader and test Overrun before they change any game state, so
// a short frame leaves things as they were. The three entry handlers then share the helpers of the
// first unnamed namespace to load the terrain, empty the view, stop sounds and hide windows. Order
// matters there: LoadWorldOf overwrites g_MapManager.WorldActive, so whatever needs the old world
// number runs before it, and whatever depends on the new world or its terrain runs after it.
uint32_t g_GateRequestTime = 0;
// Set to 0 in ReceiveTeleport together with the time stamp, right after the gate request has been
// sent.
int32_t g_GateRequestPending = 0;

namespace {

// Directions count from 1 in steps of 45 degrees: 1 gives 0, 3 gives 90, 8 gives 315. The
// subtraction is done in int, so a 0 from the message gives -45 and does not wrap.
float DirectionAngle(int direction) { return static_cast<float>((direction - 1) * 45); }

// Reads two big-endian dwords, high half first.
uint64_t QwordBE(PacketReader& r) {
    // The high half gets its own statement because the operands of | have no fixed order of
    // evaluation; with both reads in one expression the halves could be swapped. It is 64 bits
    // wide so that the shift by 32 is defined: high 1 and low 2 give 4294967298.
    const uint64_t high = r.DwordBE();
    return high << 32 | r.DwordBE();
}

// Decides whether experience goes to the 64-bit master counters or to the 32-bit hero attributes.
// It uses the stored class and level, since neither the join nor the revival message is read for a
// level. Without hero attributes the answer is false.
bool IsThirdClassAtCap() {
    return g_HeroAttributes && CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode) &&
           g_HeroAttributes->level == 400;
}

// The hero rides above the ground on the dark horse outside the safe zone.
float HeroHeight(const OBJECT& object) {
    // Samples the terrain that is loaded now at the object's current X and Y. Callers therefore
    // write X and Y first, and ask again after a world change.
    const float ground = GetTerrainHeight(object.Position[0], object.Position[1]);
    return g_pHero ? ground + MountLift(g_pHero) : ground;
}

// Judges by WorldActive, so it has to run after LoadWorldOf to keep the sounds of the world being
// entered. Sounds 153 and 158 play on in Chaos Castle, and 896 to 899 in the Empire Guardian
// worlds.
void StopWorldSounds() {
    if (!CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        StopSoundEffect(153, true);
        StopSoundEffect(158, true);
    }
    if (!g_MapManager.IsEmpireGuardian())
        for (int sound = 896; sound <= 899; ++sound) StopSoundEffect(sound, true);
}

// Logs text 484 followed by the world's name. Worlds 65 to 68 get no such line, and a text longer
// than 255 characters is cut by snprintf.
void AddMapNameMessage(int world) {
    if (world >= 65 && world <= 68) return;
    char line[256];
    std::snprintf(line, sizeof(line), "%s%s", g_TextTable.Get(484).c_str(), CMapManager::GetMapName(world).c_str());
    AddSystemLogLine(line, 3);
}

// Hides each window unless the new world belongs to its range, and opens none. For world 70 window
// 68 is hidden and window 72 stays as it is; for world 10 both are hidden.
void HideEventWindows(int world) {
    if (world < 65 || world > 68) HideWindow(68);
    if (world < 69 || world > 72) HideWindow(72);
}

// Compares the active world with the new one, so it must be called before LoadWorldOf replaces
// WorldActive. Going from 46 to 47 stays inside the range and keeps the state; going from 46 to 0
// resets it and hides window 31.
void LeaveCursedTemple(int newWorld) {
    const int current = g_MapManager.WorldActive;
    if (current < 45 || current > 50 || (newWorld >= 45 && newWorld <= 50)) return;
    CursedTemple::GetInstance()->Reset();
    HideWindow(31);
}

void SpawnEntryEffect(CHARACTER* hero) {
    OBJECT& o = hero->Object;
    SpawnEffect(EFFECT_MAGIC_CIRCLE1, o.Position, o.Angle, o.Light, 0, &o);
}

void ClearSelections() {
    ResetHeroOnWorldEntry();
    g_iRepairMode = 0;
    g_RepairCursorState = 0;
}

// The request that tells the server the world is loaded or the gate was passed: no data.
void SendEmptyRequest(uint8_t opcode, uint8_t subCode) {
    // The sub-code is the whole body of the message. LoadWorldOf sends BD 00 this way and
    // ReceiveTeleport sends F3 12.
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddData(&subCode, 1, true);
    e.Send(false, false);
}

// The terrain file that tells whether the client has a world's data.
void WorldTerrainPath(int world, char (&path)[64]) {
    // The path uses the folder number, which is looked up and need not equal the world number.
    // Folder 3 gives Data\World3\EncTerrain3.map.
    const int folder = CMapManager::GetFolderNumber(world);
    std::snprintf(path, sizeof(path), "Data\\World%d\\EncTerrain%d.map", folder, folder);
}

// A world the client has no terrain for ends the run as every other missing data file does: the box
// that names the file, then the window's end (exit code 1); the message is not carried out.
bool WorldDataExists(int world, const char* handler) {
    char path[64];
    WorldTerrainPath(world, path);
    if (platform::FileExists(path)) return true;
    g_ErrorReport.Write("[%s] world %d has no data\r\n", handler, world);
    ReportWorldFileFailure("%s file not found.", path);
    return false;
}

// A gate into a world without data is refused: the hero stays where it is, the box names the missing
// file and the client plays on. True when it was refused.
bool RefuseGateWithoutWorldData(int world) {
    char path[64];
    WorldTerrainPath(world, path);
    if (platform::FileExists(path)) return false;
    g_ErrorReport.Write("[ReceiveTeleport] world %d has no data: the gate is refused\r\n", world);
    char text[128];
    std::snprintf(text, sizeof(text), "%s file not found.", path);
    VORN3B::CreateOkMessageBox(text);
    // The caller returns straight after a refusal, so the pending flag has to be cleared here.
    g_bTeleportPending = 0;
    return true;
}

// Makes the world active before loading it. From here on the old number is gone, which is why the
// callers keep a copy when they still need it. World 34 also sends a request once its load has
// returned.
void LoadWorldOf(int world) {
    g_MapManager.WorldActive = world;
    g_MapManager.LoadWorld(world);
    if (world == 34) SendEmptyRequest(0xBD, 0x00);
}

template <class W>
W* WindowOf(int id) {
    // Gives null when the window does not exist or is of another class, so callers test the result
    // before using it.
    return dynamic_cast<W*>(CNewUISystem::GetInstance()->GetNewUIWindow(id));
}

void ShowMapName() {
    if (g_pUIMapName) g_pUIMapName->ShowMapName();
}

// Removes ground items, other characters and their shop titles. The hero is spared by key, so its
// Key must already equal g_HeroKey; ReceiveRevival sets it before calling this.
void EmptyView() {
    ClearGroundItems();
    DeleteCharactersExcept(g_HeroKey);
    if (CPersonalShopTitleMng* titles = GetPersonalShopTitleMng()) titles->RemoveAllExceptHero();
}

}  // namespace

// Reads the whole message first, then fills the hero attributes, loads the world, builds the hero
// in slot 0 and finally resets windows and sounds. It returns true on each path, also when the
// message is dropped.
bool ReceiveJoinMapServer(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveJoinMapServer");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t x = r.Byte(), y = r.Byte();
    const int world = r.Byte();
    const int direction = r.Byte();
    const uint64_t experience = QwordBE(r);
    const uint64_t nextExperience = QwordBE(r);
    r.Skip(10);
    // These 16-bit values end at 65535. The same quantities follow later in the message in wider
    // fields, and those are the ones that remain in the attributes.
    const uint16_t life16 = r.Word(), maxLife16 = r.Word(), mana16 = r.Word(), maxMana16 = r.Word();
    r.Skip(4);
    const uint16_t ag16 = r.Word(), maxAg16 = r.Word();
    r.Skip(2);
    const uint32_t zen = r.Dword();
    const uint8_t pkLevel = r.Byte(), stateFlags = r.Byte();
    const uint16_t addedPoints = r.Word(), maxAddedPoints = r.Word();
    r.Skip(2);
    const uint16_t removedPoints = r.Word(), maxRemovedPoints = r.Word();
    const uint8_t expansionCount = r.Byte();
    r.Skip(3);
    const uint16_t resetCount = r.Word();
    r.Skip(2);
    const uint32_t levelUpPoints = r.Dword();
    const int32_t life = r.Int(), maxLife = r.Int(), mana = r.Int(), maxMana = r.Int();
    const uint16_t ag = r.Word();
    r.Skip(2);
    const int32_t maxAg = r.Int(), sd = r.Int(), maxSd = r.Int();
    const int32_t strength = r.Int(), agility = r.Int(), vitality = r.Int(), energy = r.Int(), command = r.Int();
    if (r.Overrun()) {
        // Nothing half-done: the hero stays out of the world and the loading picture stays.
        g_ErrorReport.Write("[ReceiveJoinMapServer] short frame dropped\r\n");
        return true;
    }
    // Tested before AnswerArrived, so a world without data does not count as an answered world
    // entry.
    if (!WorldDataExists(world, "ReceiveJoinMapServer")) return true;
    AnswerArrived(ANSWER_WORLD_ENTRY);

    Reconnection::OnJoinMapServer();
    g_bMouseLeftHeld = false;

    // Taken once, before the attributes are changed, and used for both experience fields below.
    const bool capped = IsThirdClassAtCap();
    g_i64MasterExperience = 0;
    g_i64MasterNextExperience = 0;
    if (g_HeroAttributes) {
        HeroAttributes& h = *g_HeroAttributes;
        // Below the cap the low 32 bits are stored in the hero attributes. At the cap this field
        // keeps its earlier value and the next-level figure goes to the 64-bit master counter
        // instead.
        if (!capped) h.experience = static_cast<int32_t>(experience & 0xFFFFFFFFu);
        if (capped) g_i64MasterNextExperience = static_cast<int64_t>(nextExperience);
        else h.nextExperience = static_cast<int32_t>(nextExperience & 0xFFFFFFFFu);
        h.life = life16;
        h.maxLife = maxLife16;
        h.mana = mana16;
        h.maxMana = maxMana16;
        h.ability = ag16;
        h.maxAbility = maxAg16;
        // Clears bits 0, 1 and 3 and leaves the others: 0x0F becomes 0x04.
        h.effectFlag &= static_cast<uint8_t>(~0x0B);
        for (uint16_t& t : g_HeroSpeedEffectTime) t = 0;
        h.addedPoints = addedPoints;
        h.maxAddedPoints = maxAddedPoints;
        h.removedPoints = removedPoints;
        h.maxRemovedPoints = maxRemovedPoints;
        h.resetCount = resetCount;
        h.levelUpPoints = static_cast<int32_t>(levelUpPoints);
        // Replaces the 16-bit values stored a few lines earlier, so a life of 70000 arrives whole.
        // Moving this block up would let the narrow values win.
        h.life = life;
        h.maxLife = maxLife;
        h.mana = mana;
        h.maxMana = maxMana;
        h.ability = ag;
        h.maxAbility = maxAg;
        h.shield = sd;
        h.maxShield = maxSd;
        h.strength = strength;
        h.agility = agility;
        h.vitality = vitality;
        h.energy = energy;
        h.command = command;
        h.expansionCount = expansionCount;
        h.money = static_cast<int32_t>(zen);
    }
    if (auto* expansion = WindowOf<CNewUIInvenExpansion>(84)) expansion->SetExpansionCount(expansionCount);

    LoadWorldOf(world);
    CreateMatchEvent(world);

    // The hero occupies slot 0, here as well as after a revival.
    CHARACTER* hero = &g_Characters[0];
    SetupCharacter(hero, MODEL_PLAYER, x, y, DirectionAngle(direction));
    // The key and the fields after it are written once SetupCharacter has prepared the record, so
    // that its set-up cannot overwrite them.
    hero->Key = static_cast<int16_t>(g_HeroKey);
    hero->Class = g_HeroAttributes ? g_HeroAttributes->classCode : 0;
    hero->BodyVariant = 0;
    hero->PKLevel = pkLevel;
    hero->ControlFlags = stateFlags;
    hero->Object.Kind = 1;
    SetHeroPartsFromEquipment(hero);
    g_pHero = hero;
    std::memset(hero->Name, 0, sizeof(hero->Name));
    // At most the 10 characters of a name; the zeroed record keeps its terminator.
    const char* name = g_SMServer.GetCharacterName();
    std::memcpy(hero->Name, name, std::min<size_t>(std::strlen(name), 10));
    if (g_HeroAttributes)
        for (ITEM& item : g_HeroAttributes->equipment) {
            // Blanks each equipment record. The loop stands after SetHeroPartsFromEquipment, which
            // has by then done its work for the new hero.
            item.type = -1;
            item.levelOption = 0;
            item.excellent = 0;
        }

    SpawnEntryEffect(hero);
    g_iSceneStep = 61;
    g_WarpWaitTicks = 30;
    g_iHeroClickRepeat = 0;
    g_iHeroClickDelay = 6;
    CreatePetDarkSpiritIfEquipped(hero);
    SpawnEntryEffect(hero);
    // The hero enters with zero alpha, as it does after passing a gate; a teleport with gate 0
    // leaves alpha alone.
    hero->Object.Alpha = 0.0f;

    HideAllWindows();
    ClearSelections();
    hero->Moving = 0;
    SetCharacterStandAction(hero);

    // Sound 139 may play on only when the hero enters a Blood Castle.
    if (!CMapManager::IsBloodCastle(world)) StopSoundEffect(139, true);
    StopWorldSounds();
    // The skill tree is given its class only for a third-class hero, and only if window 58 exists.
    if (g_HeroAttributes && CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode))
        if (auto* tree = WindowOf<CNewUIMasterSkillTree>(58))
            tree->SetTreeClass(CCharacterManager::GetClassStep(g_HeroAttributes->classCode));
    ShowMapName();
    AddMapNameMessage(world);
    if (world == 30)
        if (auto* siege = WindowOf<CNewUISiegeWarfare>(53)) siege->InitState();
    HideEventWindows(world);
    if (CNewUIPartyInfoWindow* party = CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow()) party->ResetPartySearchRegistration();
    return true;
}

// Gate 0 moves the hero within the loaded world and starts the teleport-in effect. Any other gate
// empties the view, loads the world if it differs from the active one and answers the server with
// F3 12. It returns true on each path.
bool ReceiveTeleport(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveTeleport");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t gate = r.Word();
    const int world = r.Byte();
    const uint8_t x = r.Byte(), y = r.Byte();
    const int direction = r.Byte();
    // Also covers a message that comes while there is no hero, since all that follows works
    // through g_pHero.
    if (r.Overrun() || !g_pHero) {
        g_ErrorReport.Write("[ReceiveTeleport] short frame dropped\r\n");
        return true;
    }
    // The refusal comes before the first change, so the picked item and the position of the hero
    // are untouched. A gate inside the active world needs no file test.
    if (gate != 0 && world != g_MapManager.WorldActive && RefuseGateWithoutWorldData(world)) return true;
    CNewUIInventoryCtrl::ReturnPickedItem();
    CHARACTER* hero = g_pHero;
    OBJECT& o = hero->Object;
    hero->PositionX = x;
    hero->PositionY = y;
    hero->PushCounter = 0;
    // Tiles are 100 units wide and the hero stands in the middle: tile 10 gives 1050.
    o.Position[0] = (x + 0.5f) * 100.0f;
    o.Position[1] = (y + 0.5f) * 100.0f;
    // Needs the X and Y just written. It still samples the old terrain, so the height is taken
    // again once another world has been loaded.
    o.Position[2] = HeroHeight(o);
    LeaveCursedTemple(world);
    // Saved because RefreshHeroGuildRing runs later; during a siege the value is put back after
    // that call.
    const uint8_t markKind = hero->MarkKind;
    o.Angle[2] = DirectionAngle(direction);

    if (gate == 0) {
        StartTeleportIn(&o);
        g_bTeleportPending = 0;
    } else {
        // The view is emptied for a gate inside the same world too, not just on a world change.
        EmptyView();
        const int old = g_MapManager.WorldActive;
        if (world != old) {
            LoadWorldOf(world);
            // Entering or leaving Chaos Castle rebuilds the hero's parts and removes the
            // followers. A gate between two other worlds keeps both.
            if ((CMapManager::IsChaosCastle(old) && old != world) || CMapManager::IsChaosCastle(world)) {
                // On entry to Chaos Castle this sound keeps playing, because StopWorldSounds
                // spares 158 while that world is active.
                PlaySoundEffect(158, nullptr, 1);
                HideWindow(1);
                SetHeroPartsFromEquipment(hero);
                RemoveFollowers(&o);
            }
            StopWorldSounds();
            CreateMatchEvent(world);
            // The new terrain has its own heights, so the value computed before the load no longer
            // fits.
            o.Position[2] = HeroHeight(o);
            AddMapNameMessage(world);
        }
        // Sent after any load has returned, and also when the gate stays in the same world.
        SendEmptyRequest(0xF3, 0x12);
        g_GateRequestTime = platform::GetTickCount();
        g_GateRequestPending = 0;
        g_iHeroClickRepeat = 0;
        g_iHeroClickDelay = 6;
        HideEventWindows(world);
        HideAllWindows();
        // Comes after the possible RemoveFollowers call, which would otherwise act on the newly
        // created pet as well.
        CreatePetDarkSpiritIfEquipped(hero);
        SpawnEntryEffect(hero);
        o.Alpha = 0.0f;
        g_WorldEventState = 0;
        ClearSelections();
    }
    // Both forms hold the hero as the join does, so the scene draws again from this answer.
    g_WarpWaitTicks = 30;
    hero->Moving = 0;
    SetCharacterStandAction(hero);
    if (gate != 0) ShowMapName();
    RefreshHeroGuildRing();
    // Must follow RefreshHeroGuildRing, so that the saved mark is what remains while the siege is
    // in progress.
    if (CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive) && IsCastleSiegeInProgress())
        hero->MarkKind = markKind;
    return true;
}

// Builds the hero anew in slot 0 while keeping its guild and PK state, then loads the world if it
// changed.
void ReceiveRevival(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRevival");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t x = r.Byte(), y = r.Byte();
    const int world = r.Byte();
    const int direction = r.Byte();
    const uint16_t life16 = r.Word(), mana16 = r.Word(), sd16 = r.Word(), ag16 = r.Word();
    const uint64_t experience = QwordBE(r);
    const uint32_t zen = r.Dword();
    const int32_t life = r.Int(), mana = r.Int();
    const uint16_t ag = r.Word();
    r.Skip(2);
    const int32_t sd = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveRevival] short frame dropped\r\n");
        return;
    }
    // A revival in the active world skips the file test, as nothing will be loaded.
    if (world != g_MapManager.WorldActive && !WorldDataExists(world, "ReceiveRevival")) return;
    g_bMouseLeftHeld = false;
    g_bTeleportPending = 0;
    if (g_pHero) g_pHero->Object.Live = 0;
    if (g_HeroAttributes) {
        HeroAttributes& h = *g_HeroAttributes;
        h.life = life16;
        h.mana = mana16;
        h.shield = sd16;
        h.ability = ag16;
        g_i64MasterExperience = 0;
        // At the cap the full 64-bit value goes to the master counter and h.experience stays as it
        // was; below it the counter remains 0 and the low 32 bits are stored.
        if (IsThirdClassAtCap()) g_i64MasterExperience = static_cast<int64_t>(experience);
        else h.experience = static_cast<int32_t>(experience & 0xFFFFFFFFu);
        h.money = static_cast<int32_t>(zen);
        // The wider fields overwrite the 16-bit values stored above, as in the join.
        h.life = life;
        h.mana = mana;
        h.ability = ag;
        h.shield = sd;
    }
    // Marks each slot as not live, the hero's included; SetupCharacter then fills slot 0 again.
    for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Object.Live = 0;

    CHARACTER* hero = &g_Characters[0];
    // The message carries none of these fields. Clearing Live has left them readable, so they are
    // copied before SetupCharacter and written back after it.
    const uint8_t pk = hero->PKLevel, mark = hero->MarkKind, status = hero->GuildStatus;
    const uint8_t guildKind = hero->GuildKind, relationship = hero->GuildRelationship;
    const int16_t guild = hero->GuildIndex;
    SetupCharacter(hero, MODEL_PLAYER, x, y, DirectionAngle(direction));
    hero->Key = static_cast<int16_t>(g_HeroKey);
    hero->MarkKind = mark;
    hero->GuildStatus = status;
    hero->GuildKind = guildKind;
    hero->GuildRelationship = relationship;
    hero->Class = g_HeroAttributes ? g_HeroAttributes->classCode : 0;
    hero->BodyVariant = 0;
    hero->PKLevel = pk;
    hero->Object.Kind = 1;
    hero->GuildIndex = guild;
    hero->SafeZone = 1;
    g_pHero = hero;
    SetHeroPartsFromEquipment(hero);
    SetCharacterStandAction(hero);

    SpawnEntryEffect(hero);
    // Relies on the Key set above; with a different key the hero would not be spared.
    EmptyView();
    LeaveCursedTemple(world);
    const int old = g_MapManager.WorldActive;
    if (world != old) {
        LoadWorldOf(world);
        // The parts were first set while the old world was still active, so they are set once more
        // when Chaos Castle is entered or left.
        if ((CMapManager::IsChaosCastle(old) && old != world) || CMapManager::IsChaosCastle(world))
            SetHeroPartsFromEquipment(hero);
        StopWorldSounds();
        hero->Object.Position[2] = HeroHeight(hero->Object);
    }
    CreatePetDarkSpiritIfEquipped(hero);
    g_iStrengthenValue = 0;
    // Placed after the guild fields have been restored to the rebuilt record.
    UpdateCharacterGuildWarMark(hero);
    ShowMapName();
    RefreshHeroGuildRing();
    HideEventWindows(world);
    HideAllWindows();
}

// Hands the single data byte on undivided; SetAmbientWeather receives kind and level together.
void ReceiveWeather(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveWeather");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t kindAndLevel = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveWeather] short frame dropped\r\n");
        return;
    }
    SetAmbientWeather(kindAndLevel);
}

// Form 0 carries rectangles of tiles and form 1 single tiles. Any other form is logged and changes
// nothing.
void ReceiveSetAttribute(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSetAttribute");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int form = r.Byte();
    const uint8_t bits = r.Byte();
    const int clear = r.Byte();
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveSetAttribute] short frame dropped\r\n");
        return;
    }
    g_ErrorReport.Write("Type:%d \r\n", form);
    if (form == 0) {
        // The Vivar Urazid gate opens at once when its tiles are freed.
        if (bits == 0x08 && CMapManager::IsBloodCastle(g_MapManager.WorldActive))
            StartGateSwing(g_MapManager.WorldActive, 36, 0, 1);
        // The overrun test above covers just the header. The declared count is clamped for entries
        // of 4 bytes, so that the loop does not trust the number in the message.
        const size_t count = r.ClampCount(declared, 4, 255);
        for (size_t n = 0; n < count; ++n) {
            const int x1 = r.Byte(), y1 = r.Byte(), x2 = r.Byte(), y2 = r.Byte();
            // Logs the declared count, which can be larger than the number of entries handled.
            // Both corners belong to the rectangle, hence the + 1: 10 to 12 is 3 tiles.
            g_ErrorReport.Write("count:%d, x:%d, y:%d \r\n", declared, x2 - x1 + 1, y2 - y1 + 1);
            // The grid is 256 tiles a side: a reversed corner pair marks nothing.
            if (x2 < x1 || y2 < y1) continue;
            // The last argument is false for clear 1 and true for clear 0. Through the cast to a
            // byte, clear 2 becomes 255 and is true as well.
            SetTerrainAttributeRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, bits, static_cast<uint8_t>(1 - clear) != 0);
        }
    } else if (form == 1) {
        const size_t count = r.ClampCount(declared, 2, 255);
        for (size_t n = 0; n < count; ++n) {
            const int x = r.Byte(), y = r.Byte();
            // In this form any value other than 0 removes the bits.
            if (clear != 0) {
                g_ErrorReport.Write("SubTerrainAttribute - count:%d, x:%d, y:%d \r\n", declared, x, y);
                SubTerrainAttribute(x, y, bits);
            } else {
                g_ErrorReport.Write("AddTerrainAttribute - count:%d, x:%d, y:%d \r\n", declared, x, y);
                AddTerrainAttribute(x, y, bits);
            }
        }
    }
}

namespace {

// Opens the box of a layout; a text, when given, is added as the box's own line.
template <class L>
void OpenEventBox(int text = 0) {
    CLayoutHolder<L> holder;
    VORN3B::CNewUICommonMessageBox* box = nullptr;
    // Text number 0 stands for no extra line, and the text is added only when the box was really
    // opened.
    if (OpenMsgBox(&holder, &box) && box && text) box->AddText(g_TextTable.GetText(text));
}

// The pointer starts as null, so if no box was made the text is skipped.
void OpenDialogBox(const char* text) {
    CLayoutHolder<VORN3B::CDialogMsgBoxLayout> holder;
    VORN3B::CDialogMsgBox* box = nullptr;
    OpenMsgBox(&holder, &box);
    if (box) box->AddText(text, 0xFFFFFFFFu, false);
}

void OkBox(int text) { VORN3B::CreateOkMessageBox(g_TextTable.Get(text).c_str()); }

// Takes tile numbers and places the effect at the tile's centre, at terrain height: a of 5 gives X
// 550. Commands 0 and 59 differ only in the sub type.
void Firecracker(int a, int b, int subType) {
    const float position[3] = {(a + 0.5f) * 100.0f, (b + 0.5f) * 100.0f,
                               GetTerrainHeight((a + 0.5f) * 100.0f, (b + 0.5f) * 100.0f)};
    const float angle[3] = {0, 0, 0};
    const float light[3] = {1, 1, 1};
    SpawnEffect(EFFECT_FIREWORK_SPRAY, position, angle, light, subType);
}

}  // namespace

// Reads a command byte and two argument bytes. Both arguments must be present even for commands
// that ignore them, or the message is dropped.
void ReceiveServerCommand(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerCommand");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int command = r.Byte();
    const int a = r.Byte(), b = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveServerCommand] short frame dropped\r\n");
        return;
    }
    switch (command) {
    case 0: Firecracker(a, b, 0); break;
    // Two separate blocks of texts: 19 shows text 669, while 20 shows text 830.
    case 1: OkBox(a < 20 ? 650 + a : 810 + a); break;
    case 2: PlaySoundEffect(90); break;
    case 3: OkBox(710 + a); break;
    case 4: OkBox(725 + a); break;
    case 5:
        // The dialog table holds 200 texts; a number past them shows nothing.
        if (a < MAX_DIALOGS) OpenDialogBox(g_DialogTable[a].text);
        else g_ErrorReport.Write("[ReceiveServerCommand] dialog %d dropped\r\n", a);
        break;
    case 6: OkBox(449); break;
    case 13: OkBox(1826); break;
    case 14:
        // Each value picks its own box; one that is not listed, such as 4, shows nothing.
        if (a == 0) OpenEventBox<VORN3B::CWhiteAngelEventLayout>();
        else if (a == 1) OkBox(2024);
        else if (a == 2) OkBox(2022);
        else if (a == 3 || a == 5) OkBox(2023);
        break;
    case 15:
        if (a == 0) OkBox(2022);
        else if (a == 1) OpenEventBox<VORN3B::CHarvestEventLayout>();
        else if (a == 2) OkBox(2023);
        break;
    case 16:
        // The layout is the same for both values and just the added line differs: 2588 for 0 and
        // 2585 for 1.
        if (a == 0 || a == 1) OpenEventBox<VORN3B::CSantaTownSantaMsgBoxLayout>(a == 0 ? 2588 : 2585);
        else if (a == 2) OkBox(2587);
        else if (a == 3) OkBox(2023);
        break;
    case 17: OpenEventBox<VORN3B::CSantaTownLeaveMsgBoxLayout>(); break;
    // Command 47 shows text 1823, 48 shows 1824 and 49 shows 1825.
    case 47: case 48: case 49: OkBox(1776 + command); break;
    case 55: case 56: case 57: {
        // Text numbers of the name put into text 2043, indexed by command - 55: command 56 uses
        // text 56.
        static const int kNames[3] = {39, 56, 57};
        char text[512];
        std::snprintf(text, sizeof(text), "%s",
                      FormatTextName(g_TextTable.Get(2043).c_str(), g_TextTable.Get(kNames[command - 55]).c_str()).c_str());
        VORN3B::CreateOkMessageBox(text);
        break;
    }
    case 58: {
        // The key is big-endian with its top bit masked off: a 0x81 and b 0x05 give 0x8105, then
        // 0x0105. An unknown key gives an index outside the table and the effect is skipped.
        const int index = FindCharacterByKey((a * 256 + b) & 0x7FFF);
        if (index < MAX_CHARACTERS) {
            OBJECT& o = g_Characters[index].Object;
            SpawnEffect(EFFECT_BLOSSOM, o.Position, o.Angle, o.Light, 0, &o);
            PlaySoundEffect(809, &o);
        }
        break;
    }
    case 59: Firecracker(a, b, 1); break;
    case 60: g_PortalMgr.ResetRevivePosition(); break;
    case 61: g_PortalMgr.ResetPortalPosition(); break;
    default: break;
    }
}

// The caller supplies the text, while the display settings are read from the packet here. An empty
// text, a short frame or a missing slide window shows nothing, without a log line.
void ShowSlideNotice(const uint8_t* packet, const char* text, int kind) {
    if (!*text) return;
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int priority = r.Byte();
    r.Skip(1);
    const int repeatCount = r.Word();
    const uint32_t colour = r.Dword();
    const int speed = r.Byte();
    CNewUISlideWindow* slide = CNewUISystem::GetInstance()->GetNewUISlideWindow();
    if (r.Overrun() || !slide) return;
    // The speed arrives in tenths, so 25 becomes 2.5, and the kind is passed on less 10, so 12
    // becomes 2.
    slide->GetSlideHelpMgr().AddSlideText(priority, repeatCount, text, kind - 10, speed / 10.0f, colour);
}
