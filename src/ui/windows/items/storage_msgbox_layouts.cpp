// The warehouse's boxes: zen in and out, and setting, opening and taking off its lock.
#include "ui/windows/items/storage_msgbox_layouts.h"

#include <algorithm>
#include <cstring>

#include "assets/sound_effects.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/storage_inventory.h"

namespace {

using VORN3B::CNewUIKeyPadMsgBox;
using VORN3B::CNewUIMessageBoxBase;
using VORN3B::CNewUITextInputMsgBox;

// Builds the warehouse's zen and lock boxes and handles their answers. Setting a lock is a chain:
// a first PIN pad hands its digits to a second pad, which on a match hands the PIN to a password
// box, and that box sends the request. Opening needs just the PIN and removal just the password. A
// withdrawal from a locked warehouse is stored in the storage window before the PIN pad opens, and
// the window sends it when the server reports the lock opened.
constexpr int kPinLength = 4;
constexpr int kPasswordField = 100;
constexpr int kFieldHeight = 12;
// Nine digits reach at most 999999999, which fits an int. Added to the carrying limit of
// 2000000000 it also stays below the 32-bit unsigned maximum, so the sum in Withdraw doesn't wrap.
constexpr int kAmountDigits = 9;
// Must equal the array size SendRequestStorageLock takes, or the calls no longer compile.
constexpr int kPasswordLength = 20;

// The typed password in a zeroed field of 20 bytes; false when nothing was typed.
bool ReadPassword(CNewUIMessageBoxBase* box, uint8_t (&password)[kPasswordLength]) {
    // Zeroed, so a box of another class reads as an empty password.
    char text[256] = {};
    if (auto* input = dynamic_cast<CNewUITextInputMsgBox*>(box)) input->GetInputText(text, sizeof text);
    std::memset(password, 0, sizeof password);
    // A short password is padded with zeros: "abc" fills 3 bytes and leaves 17 at zero. One of 20
    // characters fills the field with no terminator, so it must not be read as a C string.
    std::memcpy(password, text, std::min(std::strlen(text), sizeof password));
    return text[0] != 0;
}

void ShowNotice(int text) { VORN3B::CreateOkMessageBox(g_TextTable.GetText(text)); }

// Without hero data both sums count as 0, so a positive amount is refused with text 423.
uint32_t CarriedZen() { return g_HeroAttributes ? static_cast<uint32_t>(g_HeroAttributes->money) : 0u; }
uint32_t StoredZen() { return g_HeroAttributes ? static_cast<uint32_t>(g_HeroAttributes->storageMoney) : 0u; }

// A missing box or a failed Create gives false before any text or handler is added. The two
// numbers are text table entries, shown in that order.
bool CreatePasswordBox(CNewUITextInputMsgBox* box, int first, int second, VORN3B::MsgBoxCallback answer) {
    if (!box || !box->Create(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, kPasswordField, kFieldHeight, kPasswordLength, true))
        return false;
    box->SetOption(TEXTBOX_DARK_BACKDROP);
    box->AddText(g_TextTable.GetText(first));
    box->AddText(g_TextTable.GetText(second));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, answer);
    return true;
}

// Shared by all three pads, which differ in their texts and handlers. Cancel is passed in because
// the opening pad has more to undo than the other two.
bool CreateKeyPad(CNewUIKeyPadMsgBox* box, int first, int second, VORN3B::MsgBoxCallback ok, VORN3B::MsgBoxCallback cancel) {
    if (!box || !box->Create(kPinLength)) return false;
    box->AddText(g_TextTable.GetText(first));
    box->AddText(g_TextTable.GetText(second));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK, ok);
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL, cancel);
    return true;
}

int Cancel(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) { return VORN3B::CloseMsgBoxWithSound(box); }

// Putting zen in never asks for the PIN, locked or not. The box closes whether the amount is sent
// or refused.
int Deposit(CNewUIMessageBoxBase* box, int amount) {
    if (static_cast<uint32_t>(amount) > CarriedZen()) ShowNotice(423);
    else SendRequestStorageGold(0, static_cast<uint32_t>(amount));
    return VORN3B::CloseMsgBoxWithSound(box);
}

int Withdraw(CNewUIMessageBoxBase* box, int amount) {
    const uint32_t wanted = static_cast<uint32_t>(amount);
    const uint32_t carried = CarriedZen() + wanted;
    // Both limits must hold. With 1900000000 carried, a wish for 150000000 makes 2050000000, which
    // is over the limit, so the box closes with no request and no notice.
    if (wanted <= StoredZen() && carried <= MAX_CARRIED_ZEN) {
        CNewUIStorageInventory* storage = GetNewUIStorageInventory();
        if (storage && storage->IsLocked() && !storage->IsLockOpened()) {
            // The amount must be stored before the pad can be answered, because lock result 12
            // sends whatever is waiting then.
            storage->SetPendingWithdraw(amount);
            OpenLayoutMsgBox<CPasswordKeyPadMsgBoxLayout>();
        } else {
            SendRequestStorageGold(1, wanted);
        }
    } else if (carried <= MAX_CARRIED_ZEN) {
        ShowNotice(423);
    }
    return VORN3B::CloseMsgBoxWithSound(box);
}

// Refuses a PIN of one digit four times: the pad closes with text 442. True when it did.
bool RefusedAsTooEasy(CNewUIKeyPadMsgBox* pad) {
    if (!pad->IsAllSameDigits()) return false;
    pad->ClearInput();
    // The close is posted to the box manager; callers stop right after a true result and leave the
    // pad alone.
    VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(pad, VORN3B::MSGBOX_MSG_CLOSE);
    ShowNotice(442);
    return true;
}

