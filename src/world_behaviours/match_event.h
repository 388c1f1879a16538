// The match of the world the hero is in: made anew on every world entry, none in worlds without one;
// it keeps the event's numbers, its result records and the event state notice.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum class MatchKind { DevilSquare, BloodCastle, ChaosCastle, CursedTemple, DoppelGanger, Tournament };

// One result record as the result message carries it (24 bytes).
struct MatchResultRecord {
    char name[10];  // not terminated at 10 characters
    uint8_t unused[2];
    int32_t value1;
    int32_t value2;
    int32_t value3;
};

class CSBaseMatch {
public:
    static constexpr int kMaxRecords = 11;
    static constexpr size_t kRecordSize = 24;
    static constexpr uint32_t kNoticeLifeMs = 30000;

    explicit CSBaseMatch(MatchKind kind) : m_Kind(kind) {}
    virtual ~CSBaseMatch() = default;
    // The event worlds' own matches fill these; the others do nothing.
    virtual void Process() {}
    virtual void ReceiveMatchState(const uint8_t* /*frame*/) {}
    // records: `recordBytes` bytes of the message from its first record on.
    virtual void ReceiveMatchResult(int kind, int value, const uint8_t* records, size_t recordBytes, int valueAgain);
    virtual void RenderMatchResult() {}

    MatchKind GetKind() const { return m_Kind; }
    int GetTimeLeft() const { return m_iTimeLeft; }
    void SetTimeLeft(int seconds) { m_iTimeLeft = seconds; }
    // Back to idle; the notice, the result and the records stay.
    void Init();
    void SetMatchInfo(int state, int timeLeft, int count1, int count2);
    void SetPosition(int x, int y) {
        m_iPosX = x;
        m_iPosY = y;
    }
    int GetMatchState() const { return m_byMatchState; }

    // A notice 17 to 20 gives way only to another of 17 to 20 or to 0.
    void SetEventStateNotice(int code);
    int GetEventStateNotice() const { return m_iEventState; }
    // The notice line as it shows at `now` (ms); empty when none, and a notice past its 30 s is cleared.
    std::string EventStateNoticeLine(uint32_t now);

    int32_t m_iEventState = 0;
    uint32_t m_dwEventStateTime = 0;
    uint8_t m_byMatchState = 0;
    int32_t m_iTimeLeft = -1;
    int32_t m_iCount1 = -1;
    int32_t m_iCount2 = -1;
    int32_t m_iResult = 0;
    int32_t m_iOwnRank = 0;
    MatchResultRecord m_Records[kMaxRecords] = {};
    int32_t m_iPosX = 525;
    int32_t m_iPosY = 100;

private:
    MatchKind m_Kind;
};

extern CSBaseMatch* g_pCurrentMatch;  // owned

// Deletes the old match and makes the one of the world's event, if it has one.
void CreateMatchEvent(int world);
void DestroyMatchEvent();
