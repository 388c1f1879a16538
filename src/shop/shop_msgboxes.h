// The shop's boxes' common parts: the notice box (a title and a wrapped text with one OK button), the
// OK-and-Cancel base the purchase and storage boxes share, and the layout that opens any of them.
#pragma once
#include <string>
#include <vector>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/msgbox_layout.h"

// The narrow frame of the shop's boxes, 190 units wide: the background at the box's size, a top band,
// middle rows of 10 units (an edge piece each side) and a bottom band, 109 + 10 x rows high in all. A box
// loads its pictures when it is made and deletes them when it goes (the registry counts references).
constexpr int SHOP_NARROW_WIDTH = 190;
int ShopNarrowFrameHeight(int rows);
void LoadShopNarrowFrame();
void DeleteShopNarrowFrame();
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

// A shop box with OK and Cancel (and a Gift button on the purchase boxes): OK runs the box's own step,
// then the box closes with the click sound; Cancel only closes.
class CMsgBoxIGSConfirmBase : public VORN3B::CNewUICommonMessageBox {
public:
    ~CMsgBoxIGSConfirmBase() override { ReleaseItemModel(); }
    bool Create();
    void Release() override;
    bool Update() override;
    bool Render() override;
    virtual void OnOk() = 0;
    virtual void OnGift() {}
    // The title in bold, then each line.
    void SetLines(int titleText, const std::vector<std::string>& lines);
    const std::vector<std::string>& GetShownLines() const { return m_ShownLines; }
    VORN3B::CNewUIMessageBoxButton& GetGiftButton() { return m_BtnGift; }
    bool HasGiftButton() const { return m_bHasGift; }

    // The item's model under the title, in the room the empty lines after it keep; none for 0xFFFF or a
    // code that is no item type.
    void RenderItemModel();
    uint16_t GetItemModelCode() const { return m_wItemModelCode; }
    const VORN3B::INewUI3DRenderObj* GetItemModelObject() const { return &m_ItemModel; }

protected:
    // Between OK and Cancel; a disabled button ignores its clicks.
    void AddGiftButton(bool enabled);
    // An item box: the model of the item drawn over the box (the lines then begin below it).
    void ShowItemModel(uint16_t itemCode);
    void SetItemModelCode(uint16_t itemCode) { m_wItemModelCode = itemCode; }

private:
    static int HitTest(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OkHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int GiftHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    void ReleaseItemModel();
    VORN3B::CNewUIMessageBoxButton m_BtnGift;
    bool m_bHasGift = false;
    std::vector<std::string> m_ShownLines;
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
    uint16_t m_wItemModelCode = 0xFFFF;
    bool m_bItemModel = false;
};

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
