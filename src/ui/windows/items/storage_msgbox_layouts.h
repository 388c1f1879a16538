// The warehouse's boxes: the zen deposit and withdrawal, and the lock's PIN pads and password boxes.
#pragma once
#include <cstdint>

#include "ui/framework/amount_msgbox_layout.h"
#include "ui/framework/key_pad_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/text_input_msgbox.h"

// Carried zen plus a withdrawal may reach this and no more.
constexpr uint32_t MAX_CARRIED_ZEN = 2000000000u;

// C1 0x83 [mode][PIN, 16-bit LE][password, 20 bytes], encrypted: mode 0 opens the lock for this visit,
// 1 sets it, 2 takes it off.
void SendRequestStorageLock(uint8_t mode, uint16_t pin, const uint8_t (&password)[20]);

// Text 420 over a digits-only field of nine: OK deposits the amount unless the hero carries less (423).
class CZenReceiptMsgBoxLayout : public VORN3B::CAmountMsgBoxLayout {
public:
    bool SetLayout() override;
};

// Text 421: OK withdraws the amount; too little in the warehouse shows 423, too much to carry nothing;
// a locked warehouse not yet opened keeps the amount and asks for the PIN first.
class CZenPaymentMsgBoxLayout : public VORN3B::CAmountMsgBoxLayout {
public:
    bool SetLayout() override;
};

// The PIN that opens a locked warehouse for this visit (texts 690, 695).
class CPasswordKeyPadMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUIKeyPadMsgBox> {
public:
    bool SetLayout() override;
};

// A new lock's PIN (693, 695), then the same once more (694, 696), then its password (691, 697).
class CStorageLockKeyPadMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUIKeyPadMsgBox> {
public:
    bool SetLayout() override;
};
class CStorageLockCheckKeyPadMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUIKeyPadMsgBox> {
public:
    bool SetLayout() override;
};
class CStorageLockMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUITextInputMsgBox> {
public:
    bool SetLayout() override;
};

// The password that takes the lock off (242, 697).
class CStorageUnlockMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUITextInputMsgBox> {
public:
    bool SetLayout() override;
};
