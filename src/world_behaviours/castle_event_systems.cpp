// The Vivar Urazid and Zivad Ivodov matches: their state messages, timer panels, marks, gates, rings and
// result boxes.
#include "world_behaviours/castle_event_systems.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "core/packet_reader.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world_behaviours/chaos_castle_world.h"
#include "world_behaviours/gate_swing.h"
#include "world_behaviours/upcalls.h"

namespace {

// Each match feeds and hides only its own panel.
constexpr int kBloodCastleTimer = 44, kChaosCastleTimer = 45;
constexpr int kEventPose = 228;

int World() { return g_MapManager.WorldActive; }

struct MatchStateFields {
    int type, timeLeft, count1, count2, keyWord, mark;
};

// A frame the handler has checked for its 13 bytes: type at 3, then the words from 4 and the mark at 12.
MatchStateFields ReadFields(const uint8_t* frame) {
    PacketReader r(frame, 13);
    MatchStateFields f{};
    // Every read moves the reader on: the type at 3, words at 4, 6, 8 and 10, the mark at 12.
    // Reordering these lines would shift the fields.
    r.Seek(3);
    f.type = r.Byte();
    f.timeLeft = r.Word();
    f.count1 = r.Word();
    f.count2 = r.Word();
    f.keyWord = r.Word();
    f.mark = r.Byte();
    return f;
}

// The key's character takes the mark and every other loses its own; a key nobody holds marks nobody,
// rather than the spare record that the lookup answers with.
void MarkCharacter(const MatchStateFields& f) {
    // The top bit is not part of the key, so 0x8123 looks up 0x0123. The lookup clears the marks
    // as it searches, hence they are gone even when the index is rejected below.
    const int index = FindCharacterByKeyClearMarks(f.keyWord & 0x7FFF);
    if (index < 0 || index >= MAX_CHARACTERS) return;
    g_Characters[index].MarkKind = static_cast<uint8_t>(f.mark);
}

void MarkUnlessEmpty(const MatchStateFields& f) {
    // An empty key or a mark of 0 or 255 skips the lookup altogether, so the marks already given
    // stay.
    if (f.keyWord != 0xFFFF && f.mark != 255 && f.mark != 0) MarkCharacter(f);
}

// The first record of a result message, as the match keeps its records.
void KeepFirstRecord(CSBaseMatch* match, const uint8_t* records, size_t recordBytes) {
    // A missing or short record leaves the previous one in place. The callers open the result box
    // all the same.
    if (!records || recordBytes < CSBaseMatch::kRecordSize) return;
    MatchResultRecord& out = match->m_Records[0];
    // The values sit at 12, 16 and 20 of the record and are copied bytewise, because the message
    // gives no promise of alignment.
    std::memcpy(out.name, records, sizeof out.name);
    std::memcpy(out.unused, records + 10, sizeof out.unused);
    std::memcpy(&out.value1, records + 12, 4);
    std::memcpy(&out.value2, records + 16, 4);
    std::memcpy(&out.value3, records + 20, 4);
}

std::string JoinTexts(int first, int second) { return std::string(Text(first)) + " " + Text(second); }

std::string WithValue(int text, int32_t value) { return FormatTextNumber(Text(text), value); }

const uint8_t kHeading[4] = {128, 255, 128, 255};
const uint8_t kGreen[4] = {210, 255, 210, 255};
const uint8_t kRed[4] = {255, 210, 210, 255};
const uint8_t kBlue[4] = {210, 210, 255, 255};

void Line(int v, const std::string& text, const uint8_t colour[4], bool bold) {
    DrawMatchResultLine(320, v, text.c_str(), colour, bold);
}

}  // namespace

