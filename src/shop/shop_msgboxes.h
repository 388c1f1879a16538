// The shop's boxes' common parts: the notice box (a title and a wrapped text with one OK button), the
// OK-and-Cancel base the purchase and storage boxes share, and the layout that opens any of them.
#pragma once
#include <string>
#include <vector>

#include "ui/classic/text_input_box.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/msgbox_layout.h"

// The narrow frame of the shop's boxes, 190 units wide: the background at the box's size, a top band,
// middle rows of 10 units (an edge piece each side) and a bottom band, 109 + 10 x rows high in all. A box
// loads its pictures when it is made and deletes them when it goes (the registry counts references).
constexpr int SHOP_NARROW_WIDTH = 190;
int ShopNarrowFrameHeight(int rows);
// The button and the narrow frame's pictures.
std::vector<int> ShopNarrowFramePictures();
void RenderShopNarrowFrame(int x, int y, int height, int rows);

constexpr int SHOP_NOTICE_LINES = 7;       // lines the notice box keeps at most
constexpr int SHOP_NOTICE_LINE_BYTES = 255;

// The shop's notice box: a title in bold over a text wrapped to at most seven lines, and one OK button;
// Enter or OK closes it, Esc leaves it open. The frame grows by a row for each line past three.
class CMsgBoxIGSCommon : public VORN3B::CNewUIMessageBoxBase {
public:
    ~CMsgBoxIGSCommon() override { CMsgBoxIGSCommon::Release(); }
    bool Create(float depth);
    void Release() override;
    bool Update() override;
    bool Render() override;
    void Initialize(const char* title, const char* text);
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetText() const { return m_strText; }
    int GetLineCount() const { return m_iLineCount; }
    const char* GetLine(int i) const { return i >= 0 && i < m_iLineCount ? m_szLines[i] : ""; }
    // Where the first line is drawn below the box's top.
    int GetLinesTop() const { return m_iLineCount > 3 ? 40 : 55 - 5 * m_iLineCount; }
    int GetExtraRows() const { return m_iExtraRows; }
    VORN3B::CNewUIMessageBoxButton& GetOkButton() { return m_BtnOk; }

    using CNewUIMessageBoxBase::Create;

private:
    void PlaceOkButton();
    VORN3B::CNewUIMessageBoxButton m_BtnOk;
    std::string m_strTitle;
    std::string m_strText;
    char m_szLines[SHOP_NOTICE_LINES][SHOP_NOTICE_LINE_BYTES] = {};
    int m_iLineCount = 0;
    int m_iExtraRows = 0;
    bool m_bLoaded = false;
};

class CMsgBoxIGSCommonLayout : public VORN3B::TMsgBoxLayout<CMsgBoxIGSCommon> {
public:
    bool SetLayout() override {
        CMsgBoxIGSCommon* box = GetMsgBox();
        return box && box->Create(3.0f);
    }
};

constexpr int MSGBOX_MSG_IGS_GIFT = 3887;

// The pictures of the shop's own boxes.
constexpr int TEX_IGS_BUTTON = 31689, TEX_IGS_PACK_BACK = 31690, TEX_IGS_SELECT_BACK = 31691,
              TEX_IGS_DETAIL_PANEL = 31692, TEX_IGS_GIFT_BACK = 31693, TEX_IGS_GIFT_ICON = 31694,
              TEX_IGS_GIFT_NAME = 31695, TEX_IGS_STORED_BACK = 31696, TEX_IGS_GIFT_STORED_BACK = 31697;
// Loads (and deletes) the shop pictures of these ids.
void LoadShopPictures(const std::vector<int>& ids);
void DeleteShopPictures(const std::vector<int>& ids);

// Where a box stands and where its parts go, from its origin. A button x below 0: no such button; a
// model width of 0: no model.
struct IGSBoxLayout {
    int x, y, width, height;
    int okX, okY, giftX, giftY, cancelX, cancelY;
    int modelX, modelY, modelWidth, modelHeight;
    std::vector<int> pictures;
};

