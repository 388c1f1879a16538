// The Durizi Ridazi window's talk rule and its holy-item question.
#include "ui/windows/cursed_temple_system.h"

#include "data/hero_attributes.h"
#include "data/item_record.h"
#include "data/object_records.h"
#include "ui/framework/cursed_temple_progress_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/npc_talk_request.h"
#include "ui/windows/my_inventory.h"

namespace {

template <class L>
void OpenHolyItemBox(int npcKey) {
    CLayoutHolder<L> holder;
    VORN3B::CCursedTempleProgressMsgBox* box = nullptr;
    OpenMsgBox(&holder, &box);
    if (box) box->SetNpcKey(static_cast<uint16_t>(npcKey));
}

}  // namespace

bool CNewUICursedTempleSystem::IsHolyItemHolder(const CHARACTER* character) {
    if (!character || character != g_pHero || !g_HeroAttributes) return false;
    for (const ITEM& item : g_HeroAttributes->equipment)
        if (item.type == ITEM_TYPE_HOLY_ITEM) return true;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
    for (int n = 0; bag && n < bag->GetTotalItemCount(); ++n)
        if (const ITEM* item = bag->GetItemByIndex(n); item && item->type == ITEM_TYPE_HOLY_ITEM) return true;
    return false;
}

void CNewUICursedTempleSystem::TalkToNpc(int npcType, int npcKey) {
    if (npcType == 380)
        OpenHolyItemBox<VORN3B::CCursedTempleHolicItemGetLayout>(npcKey);
    else if ((npcType == 383 || npcType == 384) && IsHolyItemHolder(g_pHero))
        OpenHolyItemBox<VORN3B::CCursedTempleHolicItemSaveLayout>(npcKey);
    else
        SendRequestTalk(static_cast<uint16_t>(npcKey));
}
