// The per-type slots of the ribbon types: the two type tables and the four single types. The
// creation values and the per-tick behaviour are each kept in one of these.
#pragma once
#include <cstddef>

template <typename Fn>
class RibbonTypeTable {
public:
    // Null for a type outside the tables and the single types.
    Fn* SlotOf(int type) {
        if (type >= FIRST_BEGIN && type <= FIRST_END) return &first_[type - FIRST_BEGIN];
        if (type >= SECOND_BEGIN && type <= SECOND_END) return &second_[type - SECOND_BEGIN];
        for (size_t i = 0; i < SINGLE_COUNT; ++i)
            if (SINGLES[i] == type) return &singles_[i];
        return nullptr;
    }
    // 32284 shares what 32220 has.
    Fn Of(int type) {
        if (type == 32284) type = 32220;
        Fn* slot = SlotOf(type);
        return slot ? *slot : nullptr;
    }
    bool Set(int type, Fn fn) {
        Fn* slot = SlotOf(type);
        if (!slot) return false;
        *slot = fn;
        return true;
    }
    void Clear() {
        for (Fn& f : first_) f = nullptr;
        for (Fn& f : second_) f = nullptr;
        for (Fn& f : singles_) f = nullptr;
    }

private:
    static constexpr int FIRST_BEGIN = 32019, FIRST_END = 32256;
    static constexpr int SECOND_BEGIN = 32284, SECOND_END = 32490;
    static constexpr int SINGLES[] = {32002, 322, 390, 32275};
    static constexpr size_t SINGLE_COUNT = sizeof(SINGLES) / sizeof(SINGLES[0]);
    Fn first_[FIRST_END - FIRST_BEGIN + 1] = {};
    Fn second_[SECOND_END - SECOND_BEGIN + 1] = {};
    Fn singles_[SINGLE_COUNT] = {};
};
