// The NPC menu boxes: one frame, texts and button row for all, each box with its layout and answers.
#include "ui/windows/npcs/npc_menu_msgbox.h"

#include <string>

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/mix_recipes.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/siege/trainer_gate_switch.h"

namespace VORN3B {

namespace {
// Draws small NPC menus with a title, up to three lines, two options and a close button, all
// placed by the layout that each box returns. A click becomes a message posted back to the box,
// and the handlers bound by the derived class answer it by opening a window or another box, or by
// sending a request, and then closing the menu. OpenTalkMenuBox is the entry: it picks the box by
// the NPC's function number, and the box's SetLayout calls Create.
constexpr int kWidth = 230;
constexpr int kMixWindow = 9;

// Returns the stop result, so a handler can end with this call as its own return value.
int Close(CNewUIMessageBoxBase* box) {
    PlaySoundEffect(25);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    return MSGBOX_RESULT_STOP;
}

void SendNpcClose() { SendByteRequest(0x31, {}); }

// The mix type is set before the window is shown, so it is already in place when window 9 opens.
// No closing request goes to the server here, unlike in the cancel handlers.
int OpenMix(CNewUIMessageBoxBase* box, int mixType) {
    g_MixRecipeMgr.SetMixType(mixType);
    CNewUISystem::GetInstance()->Show(kMixWindow);
    return Close(box);
}

// The recovery request goes out first and the end of the talk second, so the server gets them in
// that order.
int Recover(CNewUIMessageBoxBase* box, int kind) {
    SendRequestTrainerRecover(kind);
    SendNpcClose();
    return Close(box);
}

template <typename L>
bool Open() {
    CLayoutHolder<L> holder;
    return OpenMsgBox(&holder);
}

// The body sees the box as b and can use no other local, as the lambda captures nothing. A comma
// in the body has to stand inside parentheses, or the preprocessor takes what follows as a second
// argument.
#define VASK_HANDLER(body) [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { body }
}  // namespace

bool CNpcMenuMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* box = dynamic_cast<CNpcMenuMsgBox*>(b);
        if (!box) return MSGBOX_RESULT_NEXT;
        const NpcMenuLayout& l = box->Layout();
        int message = 0;
        // The search ends at the first option with a message other than 0, so an option's message
        // must not be 0: it would count as no hit. The close button is tried only after both
        // options.
        for (int i = 0; i < 2 && !message; ++i)
            if (box->m_Options[i].IsMouseIn()) message = l.optionMessage[i];
        if (!message && box->m_Close.IsMouseIn()) message = MSGBOX_MSG_CANCEL;
        // A click beside the buttons is passed on rather than stopped here.
        if (!message) return MSGBOX_RESULT_NEXT;
        CNewUIMessageBoxMng::GetInstance()->PostMsg(b, message);
        return MSGBOX_RESULT_STOP;
    });
    BindHandlers();
    CNewUIMessageBoxBase::Create(205, 60, kWidth, MIDDLE_STRIPS * 15 + 117, depth);
    // Read after the base Create has placed the box. For a box at x 205 the middle is 205 + 115 =
    // 320, and a 128 wide option runs from 256 to 384.
    const int x = GetX() + GetWidth() / 2, y = GetY();
    const NpcMenuLayout& l = Layout();
    for (int i = 0; i < 2; ++i) {
        m_Options[i].SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY, static_cast<float>(x - 64), static_cast<float>(y + l.optionY[i]),
                             128, 29, MSGBOX_BUTTON_KIND_WIDE);
        m_Options[i].SetText(g_TextTable.GetText(l.optionText[i]));
    }
    m_Close.SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, static_cast<float>(x - 32), static_cast<float>(y + GetHeight() - 49),
                    64, 29, MSGBOX_BUTTON_KIND_MIDDLE);
    m_Close.SetText(g_TextTable.GetText(1002));
    return true;
}

bool CNpcMenuMsgBox::Update() {
    for (CNewUIMessageBoxButton& b : m_Options) b.UpdateMouseEvent();
    m_Close.UpdateMouseEvent();
    return true;
}

std::string CNpcMenuMsgBox::LineText(int i) const {
    return FormatTextNumbers(g_TextTable.GetText(Layout().lines[i]), nullptr, 0);
}

uint32_t CNpcMenuMsgBox::LineColour(int) const { return 0xFFFFFFFFu; }

