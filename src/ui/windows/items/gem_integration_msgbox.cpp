// The jewel NPC's boxes: their buttons, steps, handlers and drawing, and the confirmation and result
// boxes that send the request and end the dialogue.
#include "ui/windows/items/gem_integration_msgbox.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/item_record.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/unmix_list_boxes.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/jewel_mix.h"
#include "ui/windows/items/my_inventory.h"

namespace VORN3B {

namespace {
// Leads the player through combining or splitting jewels as a chain of message boxes: menu,
// choice, confirmation and result. A click handler finds the button under the pointer and posts a
// message, and the handler for that message opens the next box and posts a close to its own. What
// was chosen lives outside the boxes, in the jewel mix state and the shared unmix list, so it
// survives the change from one box to the next. Paths that end the conversation also send the
// jewel mix close request.
constexpr uint32_t kOrange = 0xFF0080FFu;     // (255, 128, 0, 255)
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The bytes run alpha, blue, green, red from the top: 0xFF79FFFF is alpha 255, blue 121, green
// 255, red 255.
constexpr uint32_t kPaleYellow = 0xFF79FFFFu;  // (255, 255, 121, 255)
constexpr uint32_t kYellow = 0xFF00FFFFu;      // (255, 255, 0, 255)
constexpr int kWidth = 230;
constexpr int kLineStep = 17;
// Captions by button; button j stands for jewel index 2 * j.
const int kJewelButtonTexts[10] = {1806, 1807, 3312, 3313, 3314, 2081, 3315, 3316, 3317, 3318};

void Post(CNewUIMessageBoxBase* box, int message) { CNewUIMessageBoxMng::GetInstance()->PostMsg(box, message); }

template <typename L>
typename L::MsgBoxType* Open() {
    CLayoutHolder<L> holder;
    // Stays null unless OpenMsgBox fills it in, and callers test for that before adding texts.
    typename L::MsgBoxType* box = nullptr;
    OpenMsgBox(&holder, &box);
    return box;
}

void SetButton(CNewUIMessageBoxButton& b, int image, int x, int y, int w, int h, int kind, const char* text) {
    b.SetInfo(image, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), kind);
    b.SetText(text);
}

// Ends the whole conversation, not just the box. The confirmation boxes' cancel answers avoid it,
// because they lead back to the choice.
int CloseDialogue(CNewUIMessageBoxBase* box) {
    SendRequestJewelMixClose();
    return CloseMsgBoxWithSound(box);
}

// A common box of the given kind with its own answers.
bool CommonBox(CNewUICommonMessageBox* box, int kind, MsgBoxCallback ok, MsgBoxCallback cancel) {
    // Handlers are added only once the box has been created. A null callback registers nothing for
    // its answer, as the result boxes do for cancel.
    if (!box || !box->CreateEmpty(kind, 3.0f)) return false;
    if (ok) box->AddMsgHandler(MSGBOX_MSG_OK, ok);
    if (cancel) box->AddMsgHandler(MSGBOX_MSG_CANCEL, cancel);
    return true;
}

int SendAndClose(CNewUIMessageBoxBase* box) {
    // The mix request goes out before the close request, so the dialogue is still open when it is
    // sent.
    SendJewelMixRequest();
    PlaySoundEffect(25);
    Post(box, MSGBOX_MSG_CLOSE);
    SendRequestJewelMixClose();
    return MSGBOX_RESULT_STOP;
}

std::string ResultLine(int first) {
    char line[256];
    // The first two texts join without a blank, the third follows after one. A line over 255 bytes
    // is cut.
    std::snprintf(line, sizeof line, "%s%s %s", Text(first), Text(1816), Text(858));
    return line;
}
}  // namespace

void CGemIntegrationBoxBase::Release() {
    m_Lines.clear();
    CNewUIMessageBoxBase::Release();
}

