// The battle skill switch on the Shift key.
#include "ui/windows/siege/siege_battle_skill.h"

#include "data/object_records.h"
#include "platform/window.h"
#include "ui/windows/siege/siege_war_base.h"
#include "ui/windows/upcalls.h"

namespace {
// Marks SavedSkillSlot as empty, so 255 cannot be kept as a real slot.
constexpr uint8_t kNothingSaved = 255;
}

void UpdateBattleSkillShiftKey() {
    CHARACTER* hero = g_pHero;
    if (!hero || !VORN3B::IsSiegeFighterMark(hero->MarkKind) || hero->GuildStatus == 0) return;
    if (hero->KillCount < VORN3B::BattleSkillKillRequirement(hero->KillSkill)) return;
    if (platform::IsVirtualKeyHeld(platform::VK_SHIFT)) {
        // Saved only on the first pass of a hold; later passes would store the battle skill's own
        // slot and lose the earlier one.
        if (hero->SavedSkillSlot == kNothingSaved) hero->SavedSkillSlot = hero->SkillSlot;
        const int slot = FindHeroSkillSlot(hero->KillSkill);
        // A battle skill missing from the hero's list falls back to slot 0.
        hero->SkillSlot = static_cast<uint8_t>(slot < 0 ? 0 : slot);
    } else if (hero->SavedSkillSlot != kNothingSaved) {
        hero->SkillSlot = hero->SavedSkillSlot;
        hero->SavedSkillSlot = kNothingSaved;
    }
}
