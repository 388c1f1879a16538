// Buff values taken from the granting item's add-option record, cached, and the buff tooltip lines.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

struct BuffValueRecord {
    int32_t firstValue;
    int32_t secondValue;
    int32_t duration;  // seconds
};

class BuffStateValueControl {
public:
    BuffStateValueControl() = default;
    virtual ~BuffStateValueControl() = default;

    // Computed once, then answered from the cache (zero records included).
    BuffValueRecord GetBuffValue(int32_t buff);
    void ComputeBuffValue(int32_t buff, BuffValueRecord& record) const;
    // Name, "\n", then the description lines.
    void GetBuffTextLines(int32_t buff, std::list<std::string>& lines);
    // 0 for numbers 1 to 28, 4 for every other; only kind 4 reads the add-option table.
    static int GetValueKind(int32_t buff) { return buff >= 1 && buff <= 28 ? 0 : 4; }
    bool IsCached(int32_t buff) const { return m_Values.count(buff) != 0; }

private:
    std::map<int32_t, BuffValueRecord> m_Values;
};

std::shared_ptr<BuffStateValueControl> MakeBuffStateValueControl();
