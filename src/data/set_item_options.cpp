// Set item options (least form): the one instance.
#include "data/set_item_options.h"

#include "data/hero_attributes.h"

CSItemOption* CSItemOption::GetInstance() {
    static CSItemOption s_Instance;
    return &s_Instance;
}

void CSItemOption::CheckItemSetOptions() {
    HeroAttributes* h = g_HeroAttributes;
    if (!h) return;
    ResetSetStatBonuses(&h->addedStrength, &h->addedAgility, &h->addedEnergy, &h->addedVitality, &h->addedCommand);
}