void CGemIntegrationBoxBase::RenderFrameAndLines(int middles) const {
    // The frame comes first so that the texts, and the buttons the callers draw afterwards, lie on
    // top of it.
    RenderMsgBoxFrame(*this, middles);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    // Lines start 17 below the box top and step by 17, so in a box at y 100 they stand at 117, 134
    // and 151.
    int y = GetY() + 17;
    for (const MsgBoxTextLine& line : m_Lines) {
        r->SetTextColor(line.colour);
        r->SetFont(line.bold ? g_hFontBold : g_hFontNormal);
        r->RenderText(GetX(), y, line.text.c_str(), GetWidth(), 0, 3);
        y += kLineStep;
    }
}

bool CGemIntegrationMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* box = dynamic_cast<CGemIntegrationMsgBox*>(b);
        if (!box) return MSGBOX_RESULT_NEXT;
        // The first button under the pointer wins; 0 means none was hit, and the click is passed
        // on to the next handler.
        int message = box->m_Combine.IsMouseIn() ? MSGBOX_MSG_GEM_UNITY
                      : box->m_Split.IsMouseIn() ? MSGBOX_MSG_GEM_DISJOINT
                      : box->m_Close.IsMouseIn() ? MSGBOX_MSG_CANCEL
                                                 : 0;
        if (!message) return MSGBOX_RESULT_NEXT;
        Post(b, message);
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_GEM_UNITY, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // The mode is set before the next box is created, and this box closes through a posted
        // message, after its successor is already open.
        SetJewelMixMode(JEWEL_MIX_COMBINE);
        Open<CGemIntegrationUnityMsgBoxLayout>();
        PlaySoundEffect(25);
        Post(b, MSGBOX_MSG_CLOSE);
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_GEM_DISJOINT, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        SetJewelMixMode(JEWEL_MIX_UNMIX);
        // With nothing to split the player gets a chat line and this menu stays open for another
        // choice.
        if (!BuildUnmixList()) {
            AddChatLogText(Text(1818));
            return MSGBOX_RESULT_STOP;
        }
        Open<CGemIntegrationDisjointMsgBoxLayout>();
        PlaySoundEffect(25);
        Post(b, MSGBOX_MSG_CLOSE);
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseDialogue(b); });
    // Position and size must be set before the buttons are placed, which read them back. At x 205
    // and width 230 the middle is 320, so a button 108 wide starts at 266.
    CNewUIMessageBoxBase::Create(205, 100, kWidth, 192, depth);
    AddText(Text(1801), kOrange, true);
    AddText(Text(3307), kWhite, false);
    AddText(Text(3308), kWhite, false);
    const int x = GetX() + GetWidth() / 2, y = GetY();
    SetButton(m_Combine, TEXTURE_MSGBOX_BUTTON_EMPTY, x - 54, y + 60, 108, 29, MSGBOX_BUTTON_KIND_WIDE, Text(1801));
    SetButton(m_Split, TEXTURE_MSGBOX_BUTTON_EMPTY, x - 54, y + 100, 108, 29, MSGBOX_BUTTON_KIND_WIDE, Text(1800));
    SetButton(m_Close, TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, x - 32, y + 140, 64, 29, MSGBOX_BUTTON_KIND_MIDDLE, Text(1002));
    return true;
}

bool CGemIntegrationMsgBox::Update() {
    m_Combine.UpdateMouseEvent();
    m_Split.UpdateMouseEvent();
    m_Close.UpdateMouseEvent();
    return true;
}

bool CGemIntegrationMsgBox::Render() {
    RenderFrameAndLines(5);
    m_Combine.Render();
    m_Split.Render();
    m_Close.Render();
    DisableAlphaBlend();
    return true;
}

