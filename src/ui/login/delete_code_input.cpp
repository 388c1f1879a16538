// The typed delete code of the deletion confirmation and the deletion request it completes.
#include "ui/login/delete_code_input.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "net/answer_wait.h"
#include "net/packet_builder.h"
#include "platform/window.h"
#include "ui/classic/text_input_box.h"
#include "ui/login/char_sel_main_win.h"

namespace {
// Keeps a single text box for the typed delete code, made on first need and destroyed when the
// entry closes or the request has gone out. OpenDeleteCodeInput puts it in state 0, the state in
// which UpdateDeleteCodeInput and RenderDeleteCodeInput act on it. RequestDeleteCharacter joins
// the chosen slot's name with the box's text in one packet and then closes the box, so the code
// must be in the box before that call.
constexpr int kNameBytes = 10;
std::unique_ptr<CUITextInputBox> s_pCodeBox;

CUITextInputBox& CodeBox() {
    if (!s_pCodeBox) {
        s_pCodeBox.reset(new CUITextInputBox);
        s_pCodeBox->Init(platform::NativeMainWindow(), 140, 14, DELETE_CODE_BYTES, 1);
        // A new box starts outside state 0, so one made by SetDeleteCodeText alone is neither
        // updated nor drawn.
        s_pCodeBox->SetState(3);
    }
    return *s_pCodeBox;
}
}  // namespace

void OpenDeleteCodeInput(int fieldX, int fieldY) {
    CUITextInputBox& box = CodeBox();
    box.SetText("");
    // Screen pixels are divided by the screen rate for the box: with a rate of 1.6, fieldX 310
    // gives (310 + 10) / 1.6 = 200.
    box.SetPosition(static_cast<int>(static_cast<float>(fieldX + 10) / g_fScreenRateX),
                    static_cast<int>(static_cast<float>(fieldY + 8) / g_fScreenRateY));
    box.SetState(0);
    box.SetOption(0);
    box.SetBackColor(0, 0, 0, 0);
    box.SetTextLimit(DELETE_CODE_BYTES);
    box.GiveFocus(0);
}

void UpdateDeleteCodeInput() {
    if (s_pCodeBox && s_pCodeBox->GetState() == 0) s_pCodeBox->Update();
}

void RenderDeleteCodeInput() {
    if (s_pCodeBox && s_pCodeBox->GetState() == 0) s_pCodeBox->Render();
}

void CloseDeleteCodeInput() {
    if (!s_pCodeBox) return;
    s_pCodeBox->SetText("");
    // The box goes with its field, so nothing of the code stays behind.
    s_pCodeBox.reset();
}

void SetDeleteCodeText(const char* code) { CodeBox().SetText(code); }

void RequestDeleteCharacter() {
    uint8_t name[kNameBytes] = {};
    uint8_t code[DELETE_CODE_BYTES + 1] = {};
    // A slot outside the range leaves the name as ten zero bytes; a name of full length is copied
    // without a terminator.
    if (g_SelectedCharacterSlot >= 0 && g_SelectedCharacterSlot < CHARSEL_SLOTS)
        std::memcpy(name, g_Characters[g_SelectedCharacterSlot].Name,
                    strnlen(g_Characters[g_SelectedCharacterSlot].Name, kNameBytes));
    CodeBox().GetText(reinterpret_cast<char*>(code), sizeof(code));
    g_iSceneStep = 56;
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF3);
    const uint8_t sub = 0x02;
    // Three header bytes, this sub-code, 10 name bytes and 20 code bytes make 34, the 0x22 of the
    // packet's length.
    engine.AddData(&sub, 1, true);
    engine.AddData(name, sizeof(name), true);
    engine.AddData(code, DELETE_CODE_BYTES, true);
    engine.Send(false, false);
    ExpectAnswer(ANSWER_CHARACTER_DELETION);
    std::memset(code, 0, sizeof(code));
    std::memset(engine.GetBuffer(), 0, engine.GetLength());
    CloseDeleteCodeInput();
}
