// Items drawn as their models in interface slots: the anchor inside the slot, the model and the highlight.
#include "ui/windows/items/item_slot_drawing.h"

#include "core/camera.h"
#include "core/one_of.h"
#include "data/items/item_record.h"
#include "data/model_numbers.h"
#include "items/item_slot_model.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/events/registration_lucky_coin.h"

namespace {

// Window numbers as CNewUISystem knows them; IsItemSlotHighlighted is their one user here.
constexpr int INTERFACE_IN_GAME_SHOP = 66;
constexpr int INTERFACE_REGISTRATION_LUCKY_COIN = 61;

// A type number packs group and index, so T(14, 100) is 7268. GetItemSlotAnchor undoes it by
// dividing by 512 and taking the remainder.
constexpr int T(int group, int index) { return group * 512 + index; }

void Set(float* fx, float* fy, float x, float y) {
    *fx = x;
    *fy = y;
}

// Weapons, armour and the first item groups: by group with a few single types.
void AnchorEquipment(int group, int index, float* fx, float* fy) {
    switch (group) {
    // For 32 to 35 this is the point GetItemSlotAnchorPoint works out on its own by subtraction
    // (0.8 - 0.25 and 0.85 - 0.25). A change to one belongs in the other too.
    case 0: InRange(index, 32, 35) ? Set(fx, fy, 0.55f, 0.6f) : Set(fx, fy, 0.8f, 0.85f); return;
    case 1: Set(fx, fy, 0.8f, 0.7f); return;
    case 2: index == 13 ? Set(fx, fy, 0.6f, 0.5f) : Set(fx, fy, 0.8f, 0.7f); return;
    case 3: Set(fx, fy, 0.6f, 0.65f); return;
    case 4:
        if (index <= 7) Set(fx, fy, 0.5f, 0.6f);
        else if (index == 17) Set(fx, fy, 0.5f, 0.5f);
        else if (index == 19) Set(fx, fy, 0.7f, 0.75f);
        else if (index == 20) Set(fx, fy, 0.5f, 0.55f);
        else Set(fx, fy, 0.7f, 0.7f);
        return;
    case 5: Set(fx, fy, 0.6f, 0.55f); return;
    case 6:
        if (index == 15) Set(fx, fy, 0.5f, 0.7f);
        else if (index == 16) Set(fx, fy, 0.5f, 0.9f);
        else if (index == 21) Set(fx, fy, 0.55f, 0.5f);
        else Set(fx, fy, 0.5f, 0.6f);
        return;
    case 7: Set(fx, fy, 0.5f, 0.8f); return;
    case 8:
        // A fraction above 1 is allowed and puts the point below the slot: 1.05 in a slot 20 high
        // is 21 units down.
        if (index == 2 || index == 4 || index == 6) Set(fx, fy, 0.5f, 1.05f);
        else if (index == 3 || index == 8) Set(fx, fy, 0.5f, 1.1f);
        else if (index == 15) Set(fx, fy, 0.5f, 1.0f);
        else Set(fx, fy, 0.5f, 0.8f);
        return;
    default: Set(fx, fy, 0.5f, 0.9f); return;  // groups 9 to 11
    }
}

// The full type is passed beside the index because the jewel lookup needs it. An index from 136 to
// 143 for which the lookup gives a negative result takes the last anchor, 0.5 and 0.6.
void AnchorGroup12(int type, int index, float* fx, float* fy) {
    if (index == 3) Set(fx, fy, 0.5f, 0.45f);
    else if (index == 4) Set(fx, fy, 0.5f, 0.4f);
    else if (index == 5) Set(fx, fy, 0.5f, 0.75f);
    else if (index == 6) Set(fx, fy, 0.5f, 0.55f);
    else if (InRange(index, 12, 14) || InRange(index, 16, 19)) Set(fx, fy, 0.5f, 0.75f);
    else if (index == 30 || index == 31) Set(fx, fy, 0.55f, 0.8f);
    else if (index == 49 || index == 50) Set(fx, fy, 0.5f, 0.5f);
    else if (InRange(index, 136, 143) && GetJewelIndex(type, JEWEL_INDEX_NO_SINGLE, 0) >= 0) Set(fx, fy, 0.55f, 0.82f);
    else Set(fx, fy, 0.5f, 0.6f);
}

// Both the decoded level and the raw level word are needed, since index 20 tests the word itself.
void AnchorGroup13(int index, int level, int word, float* fx, float* fy) {
    switch (index) {
    case 4: Set(fx, fy, 0.5f, 0.6f); return;
    case 7: case 16: case 17: case 31: Set(fx, fy, 0.5f, 0.9f); return;
    case 11:
        if (level == 0) Set(fx, fy, 0.5f, 0.8f);
        else if (level == 1) Set(fx, fy, 0.5f, 0.5f);
        else Set(fx, fy, 0.0f, 0.0f);
        return;
    case 14: level == 1 ? Set(fx, fy, 0.55f, 0.85f) : Set(fx, fy, 0.6f, 1.0f); return;
    case 15: Set(fx, fy, 0.6f, 1.0f); return;
    case 18: Set(fx, fy, 0.5f, 0.75f); return;
    case 19:
        // ChooseItemSlotModel swaps in a different model for levels 0, 1 and 2, so each has its
        // own anchor.
        if (level == 0) Set(fx, fy, 0.5f, 0.5f);
        else if (level == 1) Set(fx, fy, 0.7f, 0.8f);
        else if (level == 2) Set(fx, fy, 0.7f, 0.7f);
        else Set(fx, fy, 0.0f, 0.0f);  // not drawn
        return;
    case 20:
        // This is the same limit on the raw word at which ChooseItemSlotModel returns false, so
        // the anchor is a placeholder there. Keep the two limits equal.
        if (word > 31) Set(fx, fy, 0.0f, 0.0f);  // not drawn
        else Set(fx, fy, 0.5f, level == 0 ? 0.65f : 0.8f);
        return;
    case 29: case 30: case 32: Set(fx, fy, 0.5f, 0.5f); return;
    default: Set(fx, fy, 0.5f, 0.7f); return;
    }
}

void AnchorGroup14(int index, int level, int word, float* fx, float* fy) {
    switch (index) {
    case 7: case 12: case 17: case 18: case 19: case 31: case 46: case 47: case 48: Set(fx, fy, 0.5f, 0.5f); return;
    // Level 1 of both types is drawn with another model (9482 and 9488), which stands higher in
    // the slot than the usual one.
    case 9: case 24: Set(fx, fy, 0.5f, level == 1 ? 0.8f : 0.95f); return;
    case 11:
        // These pairs follow the model table in ChooseItemSlotModel: levels 3 and 13 share model
        // 9481, levels 14 and 15 share 9480.
        if (level == 3 || level == 13) Set(fx, fy, 0.5f, 0.5f);
        else if (level == 14 || level == 15) Set(fx, fy, 0.5f, 0.8f);
        else Set(fx, fy, 0.5f, 0.95f);
        return;
    case 21:
        if (word > 31) Set(fx, fy, 0.0f, 0.0f);
        else if (level == 1 || level == 2) Set(fx, fy, 0.4f, 0.8f);
        else Set(fx, fy, 0.5f, 0.5f);
        return;
    case 25: case 26: Set(fx, fy, 0.5f, 0.9f); return;
    case 100: Set(fx, fy, 0.49f, 0.28f); return;
    default: Set(fx, fy, 0.5f, 0.95f); return;
    }
}

}  // namespace