bool CNpcMenuMsgBox::Render() {
    RenderMsgBoxFrame(*this, MIDDLE_STRIPS, TEXTURE_MSGBOX_MESSAGE_03);
    const int y = GetY();
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetBgColor(0);
    t->SetTextColorRGBA(255, 255, 255, 255);
    const NpcMenuLayout& l = Layout();
    t->SetFont(g_hFontBold);
    t->RenderText(GetX() + 10, y + 10, FormatTextNumbers(g_TextTable.GetText(l.title), nullptr, 0).c_str(), 210, 0, 3);
    t->SetFont(g_hFontNormal);
    for (int i = 0; i < 3; ++i) {
        // A text number of 0 marks an unused line, and LineText is not asked for it.
        if (!l.lines[i]) continue;
        t->SetTextColor(LineColour(i));
        t->RenderText(GetX() + 10, y + l.lineY[i], LineText(i).c_str(), 210, 0, 3);
    }
    for (CNewUIMessageBoxButton& b : m_Options) b.Render();
    m_Close.Render();
    DisableAlphaBlend();
    return true;
}

const NpcMenuLayout& CTrainerMenuMsgBox::Layout() const {
    // The values are, in order, the title, the line texts, the line tops, the option tops, the
    // option texts and the option messages. The object is static because Layout hands out a
    // reference to it.
    static const NpcMenuLayout l{1227, {1202, 1203, 0}, {43, 61, 0}, {85, 120}, {1204, 1205},
                                 {MSGBOX_MSG_TRAINER_RECOVER, MSGBOX_MSG_TRAINER_MIX}};
    return l;
}

void CTrainerMenuMsgBox::BindHandlers() {
    // The recovery box takes over the talk, so the server is not told of an end here; that happens
    // in the recovery box, on a choice or on cancel.
    AddMsgHandler(MSGBOX_MSG_TRAINER_RECOVER, VASK_HANDLER(Open<CTrainerRecoverMsgBoxLayout>(); return Close(b);));
    AddMsgHandler(MSGBOX_MSG_TRAINER_MIX, VASK_HANDLER(return OpenMix(b, 4);));
    AddMsgHandler(MSGBOX_MSG_CANCEL, VASK_HANDLER(SendNpcClose(); return Close(b);));
}

std::string CTrainerMenuMsgBox::LineText(int i) const {
    if (i != 1) return CNpcMenuMsgBox::LineText(i);
    // Text 1203 takes the hero's name, or an empty one while there is no hero.
    return FormatTextName(g_TextTable.GetText(1203), g_pHero ? g_pHero->Name : "");
}

const NpcMenuLayout& CTrainerRecoverMsgBox::Layout() const {
    // The 1 and 2 among the lines are no text numbers; they only keep Render from skipping the
    // rows, whose words LineText computes. The first option stands lower: kind 1 has its button at
    // 65 and its line at 100, kind 2 its button at 115 and its line at 150.
    static const NpcMenuLayout l{1227, {1228, 1, 2}, {43, 100, 150}, {115, 65}, {1214, 1187},
                                 {MSGBOX_MSG_TRAINER_RECOVER_KIND2, MSGBOX_MSG_TRAINER_RECOVER_KIND1}};
    return l;
}

void CTrainerRecoverMsgBox::BindHandlers() {
    AddMsgHandler(MSGBOX_MSG_TRAINER_RECOVER_KIND2, VASK_HANDLER(return Recover(b, 2);));
    AddMsgHandler(MSGBOX_MSG_TRAINER_RECOVER_KIND1, VASK_HANDLER(return Recover(b, 1);));
    AddMsgHandler(MSGBOX_MSG_CANCEL, VASK_HANDLER(SendNpcClose(); return Close(b);));
}

std::string CTrainerRecoverMsgBox::LineText(int i) const {
    if (i == 0) return CNpcMenuMsgBox::LineText(i);
    char text[256] = "";
    // The row number, 1 or 2, is passed on and matches the kind that the button above that row
    // requests.
    ComputeTrainerRecoverCost(i, text, sizeof text);
    return text;
}

uint32_t CTrainerRecoverMsgBox::LineColour(int i) const { return i == 0 ? 0xFFFFFFFFu : 0xFF92C0CEu; }

const NpcMenuLayout& CSeedMasterMenuMsgBox::Layout() const {
    static const NpcMenuLayout l{2666, {2667, 2668, 0}, {43, 61, 0}, {85, 120}, {2664, 2665},
                                 {MSGBOX_MSG_SEEDMASTER_TYPE10, MSGBOX_MSG_SEEDMASTER_TYPE11}};
    return l;
}

