// A game-scene window that holds a picture table from its Create to its Release: the HUD panels and
// NPC windows with no more to make than their pictures.
#pragma once
#include <cstddef>

#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

namespace VORN3B {

class CNewUIPictureWindow : public CNewUIEmptyWindow {
public:
    ~CNewUIPictureWindow() override { CNewUIPictureWindow::Release(); }
    // Registers, loads the pictures and starts hidden (or shown); false for a null manager.
    bool Create(CNewUIManager* manager, int x, int y);
    // The pictures go back, then the registration.
    void Release() override;

protected:
    template <size_t N>
    explicit CNewUIPictureWindow(const WindowImage (&images)[N], bool startsShown = false)
        : m_pImageTable(images), m_ImageCount(N), m_bStartsShown(startsShown) {}

private:
    const WindowImage* m_pImageTable;
    size_t m_ImageCount;
    bool m_bStartsShown;
    CWindowImageSet m_Images;
};

}  // namespace VORN3B