bool CGemIntegrationUnityMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* box = dynamic_cast<CGemIntegrationUnityMsgBox*>(b);
        if (!box) return MSGBOX_RESULT_NEXT;
        // The stored jewel index is also the step: negative means a jewel is still to be picked,
        // otherwise the sizes are on show. Update and Render ask the same question, so the buttons
        // drawn are the ones that respond.
        if (GetJewelMixJewel() < 0) {
            for (int j = 0; j < 10; ++j) {
                if (!box->m_Jewels[j].IsMouseIn()) continue;
                // Button 3 selects jewel 6. Storing the index is what moves the box to its second
                // step.
                SetJewelMixJewel(2 * j);
                box->SetStep(true);
                break;
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                if (!box->m_Sizes[i].IsMouseIn()) continue;
                SetJewelMixCount(GetJewelCountOfChoice(i));
                box->SetStep(false);
                // The count is stored before the message goes out, because its handler checks and
                // prices the stored choice.
                Post(b, MSGBOX_MSG_GEM_UNITY_COUNT);
                return MSGBOX_RESULT_STOP;
            }
        }
        if (box->m_Cancel.IsMouseIn()) {
            Post(b, MSGBOX_MSG_CANCEL);
            return MSGBOX_RESULT_STOP;
        }
        // A jewel pick leaves the queue to the next handlers.
        return MSGBOX_RESULT_NEXT;
    });
    AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseDialogue(b); });
    AddMsgHandler(MSGBOX_MSG_GEM_UNITY_COUNT, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // If the check fails no confirmation opens and this box stays.
        if (!CheckUnmixTarget()) return MSGBOX_RESULT_STOP;
        // The layout supplies just the box and its two answers; the jewel name, the amount and the
        // price depend on the current choice and are added here.
        if (CNewUICommonMessageBox* check = Open<CGemIntegrationUnityCheckMsgBoxLayout>()) {
            const int jewel = GetJewelMixJewel();
            check->AddText(FormatTextNameNumber(Text(1809), Text(GetJewelInfo(jewel, 0)), GetJewelMixFound()).c_str(),
                           kPaleYellow, true);
            check->AddText(FormatTextNumber(Text(1810), GetJewelMixPrice()).c_str(), kPaleYellow, true);
        }
        PlaySoundEffect(25);
        Post(b, MSGBOX_MSG_CLOSE);
        return MSGBOX_RESULT_STOP;
    });
    // The height of 267 matches the ten middle pieces of the first step, 10 * 15 + 117.
    CNewUIMessageBoxBase::Create(205, 100, kWidth, 267, depth);
    m_Lines.clear();
    AddText(Text(1801), kOrange, true);
    AddText(Text(GetJewelMixJewel() < 0 ? 3309 : 3310), kWhite, false);
    const int x = GetX(), y = GetY();
    // Two columns and five rows: button 3 is column 1, row 1, at x + 124, y + 84. The last row
    // ends at y + 215, just above the cancel button at y + 217.
    for (int j = 0; j < 10; ++j)
        SetButton(m_Jewels[j], TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, x + 20 + (j % 2) * 104, y + 50 + (j / 2) * 34, 84,
                  29, MSGBOX_BUTTON_KIND_MIDDLE, Text(kJewelButtonTexts[j]));
    for (int i = 0; i < 3; ++i) {
        // The captions carry 10 and 500000, 20 and 1000000, 30 and 1500000. The temporary vector
        // lives until the end of this statement, so its data pointer holds for the call but must
        // not be kept.
        const std::string caption = FormatTextNumbers(Text(1808), std::vector<int64_t>{(i + 1) * 10, (i + 1) * 500000}.data(), 2);
        SetButton(m_Sizes[i], TEXTURE_MSGBOX_BUTTON_EMPTY, x + 50, y + 50 + i * 39, 128, 29, MSGBOX_BUTTON_KIND_WIDE,
                  caption.c_str());
    }
    SetButton(m_Cancel, TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, x + GetWidth() / 2 - 32, y + 182, 64, 29,
              MSGBOX_BUTTON_KIND_MIDDLE, Text(1002));
    // Replaces the cancel button's y + 182 with the place that follows from the height, y + 217.
    SetStep(false);
    return true;
}

void CGemIntegrationUnityMsgBox::SetStep(bool sizeStep) {
    // Seven middle pieces give a height of 222 and ten give 267. The cancel button keeps 50 from
    // the bottom edge, so it moves to y + 172 or y + 217.
    m_iMiddleCount = sizeStep ? 7 : 10;
    SetSize(GetWidth(), m_iMiddleCount * 15 + 117);
    m_Cancel.SetPos(m_Cancel.GetX(), static_cast<float>(GetY() + GetHeight() - 50));
}