namespace VORN3B {

void CNewBloodCastleSystem::Process() {
    // These are the states that the messages of type 0, 1 and 4 set.
    const bool running = m_byMatchState == 1 || m_byMatchState == 2 || m_byMatchState == 5;
    if (running && m_iTimeLeft > 0 && CMapManager::IsBloodCastle(World())) {
        // The panel takes m_iCount2 ahead of m_iCount1.
        FeedEventTimerPanel(kBloodCastleTimer, m_iTimeLeft, m_iCount2, m_iCount1);
        return;
    }
    // Any other state hides the panel, or it would stand still on its last time.
    HideEventTimerPanel(kBloodCastleTimer);
}

void CNewBloodCastleSystem::ReceiveMatchState(const uint8_t* frame) {
    const MatchStateFields f = ReadFields(frame);
    switch (f.type) {
        case 0:
            // The opening message adds the pose and the sound, then falls through to share the
            // state update with type 1.
            SetAllPlayersAction(kEventPose);
            PlaySoundEffect(139, nullptr, 1);
            [[fallthrough]];
        case 1:
            // The state is the type plus one, so type 0 gives state 1 and type 1 gives state 2,
            // both of which Process counts as running.
            SetMatchInfo(f.type + 1, f.timeLeft, f.count1, f.count2);
            MarkUnlessEmpty(f);
            break;
        case 2:
            // The end of the match also stops sound 139, which the opening message started.
            Init();
            StopSoundEffect(139, true);
            break;
        // The gate message leaves the match state and the time untouched.
        case 3: StartGateSwing(World(), 36, 20, 1); break;
        case 4:
            SetMatchInfo(5, f.timeLeft, f.count1, f.count2);
            MarkUnlessEmpty(f);
            break;
        case 5:
            // Unlike MarkUnlessEmpty, this passes on a mark of 0 or 255, so a message can also
            // take the mark away from its holder.
            if (f.keyWord != 0xFFFF) MarkCharacter(f);
            break;
        default: break;
    }
}

void CNewBloodCastleSystem::ReceiveMatchResult(int kind, int value, const uint8_t* records, size_t recordBytes, int) {
    // The kind tells the two matches' results apart: 255 belongs here, 254 to the other match.
    if (kind != 255) return;
    // The outcome and the record are stored before the box opens, as RenderMatchResult draws from
    // both.
    m_iResult = value;
    KeepFirstRecord(this, records, recordBytes);
    OpenCastleResultBox(false);
}

void CNewBloodCastleSystem::RenderMatchResult() {
    const MatchResultRecord& r = m_Records[0];
    int v = m_iPosY + 40;
    EnableAlphaBlend(false);
    Line(v, Text(m_iResult ? 857 : 859), kHeading, false);
    v += 16;
    Line(v, Text(m_iResult ? 858 : 860), kHeading, false);
    v += 30;
    Line(v, WithValue(861, r.value2), kGreen, true);
    v += 24;
    // Only a nonzero result shows value3. Without it the last line moves up, from 134 to 110 below
    // m_iPosY.
    if (m_iResult) {
        Line(v, WithValue(862, r.value3), kRed, true);
        v += 24;
    }
    Line(v, WithValue(863, r.value1), kBlue, true);
    DisableAlphaBlend();
}

void CNewChaosCastleSystem::Process() {
    if (m_byMatchState != 0 && CMapManager::IsChaosCastle(World())) {
        const bool running = m_byMatchState >= 6 && m_byMatchState <= 8;
        // Inside the castle a state outside 6 to 8, or a time run out, returns without hiding the
        // panel. It is hidden only at state 0 or in another world.
        if (!running || m_iTimeLeft <= 0) return;
        FeedEventTimerPanel(kChaosCastleTimer, m_iTimeLeft, m_iCount2, m_iCount1);
        // Each ring's warning starts when the count falls into its band.
        if (m_iCount2 >= 41 && m_iCount2 <= 46) g_byChaosCastleStage = 0;
        else if (m_iCount2 >= 31 && m_iCount2 <= 36) g_byChaosCastleStage = 3;
        else if (m_iCount2 >= 21 && m_iCount2 <= 26) g_byChaosCastleStage = 6;
        // A count between the bands, such as 38, leaves the stage as it was.
        return;
    }
    HideEventTimerPanel(kChaosCastleTimer);
}

void CNewChaosCastleSystem::ReceiveMatchState(const uint8_t* frame) {
    const MatchStateFields f = ReadFields(frame);
    switch (f.type) {
        case 5:
            g_bChaosCastleFirstStrike = 1;
            // 255 matches none of the stages 0, 3 and 6 that the ring messages ask for, so no ring
            // can fall before Process has set its warning.
            g_byChaosCastleStage = 255;
            SetAllPlayersAction(kEventPose);
            StopSoundEffect(158, true);
            PlaySoundEffect(153, nullptr, 1);
            break;
        // State 7 lies in the range that Process feeds to the panel.
        case 6: SetMatchInfo(7, f.timeLeft, f.count1, f.count2); break;
        case 7:
            Init();
            StopSoundEffect(153, true);
            // The match is reset in any world, but the closing sounds play only for a player still
            // inside the castle.
            if (CMapManager::IsChaosCastle(World())) {
                PlaySoundEffect(158, nullptr, 1);
                PlaySoundEffect(159);
            }
            break;
        case 8:
        case 9:
        case 10: {
            const int ring = f.type - 8;
            // A ring falls only from its own warning stage. Type 9 is ring 1, which needs stage 3
            // and leaves stage 4; at any other stage the message is dropped.
            if (g_byChaosCastleStage != 3 * ring) break;
            g_byChaosCastleStage = static_cast<uint8_t>(3 * ring + 1);
            StartGateSwing(World(), 1, 40, 1);
            // The far corners are inclusive, hence the added one: x1 of 10 and x2 of 12 make a
            // width of 3.
            for (const ChaosCastleRect& r : g_ChaosCastleRings[ring])
                SetTerrainAttributeRect(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1, TW_NOGROUND, true);
            PlaySoundEffect(97);
            break;
        }
        default: break;
    }
}

void CNewChaosCastleSystem::ReceiveMatchResult(int kind, int value, const uint8_t* records, size_t recordBytes, int) {
    if (kind != 254) return;
    m_iResult = value;
    KeepFirstRecord(this, records, recordBytes);
    OpenCastleResultBox(true);
}

void CNewChaosCastleSystem::RenderMatchResult() {
    const MatchResultRecord& r = m_Records[0];
    int v = m_iPosY + 40;
    EnableAlphaBlend(false);
    // The joined line comes second after a nonzero result and first otherwise. Both branches
    // advance 16 once, so the values start at the same height.
    if (m_iResult) {
        Line(v, Text(1151), kHeading, false);
        v += 16;
        Line(v, JoinTexts(1152, 858), kHeading, false);
    } else {
        Line(v, JoinTexts(1152, 860), kHeading, false);
        v += 16;
        Line(v, Text(1153), kHeading, false);
    }
    v += 30;
    // All three values are drawn whatever the result, in the order value2, value1, value3.
    Line(v, WithValue(861, r.value2), kGreen, true);
    v += 20;
    Line(v, WithValue(1162, r.value1), kGreen, true);
    v += 20;
    Line(v, WithValue(1163, r.value3), kGreen, true);
    DisableAlphaBlend();
}

}  // namespace VORN3B
