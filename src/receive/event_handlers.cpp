// Receive handlers of the event, match, duel and timed-world messages.
#include "receive/event_handlers.h"

#include <string>

#include "characters/character_table.h"
#include "core/packet_reader.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/items/mix_recipes.h"
#include "characters/character_actions.h"
#include "core/error_report.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "items/item_predicates.h"
#include "net/frame_reader.h"

#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "world_modules/zedivez_tower_state.h"
#include "world_modules/zozavuz_event.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/direction.h"
#include "ui/windows/events/zoz_avuz.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/world_hooks.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/cursed_temple_progress_msgbox.h"
#include "assets/sound_effects.h"
#include "ui/windows/events/cursed_temple_enter.h"
#include "ui/windows/events/cursed_temple_result.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/events/event_entry_msgboxes.h"
#include "ui/windows/events/exchange_lucky_coin.h"
#include "ui/windows/events/lucky_coin_msgbox_layouts.h"
#include "ui/windows/events/registration_lucky_coin.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/npcs/npc_dialogue.h"
#include "ui/windows/social/sworn_ranking.h"
#include "ui/windows/events/zedivez2nd_enter_npc.h"
#include "ui/windows/events/zedivez_info_window.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "world/ambient_creatures.h"
#include "world/terrain_queries.h"

// Each handler takes one received frame, traces it, reads its fields at fixed offsets through a
// PacketReader and passes them to the state or window concerned. Handlers that read fields
// themselves test Overrun once after a run of reads and drop a short frame, though a few close
// windows first. Others hand the raw frame to the match or the Cursed Temple classes, which read
// it themselves. State lives outside the handlers, in globals such as g_pHero, g_pCurrentMatch and
// g_iEventValue, in the world modules and in the UI windows. A window or match may be absent, so
// many handlers look it up and test it for each frame.
void ReceiveEventState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventState");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t on = r.Byte();
    const uint8_t kind = r.Byte();
    if (r.Overrun()) return;
    // Both kinds share one variable, so the later message wins: kind 3 with `on` 7 stores 3, and
    // kind 1 with `on` 0 after it stores 0. Another kind leaves the state as it was.
    if (kind == 1) g_WorldEventState = on ? 1 : 0;
    else if (kind == 3) g_WorldEventState = on ? 3 : 0;
    // Runs for unknown kinds too, and also when the state did not change.
    ClearFlyingCreatures();
}

namespace {

void ShowEntryBox(const std::string& text) { VORN3B::CreateOkMessageBox(text.c_str(), 0xFFFFFFFFu); }

// An entry refusal's line: a text alone, or a text formatted with a place's name, a number or both.
struct EntryRefusal {
    // Matched against the result byte of the answer. The tables have no row for 0, so that result
    // shows no box.
    int result;
    // Text number of the line itself; it serves as the format when a place or a number is set.
    int text;
    int place;   // text number of the place's name, 0 for none
    int number;  // 0 for none
};

// The row {5, 853, 1146, 10} formats text 853 with the name in text 1146 and the number 10; {6,
// 867, 0, 6} formats text 867 with 6 alone. The case with both fields must be tested first, since
// either single test would also match it and leave one value out.
std::string RefusalLine(const EntryRefusal& e) {
    const char* format = g_TextTable.GetText(e.text);
    if (e.place && e.number) return FormatTextNameNumber(format, g_TextTable.GetText(e.place), e.number);
    if (e.place) return FormatTextName(format, g_TextTable.GetText(e.place));
    if (e.number) return FormatTextNumber(format, e.number);
    return format;
}

// The box of the refusal that matches the result; an unknown result shows none.
template <size_t N>
void ShowRefusal(const EntryRefusal (&table)[N], int result) {
    // The first row with the result wins and ends the search, so a second row with the same result
    // would never show.
    for (const EntryRefusal& e : table)
        if (e.result == result) return ShowEntryBox(RefusalLine(e));
}

// The answer closes what asked (the entry window, or every window) before its result shows.
void HideEntryWindows(int window) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui) return;
    // A negative window number stands for every window; a real number closes that window alone.
    if (window < 0) ui->HideAll();
    else ui->Hide(window);
}

// Text `format` with the name of text `name` and the number when there is one, else text `none` with it.
std::string EntryLine(int number, int format, int none, int name) {
    const char* place = g_TextTable.GetText(name);
    // The name goes in before the number. EntryLine(3, 851, 850, 1146) fills text 851 with the
    // name in text 1146 and 3; with number 0 it fills text 850 with the name alone.
    return number ? FormatTextNameNumber(g_TextTable.GetText(format), place, number)
                  : FormatTextName(g_TextTable.GetText(none), place);
}

// The new line takes over the old number, so it can be read back with GetText, as
// ReceiveEventEntryResult does with 1154 and 1155. The caller has built `text` as a string of its
// own, so removing the old entry does not touch it.
void ReplaceText(int number, const std::string& text) {
    g_TextTable.RemoveText(number);
    g_TextTable.AddText(number, text.c_str());
}

}  // namespace

void ReceiveDevilSquareEnterResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDevilSquareEnterResult");
    // Result 6 is the one row with a place: text 2043 takes the name in text 39.
    static const EntryRefusal kRefusals[] = {{1, 677, 0, 0}, {2, 678, 0, 0},  {3, 686, 0, 0},
                                             {4, 687, 0, 0}, {5, 679, 0, 0}, {6, 2043, 39, 0}};
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t result = r.Byte();
    constexpr int kDevilSquareEntry = 19;
    // Comes before the overrun test, so the entry window closes even when the frame is too short
    // to hold a result.
    HideEntryWindows(kDevilSquareEntry);
    if (!r.Overrun()) ShowRefusal(kRefusals, result);
}

void ReceiveEventEntryResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventEntryResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t kind = r.Byte();
    const uint8_t number = r.Byte();
    // The overrun test sits in each case because kind 4 needs two more bytes than the others. An
    // unknown kind is ignored.
    switch (kind) {
        case 1:
            if (r.Overrun()) return;
            ShowEntryBox(number ? FormatTextNumber(g_TextTable.GetText(644), number) : g_TextTable.GetText(643));
            return;
        case 2:
        case 5:
            if (r.Overrun()) return;
            // Kinds 2 and 5 use the same two texts and differ only in the place's name, text 1146
            // or 2369.
            ShowEntryBox(EntryLine(number, 851, 850, kind == 2 ? 1146 : 2369));
            return;
        case 4: {
            // Kind 4 goes on with the count and then the low byte of the time, `number` being its
            // high byte. These reads must stay in this order.
            const uint8_t count = r.Byte();
            const uint8_t low = r.Byte();
            if (r.Overrun()) return;
            // The time value's two bytes lie around the count.
            const int seconds = number * 256 + low;
            if (seconds != 0) {
                // With number 1 and low 69 the value is 325: text 1164 takes 325 / 60 = 5, and
                // text 851 takes the name and the rest, 25.
                ReplaceText(1154, FormatTextNumber(g_TextTable.GetText(1164), seconds / 60) +
                                      FormatTextNameNumber(g_TextTable.GetText(851), g_TextTable.GetText(1147),
                                                           seconds % 60));
            } else {
                // The second line reads the count against a fixed 100, so a count of 37 is given
                // as the pair 37 and 100.
                const int64_t outOf[2] = {count, 100};
                ReplaceText(1154, FormatTextName(g_TextTable.GetText(850), g_TextTable.GetText(1147)));
                // Done in two passes: the name goes into text 1156 first, and the result is then
                // the format for the two numbers.
                ReplaceText(1155, FormatTextNumbers(
                                      FormatTextName(g_TextTable.GetText(1156), g_TextTable.GetText(1147)).c_str(),
                                      outOf, 2));
            }
            // Either way the wait box, whose OK asks to enter.
            CLayoutHolder<VORN3B::CChaosCastleTimeCheckMsgBoxLayout> holder;
            VORN3B::CNewUICommonMessageBox* box = nullptr;
            // Without a box there is nothing to add lines to; the replaced texts stay in the table
            // all the same.
            if (!OpenMsgBox(&holder, &box) || !box) return;
            box->AddText(g_TextTable.GetText(1154));
            // Text 1155 is rewritten only when the time is zero. In the other case it may still
            // hold the line of an earlier answer, so it is left out.
            if (seconds == 0) box->AddText(g_TextTable.GetText(1155));
            return;
        }
        default:
            return;
    }
}

void ReceiveEventMatchTime(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventMatchTime");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    // Match codes are one above the byte sent: byte 15 becomes code 16. The sum is an int, so byte
    // 255 gives 256 and does not wrap to 0.
    const int code = r.Byte() + 1;
    if (r.Overrun()) return;
    const int world = g_MapManager.WorldActive;
    if (g_MapManager.IsCursedTemple()) {
        // In the Cursed Temple only the bytes 15 and 16 get through; other codes leave the event
        // flag and the notice untouched.
        if (code != 16 && code != 17) return;
        CursedTemple::GetInstance()->SetEventFlag(0, 0);
    } else if (world >= 65 && world <= 68) {
        // Worlds 65 to 68 take the codes 17 to 20, which are the bytes 16 to 19. Outside these
        // worlds and the Cursed Temple no code is filtered.
        if (code < 17 || code > 20) return;
    }
    if (g_pCurrentMatch) g_pCurrentMatch->SetEventStateNotice(code);
}

void ReceiveEventMatchResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventMatchResult");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    // This byte is handed to the match twice, as its second and as its last argument. The records
    // begin right after the kind, at byte 5, where the reader stands when it is asked for Current
    // and Remaining.
    const uint8_t value = r.Byte();
    const uint8_t kind = r.Byte();
    if (r.Overrun() || !g_pCurrentMatch) return;
    // The match takes no more records than the frame holds.
    g_pCurrentMatch->ReceiveMatchResult(kind, value, r.Current(), r.Remaining(), value);
}

// The three values are replaced together or not at all: ReceiveEventWindow and ReceiveNpcValue96
// write them only when none of the received words is -1, the value that marks them as unset here.
int16_t g_EventNpcInfo[3] = {-1, -1, -1};

void ReceiveEventWindow(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventWindow");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t kind = r.Byte();
    const int32_t count = r.Int();
    // A braced list is evaluated from left to right, so the words keep their order in the frame.
    // As arguments of a plain function call the three reads would have no fixed order.
    const int16_t words[3] = {r.Short(), r.Short(), r.Short()};
    if (r.Overrun()) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui) ui->HideAll();
    // Stored one higher so that 0 can mean none: kind 1 leaves 2 here. Kinds 0 and 2 open their
    // own windows below and put it back to 0.
    g_iEventNpcWindowKind = kind + 1;
    // Set before a window shows, so the window can already find the new value when it opens.
    g_iEventValue = count;
    if (kind == 2) {
        if (ui) ui->Show(59);
        g_iEventNpcWindowKind = 0;
    } else if (kind == 0) {
        if (ui) ui->Show(60);
        g_iEventNpcWindowKind = 0;
        // One -1 among the words keeps the three earlier values, while window 60 still opens.
        if (words[0] != -1 && words[1] != -1 && words[2] != -1)
            for (int i = 0; i < 3; ++i) g_EventNpcInfo[i] = words[i];
    }
}

void ReceiveEventValue(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventValue");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t value = r.Int();
    // -1 stands for no value and keeps the one already stored.
    if (r.Overrun() || value == -1) return;
    g_iEventValue = value;
}

void ReceiveNpcValue96(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveNpcValue96");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int16_t words[3] = {r.Short(), r.Short(), r.Short()};
    // The same rule as in ReceiveEventWindow: a single -1 rejects the whole set, so old and new
    // words never mix.
    if (r.Overrun() || words[0] == -1 || words[1] == -1 || words[2] == -1) return;
    for (int i = 0; i < 3; ++i) g_EventNpcInfo[i] = words[i];
}

void ReceiveEventEnterResult9A(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventEnterResult9A");
    // Results 2 and 5 use the same texts as 8 and 9, but with the name in text 1146 and the number
    // 10 in place of text 1147 and 100. The numbering differs from the table in
    // ReceiveEventEnterResultAF, so the two cannot be exchanged: result 8 is text 852 here and
    // text 2043 there.
    static const EntryRefusal kRefusals[] = {{1, 854, 0, 0},    {2, 852, 1146, 0}, {3, 686, 0, 0},
                                             {4, 687, 0, 0},    {5, 853, 1146, 10}, {6, 867, 0, 6},
                                             {7, 2043, 56, 0},  {8, 852, 1147, 0}, {9, 853, 1147, 100}};
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t result = r.Byte();
    // Closes every window first, whatever the result, even for a short frame; the box has to open
    // afterwards or it could be closed with the rest.
    HideEntryWindows(-1);
    if (!r.Overrun()) ShowRefusal(kRefusals, result);
}

void ReceiveMatchGameInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMatchGameInfo");
    // The match reads its own fields: a frame short of them is not passed on.
    PacketReader r = FrameReader(packet);
    // Nothing is read here. Moving to byte 13 only proves that bytes 0 to 12 are in the frame, and
    // this number has to grow if the match comes to read further.
    r.Seek(13);
    if (r.Overrun() || !g_pCurrentMatch) return;
    g_pCurrentMatch->ReceiveMatchState(packet);
}

void ReceiveEventEnterResultAF(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEventEnterResultAF");
    static const EntryRefusal kRefusals[] = {{1, 854, 0, 0}, {2, 852, 1147, 0}, {3, 686, 0, 0}, {4, 687, 0, 0},
                                             {5, 853, 1147, 100}, {6, 867, 0, 6}, {7, 423, 0, 0}, {8, 2043, 57, 0}};
    PacketReader r = FrameReader(packet);
    // The result stands at byte 4 here, one byte later than in ReceiveEventEnterResult9A.
    r.Seek(4);
    const uint8_t result = r.Byte();
    HideEntryWindows(-1);
    if (!r.Overrun()) ShowRefusal(kRefusals, result);
}

void ReceiveKillCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveKillCount");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t count = r.Byte();
    if (r.Overrun() || !g_pHero) return;
    // While the count runs only the number is updated; the skill slots are touched when it reaches
    // zero.
    if (count != 0) {
        g_pHero->KillCount = count;
        return;
    }
    // The count is over: the skill chosen before it is chosen again.
    if (g_pHero->SavedSkillSlot != 255) g_pHero->SkillSlot = g_pHero->SavedSkillSlot;
    // 255 marks that no slot is saved. Resetting it makes a repeated zero harmless: with slot 3
    // saved, the first zero selects 3, and a second one leaves whatever the player has chosen
    // since.
    g_pHero->SavedSkillSlot = 255;
    g_pHero->KillCount = 0;
}

void ReceiveZozavuzState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t occupation = r.Byte();
    const uint8_t state = r.Byte();
    if (r.Overrun()) return;
    ZozAvuz34::SetState(occupation, state);
    // The tower event and the scene direction get the same state, so the two stay in step. The
    // direction has no use for the occupation.
    CDirection::GetInstance()->m_MVP1STDirection.SetState(state);
}

void ReceiveZozavuzInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t gauge = r.Int();
    uint8_t altars[ZOZAVUZ_ALTARS];
    r.Bytes(altars, sizeof altars);
    // The buffer has no initial values, so it may be passed on only after this test has shown that
    // the gauge and all altar bytes were read.
    if (r.Overrun()) return;
    ZozAvuz34::SetAltarStates(gauge, altars);
}

// The five altars' keys follow one another: an altar's number is its key minus this.
constexpr int kAltarKeyBase = 316;

void ReceiveZozavuzAltarState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzAltarState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    const uint8_t altarState = r.Byte();
    // The key is sent high byte first. Key 318 means altar 2, as 318 - 316 = 2; the five altars
    // have the keys 316 to 320 and the numbers 0 to 4.
    const uint16_t altarKey = r.WordBE();
    if (r.Overrun() || !g_pHero) return;
    // Result 0 ends the hero's binding to an altar and result 1 starts it. Other results change
    // nothing.
    if (result == 0) {
        // Buff 26 is on the hero for as long as the binding lasts: it is registered under result 1
        // and has to come off here.
        g_pHero->Object.Buffs.UnregisterBuff(26);
        // The binding is over: the altar's pose loops and would hold until the hero's next walk.
        if (g_pHero->Object.CurrentAction == 238 && !g_pHero->Moving) SetCharacterStandAction(g_pHero);
        // Level 260 itself still gets the first box. Missing hero attributes count as too low a
        // level and lead to the second.
        if (g_HeroAttributes && g_HeroAttributes->level >= 260) {
            CLayoutHolder<VORN3B::CCry_Wolf_Wat_Set_Temple1> holder;
            OpenMsgBox(&holder);
        } else {
            CLayoutHolder<VORN3B::CCry_Wolf_Dont_Set_Temple1> holder;
            OpenMsgBox(&holder);
        }
    } else if (result == 1) {
        CLayoutHolder<VORN3B::CCry_Wolf_Set_Temple> holder;
        OpenMsgBox(&holder);
        // A key outside the five altars names none: the setter drops it.
        ZozAvuz34::SetAltarState(altarKey - kAltarKeyBase, altarState);
        // The buff and the pose belong together: result 0 takes off the same buff and looks for
        // the same action, 238, to know whether the hero must stand up.
        g_pHero->Object.Buffs.RegisterBuff(26);
        SetAction(&g_pHero->Object, 238);
        // Reports the pose with the hero's present heading. The number sent is 130, not the local
        // action 238, so the two must not be merged into one constant.
        SendRequestAction(GetDirectionCode(g_pHero->Object.Angle[2]), 130);
    }
}

void ReceiveZozavuzScore(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzScore");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t first = r.Byte();
    const uint8_t second = r.Byte();
    if (r.Overrun()) return;
    // The pair is kept in the event state even when the window does not exist; the window only
    // gets a copy to show.
    ZozAvuz34::SetTimeReport(first, second);
    if (CNewUIZozAvuz* window = GetNewUIZozAvuz()) window->SetRemainTime(first, second);
}

void ReceiveZozavuzBossHp(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzBossHp");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t percent = r.Int();
    const uint8_t info = r.Byte();
    if (r.Overrun()) return;
    ZozAvuz34::SetBossHP(percent, info);
}

void ReceiveZozavuzLeftTime(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzLeftTime");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t grade = r.Byte();
    // Bytes 5 to 7 lie between the grade and the experience and are not read.
    r.Seek(8);
    const int32_t experience = r.Int();
    if (r.Overrun()) return;
    ZozAvuz34::SetPersonalResult(grade, experience);
}

