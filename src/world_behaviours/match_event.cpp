// The match of the world the hero is in: made anew on every world entry, none in worlds without one;
// it keeps the event's numbers, its result records and the event state notice.
#include "world_behaviours/match_event.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <new>

#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world_behaviours/castle_event_systems.h"
#include "world_behaviours/upcalls.h"

// Holds at most one match object, chosen by world number when CreateMatchEvent runs and deleted by
// the next call or by DestroyMatchEvent. Messages fill its fields through SetMatchInfo,
// ReceiveMatchResult and SetEventStateNotice, and the drawing side reads them back through
// RenderMatchResult and EventStateNoticeLine. The pointer is null in worlds without an event, so
// users have to test it.
CSBaseMatch* g_pCurrentMatch = nullptr;

namespace {

// On false, kind is left unset, so the caller must look at the answer first. World 47 gives
// CursedTemple, world 51 gives nothing.
bool MatchOfWorld(int world, MatchKind* kind) {
    if (CMapManager::IsBloodCastle(world)) *kind = MatchKind::BloodCastle;
    else if (CMapManager::IsChaosCastle(world)) *kind = MatchKind::ChaosCastle;
    else if (world == 9) *kind = MatchKind::DevilSquare;
    else if (world >= 45 && world <= 50) *kind = MatchKind::CursedTemple;
    else if (world >= 65 && world <= 68) *kind = MatchKind::DoppelGanger;
    else if (world == 40) *kind = MatchKind::Tournament;
    else return false;
    return true;
}

bool IsStickyNotice(int code) { return code >= 17 && code <= 20; }

// The rank result: the count of records (below 200) and the hero's own rank.
class CSDevilSquareMatch : public CSBaseMatch {
public:
    CSDevilSquareMatch() : CSBaseMatch(MatchKind::DevilSquare) {}
    void ReceiveMatchResult(int kind, int value, const uint8_t* records, size_t recordBytes, int) override {
        // For this match kind is the number of records; a value of 200 or more is no ranking and
        // leaves the previous result standing.
        if (kind >= 200) return;
        // The store holds 11 records and the frame what it carries: more are not kept.
        const size_t held = std::min({static_cast<size_t>(kind), static_cast<size_t>(kMaxRecords),
                                      records ? recordBytes / kRecordSize : size_t{0}});
        m_iResult = static_cast<int32_t>(held);
        m_iOwnRank = value;
        for (size_t i = 0; i < held; ++i) {
            // In the message the name starts at byte 0, two unused bytes at 10 and the numbers at
            // 12, 16 and 20. Copying bytes avoids reading integers from an address that may not be
            // aligned.
            const uint8_t* r = records + i * kRecordSize;
            MatchResultRecord& out = m_Records[i];
            std::memcpy(out.name, r, sizeof out.name);
            std::memcpy(out.unused, r + 10, sizeof out.unused);
            std::memcpy(&out.value1, r + 12, 4);
            std::memcpy(&out.value2, r + 16, 4);
            std::memcpy(&out.value3, r + 20, 4);
        }
        // The box opens only after the records are stored, so its first drawing already has them.
        OpenDevilSquareRankBox();
    }
    // The ranking at the box's place: the hero's line, the heads, the ranked rows and the hero's own.
    void RenderMatchResult() override {
        const int x = m_iPosX, y = m_iPosY;
        const int c0 = x, c1 = x + 15, c2 = x + 30, c3 = x + 90, c4 = x + 140, c5 = x + 178;
        const uint8_t white[4] = {255, 255, 255, 255}, green[4] = {0, 255, 0, 255}, yellow[4] = {255, 255, 0, 255},
                      own[4] = {200, 120, 0, 255};
        int v = y + 40;
        DrawMatchResultText(c2, v, g_TextTable.GetText(647), white, 0, 1);
        v += 16;
        const std::string hero = FormatTextName(g_TextTable.GetText(648), g_pHero ? g_pHero->Name : "");
        DrawMatchResultText(c2, v, hero.c_str(), white, 0, 1);
        v += 24;
        DrawMatchResultText(c2, v, g_TextTable.GetText(680), green, c3 - c1, 1);
        DrawMatchResultText(c3, v, g_TextTable.GetText(682), green, c4 - c3, 1);
        DrawMatchResultText(c4, v, g_TextTable.GetText(683), green, c5 - c4, 1);
        DrawMatchResultText(c5, v, g_TextTable.GetText(684), green, 415 - c5, 1);
        v += 20;
        const int top = v;
        // With no records the loop does not run, so the modulo by rows below is never taken with
        // zero.
        const int rows = std::min(m_iResult, static_cast<int32_t>(kMaxRecords));
        for (int i = 0; i < rows; ++i) {
            // Record 0 is the hero's own: it comes last, below the others.
            const MatchResultRecord& r = m_Records[(i + 1) % rows];
            char rank[16], name[11], score[16], second[16], third[16];
            const uint8_t* colour = yellow;
            // With four records the order is 1, 2, 3, 0. The hero's block has a fixed place: ten
            // others at 16 each fill exactly the 160 above it, and a shorter list leaves a gap.
            // Its rank is the one from the message, not the row number.
            if (i == rows - 1) {
                v = top + 160;
                DrawMatchResultText(c0, v, g_TextTable.GetText(685), own, 230, 3);
                v += 20;
                colour = own;
                std::snprintf(rank, sizeof rank, "%2d", m_iOwnRank);
            } else {
                std::snprintf(rank, sizeof rank, "%2d", i + 1);
            }
            // A name may use all ten bytes without a terminator, so the eleventh is set here
            // before the text is drawn.
            std::memcpy(name, r.name, sizeof r.name);
            name[10] = '\0';
            std::snprintf(score, sizeof score, "%10d", r.value1);
            std::snprintf(second, sizeof second, "%6d", r.value2);
            std::snprintf(third, sizeof third, "%6d", r.value3);
            DrawMatchResultText(c1, v, rank, colour, 0, 1);
            DrawMatchResultText(c2, v, name, colour, 0, 1);
            DrawMatchResultText(c3, v, score, colour, 0, 1);
            DrawMatchResultText(c4, v, second, colour, 0, 1);
            DrawMatchResultText(c5, v, third, colour, 0, 1);
            v += 16;
        }
    }
};

}  // namespace