void CSeedMasterMenuMsgBox::BindHandlers() {
    AddMsgHandler(MSGBOX_MSG_SEEDMASTER_TYPE10, VASK_HANDLER(return OpenMix(b, 10);));
    AddMsgHandler(MSGBOX_MSG_SEEDMASTER_TYPE11, VASK_HANDLER(return OpenMix(b, 11);));
    // Cancel in this box sends the mix exit request, where the trainer boxes send the NPC close.
    AddMsgHandler(MSGBOX_MSG_CANCEL, VASK_HANDLER(SendRequestMixExit(); return Close(b);));
}

const NpcMenuLayout& CSeedInvestigatorMenuMsgBox::Layout() const {
    static const NpcMenuLayout l{2671, {2672, 2673, 0}, {43, 61, 0}, {85, 120}, {2669, 2670},
                                 {MSGBOX_MSG_SEEDINVESTIGATOR_TYPE12, MSGBOX_MSG_SEEDINVESTIGATOR_TYPE13}};
    return l;
}

void CSeedInvestigatorMenuMsgBox::BindHandlers() {
    AddMsgHandler(MSGBOX_MSG_SEEDINVESTIGATOR_TYPE12, VASK_HANDLER(return OpenMix(b, 12);));
    AddMsgHandler(MSGBOX_MSG_SEEDINVESTIGATOR_TYPE13, VASK_HANDLER(return OpenMix(b, 13);));
    AddMsgHandler(MSGBOX_MSG_CANCEL, VASK_HANDLER(SendRequestMixExit(); return Close(b);));
}

const NpcMenuLayout& CDelgardoMainMenuMsgBox::Layout() const {
    static const NpcMenuLayout l{1890, {1932, 1933, 1934}, {48, 60, 72}, {85, 120}, {1891, 1892},
                                 {MSGBOX_MSG_DELGARDO_REGISTER, MSGBOX_MSG_DELGARDO_EXCHANGE}};
    return l;
}

void CDelgardoMainMenuMsgBox::BindHandlers() {
    AddMsgHandler(MSGBOX_MSG_DELGARDO_REGISTER, VASK_HANDLER(CNewUISystem::GetInstance()->Show(61); return Close(b);));
    // Closes the box by its own message instead of through Close, so this option plays no click
    // sound here.
    AddMsgHandler(MSGBOX_MSG_DELGARDO_EXCHANGE, VASK_HANDLER(
        CNewUIMessageBoxMng::GetInstance()->PostMsg(b, MSGBOX_MSG_CLOSE);
        CNewUISystem::GetInstance()->Show(62);
        return MSGBOX_RESULT_STOP;));
    AddMsgHandler(MSGBOX_MSG_CANCEL, VASK_HANDLER(SendRequestMixExit(); return Close(b);));
}

// Writes the same SetLayout for each layout class: a missing box gives false, otherwise the box is
// created at depth 3.0.
#define VASK_NPC_MENU_SET_LAYOUT(Name)       \
    bool Name::SetLayout() {                 \
        auto* box = GetMsgBox();             \
        return box && box->Create(3.0f);     \
    }
VASK_NPC_MENU_SET_LAYOUT(CTrainerMenuMsgBoxLayout)
VASK_NPC_MENU_SET_LAYOUT(CTrainerRecoverMsgBoxLayout)
VASK_NPC_MENU_SET_LAYOUT(CSeedMasterMenuMsgBoxLayout)
VASK_NPC_MENU_SET_LAYOUT(CSeedInvestigatorMenuMsgBoxLayout)
VASK_NPC_MENU_SET_LAYOUT(CDelgardoMainMenuMsgBoxLayout)
#undef VASK_NPC_MENU_SET_LAYOUT

bool OpenTalkMenuBox(int function) {
    // A function number without a menu here gives false, so the caller can tell that no box was
    // opened.
    switch (function) {
        case 7: return Open<CTrainerMenuMsgBoxLayout>();
        case 23: return Open<CSeedMasterMenuMsgBoxLayout>();
        case 24: return Open<CSeedInvestigatorMenuMsgBoxLayout>();
        case 32: return Open<CDelgardoMainMenuMsgBoxLayout>();
        default: return false;
    }
}

}  // namespace VORN3B