void ReceiveZozavuzMonsters(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzMonsters");
    // The size of a row in the frame, not of what is used of it: the fields end at byte 16 of the
    // row. With 70 bytes left after the count, an announced 5 comes down to three whole rows.
    constexpr size_t kRowSize = 20;
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t announced = r.Byte();
    if (r.Overrun()) return;
    // Rows the frame does not hold whole are not read; a row index outside the table is dropped there.
    const size_t rows = r.ClampCount(announced, kRowSize, announced);
    for (size_t i = 0; i < rows; ++i) {
        // Each row has a reader of its own, limited to its 20 bytes, so a field read too far
        // cannot run into the next row.
        PacketReader row(r.Current(), kRowSize);
        const uint8_t index = row.Byte();
        char name[ZOZAVUZ_RANK_NAME];
        row.Bytes(name, sizeof name);
        // The score is at byte 12 of the row however long the name buffer is, so the reader is
        // placed there and does not rely on where the name ended.
        row.Seek(12);
        const int32_t score = row.Int();
        const uint8_t characterClass = row.Byte();
        ZozAvuz34::SetRankEntry(index, characterClass, score, name);
        // The outer reader moves by the full row size, since the row's own reader does not advance
        // it.
        r.Skip(kRowSize);
    }
}

// The answer to the combining window's open request: the bonus rate it shows beside its own.
void ReceiveZozavuzBenefit(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzBenefit");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t bonus = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveZozavuzBenefit] short frame dropped\r\n");
        return;
    }
    g_MixRecipeMgr.SetPlusChaosRate(bonus);
}

void ReceiveZozavuzResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZozavuzResult");
    PacketReader r = FrameReader(packet);
    // The strike's fields start at byte 6; bytes 4 and 5 are passed over.
    r.Seek(6);
    const uint8_t direction = r.Byte();
    const uint8_t ignored = r.Byte();
    const uint8_t tileX = r.Byte();
    const uint8_t tileY = r.Byte();
    if (r.Overrun()) return;
    ZozAvuz34::SpawnArrowStrike(direction, ignored, tileX, tileY);
}

// Code 0 lets the hero in: every window closes; the refusals become a chat line.
void ReceiveCursedTempleState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t code = r.Byte();
    if (r.Overrun()) return;
    // The windows close before the result is handed on, so something opened in answer to the entry
    // is not closed again at once.
    if (code == 0) CNewUISystem::GetInstance()->HideAll();
    CursedTemple::GetInstance()->ReceiveEnterResult(code);
}

void ReceiveCursedTempleEnterInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleEnterInfo");
    // The same raw frame goes to two readers, the system window's game info and the temple's
    // score. A change of its layout concerns both.
    CNewUICursedTempleSystem::UpdateGameInfo(packet);
    CursedTemple::GetInstance()->ReceiveScore(packet);
}

void ReceiveCursedTempleSkillUse(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleSkillUse");
    CNewUICursedTempleSystem::ReceiveSkillResult(packet);
}

void ReceiveCursedTempleResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleResult");
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The count matters only to the entry window, number 30. When it is absent or of another type,
    // the frame has no effect.
    if (auto* entry = dynamic_cast<CNewUICursedTempleEnter*>(ui->GetNewUIWindow(30))) entry->SetEnterCount(packet);
}

// The match's end: the board takes the team of the open system window and the result.
void ReceiveCursedTempleSystem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleSystem");
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto* board = dynamic_cast<CNewUICursedTempleResult*>(ui->GetNewUIWindow(32));
    ui->HideAll();
    if (ui->IsVisible(VORN3B::INTERFACE_CURSED_TEMPLE_SYSTEM)) {
        if (board) {
            // The old result is wiped before the team is set, so that the wipe cannot take the new
            // team with it.
            board->ClearResult();
            board->m_iOwnTeam = CNewUICursedTempleSystem::Match().team;
        }
        ui->Hide(VORN3B::INTERFACE_CURSED_TEMPLE_SYSTEM);
    }
    PlaySoundEffect(739);
    ui->Show(32);
    // Filled in last, once the board has its team and is on the screen.
    if (board) board->SetResult(packet);
}

void ReceiveCursedTempleRank(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleRank");
    CNewUICursedTempleSystem::SetSkillPoint(packet);
}

void ReceiveCursedTempleRemain(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleRemain");
    CNewUICursedTempleSystem::SetCharacterEffect(packet);
}

void ReceiveCursedTempleTime(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleTime");
}

// The event state is the code plus one; code 1 starts the game in the system window.
void ReceiveCursedTempleUser(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleUser");
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    const uint8_t code = r.Byte();
    if (r.Overrun()) return;
    // Held in an int, so code 255 gives 256 and not 0.
    const int state = code + 1;
    if (state == 2) {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        ui->HideAll();
        // The reset has to come before the timer's start and the window's show, so that the new
        // match does not open on what the last one left.
        CNewUICursedTempleSystem::ResetGame();
        CNewUICursedTempleSystem::StartTimer();
        PlaySoundEffect(735);
        ui->Show(VORN3B::INTERFACE_CURSED_TEMPLE_SYSTEM);
    }
    // The temple gets each state, not only the 2 that starts the game.
    CursedTemple::GetInstance()->SetState(state);
}