void CSBaseMatch::ReceiveMatchResult(int, int, const uint8_t*, size_t, int) {}

void CSBaseMatch::Init() {
    m_byMatchState = 0;
    // -1 stands for no value yet, as in a newly made match.
    m_iTimeLeft = m_iCount1 = m_iCount2 = -1;
    SetPosition(525, 100);
}

void CSBaseMatch::SetMatchInfo(int state, int timeLeft, int count1, int count2) {
    // The state is kept in one byte, so 256 would be stored as 0.
    m_byMatchState = static_cast<uint8_t>(state);
    m_iTimeLeft = timeLeft;
    m_iCount1 = count1;
    m_iCount2 = count2;
    SetPosition(525, 100);
}

void CSBaseMatch::SetEventStateNotice(int code) {
    // While 18 stands, a 5 is refused and does not restart the clock; 19 replaces it and 0 clears
    // it.
    if (IsStickyNotice(m_iEventState) && !IsStickyNotice(code) && code != 0) return;
    m_iEventState = code;
    m_dwEventStateTime = platform::GetTickCount();
}

std::string CSBaseMatch::EventStateNoticeLine(uint32_t now) {
    const int c = m_iEventState;
    if (c < 1 || c > 33) return {};
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 is
    // 512 ms.
    const uint32_t elapsed = now - m_dwEventStateTime;
    if (elapsed > kNoticeLifeMs) {
        m_iEventState = 0;
        return {};
    }
    // The seconds count down from 30: after 12400 ms the line says 18. At exactly 30000 ms it
    // still shows, with 0.
    const int64_t left = 30 - static_cast<int64_t>(elapsed / 1000);
    const auto withName = [left](int format, int name) {
        return FormatTextNameNumber(g_TextTable.GetText(format), g_TextTable.GetText(name), left);
    };
    // Codes 4 to 7 use formats 824 to 827. Codes 11 to 14 use 824, 828, 826 and 827, with 12 as
    // the exception, and 32 and 33 use 824 and 825. The three groups differ in the name they
    // insert.
    if (c >= 4 && c <= 7) return withName(820 + c, 1146);
    if (c >= 11 && c <= 14) return withName(c == 12 ? 828 : 813 + c, 1147);
    if (c == 32 || c == 33) return withName(792 + c, 2324);
    // The rest carry only the number: code 1 uses text 640 and code 17 uses 2860.
    int format = 639 + c;
    if (c == 15) format = 2384;
    else if (c == 16) format = 2386;
    else if (IsStickyNotice(c)) format = 2843 + c;
    return FormatTextNumber(g_TextTable.GetText(format), left);
}

void DestroyMatchEvent() {
    delete g_pCurrentMatch;
    // Clearing the pointer makes a second call harmless and leaves null for worlds without an
    // event.
    g_pCurrentMatch = nullptr;
}

void CreateMatchEvent(int world) {
    // The old match goes before the world is looked up, so entering an eventless world ends it as
    // well.
    DestroyMatchEvent();
    MatchKind kind;
    if (!MatchOfWorld(world, &kind)) return;
    // Three kinds have classes of their own; the others get the plain base, which keeps numbers
    // and notices but ignores results. A failed allocation leaves null, just like a world without
    // an event.
    if (kind == MatchKind::DevilSquare)
        g_pCurrentMatch = new (std::nothrow) CSDevilSquareMatch();
    else if (kind == MatchKind::BloodCastle)
        g_pCurrentMatch = new (std::nothrow) VORN3B::CNewBloodCastleSystem();
    else if (kind == MatchKind::ChaosCastle)
        g_pCurrentMatch = new (std::nothrow) VORN3B::CNewChaosCastleSystem();
    else
        g_pCurrentMatch = new (std::nothrow) CSBaseMatch(kind);
}
