// The item price list of ItemPrice.txt: override prices by item type, level and option.
#include "data/items/item_price.h"

#include <cstring>
#include <memory>
#include <new>

#include "data/items/item_record.h"
#include "data/mem_script.h"
#include "data/table_file.h"

static const char* const kItemPricePath = "Data\\Local\\ItemPrice.txt";

void CItemPrice::Load(CMemScript& script) {
    m_Entries.clear();
    try {
        // The file's end closes the list as its end word does, but only a file cut short stops before
        // the word: the whole rows read are kept and the log says so.
        bool cut = false;
        const auto field = [&script, &cut] {
            if (script.ReadToken() == MEMSCRIPT_END) cut = true;
            return script.TokenInt();
        };
        for (;;) {
            int kind = script.ReadToken();
            if (kind == MEMSCRIPT_END) {
                cut = true;
                break;
            }
            if (std::strcmp(script.TokenString(), "end") == 0) break;
            ItemPriceEntry e;
            // Wraps like the 32-bit sum it is; such a type matches no item.
            uint32_t type = static_cast<uint32_t>(script.TokenInt()) * 512u;
            type += static_cast<uint32_t>(field());
            e.type = static_cast<int32_t>(type);
            e.level = field();
            e.option = field();
            e.price = field();
            if (cut) break;
            m_Entries.push_back(e);
        }
        if (cut) ReportCutDataFile(script.FileName(), "the whole prices read are kept");
    } catch (int) {
        ShowScriptError(&script, "%s", script.LastErrorText());
    }
}

void CItemPrice::LoadFile(const char* path) {
    m_Entries.clear();
    std::unique_ptr<CMemScript> script(new (std::nothrow) CMemScript());
    if (!script) {
        ShowScriptError(nullptr, "[%s] Could not alloc memory for MemScript", path);
        return;
    }
    if (!script->OpenFile(path)) {
        ShowScriptError(script.get(), "%s", script->LastErrorText());
        return;
    }
    Load(*script);
}

CItemPrice* CItemPrice::GetInstance() {
    static CItemPrice* s_pInstance = nullptr;
    if (s_pInstance) return s_pInstance;
    static CItemPrice s_Instance;
    s_pInstance = &s_Instance;
    s_pInstance->LoadFile(kItemPricePath);
    return s_pInstance;
}

bool CItemPrice::FindPrice(const ITEM* item, int64_t* sellPrice, int64_t* buyPrice) const {
    if (!item) return false;
    const int level = ItemLevelOf(item);
    const int e = item->excellent & 0x7F;  // bit 7 is the ninth index bit
    const int opt = e >= 64 ? e - 64 : e;
    const ItemPriceEntry* match = nullptr;
    for (const ItemPriceEntry& e : m_Entries) {
        if (e.type != item->type) continue;
        if ((e.level == level && e.option == opt) || (e.level == level && e.option == -1) ||
            (e.level == -1 && e.option == opt)) {
            match = &e;
            break;
        }
    }
    if (!match) {
        for (const ItemPriceEntry& e : m_Entries) {
            if (e.type == item->type && (e.level == -1 || e.level == level) && (e.option == -1 || e.option == opt)) {
                match = &e;
                break;
            }
        }
    }
    if (!match) return false;
    *buyPrice = match->price;
    *sellPrice = match->price / 3;
    return true;
}