// Type 7188 splits into group 14 and index 20, which has no case of its own and gets 0.5 and 0.95.
// Groups above 14 all end in the last branch.
void GetItemSlotAnchor(int type, int levelWord, float* fx, float* fy) {
    const int group = type / 512, index = type % 512, level = ItemLevelOfBits(levelWord);
    if (group <= 11) AnchorEquipment(group, index, fx, fy);
    else if (group == 12) AnchorGroup12(type, index, fx, fy);
    else if (group == 13) AnchorGroup13(index, level, levelWord, fx, fy);
    else if (group == 14) AnchorGroup14(index, level, levelWord, fx, fy);
    else InRange(index, 146, 150) ? Set(fx, fy, 0.5f, 0.5f) : Set(fx, fy, 0.5f, 0.6f);
}

// The fractions are scaled by the slot size and added to its corner, then cut to whole units. For
// type 7168 in a 20 by 20 slot at (10, 443), fractions 0.5 and 0.95 give the point (20, 462).
void GetItemSlotAnchorPoint(float x, float y, float width, float height, int type, int levelWord, int* ax, int* ay) {
    float px, py;
    if (type >= T(0, 32) && type <= T(0, 35)) {
        // These stand a quarter of the slot up and left of the sword's corner.
        px = x + 0.8f * width;
        py = y + 0.85f * height;
        // Because the result is cut and not rounded, the order of the float steps matters: a sum a
        // hair below a whole number loses a full unit.
        px -= 0.25f * width;
        py -= 0.25f * height;
    } else {
        float fx, fy;
        GetItemSlotAnchor(type, levelWord, &fx, &fy);
        px = x + fx * width;
        py = y + fy * height;
    }
    *ax = static_cast<int>(px);
    *ay = static_cast<int>(py);
}

