// The Vivar Urazid and Zivad Ivodov matches: their state messages, timer panels, marks, gates, rings and
// result boxes.
#pragma once
#include "world_behaviours/match_event.h"

namespace VORN3B {

class CNewBloodCastleSystem : public CSBaseMatch {
public:
    CNewBloodCastleSystem() : CSBaseMatch(MatchKind::BloodCastle) {}
    ~CNewBloodCastleSystem() override = default;
    void Process() override;
    void ReceiveMatchState(const uint8_t* frame) override;
    void ReceiveMatchResult(int kind, int value, const uint8_t* records, size_t recordBytes, int valueAgain) override;
    void RenderMatchResult() override;
};

class CNewChaosCastleSystem : public CSBaseMatch {
public:
    CNewChaosCastleSystem() : CSBaseMatch(MatchKind::ChaosCastle) {}
    ~CNewChaosCastleSystem() override = default;
    void Process() override;
    void ReceiveMatchState(const uint8_t* frame) override;
    void ReceiveMatchResult(int kind, int value, const uint8_t* records, size_t recordBytes, int valueAgain) override;
    void RenderMatchResult() override;
};

}  // namespace VORN3B
