// Learning a master skill: where a tree slot and its icon sit, the confirmation box and the request.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

// The slot box (50 x 38 at x, y) of a tree record: column from its 1-based position, row from its skill.
void GetMasterSkillSlot(int tree, int position, int row, int* x, int* y);
// The icon's hot area inside its slot.
constexpr int MASTER_ICON_DX = 8, MASTER_ICON_DY = 5, MASTER_ICON_WIDTH = 20, MASTER_ICON_HEIGHT = 28;
// The icon's place in the sheet of 25 icons a row.
void GetMasterSkillIconUV(int icon, float* u, float* v);
// C1 F3 52 [skill, 32-bit little-endian], sent plain.
void SendRequestMasterSkillLearn(int32_t skill);

// The learn confirmation: OK sends the pending skill's request.
class CMaster_Level_Interface : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};
