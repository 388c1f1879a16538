// Check boxes and the option group that keeps exactly one of its boxes checked.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
struct Font;
}

namespace VORN3B {

class CNewUICheckBox {
public:
    CNewUICheckBox();
    virtual ~CNewUICheckBox() = default;
    // Two rows of the box's height: checked on top, unchecked below.
    void SetImage(int picture) { m_iPicture = picture; }
    void SetRect(int x, int y, int width, int height) {
        SetPos(x, y);
        SetSize(width, height);
    }
    void SetPos(int x, int y) {
        m_iX = x;
        m_iY = y;
    }
    void SetSize(int width, int height) {
        m_iWidth = width;
        m_iHeight = height;
    }
    void SetText(const std::string& caption) { m_Caption = caption; }
    void SetChecked(bool checked) { m_bChecked = checked; }
    void Check() { m_bChecked = true; }
    void Uncheck() { m_bChecked = false; }
    bool IsChecked() const { return m_bChecked; }
    // A release of the left button over the box flips it.
    bool UpdateMouseEvent();
    void Render();

    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    const std::string& GetText() const { return m_Caption; }

private:
    int m_iPicture = -1;
    int m_iX = 0, m_iY = 0, m_iWidth = 15, m_iHeight = 15;
    std::string m_Caption;
    platform::Font* m_pFont;
    uint32_t m_dwCaptionColour = 0xFFFFFFFFu;
    uint32_t m_dwCaptionBackColour = 0;
    bool m_bChecked = false;
};

class COptionButtonGroup {
public:
    virtual ~COptionButtonGroup();
    void CreateBoxes(int picture, int x, int y, int width, int height, int count);
    // Places the box of the index at the origin plus (dx, dy) with its caption.
    void SetBoxText(int index, int dx, int dy, const std::string& text);
    // A box that was clicked into checked becomes the selection; a later one wins within a tick.
    bool UpdateMouseEvent();
    // Each box is drawn checked exactly when it is the selection.
    bool Render();
    void SetSelected(int index) { m_iSelected = index; }
    int GetSelected() const { return m_iSelected; }
    CNewUICheckBox* GetBox(int index) const {
        return index >= 0 && index < static_cast<int>(m_Boxes.size()) ? m_Boxes[index] : nullptr;
    }

private:
    std::vector<CNewUICheckBox*> m_Boxes;
    int m_iSelected = 0;
    int m_iX = 0, m_iY = 0;
    int m_iWidth = 0, m_iHeight = 0;
};

}  // namespace VORN3B