// The output starts as the item's own model and level word, so a case that changes nothing can
// just return true. It is filled in even when the result is false, so a caller has to test the
// result before drawing.
bool ChooseItemSlotModel(int type, int levelWord, ItemSlotModel* out) {
    const int level = ItemLevelOfBits(levelWord);
    *out = {MODEL_ITEM + type, levelWord};
    // Returning true lets each case choose a model and finish in one statement. With plain set,
    // the item's level word is replaced by -1 and does not reach the model setup.
    auto use = [out](int model, bool plain) {
        out->model = model;
        if (plain) out->levelWord = -1;
        return true;
    };
    switch (type) {
    case T(8, 59): return use(583, false);
    case T(8, 60): return use(584, false);
    case T(8, 61): return use(585, false);
    case T(8, 73): return use(586, false);
    case T(13, 11): return level == 1 ? use(9493, false) : true;
    case T(13, 14): return level == 1 ? use(9491, false) : true;
    case T(13, 19):
        // Levels 0, 1 and 2 borrow the models of three other items, and higher levels draw
        // nothing. Level 1, for example, gives MODEL_ITEM + 19 with level word -1.
        if (level >= 3) return false;
        return use(MODEL_ITEM + (level == 0 ? T(5, 10) : level == 1 ? T(0, 19) : T(4, 18)), true);
    case T(13, 20):
        if (levelWord > 31) return false;
        return use(level == 0 ? 9490 : 9489, false);
    case T(14, 9): return level == 1 ? use(9482, false) : true;
    case T(14, 11): {
        // Indexed directly by level, so the level has to lie between 0 and 15. A zero entry keeps
        // the item's own model: levels 0, 4 and 7 do so, while levels 8 to 12 share 9485.
        static const int kByLevel[16] = {0,    9479, 9480, 9481, 0,    9483, 9484, 0,
                                         9485, 9485, 9485, 9485, 9485, 9481, 9480, 9480};
        return kByLevel[level] ? use(kByLevel[level], false) : true;
    }
    case T(14, 21): return level == 1 || level == 2 ? use(9486, false) : true;
    case T(14, 23):
    case T(14, 24):
        if (level >= 2) return false;
        // Level 1 gives 9487 or 9488 drawn plain; level 0 keeps the item's own model and level
        // word.
        return level == 1 ? use(type == T(14, 23) ? 9487 : 9488, true) : true;
    case T(14, 32):
    case T(14, 33):
    case T(14, 34):
        if (level >= 2) return false;
        // The three types map to consecutive models at level 1: 9496, 9497 and 9498.
        return level == 1 ? use(9496 + type - T(14, 32), false) : true;
    case T(14, 47):
    // Both borrow the model of index 46 but keep their own level word.
    case T(14, 48): return use(MODEL_ITEM + T(14, 46), false);
    default: return true;
    }
}

bool IsItemSlotHighlighted(float x, float y, float width, float height, int type, bool freeStanding) {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    bool highlight = false;
    // An item on the cursor turns hovering off for ordinary slots, while a free-standing item
    // ignores it.
    if ((!CNewUIInventoryCtrl::GetPickedItem() || freeStanding) &&
        IsMouseInRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)))
        highlight = ui->IsVisible(INTERFACE_IN_GAME_SHOP) || !ui->IsMouseUsedByUI();
    // This step can switch the highlight on but not off, so the hover result above survives it.
    // The cast gives null when the window is absent or of another class, and then hovering alone
    // decides.
    if (type == T(14, 100)) {
        // The lucky-coin window spins its coin whether or not the mouse is over it.
        const auto* coin =
            dynamic_cast<const CNewUIRegistrationLuckyCoin*>(ui->GetNewUIWindow(INTERFACE_REGISTRATION_LUCKY_COIN));
        if (coin && coin->IsRenderingCoin()) highlight = true;
    }
    return highlight;
}

// The steps run from highlight to anchor to world position to model. The inWindow flag serves
// twice, as the free-standing flag of the highlight test and as an argument of the model setup.
void RenderItemInSlot(float x, float y, float width, float height, int type, uint32_t levelOption, uint8_t excellent,
                      uint8_t setOption, bool inWindow) {
    const int levelWord = static_cast<int>(levelOption);
    const bool highlight = IsItemSlotHighlighted(x, y, width, height, type, inWindow);
    int ax = 0, ay = 0;
    GetItemSlotAnchorPoint(x, y, width, height, type, levelWord, &ax, &ay);
    vec3_t position;
    ScreenToWorldRay(ax, ay, position, false);
    ItemSlotModel model;
    // Types and levels with no picture end here, before any model is set up.
    if (!ChooseItemSlotModel(type, levelWord, &model)) return;
    // The level word comes from the chosen model and not from the parameter; passing the original
    // would lose the -1 that marks a plain substitute.
    SetupItemModelInSlot(model.model, model.levelWord, excellent, setOption, position, highlight, inWindow);
}
