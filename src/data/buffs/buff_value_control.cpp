// The buff value cache and the buff tooltip lines.
#include "data/buffs/buff_value_control.h"

#include "data/buffs/buff_script_loader.h"
#include "data/buffs/buff_state_system.h"
#include "data/items/item_add_options.h"

// Answers a buff's values from a cache filled on first request and builds its tooltip lines from
// the description table. A record computed while the loader or the add-option table is absent is
// cached as zeros too and not computed again, so both must be in place before the first request.
BuffValueRecord BuffStateValueControl::GetBuffValue(int32_t buff) {
    auto it = m_Values.find(buff);
    if (it != m_Values.end()) return it->second;
    BuffValueRecord record{0, 0, 0};
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    if (loader && loader->GetBuffInfo(buff).m_byItemGroup != 255) ComputeBuffValue(buff, record);
    m_Values.emplace(buff, record);
    return record;
}

void BuffStateValueControl::ComputeBuffValue(int32_t buff, BuffValueRecord& record) const {
    record = BuffValueRecord{0, 0, 0};
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    // Leaves the zeros set above, as for buffs 1 to 28, whose value kind is 0.
    if (GetValueKind(buff) != 4 || !loader || !g_pItemAddOptioninfo) return;
    const ItemAddOptionRecord& a = g_pItemAddOptioninfo->GetOption(loader->GetBuffInfo(buff).GetItemType());
    record.firstValue = a.primaryValue;
    record.secondValue = a.option1Value;
    record.duration = a.time;
}

void BuffStateValueControl::GetBuffTextLines(int32_t buff, std::list<std::string>& lines) {
    // Called only to fill the cache; the tooltip does not use the result.
    GetBuffValue(buff);
    const BuffScriptLoader* loader = GetBuffScriptLoader();
    const BuffInfo info = loader ? loader->GetBuffInfo(buff) : BuffInfo();
    lines = info.m_Lines;
    // Pushed to the front in reverse, so the name ends up first. The caller's earlier lines are
    // replaced, not extended.
    lines.push_front("\n");
    lines.push_front(info.m_szName);
}

std::shared_ptr<BuffStateValueControl> MakeBuffStateValueControl() { return std::make_shared<BuffStateValueControl>(); }
