// The message box in which the player types one value.
#include "ui/framework/text_input_msgbox.h"

#include <algorithm>
#include <cstdlib>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/edit_field.h"
#include "platform/window.h"
#include "ui/framework/msgbox_mng.h"

namespace VORN3B {

namespace {
constexpr int kFieldTop = 57;
constexpr size_t kFreeLines = 1;
}  // namespace

bool CNewUITextInputMsgBox::Create(int kind, int width, int height, int maxLength, bool password) {
    m_Body.BindDefaults(*this, kind, OkCancelHitTest,
                        [](CNewUIMessageBoxBase* box, const korrim::xstreambuf&) { return CloseMsgBoxWithSound(box); });
    if (!CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_TEXT_INPUT_HEIGHT, 3.0f)) return false;
    m_pField.reset(new CUITextInputBox());
    // A child of the client's window: the field passes Enter on to it, so the key table keeps the press.
    m_pField->Init(platform::NativeMainWindow(), width, height, maxLength, password ? 1 : 0);
    m_pField->SetPosition(GetX() + MSGBOX_WIDTH / 2 - width / 2, GetY() + kFieldTop);
    m_pField->SetTextColor(255, 255, 230, 210);
    m_pField->SetBackColor(0, 0, 0, 0);
    m_pField->SetFont(g_hFontBold);
    m_pField->SetState(0);
    m_pField->GiveFocus(0);
    m_Body.PlaceButtons(*this);
    return true;
}

void CNewUITextInputMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    const int before = GetHeight();
    m_Body.AddText(*this, text, colour, bold, MSGBOX_WRAP_WIDTH, kFreeLines);
    const int grow = GetHeight() - before;
    if (grow != 0 && m_pField) m_pField->SetPosition(m_pField->GetX(), m_pField->GetY() + grow);
}

void CNewUITextInputMsgBox::SetOption(int bits) {
    if (m_pField) m_pField->SetOption(bits);
}

void CNewUITextInputMsgBox::GetInputText(char* buffer, int size) {
    if (!buffer || size <= 0) return;
    buffer[0] = 0;
    if (!m_pField) return;
    const int cap = std::min(size, 256);
    m_pField->GetText(buffer, cap);
    buffer[cap - 1] = 0;
}

int CNewUITextInputMsgBox::GetInputAmount() {
    char text[256] = {};
    GetInputText(text, sizeof text);
    return std::atoi(text);
}

void CNewUITextInputMsgBox::Release() {
    CNewUIMessageBoxBase::Release();
    m_Body.DeleteLines();
    if (!m_pField) return;
    m_pField.reset();
    // The keys go back to the client's window and, through it, to the box manager.
    CNewUIMessageBoxMng::GetInstance()->SetWindowHandle(nullptr);
    platform::SetFocusEditField(nullptr);
}

bool CNewUITextInputMsgBox::Update() {
    m_Body.UpdateButtons();
    if (!m_pField) return true;
    m_pField->Update(0);
    // The manager hears keys only while its handle holds the focus: it follows the field, so Enter and
    // Esc answer the box while the player types.
    CNewUIMessageBoxMng* boxes = CNewUIMessageBoxMng::GetInstance();
    platform::EditField* edit = m_pField->GetHandle();
    if (m_pField->HaveFocus()) {
        if (boxes->GetFocusWindow() != edit) boxes->SetWindowHandle(edit);
    } else if (boxes->GetFocusWindow() != nullptr) {
        boxes->SetWindowHandle(nullptr);
    }
    return true;
}

bool CNewUITextInputMsgBox::Render() {
    RenderMsgBoxFrame(*this, static_cast<int>(m_Body.lines.size()));
    if (m_pField) m_pField->Render();
    m_Body.RenderLines(*this, GetX() + MSGBOX_WIDTH / 2);
    if (m_Body.HasButtons()) m_Body.ok.Render();
    if (m_Body.kind == MSGBOX_COMMON_TYPE_OKCANCEL) m_Body.cancel.Render();
    DisableAlphaBlend();
    return true;
}

int CNewUITextInputMsgBox::OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* b = dynamic_cast<CNewUITextInputMsgBox*>(box);
    return b ? b->m_Body.HitTest(b) : MSGBOX_RESULT_NEXT;
}

}  // namespace VORN3B