// The caster takes its event action; one chain effect runs to each target that is not the one before.
void ReceiveCursedTempleSkill(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCursedTempleSkill");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // The two byte orders differ: the skill is read with WordBE, high byte first, while the
    // caster's key and the target keys are read with Word. Swapping them would find the wrong
    // characters.
    const uint16_t skill = r.WordBE();
    const uint16_t casterKey = r.Word();
    const uint8_t count = r.Byte();
    if (r.Overrun()) return;
    const int casterIndex = FindCharacterByKey(casterKey);
    CHARACTER* caster = GetCharacterByIndex(casterIndex);
    if (!caster) return;
    const int helper = caster->Helper.Type;
    // Three mounts have an action of their own, 161 to 163; a caster with another helper or none
    // takes 160.
    const int action =
        helper == MODEL_MOUNT_7795 ? 161 : helper == MODEL_MOUNT_7796 ? 162 : helper == MODEL_MOUNT_7830 ? 163 : 160;
    SetAction(&caster->Object, action);
    caster->Skill = skill;
    // The chain starts at the caster, so a target list that begins with the caster makes no link
    // from the caster to itself.
    OBJECT* previous = &caster->Object;
    // The fields before end at byte 8. Byte 9 is skipped and the target keys start at byte 10.
    r.Seek(10);
    for (int n = 0; n < count; ++n) {
        const uint16_t targetKey = r.Word();
        // The count may promise more keys than the frame holds. The loop then stops, and the links
        // already made stay.
        if (r.Overrun()) break;
        CHARACTER* target = GetCharacterByIndex(FindCharacterByKey(targetKey));
        // A skipped target does not become `previous`, so the next link starts from the last one
        // reached. Targets A, A, B give the links caster to A and A to B, with n at 0 and 2, since
        // n also counts the skipped entries.
        if (!target || &target->Object == previous || !target->Object.Live) continue;
        const float angle[3] = {-60.0f, 0.0f, caster->Object.Angle[2]};
        SpawnEffect(EFFECT_LIGHTNING_LINK, caster->Object.Position, angle, caster->Object.Light, n, previous, targetKey);
        previous = &target->Object;
    }
}

namespace {
// Null when there is no UI system, when the window does not exist or when it is of another type
// than `Window`, so callers need only one test.
template <class Window>
Window* EventWindow(int id) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<Window*>(ui->GetNewUIWindow(id)) : nullptr;
}
constexpr int kRegistLuckyCoinWindow = 61, kExchangeLuckyCoinWindow = 62;
}  // namespace

void ReceiveRegistLuckyCoinCount(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRegistLuckyCoinCount");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int32_t count = static_cast<int32_t>(r.Dword());
    auto* window = EventWindow<CNewUIRegistrationLuckyCoin>(kRegistLuckyCoinWindow);
    // The count is read unsigned and turned into a signed number; values from 0x80000000 up become
    // negative and are dropped here.
    if (!r.Overrun() && count >= 0 && window) window->SetCoinCount(count);
}

void ReceiveRegistLuckyCoinResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRegistLuckyCoinResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    auto* window = EventWindow<CNewUIRegistrationLuckyCoin>(kRegistLuckyCoinWindow);
    // The button is released for each result, also for a refusal or an unknown code. Otherwise it
    // would stay locked after a failed registration.
    if (window) window->UnlockRegisterButton();
    if (result == 0) {
        OpenLayoutMsgBox<VORN3B::CUseRegistLuckyCoinMsgBoxLayout>();
    } else if (result == 1) {
        // The count is at byte 8 and is read for result 1 only, so the other results may come in a
        // frame that ends after byte 4. If the count is missing, the window keeps its old one.
        r.Seek(8);
        const int32_t count = static_cast<int32_t>(r.Dword());
        if (!r.Overrun() && window) window->SetCoinCount(count);
    } else if (result == 100) {
        OpenLayoutMsgBox<VORN3B::CRegistOverLuckyCoinMsgBoxLayout>();
    }
}

void ReceiveExchangeLuckyCoin(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveExchangeLuckyCoin");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    // Released before the result is looked at, so a refused exchange can be tried again.
    if (auto* window = EventWindow<CNewUIExchangeLuckyCoin>(kExchangeLuckyCoinWindow)) window->UnlockExchangeButtons();
    if (result == 0) {
        OpenLayoutMsgBox<VORN3B::CExchangeLuckyCoinMsgBoxLayout>();
    } else if (result == 1) {
        // Success is the one result told by a line in the system log; 0 and 2 open a box, and
        // other codes show nothing.
        if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(g_TextTable.GetText(1888), 3);
    } else if (result == 2) {
        OpenLayoutMsgBox<VORN3B::CExchangeLuckyCoinInvenErrMsgBoxLayout>();
    }
}


