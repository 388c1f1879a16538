// The match of the world the hero is in: made anew on every world entry, none in worlds without one.
#pragma once

// What each event world's match is (least form: the kind and the values a state message would fill).
enum class MatchKind { DevilSquare, BloodCastle, ChaosCastle, CursedTemple, DoppelGanger, Tournament };

class CSBaseMatch {
public:
    explicit CSBaseMatch(MatchKind kind) : m_Kind(kind) {}
    virtual ~CSBaseMatch() = default;
    MatchKind GetKind() const { return m_Kind; }
    int GetTimeLeft() const { return m_iTimeLeft; }
    void SetTimeLeft(int seconds) { m_iTimeLeft = seconds; }
    // Starts the match over: nothing is known of it until the next state message.
    void Init() { m_iTimeLeft = -1; }

private:
    MatchKind m_Kind;
    int m_iTimeLeft = -1;  // until a state message says
};

extern CSBaseMatch* g_pCurrentMatch;  // owned

// Deletes the old match and makes the one of the world's event, if it has one.
void CreateMatchEvent(int world);
void DestroyMatchEvent();
