// The pet information answers for the hero's worn pets, the dark spirit's command requests and the
// command slots' tooltips.
#include <cstdio>

#include "characters/upcalls.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "net/packet_builder.h"
#include "pets/dark_spirit_pet.h"
#include "pets/upcalls.h"

namespace {

// Carries pet data and commands between the server, the hero's records and the skill slots. An
// answer is completed with derived stats, stored by pet type when it concerns the hero's worn pet,
// and then kept as the last answer. In the other direction a slot number becomes a command
// request, and the same number picks the tooltip texts.
constexpr int kFirstCommandSlot = 150;
constexpr int kAttackCommandSlot = 153;
constexpr int kSpiritMasterClass = 4;

// All three codes mean the hero; 0xFE and 0xFF also ask for the small or the large effect.
bool IsHeroWindowCode(int code) { return code == 0 || code == 0xFE || code == 0xFF; }

}  // namespace

// Type -1 matches neither worn pet, 0 or 1.
void ResetPetInfo() { g_RequestedPetInfo.type = -1; }

void StorePetInfo(uint8_t windowCode, uint8_t slot, const PetInfoRecord& answer) {
    PetInfoRecord info = answer;
    // Derived before either store, so the hero's record and the last answer carry the same stats.
    DerivePetStats(&info);
    if (g_pHero && IsHeroWindowCode(windowCode) && (slot == 1 || slot == 8) && (info.type == 0 || info.type == 1)) {
        g_pHero->PetItemInfo[info.type] = info;
        if (info.type == 0) {
            CSPetSystem* pet = g_pHero->Pet;
            if (!pet) return;  // no spirit to show it: the last answer stays as it was
            // The pet keeps a pointer into the hero's array, so a later answer written there
            // reaches it without a copy.
            pet->SetPetInfo(&g_pHero->PetItemInfo[0]);
            if (windowCode == 0xFE) pet->ShowInfoEffect();
            if (windowCode == 0xFF) pet->ShowInfoEffectLarge();
        } else {
            // The horse's mount shows the burst of the answer the server sent with effects.
            if (windowCode == 0xFE) g_pHero->Object.BurstFlag = 1;
            if (windowCode == 0xFF) g_pHero->Object.BurstFlag = 2;
            if (g_HeroAttributes) UpdatePetItemInfo(&g_HeroAttributes->equipment[8], &g_pHero->PetItemInfo[1]);
        }
        RecalculateHeroAttributes();
    }
    g_RequestedPetInfo = info;
}

bool SendPetCommand(CHARACTER* character, int slot) {
    if (!character || !character->Pet || !IsRightButtonPushed()) return false;
    if (slot < kFirstCommandSlot || slot > kAttackCommandSlot) return false;
    const uint8_t type = static_cast<uint8_t>(character->Pet->GetPetType());
    if (slot < kAttackCommandSlot) {
        // Slots 150 to 152 become commands 0 to 2, with 0xFFFF in place of a target key.
        SendByteRequest(0xA7, {type, static_cast<uint8_t>(slot - kFirstCommandSlot), 0xFF, 0xFF});
    } else {
        const int selected = GetSelectedCharacter();
        // The selection can lie outside the array, so it is checked before indexing.
        const CHARACTER* target = selected >= 0 && selected < MAX_CHARACTERS ? &g_Characters[selected] : nullptr;
        if (target && CanAttackCharacter() &&
            (target->Object.Kind == 2 || target->Object.Kind == 1)) {
            const uint16_t key = static_cast<uint16_t>(target->Key);
            // The key goes high byte first: 0x1234 is sent as 0x12, 0x34.
            SendByteRequest(0xA7, {type, 3, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
        }
    }
    // Reached even when the attack slot had no fitting target: nothing is sent, yet the click
    // counts as used.
    CancelSkillTrigger();
    return true;
}

bool BuildPetCommandTooltip(int x, int y, int slot) {
    if (slot < kFirstCommandSlot || slot > kAttackCommandSlot || !g_pHero) return false;
    if (CCharacterManager::GetBaseClass(g_pHero->Class) != kSpiritMasterClass) return false;
    ClearTooltipLines();
    int line = 0;
    const int k = slot - kFirstCommandSlot;
    PutTooltipSpacer(&line);
    // Slot 152 gives k = 2 and so texts 1221 and 1225.
    PutTooltipLine(&line, g_TextTable.Get(1219 + k), 1, 1);
    PutTooltipSpacer(&line);
    PutTooltipSpacer(&line);
    PutTooltipLine(&line, g_TextTable.Get(1223 + k), 0);
    PutTooltipSpacer(&line);
    // The height is taken after all lines are in, so the box ends 8 above y.
    RenderTooltipBox(x, y - TooltipBlockHeight() - 8, line, 0, 3, 0, 1);
    return true;
}
