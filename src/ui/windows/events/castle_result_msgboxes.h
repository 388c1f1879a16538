// The result boxes of the Vivar Urazid and Zivad Ivodov events, an OK box whose lines the match draws,
// and the Dovid Izured ranking box, whose rows the match draws at the box's place.
#pragma once

#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

// 230 x 207 at (205, 100): the frame with six middle strips, an OK button, and inside it the current
// match's result, drawn every frame.
class CCastleResultMsgBox : public CNewUIMessageBoxBase {
public:
    static constexpr int X = 205, Y = 100, WIDTH = 230, HEIGHT = 207, MIDDLES = 6;

    bool Create(float depth);
    void SetPos(int x, int y) override;
    bool Update() override;
    bool Render() override;
    const CNewUIMessageBoxButton& GetOkButton() const { return m_OkButton; }

    using CNewUIMessageBoxBase::Create;

private:
    CNewUIMessageBoxButton m_OkButton;
};
class CBloodCastleResultMsgBox : public CCastleResultMsgBox {};
class CChaosCastleResultMsgBox : public CCastleResultMsgBox {};

class CBloodCastleResultMsgBoxLayout : public TMsgBoxLayout<CBloodCastleResultMsgBox> {
public:
    bool SetLayout() override;
};
class CChaosCastleResultMsgBoxLayout : public TMsgBoxLayout<CChaosCastleResultMsgBox> {
public:
    bool SetLayout() override;
};

// 230 x 348 at (205, 60): the frame with its divider and lines, an OK button, and the match's ranking.
class CDevilSquareRankMsgBox : public CNewUIMessageBoxBase {
public:
    static constexpr int X = 205, Y = 60, WIDTH = 230, HEIGHT = 348;

    bool Create(float depth);
    void SetPos(int x, int y) override;
    // The OK button; the match's panel follows the box.
    bool Update() override;
    bool Render() override;
    const CNewUIMessageBoxButton& GetOkButton() const { return m_OkButton; }

    using CNewUIMessageBoxBase::Create;

private:
    CNewUIMessageBoxButton m_OkButton;
};
class CDevilSquareRankMsgBoxLayout : public TMsgBoxLayout<CDevilSquareRankMsgBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
