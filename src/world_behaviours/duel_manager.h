// The duel between two players that the hero takes part in or watches (least form: the duel-on flag).
#pragma once

class CDuelMgr {
public:
    virtual ~CDuelMgr() = default;
    // Back to no duel.
    void Reset();

    bool m_bDuelOn = false;
};

extern CDuelMgr g_DuelMgr;
