// The helper settings window: its control registry by page and class, loading from and saving into the
// helper, the check-box rules, the skill slots with their candidate lists, and its drawing.
#include "helper/new_ui_macro.h"

#include <cstdio>
#include <cstdlib>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "helper/new_ui_helper.h"
#include "hero/requests/skill_requests.h"
#include "items/skill_tooltip.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/skill_list_window.h"
#include "ui/windows/text_box_focus.h"
#include "ui/windows/window_images.h"

namespace {
constexpr int VK_ESCAPE = 27;
constexpr int VK_RETURN = 13;
constexpr int kWidth = 190, kHeight = 429;
constexpr int kSubWindow = 81, kPartyListWindow = 43;
constexpr int kEmptyNameText = 3567, kDuplicateNameText = 3568, kListFullText = 3570;
constexpr int kComboEmptiedText = 3564, kComboNeedsSlotsText = 3565, kComboExcludesText = 3566,
              kSkillTakenText = 3569;
// The id of the combo box in kCheckTable; it needs slots 0 to 2 filled and boxes 3 to 6 off.
constexpr int kComboBox = 7;
constexpr float kTooltipDepth = 5.5f;

// The window's own pictures, and those of other windows it draws, held while it stands. The rank
// digits keep the altar event window's ids for the same files (31698 is the fortress timer's panel).
constexpr int TEX_RANGE_MINUS = 31679, TEX_OPTION = 31680, TEX_INPUT_NUMBER = 31681, TEX_INPUT_STRING = 31682,
              TEX_CAPTION_BUTTON = 31689, TEX_DETAIL_BUTTON = 31683, TEX_TAB = 31466, TEX_RANK_DIGIT = 31530;
// None of these is in kImages, so m_Pictures does not load them from this table. TEX_TABLE is the
// first of eight consecutive ids, which RenderGroupBox uses as four corners and four edges.
constexpr int TEX_EXIT = 31367, TEX_TABLE = 31340, TEX_CHECK = 31606, TEX_PLUS = 31405, TEX_SKILL_BOX = 31312,
              TEX_SKILL_BOX_LIT = 31313;
// Create loads this table and VisitPictures reports it, so a picture added here is covered by
// both. The ten digits must keep consecutive ids, since Render adds the range to TEX_RANK_DIGIT.
const WindowImage kImages[] = {{TEX_RANGE_MINUS, "Interface\\MacroUI\\MacroUI_RangeMinus.tga"},
                               {TEX_OPTION, "Interface\\MacroUI\\MacroUI_OptionButton.tga"},
                               {TEX_INPUT_NUMBER, "Interface\\MacroUI\\MacroUI_InputNumber.tga"},
                               {TEX_INPUT_STRING, "Interface\\MacroUI\\MacroUI_InputString.tga"},
                               {TEX_CAPTION_BUTTON, "Interface\\InGameShop\\Ingame_Bt03.tga"},
                               {TEX_DETAIL_BUTTON, "Interface\\newui_Bt_clearness_illusion.jpg"},
                               {TEX_TAB, "Interface\\newui_guild_tab04.tga"},
                               {TEX_RANK_DIGIT + 0, "Interface\\icon_Rank_0.tga"},
                               {TEX_RANK_DIGIT + 1, "Interface\\icon_Rank_1.tga"},
                               {TEX_RANK_DIGIT + 2, "Interface\\icon_Rank_2.tga"},
                               {TEX_RANK_DIGIT + 3, "Interface\\icon_Rank_3.tga"},
                               {TEX_RANK_DIGIT + 4, "Interface\\icon_Rank_4.tga"},
                               {TEX_RANK_DIGIT + 5, "Interface\\icon_Rank_5.tga"},
                               {TEX_RANK_DIGIT + 6, "Interface\\icon_Rank_6.tga"},
                               {TEX_RANK_DIGIT + 7, "Interface\\icon_Rank_7.tga"},
                               {TEX_RANK_DIGIT + 8, "Interface\\icon_Rank_8.tga"},
                               {TEX_RANK_DIGIT + 9, "Interface\\icon_Rank_9.tga"}};

// Bit c of the mask stands for class page c, so Classes({0, 2}) is 1 + 4 = 5. A number above 8
// brings in all classes.
constexpr uint16_t Classes(std::initializer_list<int> pages) {
    uint16_t mask = 0;
    for (int c : pages) mask = static_cast<uint16_t>(mask | (c > 8 ? MACRO_ALL_CLASSES : 1u << c));
    return mask;
}
constexpr uint16_t ALL = MACRO_ALL_CLASSES;
// Everything belonging to the second activation skill carries this mask; class page 4 shows the
// pet command choices in that area instead.
constexpr uint16_t NOT_4 = Classes({0, 1, 2, 3, 5, 6});

// Button kinds: range +, range -, a detail or list button with a caption, a wide caption button, close.
enum ButtonKind { PLUS, MINUS, DETAIL, WIDE, CLOSE };
// The id is what RunButton switches on, and page -1 means both tabs. Two buttons may share a place
// as long as their masks have no class in common, as 4 and 6 do at 132, 84. PLUS, MINUS and CLOSE
// make no use of the caption column.
const struct {
    int id, page;
    ButtonKind kind;
    int x, y, caption;
    uint16_t mask;
} kButtonTable[] = {
    {0, 0, PLUS, 56, 78, 0, ALL},          {1, 0, MINUS, 56, 97, 0, ALL},
    {2, 0, DETAIL, 132, 191, 3502, ALL},   {3, 0, DETAIL, 132, 243, 3502, NOT_4},
    {4, 0, DETAIL, 132, 84, 3502, Classes({2})}, {5, 0, DETAIL, 132, 79, 3502, Classes({5})},
    {6, 0, DETAIL, 132, 84, 3502, Classes({0, 1, 3, 4, 6})}, {7, 0, DETAIL, 17, 234, 3502, Classes({0})},
    {8, 0, DETAIL, 17, 234, 3502, Classes({2})}, {9, 1, PLUS, 56, 78, 0, ALL},
    {10, 1, MINUS, 56, 97, 0, ALL},        {11, 1, DETAIL, 132, 207, 3505, ALL},
    {12, 1, DETAIL, 132, 309, 3506, ALL},  {13, -1, WIDE, 120, 388, 3503, ALL},
    {14, -1, WIDE, 65, 388, 3504, ALL},    {15, -1, CLOSE, 20, 388, 0, ALL},
};
// The sub-settings page of each detail button 2..8.
constexpr int kDetailPage[] = {0, 0, 1, 2, 3, 4, 5, 7, 6};

// The ids are also used by GetFlag, SetFlag, ApplyCheckRules and ResetSettings, so renumbering a
// box means changing those too. Boxes 11 and 12 share a place because they belong to different
// classes.
const struct {
    int id, page, x, y, caption;
    uint16_t mask;
} kCheckTable[] = {
    {0, 0, 79, 80, 3507, ALL},     {1, 0, 18, 122, 3508, ALL},   {2, 0, 18, 137, 3509, ALL},
    {3, 0, 94, 174, 3510, ALL},    {4, 0, 94, 191, 3511, ALL},   {5, 0, 94, 226, 3510, NOT_4},
    {6, 0, 94, 243, 3511, NOT_4},  {7, 0, 18, 226, 3512, Classes({1})}, {8, 0, 25, 276, 3513, ALL},
    {9, 0, 55, 218, 3514, Classes({4})}, {10, 0, 15, 218, 3515, Classes({0, 2})},
    {11, 0, 79, 97, 3516, Classes({2})}, {12, 0, 79, 97, 3517, Classes({5})},
    {13, 1, 79, 80, 3518, ALL},    {14, 1, 17, 125, 3519, ALL},  {15, 1, 17, 152, 3520, ALL},
    {16, 1, 22, 170, 3521, ALL},   {17, 1, 85, 170, 3522, ALL},  {18, 1, 22, 185, 3523, ALL},
    {19, 1, 85, 185, 3524, ALL},   {20, 1, 22, 200, 3525, ALL},
};

// The ids of the skill boxes double as indexes into m_iSlots: 0 is the basic skill, 1 and 2 the
// activation skills, and the buffs start at 3. The input backgrounds must therefore keep ids above
// the slots.
const struct {
    int id, page, texture, x, y, width, height;
    uint16_t mask;
} kImageTable[] = {
    {0, 0, TEX_SKILL_BOX, 17, 171, 32, 38, ALL},   {1, 0, TEX_SKILL_BOX, 61, 171, 32, 38, ALL},
    {2, 0, TEX_SKILL_BOX, 61, 222, 32, 38, NOT_4}, {3, 0, TEX_SKILL_BOX, 21, 293, 32, 38, ALL},
    {4, 0, TEX_SKILL_BOX, 55, 293, 32, 38, ALL},   {5, 0, TEX_SKILL_BOX, 89, 293, 32, 38, ALL},
    {6, 0, TEX_INPUT_NUMBER, 135, 137, 28, 15, ALL}, {7, 0, TEX_INPUT_NUMBER, 135, 174, 28, 15, ALL},
    {8, 0, TEX_INPUT_NUMBER, 135, 226, 28, 15, NOT_4}, {9, 1, TEX_INPUT_STRING, 34, 216, 93, 15, ALL},
};

const struct {
    int id, page, x, y, text;  // text 0: the underline
    uint16_t mask;
} kTextTable[] = {
    {1, 0, 18, 78, 3526, ALL},    {2, 0, 18, 83, 0, ALL},     {3, 0, 106, 141, 3527, ALL},
    {4, 0, 162, 141, 3528, ALL},  {5, 0, 18, 160, 3529, ALL}, {7, 0, 59, 160, 3530, ALL},
    {8, 0, 162, 178, 3528, ALL},  {9, 0, 59, 212, 3531, NOT_4}, {10, 0, 162, 230, 3528, NOT_4},
    {11, 1, 18, 78, 3532, ALL},   {12, 1, 18, 83, 0, ALL},
};

// The number inputs: their places and the setting each edits.
constexpr int kNumberX = 142;
// Measured from the window's top; both the drawing place and the mouse test use these. The third
// input is left out on class page 4.
constexpr int kNumberY[MACRO_NUMBER_INPUTS] = {141, 178, 230};

// The setting a check box edits.
int GetFlag(const CNewUIHelper& h, int id) {
    // A new check box needs a case here and in SetFlag: without one it loads as off and its state
    // is not saved.
    switch (id) {
    case 0: return h.m_bAutoPotion;
    case 1: return h.m_bLongRangeCounter;
    case 2: return h.m_bReturnToStart;
    case 3: return h.m_ActivationSkill[0].useByDelay;
    case 4: return h.m_ActivationSkill[0].useByCondition;
    case 5: return h.m_ActivationSkill[1].useByDelay;
    case 6: return h.m_ActivationSkill[1].useByCondition;
    case 7: return h.m_bCombo;
    case 8: return h.m_bAutoBuff;
    case 9: return h.m_bUsePet;
    case 10: return h.m_bParty;
    case 11: return h.m_bAutoHeal;
    case 12: return h.m_bDrainLife;
    case 13: return h.m_bAutoRepair;
    case 14: return h.m_bPickAll;
    case 15: return h.m_bPickSelected;
    case 16: return h.m_bPickJewel;
    case 17: return h.m_bPickSetItem;
    case 18: return h.m_bPickMoney;
    case 19: return h.m_bPickExcellent;
    case 20: return h.m_bPickNamed;
    default: return 0;
    }
}

void SetFlag(CNewUIHelper& h, int id, int value) {
    const uint8_t b = static_cast<uint8_t>(value);
    switch (id) {
    case 0: h.m_bAutoPotion = b; break;
    case 1: h.m_bLongRangeCounter = b; break;
    case 2: h.m_bReturnToStart = b; break;
    case 3: h.m_ActivationSkill[0].useByDelay = value; break;
    case 4: h.m_ActivationSkill[0].useByCondition = value; break;
    case 5: h.m_ActivationSkill[1].useByDelay = value; break;
    case 6: h.m_ActivationSkill[1].useByCondition = value; break;
    case 7: h.m_bCombo = b; break;
    case 8: h.m_bAutoBuff = b; break;
    case 9: h.m_bUsePet = b; break;
    case 10: h.m_bParty = b; break;
    case 11: h.m_bAutoHeal = b; break;
    case 12: h.m_bDrainLife = b; break;
    case 13: h.m_bAutoRepair = b; break;
    case 14: h.m_bPickAll = b; break;
    case 15: h.m_bPickSelected = b; break;
    case 16: h.m_bPickJewel = b; break;
    case 17: h.m_bPickSetItem = b; break;
    case 18: h.m_bPickMoney = b; break;
    case 19: h.m_bPickExcellent = b; break;
    case 20: h.m_bPickNamed = b; break;
    default: break;
    }
}

void ShowMessage(int text) { VORN3B::CreateOkMessageBox(g_TextTable.GetText(text)); }

// The settings window and its sub window go together, so no sub page stays open on its own.
void HideHelperWindows() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Hide(80);
    ui->Hide(kSubWindow);
}