int FirstPin(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    PlaySoundEffect(VORN3B::MSGBOX_ANSWER_SOUND);
    auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(box);
    // With fewer than four digits OK only plays its sound, and the pad stays open with its input.
    if (!pad || pad->GetInputLength() < pad->GetPinLength()) return VORN3B::MSGBOX_RESULT_NEXT;
    if (RefusedAsTooEasy(pad)) return VORN3B::MSGBOX_RESULT_STOP;
    // The digits are copied to the second pad before this one is told to close.
    if (CNewUIKeyPadMsgBox* check = OpenLayoutMsgBox<CStorageLockCheckKeyPadMsgBoxLayout>())
        check->SetPinToConfirm(pad->GetInput());
    VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(pad, VORN3B::MSGBOX_MSG_CLOSE);
    return VORN3B::MSGBOX_RESULT_STOP;
}

int SecondPin(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    PlaySoundEffect(VORN3B::MSGBOX_ANSWER_SOUND);
    auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(box);
    if (!pad || pad->GetInputLength() < pad->GetPinLength()) return VORN3B::MSGBOX_RESULT_NEXT;
    if (RefusedAsTooEasy(pad)) return VORN3B::MSGBOX_RESULT_STOP;
    // The code below still reads the pad, so it relies on the posted close taking effect later.
    VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(pad, VORN3B::MSGBOX_MSG_CLOSE);
    if (pad->IsPinConfirmed()) {
        // The PIN travels inside the password box, since the request that sets the lock needs
        // both. Four digits give at most 9999, which fits 16 bits.
        if (CNewUITextInputMsgBox* password = OpenLayoutMsgBox<CStorageLockMsgBoxLayout>())
            password->SetPin(static_cast<uint16_t>(pad->GetInputValue()));
    } else {
        // A mismatch ends the chain with text 445; the player has to start again from the lock
        // button.
        pad->ClearInput();
        ShowNotice(445);
    }
    return VORN3B::MSGBOX_RESULT_STOP;
}

int SetLock(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    uint8_t password[kPasswordLength];
    // An empty password sends nothing and leaves the box open.
    if (!ReadPassword(box, password)) return VORN3B::MSGBOX_RESULT_NEXT;
    const auto* input = dynamic_cast<CNewUITextInputMsgBox*>(box);
    SendRequestStorageLock(1, input ? input->GetPin() : 0, password);
    return VORN3B::CloseMsgBoxWithSound(box);
}

int RemoveLock(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    uint8_t password[kPasswordLength];
    if (!ReadPassword(box, password)) return VORN3B::MSGBOX_RESULT_NEXT;
    // Taking the lock off is proved by the password alone, so the PIN field is 0.
    SendRequestStorageLock(2, 0, password);
    return VORN3B::CloseMsgBoxWithSound(box);
}

int OpenLock(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* pad = dynamic_cast<CNewUIKeyPadMsgBox*>(box);
    if (!pad || pad->GetInputLength() != pad->GetPinLength()) return VORN3B::MSGBOX_RESULT_NEXT;
    // Opening uses only the PIN, but the packet has a fixed password field, so zeros fill it.
    const uint8_t none[kPasswordLength] = {};
    SendRequestStorageLock(0, static_cast<uint16_t>(pad->GetInputValue()), none);
    return VORN3B::CloseMsgBoxWithSound(box);
}

// The action stays pending; only the item hidden for the pad comes back, and a right-click move ends.
int CancelOpenLock(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // SendRequestItemToInventory hid the held item when it opened this pad.
    if (CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem()) held->ShowPickedItem();
    if (CNewUISystem::GetInstance()->IsVisible(8))
        if (CNewUIStorageInventory* storage = GetNewUIStorageInventory()) storage->StopAutoMove();
    return VORN3B::CloseMsgBoxWithSound(box);
}

}  // namespace

void SendRequestStorageLock(uint8_t mode, uint16_t pin, const uint8_t (&password)[20]) {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0x83);
    engine.AddByte(mode).AddWord(pin);
    // The parameter is a reference to an array, so sizeof gives 20; with a plain pointer it would
    // give the pointer's size and cut the field short.
    engine.AddData(password, sizeof password, true);
    engine.Send(true, false);
}

bool CZenReceiptMsgBoxLayout::SetLayout() { return SetAmountLayout(420, kAmountDigits, Deposit); }

bool CZenPaymentMsgBoxLayout::SetLayout() { return SetAmountLayout(421, kAmountDigits, Withdraw); }

// Opened from two places, a zen withdrawal and an item taken out, so its handlers can't assume
// which of them is waiting.
bool CPasswordKeyPadMsgBoxLayout::SetLayout() { return CreateKeyPad(GetMsgBox(), 690, 695, OpenLock, CancelOpenLock); }

bool CStorageLockKeyPadMsgBoxLayout::SetLayout() { return CreateKeyPad(GetMsgBox(), 693, 695, FirstPin, Cancel); }

// Opened by FirstPin alone, which also gives it the PIN to compare with.
bool CStorageLockCheckKeyPadMsgBoxLayout::SetLayout() {
    return CreateKeyPad(GetMsgBox(), 694, 696, SecondPin, Cancel);
}

bool CStorageLockMsgBoxLayout::SetLayout() { return CreatePasswordBox(GetMsgBox(), 691, 697, SetLock); }

bool CStorageUnlockMsgBoxLayout::SetLayout() { return CreatePasswordBox(GetMsgBox(), 242, 697, RemoveLock); }
