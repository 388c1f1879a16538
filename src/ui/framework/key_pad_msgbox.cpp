// The key-pad box of the warehouse PIN.
#include "ui/framework/key_pad_msgbox.h"

#include <cstring>
#include <string>

#include "core/draw_2d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_scroll_bar.h"

namespace VORN3B {

namespace {

// Takes a PIN by mouse on a pad whose digits are shuffled, and keeps it as text in m_szInput.
// KeyHitTest turns a click into a posted message; DigitHandler and DeleteHandler then change the
// input, and Render shows its length as stars. m_iDigits maps a key's place to its digit and is
// used for both drawing and clicks, so the two agree. Create sets the PIN length that the input,
// the comparison and the bar's width depend on, so it must run before a PIN to confirm is set.
constexpr int TEXTURE_KEY_BAR = 31046;
constexpr int TEXTURE_DELETE_KEY = 31047;
constexpr int TEXTURE_DELETE_KEY_OVER = 31048;
constexpr int TEXTURE_DELETE_KEY_PRESSED = 31049;
constexpr int TEXTURE_KEY = 31071;
constexpr int TEXTURE_KEY_PRESSED = 31072;

constexpr int KEY_SIZE = 32;
constexpr int KEY_PITCH = KEY_SIZE + 5;
constexpr int KEYS_PER_ROW = 5;
constexpr int KEYS_TOP = 80;
constexpr int BUTTON_WIDTH = 54;
constexpr int BUTTON_HEIGHT = 30;
constexpr int MIDDLE_ROWS = 9;
constexpr int TEXT_TOP = 25;
constexpr int INPUT_TOP = 55;

void RenderKeyPicture(const CNewUIMessageBoxButton& b, int texture) {
    RenderImage(texture, b.GetX(), b.GetY(), b.GetWidth(), b.GetHeight());
}

}  // namespace

void CNewUIKeyPadButton::Render() {
    switch (GetState()) {
    case 1: RenderKeyPicture(*this, TEXTURE_KEY); break;
    case 2: RenderKeyPicture(*this, TEXTURE_KEY_PRESSED); break;
    default:
        gl.Color4f(0.8f, 0.8f, 0.8f, 1.0f);
        RenderKeyPicture(*this, TEXTURE_KEY);
        // White is restored so that the 0.8 dimming does not carry over to the pictures drawn
        // next.
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
        break;
    }
}

void CNewUIDeleteKeyPadButton::Render() {
    const int state = GetState();
    RenderKeyPicture(*this, state == 1 ? TEXTURE_DELETE_KEY_OVER
                            : state == 2 ? TEXTURE_DELETE_KEY_PRESSED
                                         : TEXTURE_DELETE_KEY);
}

bool CNewUIKeyPadMsgBox::Create(int pinLength) {
    // The input holds 20 digits and the PIN to confirm 10.
    m_iPinLength = pinLength < 0 ? 0 : pinLength > 10 ? 10 : pinLength;
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, KeyHitTest);
    AddMsgHandler(MSGBOX_MSG_KEYPAD_DIGIT, DigitHandler);
    AddMsgHandler(MSGBOX_MSG_KEYPAD_DELETE, DeleteHandler);
    if (!CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_KEY_PAD_HEIGHT, 3.0f)) return false;
    // Starting from 0 to 9 and then only swapping keeps each digit on exactly one key, however the
    // random picks fall.
    for (int i = 0; i < MSGBOX_KEY_PAD_KEYS; ++i) m_iDigits[i] = i;
    // A new order for every pad, so the clicks seen from beside the player give the PIN away less.
    for (int n = 0; n < 20; ++n) {
        const int i = Random() % MSGBOX_KEY_PAD_KEYS;
        const int j = Random() % MSGBOX_KEY_PAD_KEYS;
        if (i != j) std::swap(m_iDigits[i], m_iDigits[j]);
    }
    // A pad created again must not start with digits left from its earlier use.
    ClearInput();
    const int x = GetX(), y = GetY(), w = MSGBOX_WIDTH, h = MSGBOX_KEY_PAD_HEIGHT;
    // Five keys at a pitch of 37 take 185 pixels, so with the box at x 205 the first column starts
    // at 205 + 115 - 92 = 228.
    const int left = x + w / 2 - (KEY_PITCH * KEYS_PER_ROW) / 2;
    const int top = y + KEYS_TOP;
    // Keys fill two rows of five: key 7 is in column 2 of row 1, at x 228 + 74 = 302 and y 180 +
    // 37 = 217.
    for (int i = 0; i < MSGBOX_KEY_PAD_KEYS; ++i)
        m_Keys[i].SetInfo(0, static_cast<float>(left + KEY_PITCH * (i % KEYS_PER_ROW)),
                          static_cast<float>(top + KEY_PITCH * (i / KEYS_PER_ROW)), KEY_SIZE, KEY_SIZE,
                          MSGBOX_BUTTON_KIND_SMALL);
    // 2 * 32 + 10 equals two pitches of 37, so the delete key stands where a third row would
    // begin.
    m_DeleteKey.SetInfo(0, static_cast<float>(left), static_cast<float>(top + 2 * KEY_SIZE + 10), KEY_SIZE, KEY_SIZE,
                        MSGBOX_BUTTON_KIND_SMALL);
    // Each button is centred in its half of the box: (115 - 54) / 2 = 30, which puts OK at x 235
    // and Cancel at x 350.
    const int half = (w / 2 - BUTTON_WIDTH) / 2;
    m_Ok.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, static_cast<float>(x + half), static_cast<float>(y + h - 50), BUTTON_WIDTH,
                 BUTTON_HEIGHT);
    m_Cancel.SetInfo(TEXTURE_MSGBOX_BUTTON_CANCEL, static_cast<float>(x + w / 2 + half),
                     static_cast<float>(y + h - 50), BUTTON_WIDTH, BUTTON_HEIGHT);
    return true;
}

void CNewUIKeyPadMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    // The body holds the line by raw pointer until Release has it delete its lines.
    auto* line = new MsgBoxTextLine;
    line->text = text ? text : "";
    line->colour = colour;
    line->bold = bold;
    m_Body.lines.push_back(line);
}

int CNewUIKeyPadMsgBox::GetInputLength() const { return static_cast<int>(std::strlen(m_szInput)); }

int CNewUIKeyPadMsgBox::GetInputValue() const {
    int value = 0;
    // Leading zeros are lost: "0123" gives 123 and an empty input gives 0. Where they matter,
    // compare the text instead.
    for (const char* c = m_szInput; *c; ++c) value = value * 10 + (*c - '0');
    return value;
}

void CNewUIKeyPadMsgBox::ClearInput() { std::memset(m_szInput, 0, sizeof m_szInput); }

void CNewUIKeyPadMsgBox::SetPinToConfirm(const char* pin) {
    std::memset(m_szPinToConfirm, 0, sizeof m_szPinToConfirm);
    // At most ten characters are copied into eleven zeroed bytes, so the text stays terminated.
    // Null leaves the PIN to confirm empty.
    if (pin) std::strncpy(m_szPinToConfirm, pin, static_cast<size_t>(m_iPinLength));
}

bool CNewUIKeyPadMsgBox::IsPinConfirmed() const {
    // The comparison ends at the PIN length or at a shared terminator, so a partly typed input
    // matches only a stored PIN that is just as short.
    return std::strncmp(m_szInput, m_szPinToConfirm, static_cast<size_t>(m_iPinLength)) == 0;
}

bool CNewUIKeyPadMsgBox::IsAllSameDigits() const {
    // Neighbours are compared over the whole PIN length, not the typed length. With length 4,
    // "1111" is true, while "111" is false because the last digit is compared with the terminator.
    for (int i = 0; i + 1 < m_iPinLength; ++i)
        if (m_szInput[i] != m_szInput[i + 1]) return false;
    return true;
}

void CNewUIKeyPadMsgBox::Release() {
    CNewUIMessageBoxBase::Release();
    m_Body.DeleteLines();
}

bool CNewUIKeyPadMsgBox::Update() {
    for (CNewUIKeyPadButton& key : m_Keys) key.UpdateMouseEvent();
    m_DeleteKey.UpdateMouseEvent();
    m_Ok.UpdateMouseEvent();
    m_Cancel.UpdateMouseEvent();
    return true;
}

