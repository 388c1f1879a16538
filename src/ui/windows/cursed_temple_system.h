// The cursed temple system (interface 31; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

struct CHARACTER;
struct OBJECT;

constexpr int ITEM_TYPE_HOLY_ITEM = 7232;

class CNewUICursedTempleSystem : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 31; }
    float GetLayerDepth() override { return 1.5f; }
    // The character carries the holy item (least form: the hero's equipment or bag holds it).
    static bool IsHolyItemHolder(const CHARACTER* character);
    // STAND-IN (event windows): the event's own talk. The statue (380), and a storage (383, 384) for
    // the hero who carries the holy item, open the holy-item boxes with the NPC's key; any other NPC
    // gets the talk request. The team of a storage is not told apart yet.
    static void TalkToNpc(int npcType, int npcKey);
    // STAND-IN (event windows): the event skill is not built, so the window is never in its skill mode
    // and the event skill is never used.
    static bool IsEventSkillMode() { return false; }
    static void UseEventSkill(CHARACTER*, OBJECT*, int) {}
};