int ReadNumber(CUITextInputBox& box) {
    char text[16] = {};
    box.GetText(text, sizeof text);
    // An emptied input reads as 0, which is then what gets saved.
    return std::atoi(text);
}

void WriteNumber(CUITextInputBox& box, int value) {
    char text[16];
    FormatText16(text, "%d", value);
    box.SetText(text);
}

// Turns a slot's index into the hero's skill list into the skill's number. An empty slot (-1), an
// index past the list or missing attributes give 0.
int HeroSkill(int index) {
    return g_HeroAttributes && index >= 0 && index < MAX_HERO_SKILLS ? g_HeroAttributes->skills[index] : 0;
}

// Where the k-th cell of a candidate list stands: the first column grows up and down from 200 in turn.
void CellPlace(int k, int* x, int* y) {
    // Cells 0, 1, 2, 3 get y 200, 162, 238, 124 at x 418, spreading out from the middle. The next
    // column stands 32 further left and runs straight down: cell 8 is at 386, 48 and cell 15 at
    // 386, 314.
    const int column = k / 8, row = k % 8;
    *x = 450 - 32 * (column + 1);
    if (column == 0) *y = k % 2 == 0 ? 200 + (k / 2) * 38 : 200 - (k / 2 + 1) * 38;
    else *y = 200 + (row - 4) * 38;
}
}  // namespace

