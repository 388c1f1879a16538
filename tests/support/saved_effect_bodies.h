// The registered effect-type bodies set aside for a test that reads the effects as their spawners place them.
#pragma once
#include <utility>
#include <vector>

#include "effects/effect_types.h"

namespace test_support {

// A test that installed the client hooks leaves every family's set-up registered; this takes them out
// for one test and puts them back after.
class SavedEffectBodies {
public:
    void SaveAndClear() {
        m_Saved.clear();
        for (int type = 0; type < kTypeEnd; ++type)
            if (const EffectTypeBody* body = FindEffectTypeBody(type)) m_Saved.emplace_back(type, *body);
        ClearEffectTypeBodies();
        m_bSaved = true;
    }
    // Nothing to put back when the save never ran (a set-up that stopped early).
    void Restore() {
        if (!m_bSaved) return;
        m_bSaved = false;
        ClearEffectTypeBodies();
        for (const auto& saved : m_Saved) RegisterEffectTypeBody(saved.first, saved.second.Create, saved.second.Update);
        m_Saved.clear();
    }

private:
    static constexpr int kTypeEnd = 32768;  // above the last type either dispatch reaches
    std::vector<std::pair<int, EffectTypeBody>> m_Saved;
    bool m_bSaved = false;
};

}  // namespace test_support
