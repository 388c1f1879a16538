// The guild position box: the master appoints the chosen member to one of two positions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

constexpr int MSGBOX_MSG_GUILD_POSITION_1 = 3849;
constexpr int MSGBOX_MSG_GUILD_POSITION_2 = 3850;

// The position code OK sends: 64 for the first position, 32 for the second.
extern uint8_t g_byGuildAppointPosition;

namespace VORN3B {

class CGuild_ToPerson_Position : public CNewUIMessageBoxBase {
public:
    CGuild_ToPerson_Position();
    ~CGuild_ToPerson_Position() override { Release(); }
    bool Create(float depth);
    void Release() override;
    bool Update() override;
    bool Render() override;
    void AddText(const char* text, uint32_t colour, bool bold);

    int GetChoice() const { return m_iChoice; }
    void SetChoice(int choice) { m_iChoice = choice; }
    const std::vector<MsgBoxTextLine>& GetLines() const { return m_Lines; }
    CNewUIMessageBoxButton& GetButton(int i) { return m_Buttons[i]; }

    using CNewUIMessageBoxBase::Create;

private:
    std::vector<MsgBoxTextLine> m_Lines;
    CNewUIMessageBoxButton m_Buttons[4];  // first position, second position, OK, Cancel
    int m_iChoice = 0;
};

class CGuild_ToPerson_PositionLayout : public TMsgBoxLayout<CGuild_ToPerson_Position> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
