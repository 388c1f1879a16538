// The character creation window: seven class buttons (four of them behind class cards), the starting
// statistics and description of the chosen class, its figure, the name box and the creation request.
#include "ui/login/char_make_win.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "data/text_wrap.h"
#include "net/answer_wait.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/upcalls.h"
#include "ui/login/login_win.h"
#include "ui/login/ui_mng.h"

// Lets the player choose a class and a name and asks the server for the new character. The class
// cards decide which buttons are enabled; a click on one goes through SelectClass to
// UpdateDisplay, which refreshes the panel height, the description and the preview. OK or Enter
// goes through RequestCreateCharacter, which checks the name, records the class, sends the packet
// and replaces the window with a message. The window itself covers the screen, while the controls
// are laid out from the inner window. The name box exists from Create until ReleaseControls, and
// the methods that use it test for it first.
uint8_t g_byClassCards[CLASS_CARDS] = {};
uint8_t g_CreateCharacterClass[2] = {};

namespace {
constexpr int kClickSound = 25;
constexpr int kInnerWidth = 454, kInnerHeight = 406;
// This class has a fifth statistic that does not fit the four columns of kStats; RenderControls
// draws it separately and UpdateDisplay makes the panel taller for it.
constexpr int kClassWithFifthLine = 4;
constexpr int kCaptions[CHARMAKE_CLASSES] = {20, 21, 22, 23, 24, 1687, 3150};
constexpr int kDescriptions[CHARMAKE_CLASSES] = {1705, 1706, 1707, 1708, 1709, 1690, 3152};
constexpr const char* kStats[CHARMAKE_CLASSES][4] = {
    {"18", "18", "15", "30"}, {"28", "20", "25", "10"}, {"22", "25", "20", "15"}, {"26", "26", "26", "26"},
    {"26", "20", "20", "15"}, {"21", "21", "18", "23"}, {"32", "27", "25", "20"},
};
constexpr int kStatLabels[4] = {1701, 1702, 1703, 1704};
// Button rows by class: 0, 1, 2, then 5 and 6, then 3 and 4 below them.
constexpr int kClassRow[CHARMAKE_CLASSES] = {131, 157, 183, 272, 298, 209, 246};
// In the order of ButtonState: four colours unchecked, then the same four checked. The class
// buttons have a checked frame, so SetText reads all eight.
constexpr uint32_t kCaptionColours[8] = {0xFFE2E2E2u, 0xFFE2E2E2u, 0xFFFFFFFFu, 0xFF777777u,
                                         0xFFE2E2E2u, 0xFFE2E2E2u, 0xFFFFFFFFu, 0xFF777777u};
}  // namespace

// The bits do not follow the class order: card byte 0x05 has bits 2 and 0 set, which fills cards 0
// and 2 and so opens classes 3 and 5.
void SetClassCards(uint8_t cardByte) {
    g_byClassCards[0] = (cardByte >> 2) & 1;
    g_byClassCards[1] = (cardByte >> 1) & 1;
    g_byClassCards[2] = cardByte & 1;
    g_byClassCards[3] = (cardByte >> 3) & 1;
}

bool IsClassCreatable(int classNumber) {
    if (classNumber >= 0 && classNumber < 3) return true;
    // Numbers outside 0 to 6 are refused here, which keeps the card index below within 0 to 3.
    if (classNumber < 3 || classNumber >= CHARMAKE_CLASSES) return false;
    return g_byClassCards[classNumber - 3] != 0;
}

// The first failing test decides the message, so a name that is both forbidden and invalid gives
// 114. The length is counted in bytes: three are refused, four go on to the other tests.
int CheckCharacterName(const char* name) {
    if (std::strlen(name) <= 3) return 121;
    if (NameIsForbidden(name)) return 114;
    if (IsInvalidNameText(name)) return 122;
    return 0;
}