CNewUIMacro::CNewUIMacro() {
    // Empty is -1 and not 0, because 0 is a valid index into the hero's skill list.
    for (int& slot : m_iSlots) slot = -1;
    for (CUITextInputBox& box : m_NumberBoxes) box.Init(platform::NativeMainWindow(), 30, 14, 2, 0);
    m_NameBox.Init(platform::NativeMainWindow(), 100, 14, HELPER_PICK_NAME_SIZE, 0);
}

CNewUIMacro::~CNewUIMacro() { Release(); }

bool CNewUIMacro::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_Pictures.Load(kImages);
    BuildControls();
    // The list takes as many names as SaveSettings writes to the helper, so none is lost on
    // saving.
    m_PickList.Create(x + 18, y + 230, 154, 78, 5, HELPER_PICK_NAMES);
    Show(false);
    return true;
}

// The controls get screen places worked out from the window's place at this moment, so this has to
// run after the base Create has been given x and y.
void CNewUIMacro::BuildControls() {
    const int x = GetX(), y = GetY();
    m_Tabs.CreateButtons(2, TEX_TAB, false);
    m_Tabs.SetButtonsPos(true, x + 10, y + 48, 56, 22, 1);
    m_Tabs.SetButtonTexts({g_TextTable.GetText(3500), g_TextTable.GetText(3501)});
    m_Tabs.SetFont(g_hFontNormal);
    m_Tabs.SelectButton(0);
    m_Buttons.clear();
    for (const auto& b : kButtonTable) {
        auto button = std::make_unique<VORN3B::CNewUIButton>();
        switch (b.kind) {
        case PLUS: case MINUS:
            button->SetImageStates(true, b.kind == PLUS ? TEX_PLUS : TEX_RANGE_MINUS, false, false, false);
            button->SetButtonRect(x + b.x, y + b.y, 16, 15, 16, 15, 0);
            break;
        case DETAIL: case WIDE: {
            const int w = b.kind == DETAIL ? 38 : 52, h = b.kind == DETAIL ? 24 : 26;
            button->SetImageStates(true, b.kind == DETAIL ? TEX_DETAIL_BUTTON : TEX_CAPTION_BUTTON, true, false, true);
            button->SetButtonRect(x + b.x, y + b.y, w, h, w, h, 0);
            button->SetCaptionFont(g_hFontNormal);
            button->ChangeText(g_TextTable.GetText(b.caption));
            button->SetCaptionOffset(0, -1);
            break;
        }
        case CLOSE:
            button->SetImageStates(true, TEX_EXIT, false, false, false);
            button->SetButtonRect(x + b.x, y + b.y, 36, 29, 36, 29, 0);
            button->SetToolTipText(g_TextTable.GetText(388), true);
            break;
        }
        // Page and mask are kept beside the button so that IsShown can decide on drawing and on
        // mouse input without going back to the table.
        m_Buttons[b.id] = {b.page, b.mask, std::move(button)};
    }
    m_Checks.clear();
    for (const auto& c : kCheckTable) {
        auto box = std::make_unique<VORN3B::CNewUICheckBox>();
        box->SetImage(TEX_CHECK);
        box->SetRect(x + c.x, y + c.y, 15, 15);
        box->SetText(g_TextTable.GetText(c.caption));
        m_Checks[c.id] = {c.page, c.mask, std::move(box)};
    }
    m_Images.clear();
    for (const auto& i : kImageTable)
        m_Images[i.id] = {i.page, i.texture, i.id, x + i.x, y + i.y, i.width, i.height, i.mask};
    m_Texts.clear();
    for (const auto& t : kTextTable)
        m_Texts[t.id] = {t.page, x + t.x, y + t.y, t.text ? g_TextTable.GetText(t.text) : "________", t.mask};
    for (int i = 0; i < MACRO_NUMBER_INPUTS; ++i) {
        CUITextInputBox& box = m_NumberBoxes[i];
        box.SetOption(TEXTBOX_DIGITS_ONLY);
        box.SetTextColor(255, 0, 0, 0);
        box.SetBackColor(0, 0, 0, 0);
        box.SetFont(g_hFontNormal);
        box.SetPosition(x + kNumberX, y + kNumberY[i]);
        // These are only starting values: OpeningProcess writes the helper's numbers over them.
        box.SetText(i == 0 ? "0" : "100");
    }
    m_NameBox.SetTextColor(255, 0, 0, 0);
    m_NameBox.SetBackColor(0, 0, 0, 0);
    m_NameBox.SetFont(g_hFontNormal);
    m_NameBox.SetPosition(x + 40, y + 219);
    // The three pet commands are built for every class but drawn and given the mouse on class page
    // 4 alone.
    m_PetCommand.CreateBoxes(TEX_OPTION, x + 55, y + 233, 15, 15, 3);
    m_PetCommand.SetBoxText(0, 55, 0, g_TextTable.GetText(3533));
    m_PetCommand.SetBoxText(1, 0, 0, g_TextTable.GetText(3534));
    m_PetCommand.SetBoxText(2, 0, 17, g_TextTable.GetText(3535));
}

