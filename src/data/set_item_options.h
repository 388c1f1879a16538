// Set item options (least form: no set tables are loaded, so no set option is ever active).
#pragma once
#include <cstdint>

#include "app/singleton.h"

class CSItemOption : public Singleton<CSItemOption> {
public:
    static CSItemOption* GetInstance();

    // With no set worn: the hero's added strength, agility, energy, vitality and command are reset.
    void CheckItemSetOptions();
    void ClearAppliedFlags() {}
    void ResetSetStatBonuses(uint16_t* str, uint16_t* agi, uint16_t* ene, uint16_t* vit, uint16_t* cmd) {
        *str = *agi = *ene = *vit = *cmd = 0;
    }
    void AddSetStatBonusesWithin(uint16_t*, uint16_t*, uint16_t*, uint16_t*, uint16_t*, int, int, int) {}
    void ApplySetOption(uint16_t*, int) {}
    void ApplySetOptionPercent(uint16_t*, int) {}
    void ApplySetOptionPerCount(uint16_t*, int, int) {}
};