void SendRequestCreateCharacter(const char* name, int classNumber) {
    uint8_t field[CHARMAKE_NAME_MAX] = {};
    // A name of 10 bytes fills the field without a terminator; a name of 4 leaves six zeros behind
    // it. Longer names are cut at 10.
    std::memcpy(field, name, strnlen(name, CHARMAKE_NAME_MAX));
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF3);
    const uint8_t sub = 0x01;
    engine.AddData(&sub, 1, true);
    engine.AddData(field, sizeof(field), true);
    // The class goes into the high four bits: class 4 is sent as 64, or 0x40.
    const uint8_t classByte = static_cast<uint8_t>(classNumber * 16);
    engine.AddData(&classByte, 1, true);
    engine.Send(false, false);
    ExpectAnswer(ANSWER_CHARACTER_CREATION);
}

// Constructor and destructor are defined here because the header only forward-declares
// CUITextInputBox, and the unique_ptr needs the complete type to delete it.
CCharMakeWin::CCharMakeWin() = default;
CCharMakeWin::~CCharMakeWin() = default;

void CCharMakeWin::Create() {
    const CInput& input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth(), input.GetScreenHeight(), WIN_BACK_DIMMER);
    m_winInner.Create(kInnerWidth, kInnerHeight, WIN_BACK_NONE);
    m_sprNameBox.Create(346, 38, 31002);
    m_sprStatPanel.Create(108, 80, -1);
    m_sprDescPanel.Create(454, 51, -1);
    for (CSprite* panel : {&m_sprStatPanel, &m_sprDescPanel}) {
        panel->SetColor(0, 0, 0);
        panel->SetAlpha(143);
    }
    for (int i = 0; i < CHARMAKE_CLASSES; ++i) {
        // Frame 3 serves the checked button whether it is idle, hovered or pressed. Disabled it
        // falls back to frame 0, so the grey caption is what sets it apart from a normal one.
        m_aBtnJob[i].Create(108, 26, 31003, 4, 2, 1, 0, 3, 3, 3, 0);
        m_aBtnJob[i].SetText(g_TextTable.GetText(kCaptions[i]), kCaptionColours);
        RegisterButton(&m_aBtnJob[i]);
    }
    m_btnOk.Create(54, 30, 31131, 3, 2, 1);
    m_btnCancel.Create(54, 30, 31132, 3, 2, 1);
    RegisterButton(&m_btnOk);
    RegisterButton(&m_btnCancel);
    // A repeated Create keeps the existing box.
    if (!m_pNameBox) {
        m_pNameBox.reset(new CUITextInputBox);
        m_pNameBox->Init(platform::NativeMainWindow(), 100, 14, CHARMAKE_NAME_MAX, 0);
        m_pNameBox->SetTextColor(255, 255, 230, 210);
        m_pNameBox->SetState(3);
    }
    std::memset(m_aszDesc, 0, sizeof(m_aszDesc));
    m_iDescLines = 0;
    // Class 1 needs no card, so the initial choice can always be created.
    m_iSelectedClass = 1;
    for (int i = 0; i < CHARMAKE_CLASSES; ++i) m_aBtnJob[i].SetCheck(i == m_iSelectedClass);
    UpdateDisplay();
}

void CCharMakeWin::SetPosition(int x, int y) {
    // The cover stays over the whole screen; the layout follows the inner window.
    m_winInner.SetPosition(x, y);
    m_sprStatPanel.SetPosition(x + 346, y + 24);
    for (int i = 0; i < CHARMAKE_CLASSES; ++i) m_aBtnJob[i].SetPosition(x + 346, y + kClassRow[i]);
    // The two buttons are 54 wide, so Cancel at 400 begins where OK ends.
    m_btnOk.SetPosition(x + 346, y + 325);
    m_btnCancel.SetPosition(x + 400, y + 325);
    m_sprNameBox.SetPosition(x, y + 317);
    // Sprites are placed in screen pixels but the text box in 640 x 480 units: x 100 at rate 2
    // gives 178 / 2 = 89.
    if (m_pNameBox)
        m_pNameBox->SetPosition(static_cast<int>(static_cast<float>(x + 78) / g_fScreenRateX),
                                static_cast<int>(static_cast<float>(y + 317 + 21) / g_fScreenRateY));
    m_sprDescPanel.SetPosition(x, y + 355);
}