bool CNewUIKeyPadMsgBox::Render() {
    // The strip count is fixed because added text never makes this box taller.
    RenderMsgBoxFrame(*this, MIDDLE_ROWS);
    const int x = GetX(), y = GetY();
    m_Body.RenderLines(*this, x + MSGBOX_WIDTH / 2, TEXT_TOP);
    CUIRenderText* text = CUIRenderText::GetInstance();
    // The bar allows 10 pixels a digit plus 12 for the margins: a PIN of four gives 52.
    const int barWidth = m_iPinLength * 10 + 12;
    const int barX = x + MSGBOX_WIDTH / 2 - barWidth / 2;
    gl.Color4f(0.3f, 0.3f, 0.3f, 1.0f);
    RenderBitmap(TEXTURE_KEY_BAR, static_cast<float>(barX), static_cast<float>(y + INPUT_TOP),
                 static_cast<float>(barWidth), 18.0f, 0.0f, 0.0f, 0.625f, 0.5625f);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const std::string stars(static_cast<size_t>(GetInputLength()), '*');
    if (g_hFontLarge) text->SetFont(g_hFontLarge);
    text->SetTextColorRGBA(128, 128, 196, 255);
    text->RenderText(barX + 5, y + INPUT_TOP, stars.c_str(), 0, 0, 1, nullptr);
    for (int i = 0; i < MSGBOX_KEY_PAD_KEYS; ++i) {
        m_Keys[i].Render();
        // The number is drawn after its key so that it lies on top, and it is the dealt digit, not
        // the key's index.
        RenderUINumber(m_Keys[i].GetX() + 15, m_Keys[i].GetY() + 5, m_iDigits[i], 1.5f);
    }
    m_DeleteKey.Render();
    m_Ok.Render();
    m_Cancel.Render();
    DisableAlphaBlend();
    return true;
}

int CNewUIKeyPadMsgBox::KeyHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(box);
    if (!pad) return MSGBOX_RESULT_NEXT;
    CNewUIMessageBoxMng* boxes = CNewUIMessageBoxMng::GetInstance();
    for (int i = 0; i < MSGBOX_KEY_PAD_KEYS; ++i) {
        if (!pad->m_Keys[i].IsMouseIn()) continue;
        korrim::xstreambuf param;
        // The digit is looked up here, so the message carries the value shown on the key and
        // DigitHandler needs no knowledge of the shuffle.
        const int32_t digit = pad->m_iDigits[i];
        param.Write(&digit, sizeof digit);
        boxes->PostMsgWithParam(pad, MSGBOX_MSG_KEYPAD_DIGIT, param);
        return MSGBOX_RESULT_STOP;
    }
    // Zero stands for no button hit, in which case the click is passed on.
    int answer = 0;
    if (pad->m_DeleteKey.IsMouseIn()) answer = MSGBOX_MSG_KEYPAD_DELETE;
    else if (pad->m_Ok.IsMouseIn()) answer = MSGBOX_MSG_OK;
    else if (pad->m_Cancel.IsMouseIn()) answer = MSGBOX_MSG_CANCEL;
    if (!answer) return MSGBOX_RESULT_NEXT;
    // OK and Cancel are only posted: this class registers no handler for them, so whoever opens
    // the pad must supply one.
    boxes->PostMsg(pad, answer);
    return MSGBOX_RESULT_STOP;
}

int CNewUIKeyPadMsgBox::DigitHandler(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param) {
    auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(box);
    int32_t digit = 0;
    // A parameter too short to hold the 32-bit digit is ignored, which keeps the copy below within
    // its data.
    if (!pad || param.GetSize() < sizeof digit) return MSGBOX_RESULT_NEXT;
    std::memcpy(&digit, param.GetData(), sizeof digit);
    const int length = pad->GetInputLength();
    // Digits beyond the PIN length are dropped. As that length is at most 10, the 21-byte input
    // always keeps its terminating zero.
    if (length < pad->m_iPinLength && digit >= 0 && digit <= 9) pad->m_szInput[length] = static_cast<char>('0' + digit);
    return MSGBOX_RESULT_NEXT;
}

int CNewUIKeyPadMsgBox::DeleteHandler(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(box);
    if (!pad) return MSGBOX_RESULT_NEXT;
    const int length = pad->GetInputLength();
    // Zeroing the last digit shortens the text and keeps every byte after it zero, so the next
    // digit needs no new terminator.
    if (length > 0) pad->m_szInput[length - 1] = 0;
    return MSGBOX_RESULT_NEXT;
}

}  // namespace VORN3B
