// The castle-siege notices and questions, the ZozAvuz altar notices, and the two
// map-entry questions of the guarded maps.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

constexpr uint32_t WERWOLF_ENTRY_ZEN = 3000000;

// An OK-only notice of one or two white lines.
template <int Text1, int Text2 = 0>
class CNoticeMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

bool LayOutNoticeBox(CNewUICommonMessageBox* box, int text1, int text2);

template <int Text1, int Text2>
bool CNoticeMsgBoxLayout<Text1, Text2>::SetLayout() {
    return LayOutNoticeBox(GetMsgBox(), Text1, Text2);
}

using CSiegeLevelMsgBoxLayout = CNoticeMsgBoxLayout<1429, 1430>;
using CGatemanMoneyMsgBoxLayout = CNoticeMsgBoxLayout<1627, 1628>;
using CGatemanFailMsgBoxLayout = CNoticeMsgBoxLayout<860>;
using CCry_Wolf_Set_Temple = CNoticeMsgBoxLayout<1953, 1954>;
using CCry_Wolf_Set_Temple1 = CNoticeMsgBoxLayout<1952>;
using CCry_Wolf_Dont_Set_Temple = CNoticeMsgBoxLayout<1956>;
using CCry_Wolf_Dont_Set_Temple1 = CNoticeMsgBoxLayout<2004, 2005>;
using CCry_Wolf_Wat_Set_Temple1 = CNoticeMsgBoxLayout<2008>;
using CCry_Wolf_Destroy_Set_Temple = CNoticeMsgBoxLayout<2003>;
using CCry_Wolf_Ing_Set_Temple = CNoticeMsgBoxLayout<2002>;

// The guild master gives the siege up: OK sends C1 B2 [02][01].
class CSiegeGiveUpMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
    static int Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};

// Entering the Werwolf's map: OK costs 3,000,000 zen (C1 D0 [07]); open only with quest 5 under way.
class CMapEnterWerwolfMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
    static int Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};

// Entering past the gatekeeper: OK sends C1 D0 [08]; open only with quest 6 under way.
class CMapEnterGateKeeperMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
    static int Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};

}  // namespace VORN3B