void CNewUIMacro::Release() {
    // The tooltip effect carries a pointer to this window, so it is taken from the render manager
    // before the window's contents go.
    if (VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng())
        mng->DeleteUI2DEffect(RenderTooltip);
    m_Pictures.Unload();
    m_Buttons.clear();
    m_Checks.clear();
    m_Images.clear();
    m_Texts.clear();
    m_AttackCells.clear();
    m_BuffCells.clear();
    CNewUIEmptyWindow::Release();
}

bool CNewUIMacro::IsShown(int page, uint16_t mask) const {
    // The shift binds before the &, so this reads one bit of the mask. NOT_4 is 0x6F: at class
    // page 4 the shift gives 6, whose lowest bit is 0, and the item is hidden; at class page 5 it
    // gives 3 and the item shows.
    return (page == -1 || page == m_iPage) && m_iClassPage >= 0 && m_iClassPage < MACRO_CLASS_PAGES &&
           (mask >> m_iClassPage & 1) != 0;
}

// Unlike IsShown this leaves the tab out, because loading and saving handle the boxes of both tabs
// at once, whichever is open.
bool CNewUIMacro::IsCheckShown(int id) const {
    for (const auto& c : kCheckTable)
        if (c.id == id) return (c.mask >> m_iClassPage & 1) != 0;
    return false;
}

// A box that was not made counts as unchecked.
bool CNewUIMacro::IsChecked(int id) const {
    auto it = m_Checks.find(id);
    return it != m_Checks.end() && it->second.box->IsChecked();
}

void CNewUIMacro::SetChecked(int id, bool checked) {
    auto it = m_Checks.find(id);
    if (it == m_Checks.end()) {
        // The window made without its controls (before Create) still keeps its boxes.
        auto box = std::make_unique<VORN3B::CNewUICheckBox>();
        // The new entry takes its page and mask from the table. The ids there are unique, so the
        // box is moved at most once; an id the table lacks changes nothing.
        for (const auto& c : kCheckTable)
            if (c.id == id) it = m_Checks.emplace(id, CheckEntry{c.page, c.mask, std::move(box)}).first;
        if (it == m_Checks.end()) return;
    }
    it->second.box->SetChecked(checked);
}

void CNewUIMacro::OpeningProcess() {
    // The class page comes first because the box loading below tests masks against it. Without a
    // hero, or with a class outside the pages, it falls back to 0, which keeps the later shifts in
    // range.
    m_iClassPage = g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : 0;
    if (m_iClassPage < 0 || m_iClassPage >= MACRO_CLASS_PAGES) m_iClassPage = 0;
    m_Tabs.SelectButton(0);
    m_iPage = 0;
    // The helper's settings are copied into the window and edited there. Nothing goes back until
    // SaveSettings, so closing the window by other means leaves the helper as it was.
    if (g_pHelper) {
        const CNewUIHelper& h = *g_pHelper;
        m_iHuntingRange = h.m_iHuntingRange;
        m_iPickRange = h.m_iPickRange;
        m_iSlots[0] = h.GetSkillSlot(h.m_iBasicSkill);
        m_iSlots[1] = h.GetSkillSlot(h.m_ActivationSkill[0].skill);
        m_iSlots[2] = h.GetSkillSlot(h.m_ActivationSkill[1].skill);
        for (int i = 0; i < HELPER_BUFF_SKILLS; ++i) m_iSlots[3 + i] = h.GetSkillSlot(h.m_iBuffSkill[i]);
        // Boxes are set directly, without ApplyCheckRules, so loading raises no notices. A box
        // hidden from this class is passed over and keeps its old state, which does no harm since
        // saving tests IsCheckShown again.
        for (const auto& c : kCheckTable)
            if (IsCheckShown(c.id)) SetChecked(c.id, GetFlag(h, c.id) != 0);
        m_PetCommand.SetSelected(h.m_iPetCommand);
        WriteNumber(m_NumberBoxes[0], h.m_iMaxSecondsAway);
        WriteNumber(m_NumberBoxes[1], h.m_ActivationSkill[0].delay);
        WriteNumber(m_NumberBoxes[2], h.m_ActivationSkill[1].delay);
        m_PickList.Clear();
        // Empty fields are passed over, and the answer of AddName is ignored, so a name stored
        // twice appears once without a notice.
        for (const std::string& name : h.m_strPickName)
            if (!name.empty()) m_PickList.AddName(name);
        // These three have no control in the tables above. They are carried through the window so
        // that a save writes back what was loaded or since set.
        m_bPartyNoAutoAnswer = h.m_bPartyNoAutoAnswer;
        m_bPartyAutoAccept = h.m_bPartyAutoAccept;
        m_bSpareOption = h.m_bSpareOption;
    }
    // The lists are made anew at each opening, because the hero's skills and what the map allows
    // can differ from the last time.
    BuildCandidateLists();
    ShowHuntingRangeMarker(m_iHuntingRange);
    if (g_iPartyCount > 0) CNewUISystem::GetInstance()->Hide(kPartyListWindow);
}

