// The durability panel (interface 56): an icon for each worn item at half durability or below, tinted by
// wear, with its tooltip; and the life bars of the helper pet, the dark spirit and the server's value.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

struct ITEM;

// The value of the game server's message F3 20: the panel's third bar while at least 1.
extern int32_t g_iStrengthenValue;

class CNewUIItemEnduranceInfo : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int ICON_SIZE = 23;
    static constexpr int ICON_STEP = 25;
    static constexpr int ICON_TOP = 140;

    ~CNewUIItemEnduranceInfo() override;
    int GetInterfaceId() const override { return 56; }
    float GetLayerDepth() override { return 3.5f; }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    // The icon column follows the free screen width.
    void SetIconPos(int freeWidth);
    int GetIconX() const { return m_IconPos[0]; }
    bool Render() override;
    bool UpdateMouseEvent() override;

    // The icon cell of each worn-out equipment slot in drawing order: slot, x, y, width (the rings share one cell).
    struct IconCell {
        int slot, x, y, width;
    };
    int LayoutIcons(IconCell* cells, int capacity) const;
    // Whether the equipment slot's item gets an icon.
    static bool IsWornOut(int slot, const ITEM& item);
    int GetTooltipSlot() const { return m_iTooltipSlot; }
    // The life bars shown, top to bottom: the helper pet's, the dark spirit's, the server's value.
    struct LifeBar {
        std::string label;
        int value, maximum;
    };
    std::vector<LifeBar> LifeBars() const;

private:
    void RenderTooltip();

    int m_Pos[2] = {0, 0};
    int m_IconPos[2] = {0, ICON_TOP};
    int m_aiImageIndex[12] = {};
    int m_iTooltipSlot = -1;
    VORN3B::CWindowImageSet m_Images;
};
