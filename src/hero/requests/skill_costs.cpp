// What a skill costs before it is used: mana (with the automatic mana potion), AG and the cool-down.
#include "hero/requests/skill_costs.h"

#include "assets/sound_effects.h"
#include "data/hero_attributes.h"
#include "data/item_record.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/text_table.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/window_item_rules.h"

namespace {

constexpr int kWindowsOpenText = 474;
constexpr int kAppleType = 7168;

void PlayPotionSound(const ITEM* item) {
    if (!item) return;
    if (item->type == kAppleType) PlaySoundEffect(33);
    else if (item->type >= 7169 && item->type <= 7177) PlaySoundEffect(32);
}

}  // namespace

void UseManaPotionForSkill() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIMyInventory* inventory = ui ? ui->GetNewUIMyInventory() : nullptr;
    if (!inventory) return;
    const int slot = inventory->FindManaPotion();
    if (slot < 0) return;
    if (!IsTradeAndStorageClosed()) {
        if (CNewUIChatLogWindow* chat = ui->GetNewUIChatLogWindow())
            chat->AddText("", g_TextTable.GetText(kWindowsOpenText), 4, 0);
        return;
    }
    if (g_PotionUseDelay > 0) return;
    SendRequestUseItem(slot);  // which holds g_PotionUseDelay at 10 until the server answers
    PlayPotionSound(inventory->FindItemBySlot(slot, 0));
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
    return CSkillManager::TryStartSkillCooldown(g_pHero->SkillSlot);
}
