// Test helper: a per-action sound table checked row by row, each row's sounds heard on the null device
// and its random draws taken, no more and no fewer.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "data/object_records.h"
#include "support/test_files.h"
#include "support/test_wave.h"

namespace test_support {

struct SoundRow {
    int model, action;
    float frame;
    std::vector<int> draws;   // the script the row's call takes
    std::vector<int> sounds;  // heard, ascending
    bool handled;
};

// Each row's monster stands 100 units from the hero (x and y of `hero`) and is sounded once by `emit`.
inline void ExpectSoundRows(const std::function<bool(OBJECT*)>& emit, const float hero[3],
                            const std::vector<SoundRow>& rows) {
    std::set<int> slots;
    for (const SoundRow& r : rows) slots.insert(r.sounds.begin(), r.sounds.end());
    testwave::SoundingSlots sounding;
    ASSERT_TRUE(sounding.Load(ProcessScratchDir("sound_rows") + "/tone.wav", {slots.begin(), slots.end()}));
    // A value past the row's draws: still there after the call when the call drew only the row's.
    constexpr int kUntaken = 4242;
    for (const SoundRow& r : rows) {
        SCOPED_TRACE("model " + std::to_string(r.model) + ", action " + std::to_string(r.action) + ", frame " +
                     std::to_string(r.frame));
        OBJECT o{};
        o.Type = r.model;
        o.CurrentAction = static_cast<uint16_t>(r.action);
        o.AnimationFrame = r.frame;
        o.Position[0] = hero[0] + 60.0f;
        o.Position[1] = hero[1] + 80.0f;
        o.Position[2] = hero[2];
        std::vector<int> script = r.draws;
        script.push_back(kUntaken);
        SetRandomScript(script);
        EXPECT_EQ(emit(&o), r.handled);
        EXPECT_EQ(Random(), kUntaken);
        EXPECT_EQ(sounding.Played(), r.sounds);
    }
    SetRandomScript({});
}

}  // namespace test_support