void ReceiveZedivezState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZedivezState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // Declarators in one declaration are initialised in turn, so these are the bytes 4, 5, 6 and 7
    // in that order.
    const uint8_t state = r.Byte(), detail = r.Byte(), allowed = r.Byte(), count = r.Byte();
    const uint32_t seconds = r.Dword();
    if (r.Overrun()) return;
    if (auto* npc = EventWindow<CNewUIZedivez2ndEnterNpc>(29)) npc->SetEnterInfo(state, detail, allowed, count, seconds);
}

void ReceiveZedivezEntryAnswer(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZedivezEntryAnswer");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    if (r.Overrun()) return;
    if (auto* npc = EventWindow<CNewUIZedivez2ndEnterNpc>(29)) npc->ReceiveEnterResult(result);
}

namespace {

// Bytes 4 and 5 of a Zedivez frame: the stage and its detail (or the two counters).
bool ReadZedivezPair(const uint8_t* packet, uint8_t* first, uint8_t* second) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    *first = r.Byte();
    *second = r.Byte();
    // The outputs are written even for a short frame, so the caller may use them only when this
    // returns true.
    return !r.Overrun();
}

// Both receivers must get the same pair. The battle-state and state-change handlers come through
// here so that the direction and the tower do not drift apart.
void SetZedivezStates(uint8_t stage, uint8_t detail) {
    Zedivez3rdWorld::SetDirectionState(stage, detail);
    Zedivez3rdWorld::SetTowerState(stage, detail);
}

// The tower's information window shows in the battle's counting details.
bool ShowsZedivezInfo(uint8_t stage, uint8_t detail) {
    // Stage 3 has one such detail, 3. Stage 2 has three pairs, five apart: 3 and 4, 8 and 9, 13
    // and 14. So stage 2 with detail 4 shows the window, and detail 5 hides it.
    if (stage == 3) return detail == 3;
    if (stage != 2) return false;
    return detail == 3 || detail == 4 || detail == 8 || detail == 9 || detail == 13 || detail == 14;
}

}  // namespace

void ReceiveZedivezBattleState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZedivezBattleState");
    uint8_t stage, detail;
    // Unlike ReceiveZedivezStateChange, this neither asks which world is active nor touches the
    // information window.
    if (ReadZedivezPair(packet, &stage, &detail)) SetZedivezStates(stage, detail);
}

void ReceiveZedivezStateChange(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZedivezStateChange");
    uint8_t stage, detail;
    // The pair is read first, but a change that arrives outside this world is dropped whole:
    // neither the window nor the states follow it.
    if (!ReadZedivezPair(packet, &stage, &detail) || !IsZedivez3rdWorld()) return;
    constexpr int kZedivezInfo = 40;
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) {
        // Show and Hide are called only when the visibility really changes, so details 3 and 4 in
        // a row leave the open window alone.
        const bool shown = ui->IsVisible(kZedivezInfo);
        if (ShowsZedivezInfo(stage, detail)) {
            if (!shown) ui->Show(kZedivezInfo);
        } else if (shown) {
            ui->Hide(kZedivezInfo);
        }
    }
    SetZedivezStates(stage, detail);
}

void ReceiveZedivezResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZedivezResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t outcome = r.Byte();
    if (!r.Overrun()) Zedivez3rdWorld::SetResult(outcome);
}

void ReceiveZedivezTimeLeft(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveZedivezTimeLeft");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint32_t milliseconds = r.Dword();
    if (r.Overrun()) return;
    if (auto* info = EventWindow<CNewUIZedivezInfoWindow>(40)) info->SetRemainTime(milliseconds);
}

void Receive_ZedivezValue06(const uint8_t* packet) {
    TraceReceive(packet, "Receive_ZedivezValue06");
    PacketReader r = FrameReader(packet);
    // The action is at byte 6, two bytes further on than in the neighbouring messages.
    r.Seek(6);
    const uint8_t action = r.Byte();
    if (!r.Overrun()) SetZedivez3rdState(action);
}

void Receive_ZedivezValue07(const uint8_t* packet) {
    TraceReceive(packet, "Receive_ZedivezValue07");
    uint8_t monsters, users;
    // The layout is that of the state pair, but the two bytes are counters here, monsters first
    // and users second.
    if (ReadZedivezPair(packet, &monsters, &users)) Zedivez3rdWorld::SetMonsterCount(monsters, users);
}

// The three boss-state messages all carry the state at byte 4 and its value at byte 5.
static void SetRezedazBossState(const uint8_t* packet) {
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t state = r.Byte();
    const uint8_t value = r.Byte();
    if (r.Overrun()) return;
    // Without the map object for 57 the state is dropped and not kept for later.
    if (VORN4A::CGM_Rezedaz* rezedaz = GetRezedazMapObject(57)) rezedaz->SetBossState(state, value);
}

void ReceiveRezedazState10(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRezedazState10");
    SetRezedazBossState(packet);
}

void ReceiveRezedazState11(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRezedazState11");
    SetRezedazBossState(packet);
}

