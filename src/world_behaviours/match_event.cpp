// The match of the world the hero is in: made anew on every world entry, none in worlds without one;
// it keeps the event's numbers, its result records and the event state notice.
#include "world_behaviours/match_event.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world_behaviours/castle_event_systems.h"
#include "world_behaviours/upcalls.h"

CSBaseMatch* g_pCurrentMatch = nullptr;

namespace {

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
        if (kind >= 200) return;
        // The store holds 11 records and the frame what it carries: more are not kept.
        const size_t held = std::min({static_cast<size_t>(kind), static_cast<size_t>(kMaxRecords),
                                      records ? recordBytes / kRecordSize : size_t{0}});
        m_iResult = static_cast<int32_t>(held);
        m_iOwnRank = value;
        for (size_t i = 0; i < held; ++i) {
            const uint8_t* r = records + i * kRecordSize;
            MatchResultRecord& out = m_Records[i];
            std::memcpy(out.name, r, sizeof out.name);
            std::memcpy(out.unused, r + 10, sizeof out.unused);
            std::memcpy(&out.value1, r + 12, 4);
            std::memcpy(&out.value2, r + 16, 4);
            std::memcpy(&out.value3, r + 20, 4);
        }
    }
};

}  // namespace

void CSBaseMatch::ReceiveMatchResult(int, int, const uint8_t*, size_t, int) {}

void CSBaseMatch::Init() {
    m_byMatchState = 0;
    m_iTimeLeft = m_iCount1 = m_iCount2 = -1;
    SetPosition(525, 100);
}

void CSBaseMatch::SetMatchInfo(int state, int timeLeft, int count1, int count2) {
    m_byMatchState = static_cast<uint8_t>(state);
    m_iTimeLeft = timeLeft;
    m_iCount1 = count1;
    m_iCount2 = count2;
    SetPosition(525, 100);
}

void CSBaseMatch::SetEventStateNotice(int code) {
    if (IsStickyNotice(m_iEventState) && !IsStickyNotice(code) && code != 0) return;
    m_iEventState = code;
    m_dwEventStateTime = platform::GetTickCount();
}

std::string CSBaseMatch::EventStateNoticeLine(uint32_t now) {
    const int c = m_iEventState;
    if (c < 1 || c > 33) return {};
    const uint32_t elapsed = now - m_dwEventStateTime;
    if (elapsed > kNoticeLifeMs) {
        m_iEventState = 0;
        return {};
    }
    const int64_t left = 30 - static_cast<int64_t>(elapsed / 1000);
    const auto withName = [left](int format, int name) {
        return FormatTextNameNumber(g_TextTable.GetText(format), g_TextTable.GetText(name), left);
    };
    if (c >= 4 && c <= 7) return withName(820 + c, 1146);
    if (c >= 11 && c <= 14) return withName(c == 12 ? 828 : 813 + c, 1147);
    if (c == 32 || c == 33) return withName(792 + c, 2324);
    int format = 639 + c;
    if (c == 15) format = 2384;
    else if (c == 16) format = 2386;
    else if (IsStickyNotice(c)) format = 2843 + c;
    return FormatTextNumber(g_TextTable.GetText(format), left);
}

void DestroyMatchEvent() {
    delete g_pCurrentMatch;
    g_pCurrentMatch = nullptr;
}

void CreateMatchEvent(int world) {
    DestroyMatchEvent();
    MatchKind kind;
    if (!MatchOfWorld(world, &kind)) return;
    if (kind == MatchKind::DevilSquare)
        g_pCurrentMatch = new (std::nothrow) CSDevilSquareMatch();
    else if (kind == MatchKind::BloodCastle)
        g_pCurrentMatch = new (std::nothrow) VORN3B::CNewBloodCastleSystem();
    else if (kind == MatchKind::ChaosCastle)
        g_pCurrentMatch = new (std::nothrow) VORN3B::CNewChaosCastleSystem();
    else
        g_pCurrentMatch = new (std::nothrow) CSBaseMatch(kind);
}