void CCharMakeWin::Show(bool show) {
    CWin::Show(show);
    m_winInner.Show(show);
    for (CSprite* s : {&m_sprNameBox, &m_sprStatPanel, &m_sprDescPanel}) s->Show(show);
    for (CButton& b : m_aBtnJob) b.Show(show);
    m_btnOk.Show(show);
    m_btnCancel.Show(show);
    if (!m_pNameBox) return;
    if (show) {
        ClearChatInput(true);
        m_pNameBox->SetState(0);
        m_pNameBox->SetOption(0);
        m_pNameBox->SetBackColor(0, 0, 0, 0);
        m_pNameBox->SetTextLimit(CHARMAKE_NAME_MAX);
        m_pNameBox->GiveFocus(0);
    } else {
        m_pNameBox->SetText("");
        // Back to the state that Create gave the box.
        m_pNameBox->SetState(3);
    }
}

bool CCharMakeWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CCharMakeWin::ReleaseControls() {
    m_sprNameBox.Release();
    m_sprStatPanel.Release();
    m_sprDescPanel.Release();
    m_winInner.Release();
    // Destroys the box; a later Create makes a new one.
    m_pNameBox.reset();
}

void CCharMakeWin::UpdateDisplay() {
    for (int i = 0; i < CHARMAKE_CLASSES; ++i) m_aBtnJob[i].SetEnable(IsClassCreatable(i));
    // A class whose card is gone cannot stay chosen: it could not be created.
    if (!IsClassCreatable(m_iSelectedClass)) {
        m_iSelectedClass = 1;
        for (int i = 0; i < CHARMAKE_CLASSES; ++i) m_aBtnJob[i].SetCheck(i == m_iSelectedClass);
    }
    // The extra 16 pixels make room for the fifth statistic.
    m_sprStatPanel.SetSize(108, m_iSelectedClass == kClassWithFifthLine ? 96 : 80, SPRITE_Y);
    std::memset(m_aszDesc, 0, sizeof(m_aszDesc));
    // Writes at most two lines into the rows of m_aszDesc, passing the row size of 75 bytes as the
    // line size.
    m_iDescLines = WrapTextToBuffer(g_TextTable.GetText(kDescriptions[m_iSelectedClass]), &m_aszDesc[0][0], 2,
                                    CHARMAKE_DESC_BYTES);
    SetupPreview(m_iSelectedClass);
}

void CCharMakeWin::SelectClass(int classNumber) {
    if (classNumber < 0 || classNumber >= CHARMAKE_CLASSES || !IsClassCreatable(classNumber)) return;
    // CButton::Update has already toggled the clicked button, so clicking the chosen class would
    // leave it unchecked. The marks are therefore set again before the early return below.
    for (int i = 0; i < CHARMAKE_CLASSES; ++i) m_aBtnJob[i].SetCheck(i == classNumber);
    // The same class again does not restart the preview.
    if (classNumber == m_iSelectedClass) return;
    m_iSelectedClass = classNumber;
    UpdateDisplay();
}

void CCharMakeWin::RequestCreateCharacter() {
    // Starts zeroed, so without a name box the name has length 0 and is refused with 121.
    char name[256] = {};
    if (m_pNameBox) m_pNameBox->GetText(name, sizeof(name));
    CUIMng& mng = GetUIMng();
    // The refusal code is itself the number of the message to show.
    if (const int refusal = CheckCharacterName(name)) {
        mng.PopUpMsgWin(refusal);
        return;
    }
    // Never a class the account has no card for.
    if (!IsClassCreatable(m_iSelectedClass)) return;
    g_iSceneStep = 52;
    g_CreateCharacterClass[0] = static_cast<uint8_t>(m_iSelectedClass);
    g_CreateCharacterClass[1] = 0;
    SendRequestCreateCharacter(name, m_iSelectedClass);
    mng.HideWin(this);
    mng.PopUpMsgWin(93);
}

