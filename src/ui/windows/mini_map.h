// The mini-map window's picture of the current world (least form: loading and releasing it).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

constexpr int TEXTURE_MINI_MAP = 32445;

class CNewUIMiniMap : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 73; }
    float GetLayerDepth() override { return 8.1f; }
    virtual ~CNewUIMiniMap() = default;
    // "Data\<folder>\mini_map.ozt" present: loads "<folder>\mini_map.tga" as the picture.
    void LoadMapImage(const char* worldFolder);
    // Releases the picture, with `icons` also the four icon textures.
    void UnloadImages(bool icons);
    bool HasMapImage() const { return m_bHasImage; }

private:
    bool m_bHasImage = false;
};