void ReceiveRezedazState12(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRezedazState12");
    SetRezedazBossState(packet);
}

void Receive_RezedazUnused13(const uint8_t* packet) {
    TraceReceive(packet, "Receive_RezedazUnused13");
}

void Receive_RezedazUnused14(const uint8_t* packet) {
    TraceReceive(packet, "Receive_RezedazUnused14");
}

void Receive_RezedazUnused15(const uint8_t* packet) {
    TraceReceive(packet, "Receive_RezedazUnused15");
}

// The NPC dialogue while it is open: the Sworn results move it to their dialogues.
static CNewUINPCDialogue* OpenNpcDialogue() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // A hidden dialogue counts as none, even though its window object may exist. A result that
    // arrives after the player has closed it is therefore dropped.
    if (!ui->IsVisible(INTERFACE_NPC_DIALOGUE)) return nullptr;
    return dynamic_cast<CNewUINPCDialogue*>(ui->GetNewUIWindow(INTERFACE_NPC_DIALOGUE));
}

void ReceiveSwornJoinResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSwornJoinResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    const int faction = r.Byte();
    if (r.Overrun()) return;
    // The faction goes along with the result whatever its value, so a refusal has to carry that
    // byte as well.
    if (CNewUINPCDialogue* dialogue = OpenNpcDialogue()) dialogue->ProcessSwornJoinResult(result, faction);
}

void ReceiveSwornLeaveResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSwornLeaveResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    if (CNewUINPCDialogue* dialogue = OpenNpcDialogue()) dialogue->ProcessSwornLeaveResult(result);
}

void ReceiveViewportSwornInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveViewportSwornInfo");
    PacketReader r = FrameReader(packet);
    // Byte 4 is passed over; the number of entries is at byte 5 and the entries start at byte 6.
    r.Seek(5);
    const int declared = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveViewportSwornInfo] short frame dropped\r\n");
        return;
    }
    constexpr size_t kEntrySize = 16;
    // Limited both by what the frame holds and by the size of the character table: 40 bytes of
    // entries make 2, whatever number was declared.
    const size_t count = r.ClampCount(declared, kEntrySize, MAX_CHARACTERS);
    const bool teamWorld = IsTeamBattleWorld(g_MapManager.WorldActive);
    for (size_t e = 0; e < count; ++e) {
        // The pointer is taken before the skip, which moves the reader on to the next entry.
        const uint8_t* entry = r.Current();
        r.Skip(kEntrySize);
        // The key is in bytes 1 and 2, high byte first, and its top bit is masked off: 0x81 and
        // 0x05 give 0x0105, which is 261.
        const int key = ((entry[1] << 8) | entry[2]) & 0x7FFF;
        CHARACTER* c = &g_Characters[FindCharacterByKey(key)];
        c->SwornFaction = entry[0];
        c->SwornRank = entry[8];
        c->SwornMark = entry[12];
        // The three fields are stored in all worlds, but only the team battle worlds go on to draw
        // a ring.
        if (!teamWorld) continue;
        // Without a hero each character gets the enemy ring. The test uses the hero's faction at
        // this moment, so a faction set later does not change a ring drawn here.
        const bool sameTeam = g_pHero && g_pHero->SwornFaction == c->SwornFaction;
        const float angle[3] = {0.0f, 0.0f, 0.0f};
        const float light[3] = {0.0f, 0.0f, 0.0f};
        SpawnEffect(sameTeam ? EFFECT_GUILD_RING : EFFECT_ENEMY_RING, c->Object.Position, angle, light, 0, &c->Object);
    }
}

void ReceivePlayerSwornInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePlayerSwornInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t faction = r.Byte();
    // The frame has gaps: bytes 5 to 7 and 13 to 15 are skipped, which puts the ranking at byte 8,
    // the grade at 12 and the last two values at 16 and 20. A whole frame has at least 24 bytes.
    r.Seek(8);
    const int32_t ranking = r.Int();
    const uint8_t grade = r.Byte();
    r.Seek(16);
    const int32_t contribution = r.Int(), nextGrade = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePlayerSwornInfo] short frame dropped\r\n");
        return;
    }
    // Hero and ranking window are served independently, and either may be missing. The hero's
    // SwornRank takes the grade; the ranking goes to the window alone.
    if (g_pHero) {
        g_pHero->SwornFaction = faction;
        g_pHero->SwornRank = grade;
    }
    if (CNewUISwornRanking* window = GetNewUISwornRanking()) {
        window->SetContribution(contribution);
        window->SetRanking(ranking);
        window->SetNextGradePoints(nextGrade);
    }
}

void ReceiveSwornReward(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSwornReward");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    if (r.Overrun()) return;
    // As with the join and leave results, only an open dialogue takes the answer.
    if (CNewUINPCDialogue* dialogue = OpenNpcDialogue()) dialogue->ProcessSwornRewardResult(result);
}