bool CNewUIMacro::ClosingProcess() {
    CloseChoosers();
    m_AttackCells.clear();
    m_BuffCells.clear();
    CNewUISystem::GetInstance()->Show(kPartyListWindow);
    return true;
}

void CNewUIMacro::BuildCandidateLists() {
    m_AttackCells.clear();
    m_BuffCells.clear();
    if (!g_HeroAttributes || !g_SkillInfo) return;
    for (int index = 0; index < MAX_HERO_SKILLS; ++index) {
        const int n = g_HeroAttributes->skills[index];
        // Empty entries and numbers outside the table are dropped here, before SkillInfoOf is
        // asked about them.
        if (n <= 0 || n >= MAX_SKILLS || (n >= 67 && n <= 72)) continue;
        const SkillInfo& info = SkillInfoOf(n);
        if (info.useKind == 1 || info.useKind == 3 || !IsSkillAllowedOnMap(n)) continue;
        // Types 0 and 2 go to the list for slots 0 to 2, type 1 to the list for the buff slots; a
        // skill of another type is not offered.
        std::vector<SkillCell>* list = info.skillType == 0 || info.skillType == 2 ? &m_AttackCells
                                       : info.skillType == 1                   ? &m_BuffCells
                                                                               : nullptr;
        if (!list) continue;
        // The cell keeps the index into the hero's list, the same value m_iSlots holds, not the
        // skill number. The list's size before the push is the cell's running number, so skipped
        // skills leave no gaps.
        SkillCell cell{0, 0, index};
        CellPlace(static_cast<int>(list->size()), &cell.x, &cell.y);
        list->push_back(cell);
    }
}

int CNewUIMacro::AddPickName() {
    // One byte more than the longest name, for the closing zero.
    char typed[HELPER_PICK_NAME_SIZE + 1] = {};
    m_NameBox.GetText(typed, sizeof typed);
    std::string name(typed);
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        ShowMessage(kEmptyNameText);
        return kEmptyNameText;
    }
    // Spaces are cut at both ends and kept inside: for two spaces, \"ab c\" and one space, first
    // is 2 and the last letter is at 5, so 4 characters are taken. A name of spaces alone has been
    // refused above with the input left as typed.
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    m_NameBox.SetText("");
    // This has to be read before AddName, which answers true both for a name added and for one
    // turned away by a full list. AddName shows the full-list notice itself, so only the text
    // number is passed on here.
    const bool full = m_PickList.IsFull();
    if (!m_PickList.AddName(name)) {
        ShowMessage(kDuplicateNameText);
        return kDuplicateNameText;
    }
    return full ? kListFullText : 0;
}

void CNewUIMacro::SaveSettings() {
    if (g_pHelper) {
        CNewUIHelper& h = *g_pHelper;
        h.m_iHuntingRange = m_iHuntingRange;
        h.m_iPickRange = m_iPickRange;
        // Slots hold indexes while the helper holds skill numbers; an empty slot becomes 0.
        h.m_iBasicSkill = HeroSkill(m_iSlots[0]);
        h.m_ActivationSkill[0].skill = HeroSkill(m_iSlots[1]);
        h.m_ActivationSkill[1].skill = HeroSkill(m_iSlots[2]);
        for (int i = 0; i < HELPER_BUFF_SKILLS; ++i) h.m_iBuffSkill[i] = HeroSkill(m_iSlots[3 + i]);
        // A setting whose box this class page hides is saved as off.
        for (const auto& c : kCheckTable) SetFlag(h, c.id, IsCheckShown(c.id) && IsChecked(c.id) ? 1 : 0);
        h.m_iPetCommand = m_PetCommand.GetSelected();
        h.m_iMaxSecondsAway = ReadNumber(m_NumberBoxes[0]);
        h.m_ActivationSkill[0].delay = ReadNumber(m_NumberBoxes[1]);
        h.m_ActivationSkill[1].delay = ReadNumber(m_NumberBoxes[2]);
        // GetName gives an empty string past the last row, so the fields of deleted names are
        // cleared: with 3 names left, fields 3 and up become empty.
        for (int i = 0; i < HELPER_PICK_NAMES; ++i) h.m_strPickName[i] = m_PickList.GetName(i);
        h.m_bPartyNoAutoAnswer = m_bPartyNoAutoAnswer;
        h.m_bPartyAutoAccept = m_bPartyAutoAccept;
        h.m_bSpareOption = m_bSpareOption;
        // The send comes last, once all the fields above hold their new values.
        h.SendSettings();
    }
    HideHelperWindows();
    PlaySoundEffect(25);
}

// Only the window's copies change here; the helper keeps its settings until SaveSettings runs.
void CNewUIMacro::ResetSettings() {
    for (int& slot : m_iSlots) slot = -1;
    m_iHuntingRange = 6;
    m_iPickRange = 8;
    // Potions, returning to the start and picking up everything are on, all else off. This goes
    // over both tabs and the boxes of other classes too.
    for (const auto& c : kCheckTable) SetChecked(c.id, c.id == 0 || c.id == 2 || c.id == 14);
    m_bPartyNoAutoAnswer = m_bPartyAutoAccept = m_bSpareOption = 0;
    m_PetCommand.SetSelected(0);
    for (CUITextInputBox& box : m_NumberBoxes) box.SetText("4");
    m_PickList.Clear();
}

