// Fixture of the buff change tests: the sample buff system, a zeroed item table and hero record, the
// hero and one other player, and the register steps the buff-state handler runs.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "buff_fixture.h"
#include "data/buffs/buff_changes.h"
#include "data/model_numbers.h"
#include "data/buffs/buff_script_loader.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/object_records.h"

namespace buffs {

class BuffChangesTest : public BuffTest {
protected:
    void SetUp() override {
        BuffTest::SetUp();
        SetAddOptions({{14 * 512 + 13, 40, 25, 3600}});
        MakeSystem();
        m_items.assign(MAX_ITEM_TYPES, ItemInfo{});
        std::memset(static_cast<void*>(m_items.data()), 0, m_items.size() * sizeof(ItemInfo));
        m_savedItems = g_ItemInfo;
        g_ItemInfo = m_items.data();
        m_hero.reset(new HeroAttributes{});
        std::memset(static_cast<void*>(m_hero.get()), 0, sizeof(HeroAttributes));
        InitHeroAttributes(m_hero.get());
        m_savedHero = g_HeroAttributes;
        g_HeroAttributes = m_hero.get();
        g_pHero->Object.Buffs.ClearBuffs();
        g_pHero->Object.Type = MODEL_PLAYER;
        m_other.Type = MODEL_PLAYER;
    }
    void TearDown() override {
        g_pHero->Object.Buffs.ClearBuffs();
        g_pHero->Object.Type = 0;
        g_ItemInfo = m_savedItems;
        g_HeroAttributes = m_savedHero;
        BuffTest::TearDown();
    }
    // The register steps the buff-state handler runs; createEffect is its effect step.
    static void Register(int buff, OBJECT* o, void (*createEffect)(int32_t, OBJECT*) = nullptr) {
        if (GetBuffScriptLoader()->GetBuffKind(buff) == 2) return;
        if (createEffect) createEffect(buff, o);
        if (ApplyBuffExclusions(buff, o, false)) {
            o->Buffs.RegisterBuff(buff);
            ApplyHeroBuffAttributes(buff, o, 0);
        }
    }
    static std::vector<int> Contents(const OBJECT& o) {
        std::vector<int> out;
        for (int i = 0; i < o.Buffs.GetBuffCount(); ++i) out.push_back(o.Buffs.GetBuffAt(i));
        return out;
    }
    OBJECT m_other;
    OBJECT* hero() { return &g_pHero->Object; }

private:
    std::vector<ItemInfo> m_items;
    std::unique_ptr<HeroAttributes> m_hero;
    ItemInfo* m_savedItems = nullptr;
    HeroAttributes* m_savedHero = nullptr;
};

}  // namespace buffs
