// The notices the lucky-coin answers open.
#pragma once
#include "ui/framework/siege_altar_msgbox_layouts.h"

namespace VORN3B {

// An OK notice of one line: the format text with the name text for its %s.
template <int Format, int Name>
class CNamedNoticeMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

bool LayOutNamedNoticeBox(CNewUICommonMessageBox* box, int format, int name);

template <int Format, int Name>
bool CNamedNoticeMsgBoxLayout<Format, Name>::SetLayout() {
    return LayOutNamedNoticeBox(GetMsgBox(), Format, Name);
}

using CUseRegistLuckyCoinMsgBoxLayout = CNamedNoticeMsgBoxLayout<580, 1894>;
using CRegistOverLuckyCoinMsgBoxLayout = CNoticeMsgBoxLayout<2859>;
using CExchangeLuckyCoinMsgBoxLayout = CNamedNoticeMsgBoxLayout<580, 1940>;
using CExchangeLuckyCoinInvenErrMsgBoxLayout = CNoticeMsgBoxLayout<2306>;

}  // namespace VORN3B