namespace {
// A range moves within 1..8 and shows its marker; false at a bound.
bool ChangeRange(int& range, int delta) {
    // The new value is tested before it is stored: from 8 a step of +1 gives 9, so the range stays
    // 8 and the marker is left alone.
    const int moved = range + delta;
    if (moved < 1 || moved > 8) return false;
    range = moved;
    ShowHuntingRangeMarker(range);
    return true;
}
}  // namespace

bool CNewUIMacro::ChangeHuntingRange(int delta) { return ChangeRange(m_iHuntingRange, delta); }

bool CNewUIMacro::ChangePickRange(int delta) { return ChangeRange(m_iPickRange, delta); }

// Runs after a box has been clicked and already changed. Unticking breaks no rule. True comes back
// only when an activation box is refused because of the combo, and makes UpdateMouseEvent close
// the choosers and stop there.
bool CNewUIMacro::ApplyCheckRules(int id) {
    if (!IsChecked(id)) return false;
    // Each activation skill is used by delay or by condition, never both, and neither under the combo.
    if (id >= 3 && id <= 6) {
        if (IsChecked(kComboBox)) {
            ShowMessage(kComboExcludesText);
            SetChecked(id, false);
            return true;
        }
        // Boxes 3 and 4 belong to the first activation skill, 5 and 6 to the second: an odd id
        // pairs with the next one and an even id with the one before, so 3 clears 4 and 6 clears
        // 5.
        const int partner = id % 2 == 1 ? id + 1 : id - 1;
        SetChecked(partner, false);
        return false;
    }
    if (id == kComboBox) {
        // The combo needs the basic and both activation slots filled. This test and the next are
        // separate, so an empty slot and a ticked activation box each raise their own notice.
        if (m_iSlots[0] < 0 || m_iSlots[1] < 0 || m_iSlots[2] < 0) {
            SetChecked(kComboBox, false);
            ShowMessage(kComboNeedsSlotsText);
        }
        if (IsChecked(3) || IsChecked(4) || IsChecked(5) || IsChecked(6)) {
            SetChecked(kComboBox, false);
            ShowMessage(kComboExcludesText);
        }
        return false;
    }
    // Picking everything and picking by selection exclude each other; the box ticked last wins.
    if (id == 14 && IsChecked(15)) SetChecked(15, false);
    if (id == 15 && IsChecked(14)) SetChecked(14, false);
    return false;
}

// PressSlot closes all the choosers before it opens one, so the first open one found is the only
// one.
int CNewUIMacro::OpenChooser() const {
    for (int i = 0; i < MACRO_SKILL_SLOTS; ++i)
        if (m_bChooser[i]) return i;
    return -1;
}

void CNewUIMacro::CloseChoosers() {
    for (uint8_t& open : m_bChooser) open = 0;
    m_iActiveList = -1;
}

void CNewUIMacro::PressSlot(int slot) {
    // List 1 serves the basic and activation slots, list 2 the buff slots. The slot's present
    // skill is remembered so that its cell is drawn lit.
    m_iActiveList = slot < 3 ? 1 : 2;
    m_iHighlight = m_iSlots[slot];
    // Read before the loop closes everything: a second press on the same slot then leaves it
    // closed, while a press on another slot moves the chooser there.
    const bool wasOpen = m_bChooser[slot] != 0;
    for (uint8_t& open : m_bChooser) open = 0;
    m_bChooser[slot] = wasOpen ? 0 : 1;
    if (wasOpen) m_iActiveList = -1;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(kSubWindow)) ui->Hide(kSubWindow);
}

void CNewUIMacro::ClearSlot(int slot) {
    m_iSlots[slot] = -1;
    // The combo cannot stand without slots 0 to 2, so emptying one of them unticks it. Buff slots
    // have no part in it.
    if (slot < 3 && IsChecked(kComboBox)) {
        SetChecked(kComboBox, false);
        ShowMessage(kComboEmptiedText);
    }
}

void CNewUIMacro::ChooseCandidate(int index) {
    const int slot = OpenChooser();
    if (slot < 0) return;
    bool taken = false;
    // With slots 0 and 1 holding 4 and 7 and the chooser open for slot 1, choosing 4 is refused,
    // choosing 7 again is accepted as the slot's own skill, and an index no slot holds replaces 7.
    // The chooser closes either way.
    for (int s : m_iSlots) taken = taken || (s == index && index != m_iSlots[slot]);
    if (taken) ShowMessage(kSkillTakenText);
    else m_iSlots[slot] = index;
    CloseChoosers();
}

void CNewUIMacro::RunButton(int id) {
    switch (id) {
    case 0: ChangeHuntingRange(1); break;
    case 1: ChangeHuntingRange(-1); break;
    case 9: ChangePickRange(1); break;
    case 10: ChangePickRange(-1); break;
    case 11: AddPickName(); break;
    case 12: m_PickList.DeleteSelected(); break;
    case 13: SaveSettings(); break;
    case 14: ResetSettings(); break;
    default:
        // The bounds keep the read inside kDetailPage. Button 15 does not come through here:
        // UpdateMouseEvent handles closing itself.
        if (id >= 2 && id <= 8) OpenSubPage(kDetailPage[id]);
        break;
    }
}

// These are the pages kDetailPage gives buttons 7 and 8, which belong to classes 0 and 2. The
// answer 0 is a page no detail button opens.
int CNewUIMacro::PartyBuffPage(int baseClass) {
    if (baseClass == 0) return 7;
    if (baseClass == 2) return 6;
    return 0;
}

void CNewUIMacro::OpenSubPage(int page) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIMacroSub* sub = ui->GetNewUIMacroSub();
    if (!sub) return;
    // Pressing the button of the page already open works as a switch and puts the sub window away;
    // another button keeps it up and changes the page.
    if (sub->IsVisible() && sub->GetPage() == page) ui->Toggle(sub->GetInterfaceId());
    else ui->Show(sub->GetInterfaceId());
    sub->OpenPage(page);
}

