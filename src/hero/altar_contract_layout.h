// The ZozAvuz altar contract box, opened when a hero of class code 2 talks to an altar in the battle:
// OK asks for the contract unless the hero rides, Cancel declines.
#pragma once

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

// The server key of the altar the last contract box was about.
extern int g_ZozAvuzAltarKey;

constexpr int ZOZAVUZ_FIRST_ALTAR_MODEL = 1072;

namespace VORN3B {

class CCry_Wolf_Get_Temple : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    // Text 2006 with the talked-to altar's contracts left, text 2007; the altar's key is kept.
    bool SetLayout() override;
    // C1 BD [03][key hi][key lo], or the riding refusal.
    static int Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int Cancel(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};

}  // namespace VORN3B
