// What a skill costs before it is used: mana (with the automatic mana potion), AG and the cool-down.
#include "hero/requests/skill_costs.h"

#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "hero/hero_control.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/item_use.h"
#include "ui/windows/items/my_inventory.h"

// Tests a skill's mana and AG costs against what the hero has and then starts its cool-down;
// nothing is subtracted here. Short mana leads to a potion from the bag, which does nothing
// without an inventory or a potion.
void UseManaPotionForSkill() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIMyInventory* inventory = ui ? ui->GetNewUIMyInventory() : nullptr;
    if (!inventory) return;
    const int slot = inventory->FindManaPotion();
    if (slot >= 0) UseBagItem(slot);
}

bool CheckSkillCost(int skill, int extraMana) {
    if (!g_HeroAttributes || !g_pHero) return false;
    int manaCost = 0, abilityCost = 0;
    CSkillManager::GetSkillInfo(skill, nullptr, &manaCost, nullptr, &abilityCost);
    manaCost += extraMana;
    if (g_HeroAttributes->mana < manaCost) {
        UseManaPotionForSkill();
        return false;
    }
    if (g_HeroAttributes->ability < abilityCost) return false;
    // Comes last because it changes state: a skill refused for mana or AG does not use up its
    // cool-down.
    return CSkillManager::TryStartSkillCooldown(g_pHero->SkillSlot);
}
