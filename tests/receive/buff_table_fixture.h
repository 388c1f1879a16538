// A fixture base with a buff table that knows the given buff numbers (kind 0), so buffs are applied
// and removed as in the running client.
#pragma once
#include <vector>

#include "data/buff_fixture.h"

namespace buffs {

class WithBuffTable : public BuffTest {
protected:
    explicit WithBuffTable(std::vector<int> numbers) : m_Numbers(std::move(numbers)) {}
    void SetUp() override {
        BuffTest::SetUp();
        std::vector<Rec> recs;
        for (int n : m_Numbers) recs.push_back({static_cast<int16_t>(n), 0, 255, 255, "Buff", 0, ""});
        MakeSystem(recs);
    }

private:
    std::vector<int> m_Numbers;
};

}  // namespace buffs
