// The in-game shop's list boxes: the storage or gift entries of a page, a package's description lines,
// and the products of a package with the check box that marks the chosen one.
#pragma once
#include "ui/classic/list_box_rows.h"

constexpr int TEXTURE_PACK_CHECK = 31688;  // 14 x 14 cells one above the other
// Lines of the product choice list are this high.
constexpr int PACK_LINE_HEIGHT = 33;

struct IGS_StorageItem {
    int32_t Marked;
    int32_t StorageValue1;
    int32_t StorageValue2;
    int32_t StorageValue3;
    int32_t PackageId;
    int32_t ProductId;  // below 1 for a whole package
    int32_t Amount;     // not carried into rows
    int32_t Count;
    int16_t ProductCode;
    char Name[255];
    char QuantityText[255];
    char PeriodText[255];
    char SenderName[11];
    char Message[200];
    char KindLetter;
};

struct IGS_BuyList {
    int32_t Marked;
    char Text[64];
};

// Numbers the check boxes of the product choice lists alive at once.
extern int32_t g_iPackCheckBoxId;

class CUIPackCheckBox {
public:
    void Init();
    void SetChecked(bool checked);
    void SetRect(float x, float y, float w, float h);
    void SetId(int32_t id) { Id = id; }
    void Render();
    void RenderCell(int texture, float x, float y, float w, float h, float cellX, float cellY);
    void SetCheckedFlag(uint8_t value) { Checked = value; }
    bool UpdateMouseEvent();
    bool IsMouseIn(int left, int top, int right, int bottom) const;

    int32_t Id = 0;
    int32_t Left = 0, Top = 0, Right = 14, Bottom = 14;
    uint8_t Checked = 0;
    uint8_t State = 0;  // 0 plain, 1 set, 2 pressed
};

struct IGS_SelectBuyItem {
    int32_t Marked;
    int32_t PackageValue1;
    int32_t PackageValue2;
    int32_t ProductId;
    int16_t ProductCode;
    int32_t PackageValue3;
    char Name[255];
    char PriceText[255];
    char PeriodText[255];
    char InfoText[255];
    CUIPackCheckBox CheckBox;
};

// A click on the line already selected changes nothing, but is used up.
template <typename T>
class CUIShopListBox : public CUIRowListBox<T> {
public:
    int RowAction(int line) override {
        if (!g_bMouseLeftPressed || !this->IsMouseInRow(line, RowHeight())) return 1;
        g_bMouseLeftPressed = false;
        if (this->IsSelectedLine(line)) return 1;
        this->SetSelectLine(this->m_iScrollOffset + line + 1);
        this->m_Cursor->Marked = (this->m_Cursor->Marked + 1) % 2;
        return 1;
    }

protected:
    virtual int RowHeight() const { return LIST_LINE_HEIGHT; }
    // The bar only while the lines do not fit.
    void RenderBarWhenNeeded() {
        EnableAlphaBlend(true);
        this->LayoutUnlessDragged();
        if (this->GetRowCount() > this->m_iLineNum) this->RenderTexturedBar();
        DisableAlphaBlend();
    }
    void OpenShopRow(int line, bool band, float r, float g, float b, float x, float width, float height, float dy) {
        EnableAlphaBlend(true);
        if (band && this->IsSelectedLine(line)) {
            gl.Color4f(r, g, b, 0.5f);
            RenderColorRect(x, static_cast<float>(this->GetRowY(line)) + dy, width, height);
            gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
            EnableTexture2D();
        }
        CUIRenderText* text = CUIRenderText::GetInstance();
        text->SetTextColorRGBA(255, 230, 210, 255);
        text->SetBgColor(0);
    }
};

class CUIInGameShopListBox : public CUIShopListBox<IGS_StorageItem> {
public:
    CUIInGameShopListBox();
    void RenderFrame() override { LayoutUnlessDragged(); }
    int RenderRow(int line) override;
    virtual void AddText(const IGS_StorageItem* entry);
};

class CUIBuyingListBox : public CUIShopListBox<IGS_BuyList> {
public:
    CUIBuyingListBox();
    void RenderFrame() override { RenderBarWhenNeeded(); }
    int RenderRow(int line) override;
    virtual void AddText(const char* text);
    void SetShowSelection(uint8_t show) { m_bShowSelection = show; }
    uint8_t IsShowSelection() const { return m_bShowSelection; }

private:
    uint8_t m_bShowSelection = 1;
};

class CUIPackCheckBuyingListBox : public CUIShopListBox<IGS_SelectBuyItem> {
public:
    CUIPackCheckBuyingListBox();
    ~CUIPackCheckBuyingListBox() override;
    void RenderFrame() override { RenderBarWhenNeeded(); }
    int RenderRow(int line) override;
    int GetRowY(int line) override;
    virtual void AddText(const IGS_SelectBuyItem* record);
    // True once each time the selected line changed since the last call.
    bool UpdateSelection();

protected:
    int RowHeight() const override { return PACK_LINE_HEIGHT; }

private:
    int32_t m_iLastSelectLine = -1;
};
