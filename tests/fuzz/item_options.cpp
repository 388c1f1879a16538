// Fuzzes the set and socket tables and the set recount over equipment taken from the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/items/set_item_options.h"
#include "data/items/socket_items.h"
#include "data/items/tooltip_lines.h"
#include "core/packet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<ItemInfo> items(MAX_ITEM_TYPES);
    static auto hero = std::make_unique<HeroAttributes>();
    g_ItemInfo = items.data();
    std::memset(static_cast<void*>(hero.get()), 0, sizeof(HeroAttributes));
    InitHeroAttributes(hero.get());
    g_HeroAttributes = hero.get();

    // The same bytes serve as every table: what each loader takes of them is its own business.
    CSItemOption* so = CSItemOption::GetInstance();
    so->LoadSetOptionFromBytes(data, size);
    so->LoadSetTypeFromBytes(data, size);
    g_SocketItemMgr.LoadFromBytes(data, size);

    PacketReader r(data, size);
    hero->classCode = r.Byte();
    for (ITEM& e : hero->equipment) {
        e.type = static_cast<int16_t>(r.Word() % (MAX_ITEM_TYPES + 2) - 1);
        e.durability = r.Byte();
        e.setOption = r.Byte();
        e.socketCount = r.Byte();
        r.Bytes(e.socketOption, sizeof e.socketOption);
        r.Bytes(e.socketLevel, sizeof e.socketLevel);
        e.socketBonus = r.Byte();
    }
    RecalculateHeroAttributes();
    for (ITEM& e : hero->equipment) {
        int line = so->BuildSetOptionTooltip(&e, 0, true);
        line = g_SocketItemMgr.AppendSocketTooltip(&e, line);
        if (line > MAX_TOOLTIP_LINES) __builtin_trap();
        g_SocketItemMgr.AppendSocketOptionLines(&e, 0);
        g_SocketItemMgr.CalcSocketPrice(&e, 1000);
    }
    return 0;
}