bool CGemIntegrationUnityMsgBox::Update() {
    if (GetJewelMixJewel() < 0)
        for (CNewUIMessageBoxButton& b : m_Jewels) b.UpdateMouseEvent();
    else
        for (CNewUIMessageBoxButton& b : m_Sizes) b.UpdateMouseEvent();
    m_Cancel.UpdateMouseEvent();
    return true;
}

bool CGemIntegrationUnityMsgBox::Render() {
    RenderFrameAndLines(m_iMiddleCount);
    if (GetJewelMixJewel() < 0)
        for (CNewUIMessageBoxButton& b : m_Jewels) b.Render();
    else
        for (CNewUIMessageBoxButton& b : m_Sizes) b.Render();
    m_Cancel.Render();
    DisableAlphaBlend();
    return true;
}

bool CGemIntegrationDisjointMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* box = dynamic_cast<CGemIntegrationDisjointMsgBox*>(b);
        if (!box) return MSGBOX_RESULT_NEXT;
        // The split button counts only while enabled, so before a row has been chosen a click on
        // it does nothing.
        const int message = box->m_Split.IsEnabled() && box->m_Split.IsMouseIn() ? MSGBOX_MSG_GEM_DISJOINT_SELECT
                            : box->m_Cancel.IsMouseIn()                          ? MSGBOX_MSG_CANCEL
                                                                                 : 0;
        if (!message) return MSGBOX_RESULT_NEXT;
        Post(b, message);
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_GEM_DISJOINT_SELECT, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        CUIUnmixgemList& list = GetUnmixgemList();
        auto row = list.GetSelectedRow();
        // Without a row, or with one whose bundle has left the bag, nothing is split: the dialogue ends
        // instead of leaving the NPC waiting or asking to split what is not there.
        if (row == list.GetRows().end() || !SelectUnmixTarget(row->Slot, row->Level)) return CloseDialogue(b);
        if (CNewUICommonMessageBox* check = Open<CGemIntegrationDisjointCheckMsgBoxLayout>()) {
            CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
            const ITEM* item = bag ? bag->FindItemBySlot(row->Slot) : nullptr;
            const int jewel = item ? GetJewelIndex(item->type, 0, 0) : -1;
            // The jewel is stored before the price is asked for below.
            SetJewelMixJewel(jewel);
            // Levels count from 0, so level 0 is shown as 1.
            check->AddText(FormatTextNameNumber(Text(1813), Text(GetJewelInfo(jewel, 0)), GetUnmixTargetLevel() + 1).c_str(),
                           kYellow, true);
            check->AddText(FormatTextNumber(Text(1814), GetJewelMixPrice()).c_str(), kYellow, true);
        }
        PlaySoundEffect(25);
        Post(b, MSGBOX_MSG_CLOSE);
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseDialogue(b); });
    m_iMiddleCount = 1;
    // One middle piece by the same rule as in the combine box: 15 + 117 = 132. SetListView
    // enlarges the box further down.
    CNewUIMessageBoxBase::Create(205, 100, kWidth, 132, depth);
    AddText(Text(1800), kOrange, true);
    // Both buttons start at the same place; SetListView has to run after them to pull them apart.
    const int x = GetX() + GetWidth() / 2 - 32, y = GetY() + 40;
    SetButton(m_Cancel, TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, x, y, 64, 29, MSGBOX_BUTTON_KIND_MIDDLE, Text(1002));
    SetButton(m_Split, TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, x, y, 64, 29, MSGBOX_BUTTON_KIND_MIDDLE, Text(188));
    m_Split.SetEnabled(false);
    SetListView();
    // The blank line takes up the second text row, so the hint below lands on the third.
    AddText(" ", kOrange, true);
    AddText(Text(3311), kPaleYellow, true);
    return true;
}