bool CNewUIMacro::Update() {
    const bool visible = IsVisible();
    if (visible) {
        m_PickList.Update();
        const int tab = m_Tabs.GetSelectedIndex();
        if (tab >= 0 && tab != m_iPage) m_iPage = tab;
    }
    // This runs for a hidden window too, so that its text inputs are taken off the screen with it.
    // The third input belongs to the second activation skill, which class page 4 does not have.
    for (int i = 0; i < MACRO_NUMBER_INPUTS; ++i)
        ShowHelperInput(m_NumberBoxes[i], visible && m_iPage == 0 && (i != 2 || m_iClassPage != 4));
    ShowHelperInput(m_NameBox, visible && m_iPage == 1);
    FollowTextBoxFocus(*this, {&m_NumberBoxes[0], &m_NumberBoxes[1], &m_NumberBoxes[2], &m_NameBox});
    return true;
}

bool CNewUIMacro::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    // A small area in the top right corner closes the windows as the close button does.
    if (IsKeyReleased(1) && IsMouseInRect(x + 169, y + 7, 13, 12)) {
        HideHelperWindows();
        CloseChoosers();
        return false;
    }
    const int tab = m_Tabs.UpdateMouseEvent();
    if (tab >= 0) m_iPage = tab;
    if (m_iPage == 0 && m_iClassPage == 4) m_PetCommand.UpdateMouseEvent();
    for (auto& [id, entry] : m_Buttons) {
        // The close button, id 15, is left out and handled after the check boxes. The first button
        // that reacts ends the pass.
        if (id > 14 || !IsShown(entry.page, entry.mask) || !entry.button->UpdateMouseEvent()) continue;
        RunButton(id);
        CloseChoosers();
        return false;
    }
    for (auto& [id, entry] : m_Checks) {
        if (!IsShown(entry.page, entry.mask) || !entry.box->UpdateMouseEvent()) continue;
        // An ordinary tick lets the pass go on; only a refused one ends it.
        if (ApplyCheckRules(id)) {
            CloseChoosers();
            return false;
        }
    }
    // Indexing the map makes an empty entry when no close button was built, hence the test for
    // null below.
    ButtonEntry& close = m_Buttons[15];
    if (close.button && close.button->UpdateMouseEvent()) {
        HideHelperWindows();
        return false;
    }
    // The tooltip is decided afresh: a slot under the mouse sets it, and a candidate cell tested
    // later can replace it.
    m_bTooltip = 0;
    if (m_iPage == 0) {
        // A press beside every input gives the keyboard back to the game window; one in an input is its.
        const int inputs = m_iClassPage == 4 ? 2 : MACRO_NUMBER_INPUTS;
        bool inside = false;
        for (int i = 0; i < inputs; ++i) inside = inside || IsMouseInRect(x + kNumberX, y + kNumberY[i], 30, 14);
        if (IsKeyPressed(1) && !inside) platform::SetFocusEditField(nullptr);
        for (int i = 0; i < inputs; ++i) m_NumberBoxes[i].UpdateMouse();
        for (const auto& [id, image] : m_Images) {
            // Images with ids from MACRO_SKILL_SLOTS up are input backgrounds and take no presses.
            if (id >= MACRO_SKILL_SLOTS || !IsShown(image.page, image.mask)) continue;
            if (!IsMouseInRect(image.x, image.y, image.width, image.height)) continue;
            m_bTooltip = 1;
            m_iTooltipSkill = m_iSlots[id];
            m_iTooltipX = image.x;
            m_iTooltipY = image.y;
            if (IsKeyPressed(platform::VK_LBUTTON)) PressSlot(id);
            else if (IsKeyPressed(platform::VK_RBUTTON)) ClearSlot(id);
        }
    } else {
        if (IsKeyPressed(1) && !IsMouseInRect(x + 40, y + 219, 100, 14)) platform::SetFocusEditField(nullptr);
        m_NameBox.UpdateMouse();
        m_PickList.UpdateMouseEvent();
    }
    // The cells have screen places of their own, not tied to the window's, so while a chooser is
    // open the answer is false wherever the mouse is. A choice needs a release over a cell; the
    // press that opened the list does not choose by itself.
    if (OpenChooser() >= 0) {
        for (const SkillCell& cell : GetCandidates(m_iActiveList)) {
            if (!IsMouseInRect(cell.x, cell.y, 32, 38)) continue;
            m_bTooltip = 1;
            m_iTooltipSkill = cell.index;
            m_iTooltipX = cell.x;
            m_iTooltipY = cell.y;
            if (IsKeyReleased(1)) ChooseCandidate(cell.index);
            // Leaving the loop here matters, since ChooseCandidate has just reset m_iActiveList.
            break;
        }
        return false;
    }
    return !IsMouseInRect(x, y, kWidth, kHeight);
}

bool CNewUIMacro::UpdateKeyEvent() {
    if (!IsVisible()) return true;
    if (IsKeyPressed(VK_ESCAPE)) {
        HideHelperWindows();
        PlaySoundEffect(25);
        CloseChoosers();
        return false;
    }
    // Enter adds a name only while the name input has the keyboard; otherwise the key is passed
    // on.
    if (IsKeyPressed(VK_RETURN) && m_NameBox.HaveFocus()) {
        AddPickName();
        return false;
    }
    return true;
}