// A shop box with its own frame, OK and Cancel (Buy, Gift and Cancel on the purchase boxes): OK runs the
// box's own step, Gift its gift step, then the box closes with the click sound; Cancel only closes.
class CMsgBoxIGSConfirmBase : public VORN3B::CNewUIMessageBoxBase {
public:
    ~CMsgBoxIGSConfirmBase() override;
    bool Create();
    void Release() override;
    bool Update() override;
    bool Render() override;
    virtual void OnOk() = 0;
    virtual void OnGift() {}
    VORN3B::CNewUIMessageBoxButton& GetOkButton() { return m_BtnOk; }
    VORN3B::CNewUIMessageBoxButton& GetCancelButton() { return m_BtnCancel; }
    VORN3B::CNewUIMessageBoxButton& GetGiftButton() { return m_BtnGift; }
    bool HasGiftButton() const { return m_bHasGift; }

    // The item's model in the box's model place; none for 0xFFFF or a code that is no item type.
    void RenderItemModel();
    uint16_t GetItemModelCode() const { return m_wItemModelCode; }
    const VORN3B::INewUI3DRenderObj* GetItemModelObject() const { return &m_ItemModel; }

    using CNewUIMessageBoxBase::Create;

protected:
    virtual IGSBoxLayout Layout() const = 0;
    // The box's own parts: made after the buttons, updated and drawn after them.
    virtual void CreateParts() {}
    virtual void UpdateParts() {}
    virtual void RenderBody() = 0;
    virtual void RenderParts() {}
    virtual void ReleaseParts() {}
    void SetGiftEnabled(bool enabled) { m_BtnGift.SetEnabled(enabled); }
    void SetItemModelCode(uint16_t itemCode) { m_wItemModelCode = itemCode; }
    // A text in the renderer's font and colour of the caller's choice; alignment 1 left, 3 centred, 4 right.
    void DrawText(int dx, int dy, const char* text, int width, int alignment, bool bold, uint32_t colour) const;
    // The narrow frame with so many middle rows at the box's origin.
    void DrawNarrowFrame(int rows) const;

private:
    static int HitTest(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OkHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int GiftHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    void ReleaseItemModel();
    VORN3B::CNewUIMessageBoxButton m_BtnOk, m_BtnGift, m_BtnCancel;
    bool m_bHasGift = false;
    std::vector<int> m_Pictures;
    bool m_bCreated = false;
    // The model in the message boxes' 3D pass (a box's own Render is another one).
    class ItemModel : public VORN3B::INewUI3DRenderObj {
    public:
        explicit ItemModel(CMsgBoxIGSConfirmBase* box) : m_pBox(box) {}
        void Render3D() override { m_pBox->RenderItemModel(); }
        bool IsVisible() override { return true; }

    private:
        CMsgBoxIGSConfirmBase* m_pBox;
    };
    ItemModel m_ItemModel{this};
    VORN3B::CNewUI3DRenderMng* m_pRenderMng = nullptr;
    int m_iModelX = 0, m_iModelY = 0, m_iModelWidth = 0, m_iModelHeight = 0;
    uint16_t m_wItemModelCode = 0xFFFF;
};

// A gift's message field: several lines of up to 200 characters in black on no background, without a
// scroll bar, shown at (x, y).
void MakeShopMessageBox(CUITextInputBox* box, int x, int y, int width, int height);

// Wraps a text into at most maxLines lines of the pixel width, each piece cut at the separator.
std::vector<std::string> WrapShopText(const char* text, int maxLines, int width, bool leadingSpace, char separator);

template <class T>
class CMsgBoxIGSLayout : public VORN3B::TMsgBoxLayout<T> {
public:
    bool SetLayout() override {
        T* box = VORN3B::TMsgBoxLayout<T>::GetMsgBox();
        return box && box->Create();
    }
};

// Opens a shop box of type T; null when the box manager refused it.
template <class T>
T* OpenShopBox() {
    CLayoutHolder<CMsgBoxIGSLayout<T>> holder;
    if (!OpenMsgBox(&holder)) return nullptr;
    return CMsgBoxIGSLayout<T>::GetMsgBox();
}