void CGemIntegrationDisjointMsgBox::SetListView() {
    m_iMiddleCount = 10;
    // Ten middle pieces, 10 * 15 + 117. Cancel ends up at y + 217 and split 35 above it at y +
    // 182.
    SetSize(GetWidth(), 267);
    m_Cancel.SetPos(m_Cancel.GetX(), static_cast<float>(GetY() + GetHeight() - 50));
    m_Split.SetPos(m_Split.GetX(), static_cast<float>(GetY() + GetHeight() - 85));
}

bool CGemIntegrationDisjointMsgBox::Update() {
    m_Cancel.UpdateMouseEvent();
    // The list is updated before its selection is read, so a row clicked in this tick enables the
    // button at once.
    UpdateUnmixList();
    CUIUnmixgemList& list = GetUnmixgemList();
    if (list.GetSelectedRow() != list.GetRows().end()) {
        // The button is not disabled again when the selection goes; the select handler tests the
        // row anew for that case.
        m_Split.SetEnabled(true);
        m_Split.UpdateMouseEvent();
    }
    return true;
}

bool CGemIntegrationDisjointMsgBox::Render() {
    RenderFrameAndLines(m_iMiddleCount);
    m_Cancel.Render();
    m_Split.Render();
    CUIUnmixgemList& list = GetUnmixgemList();
    // The list is one shared object rather than part of this box, so its place is set from the box
    // on each draw, centred across the width.
    list.SetPosition(GetX() + GetWidth() / 2 - list.GetWidth() / 2, GetY() + 120 + list.GetHeight() / 2);
    RenderUnmixList();
    DisableAlphaBlend();
    return true;
}

bool CGemIntegrationMsgBoxLayout::SetLayout() {
    CGemIntegrationMsgBox* box = GetMsgBox();
    // False when there is no box or its Create fails.
    return box && box->Create(3.0f);
}

bool CGemIntegrationUnityMsgBoxLayout::SetLayout() {
    CGemIntegrationUnityMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

bool CGemIntegrationDisjointMsgBoxLayout::SetLayout() {
    CGemIntegrationDisjointMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

bool CGemIntegrationUnityCheckMsgBoxLayout::SetLayout() {
    return CommonBox(
        GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL,
        [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return SendAndClose(b); },
        [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
            // The selection is cleared before the choice box opens, because that box reads the
            // stored jewel while it is being created. No close request is sent, so the
            // conversation goes on.
            ClearJewelMixSelection();
            Open<CGemIntegrationUnityMsgBoxLayout>();
            return CloseMsgBoxWithSound(b);
        });
}

bool CGemIntegrationDisjointCheckMsgBoxLayout::SetLayout() {
    return CommonBox(
        GetMsgBox(), MSGBOX_COMMON_TYPE_OKCANCEL,
        [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return SendAndClose(b); },
        [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
            // Same order as for combining: forget the target, reopen the list, then close this
            // box.
            ClearJewelMixSelection();
            Open<CGemIntegrationDisjointMsgBoxLayout>();
            return CloseMsgBoxWithSound(b);
        });
}

bool CGemIntegrationUnityResultMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    // The result has a single answer, which ends the conversation. The text is added only after
    // the box was created successfully.
    if (!CommonBox(box, MSGBOX_COMMON_TYPE_OK,
                   [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseDialogue(b); }, nullptr))
        return false;
    box->AddText(ResultLine(1801).c_str(), kWhite, true);
    return true;
}

bool CGemIntegrationDisjointResultMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!CommonBox(box, MSGBOX_COMMON_TYPE_OK,
                   [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseDialogue(b); }, nullptr))
        return false;
    // Differs from the combine result only in the leading text, 1800 instead of 1801.
    box->AddText(ResultLine(1800).c_str(), kWhite, true);
    return true;
}

// Entry to the chain; false when the menu box could not be opened.
bool OpenJewelMixMenu() { return Open<CGemIntegrationMsgBoxLayout>() != nullptr; }

}  // namespace VORN3B