void CCharMakeWin::UpdateWhileShow(double /*dt*/) {
    if (m_pNameBox) m_pNameBox->Update();
}

void CCharMakeWin::UpdateWhileActive(double /*dt*/) {
    for (int i = 0; i < CHARMAKE_CLASSES; ++i)
        if (m_aBtnJob[i].IsClicked()) {
            SelectClass(i);
            break;
        }
    const CInput& input = CInput::GetInstance();
    // One chain, so a tick leads to at most one of these actions, with the buttons ahead of the
    // keys.
    if (m_btnOk.IsClicked()) {
        RequestCreateCharacter();
    } else if (m_btnCancel.IsClicked()) {
        GetUIMng().HideWin(this);
    } else if (input.IsKeyPressed(13)) {
        // Buttons play this sound in their own Update; the key paths have to play it themselves.
        PlaySoundEffect(kClickSound);
        RequestCreateCharacter();
    } else if (input.IsKeyPressed(27)) {
        PlaySoundEffect(kClickSound);
        GetUIMng().HideWin(this);
        GetUIMng().SetEscapeToggle(false);
    }
    // Moves the preview on by one step per tick, whatever time has passed.
    AnimatePreview();
}

void CCharMakeWin::RenderControls() {
    // Drawn first so that the name box, panels and buttons lie over the figure. Blending and
    // colour are set after it because the preview is drawn by code outside this window.
    RenderPreview(m_iSelectedClass, m_winInner.GetXPos(), m_winInner.GetYPos(), 410, 335);
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    m_sprNameBox.Render();
    m_sprStatPanel.Render();
    m_sprDescPanel.Render();
    RenderButtons();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetBgColor(0);
    auto draw = [&](int x, int y, const char* line) {
        text->RenderText(static_cast<int>(static_cast<float>(x) / g_fScreenRateX),
                         static_cast<int>(static_cast<float>(y) / g_fScreenRateY), line, 0, 0, 1);
    };
    const int x0 = m_sprStatPanel.GetXPos() + 22, y0 = m_sprStatPanel.GetYPos();
    // Rows are 17 pixels apart, at 10, 27, 44 and 61 below the panel's top, with the value 54 to
    // the right of its label.
    for (int j = 0; j < 4; ++j) {
        text->SetTextColorRGBA(255, 180, 0, 255);
        draw(x0 + 54, y0 + 10 + 17 * j, kStats[m_iSelectedClass][j]);
        text->SetTextColorRGBA(255, 255, 255, 255);
        draw(x0, y0 + 10 + 17 * j, g_TextTable.GetText(kStatLabels[j]));
    }
    // 78 is the next row of the same spacing (10 + 17 * 4); it would start just inside the normal
    // height of 80, hence the taller panel.
    if (m_iSelectedClass == kClassWithFifthLine) {
        text->SetTextColorRGBA(255, 180, 0, 255);
        draw(x0 + 54, y0 + 78, "25");
        text->SetTextColorRGBA(255, 255, 255, 255);
        draw(x0, y0 + 78, g_TextTable.GetText(1738));
    }
    text->SetTextColorRGBA(255, 255, 255, 255);
    // The second bound keeps the index within the two rows of m_aszDesc.
    for (int k = 0; k < m_iDescLines && k < 2; ++k)
        draw(m_sprDescPanel.GetXPos() + 10, m_sprDescPanel.GetYPos() + 12 + 19 * k, m_aszDesc[k]);
    text->SetFont(g_hFontNormal);
    if (m_pNameBox) m_pNameBox->Render();
    // The same point as in SetPosition, where the box gets y + 317 + 21; change the offsets 78 and
    // 21 in both places.
    const int nameX = m_sprNameBox.GetXPos() + 78, nameY = m_sprNameBox.GetYPos() + 21;
    RenderChatInputLine(static_cast<int>(static_cast<float>(nameX) / g_fScreenRateX),
                        static_cast<int>(static_cast<float>(nameY) / g_fScreenRateY), 0);
}