void CNewUIMacro::RenderGroupBox(int gx, int gy, int w, int h) const {
    EnableAlphaBlend(true);
    // The dark filling is drawn first and kept inside the frame by a few pixels. Blending and full
    // white are then set again so that the frame pictures keep their own colours.
    RenderColorRect(static_cast<float>(gx + 3), static_cast<float>(gy + 2), static_cast<float>(w - 7),
                    static_cast<float>(h - 7), 0.4f, 1);
    EndRenderColor();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    const auto f = [](int v) { return static_cast<float>(v); };
    RenderImage(TEX_TABLE + 0, f(gx), f(gy), 14, 14);
    RenderImage(TEX_TABLE + 1, f(gx + w - 14), f(gy), 14, 14);
    RenderImage(TEX_TABLE + 2, f(gx), f(gy + h - 14), 14, 14);
    RenderImage(TEX_TABLE + 3, f(gx + w - 14), f(gy + h - 14), 14, 14);
    // The edges begin 6 pixels in, under the 14 pixel corners, so no gap shows: at a width of 168
    // the top edge runs from 6 to 162.
    RenderImage(TEX_TABLE + 4, f(gx + 6), f(gy), f(w - 12), 14);
    RenderImage(TEX_TABLE + 7, f(gx + w - 14), f(gy + 6), 14, f(h - 14));
    RenderImage(TEX_TABLE + 5, f(gx + 6), f(gy + h - 14), f(w - 12), 14);
    RenderImage(TEX_TABLE + 6, f(gx), f(gy + 6), 14, f(h - 14));
}

bool CNewUIMacro::Render() {
    const int x = GetX(), y = GetY();
    const auto f = [](int v) { return static_cast<float>(v); };
    RenderHelperWindowBack(x, y, 3536);
    CUIRenderText* text = CUIRenderText::GetInstance();
    RenderGroupBox(x + 12, y + 340, 168, 46);
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->RenderText(x + 20, y + 347, g_TextTable.GetText(3537), 0, 0, 1);
    text->SetTextColorRGBA(255, 180, 0, 255);
    text->RenderText(x + 20, y + 365, g_TextTable.GetText(3538), 0, 0, 1);
    text->SetTextColorRGBA(255, 255, 255, 255);
    m_Tabs.Render();
    struct Box {
        int x, y, w, h;
    };
    static const Box kHunting[] = {{12, 73, 68, 50}, {75, 73, 105, 50}, {12, 120, 168, 39}, {12, 156, 168, 120},
                                   {12, 273, 168, 69}};
    static const Box kObtaining[] = {{12, 73, 68, 50}, {75, 73, 105, 50}, {12, 120, 168, 30}, {12, 147, 168, 195},
                                     {16, 234, 156, 77}};
    for (const Box& b : m_iPage == 0 ? kHunting : kObtaining) RenderGroupBox(x + b.x, y + b.y, b.w, b.h);
    const int range = m_iPage == 0 ? m_iHuntingRange : m_iPickRange;
    // Only the digits 0 to 9 have pictures, so another value draws none.
    if (range >= 0 && range <= 9) {
        EnableAlphaBlend(true);
        // The last two fractions are 15/16 and 19/32, so only the picture's top left part is
        // drawn, at the size of the digit.
        RenderImageUV(TEX_RANK_DIGIT + range, f(x + 29), f(y + 92), 15, 19, 0, 0, 0.9375f, 0.59375f, 0xFFFFFFFFu);
    }
    for (auto& [id, entry] : m_Buttons)
        if (IsShown(entry.page, entry.mask)) entry.button->Render();
    for (auto& [id, entry] : m_Checks)
        if (IsShown(entry.page, entry.mask)) entry.box->Render();
    for (const auto& [id, image] : m_Images)
        if (IsShown(image.page, image.mask)) RenderImage(image.texture, f(image.x), f(image.y), f(image.width), f(image.height));
    // Font, colour and background are set again because the buttons and check boxes were drawn in
    // between.
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    for (const auto& [id, t] : m_Texts)
        if (IsShown(t.page, t.mask)) text->RenderText(t.x, t.y, t.text.c_str(), 0, 0, 1);
    CNewUISkillList* skills = GetNewUISkillList();
    if (m_iPage == 0) {
        if (m_iClassPage == 4) m_PetCommand.Render();
        for (int i = 0; i < MACRO_NUMBER_INPUTS; ++i)
            if (i != 2 || m_iClassPage != 4) m_NumberBoxes[i].Render();
        if (OpenChooser() >= 0)
            for (const SkillCell& cell : GetCandidates(m_iActiveList)) {
                EnableAlphaBlend(true);
                RenderImage(cell.index == m_iHighlight ? TEX_SKILL_BOX_LIT : TEX_SKILL_BOX, f(cell.x), f(cell.y), 32, 38);
                if (skills) skills->RenderSkillIcon(cell.index, f(cell.x + 6), f(cell.y + 6), 20, 28);
            }
        // Icons go over the boxes drawn earlier, 6 pixels in from the corner. An empty slot shows
        // its box alone.
        for (const auto& [id, image] : m_Images)
            if (id < MACRO_SKILL_SLOTS && m_iSlots[id] >= 0 && IsShown(image.page, image.mask) && skills)
                skills->RenderSkillIcon(m_iSlots[id], f(image.x + 6), f(image.y + 6), 20, 28);
    } else {
        m_NameBox.Render();
        m_PickList.Render();
    }
    // The tooltip is handed to the render manager at its own depth instead of being drawn here.
    // The window travels as an integer, which RenderTooltip turns back into a pointer.
    if (VORN3B::CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng())
        mng->RenderUI2DEffect(kTooltipDepth, RenderTooltip, reinterpret_cast<uintptr_t>(this), 0, 0);
    DisableAlphaBlend();
    return true;
}

void CNewUIMacro::RenderTooltip(uintptr_t window, uint32_t, uint32_t) {
    const auto* self = reinterpret_cast<const CNewUIMacro*>(window);
    // An empty slot under the mouse sets the tooltip with -1, and nothing is drawn for it.
    if (self->m_bTooltip && self->m_iTooltipSkill != -1)
        RenderSkillTooltip(self->m_iTooltipX + 15, self->m_iTooltipY - 10, self->m_iTooltipSkill, 0, 0);
}

void CNewUIMacro::ResetInputSizes() {
    // The same sizes the constructor gives the inputs; a change there has to be repeated here.
    for (CUITextInputBox& box : m_NumberBoxes) box.SetSize(30, 14);
    m_NameBox.SetSize(100, 14);
}

void CNewUIMacro::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
