// The timed notice boxes: a bar that fills over a duration and closes the box when the time is over,
// and the castle-siege layouts that open it.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

// The time of a progress box is over (its own box), or the holy-item action is cancelled.
constexpr int MSGBOX_MSG_PROGRESS_END = 3872;
// The time of the holy-item box is over.
constexpr int MSGBOX_MSG_PROGRESS_DONE = 3873;

constexpr uint32_t PROGRESS_SIEGE_DURATION = 3000;

// The bar's clock and its drawing, shared by both progress boxes.
struct MsgBoxProgressTimer {
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    uint32_t duration = 0;

    // Starts the bar empty now.
    void Start(uint32_t ms);
    bool IsOver() const;
    // The frame (160 x 18) and the fill (up to 150 x 8), 50 and 45 pixels above the box's bottom.
    void Render(const CNewUIMessageBoxBase& box) const;
};

// The box's wrapped lines, its frame growing with them, and the bar; Update uses the item hot keys.
// A progress box as both kinds draw it: the frame sized to its lines, the lines, the bar.
void RenderProgressMsgBox(CNewUIMessageBoxBase& box, MsgBoxBody& body, const MsgBoxProgressTimer& timer);

class CProgressMsgBox : public CNewUIMessageBoxBase {
public:
    CProgressMsgBox() = default;
    ~CProgressMsgBox() override { CProgressMsgBox::Release(); }

    // At (205, 100), 230 x 117; the bar runs from now, and the windows below keep the mouse.
    bool Create(uint32_t duration, float depth = 3.0f);
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    // Restarts the bar from empty with a new duration.
    void SetDuration(uint32_t duration) { m_Timer.Start(duration); }
    void Release() override;
    bool Update() override;
    bool Render() override;

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    uint32_t GetStartTime() const { return m_Timer.startTime; }
    uint32_t GetEndTime() const { return m_Timer.endTime; }
    uint32_t GetDuration() const { return m_Timer.duration; }

    // The time is over: the answer sound and the close; dispatch goes on, so the box goes this tick.
    static int End(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

private:
    MsgBoxBody m_Body;  // no buttons
    MsgBoxProgressTimer m_Timer;
};

// A progress box of 3 seconds with the text (0: none, the opener adds its lines).
template <int Text>
class CSiegeProgressLayout : public TMsgBoxLayout<CProgressMsgBox> {
public:
    bool SetLayout() override;
};

bool LayOutSiegeProgressBox(CProgressMsgBox* box, int text);

template <int Text>
bool CSiegeProgressLayout<Text>::SetLayout() {
    return LayOutSiegeProgressBox(GetMsgBox(), Text);
}

// The siege layouts; those without a text get their lines from the opener (the second form).
using CCrownSwitchPopLayout = CSiegeProgressLayout<1484>;
using CCrownSwitchPushLayout = CSiegeProgressLayout<1485>;
using CCrownSwitchOtherPushLayout = CSiegeProgressLayout<0>;
using CSealRegisterStartLayout = CSiegeProgressLayout<0>;
using CSealRegisterSuccessLayout = CSiegeProgressLayout<1490>;
using CSealRegisterFailLayout = CSiegeProgressLayout<0>;
using CSealRegisterOtherLayout = CSiegeProgressLayout<1492>;
using CSealRegisterOtherCampLayout = CSiegeProgressLayout<1982>;
using CCrownDefenseRemoveLayout = CSiegeProgressLayout<1493>;
using CCrownDefenseCreateLayout = CSiegeProgressLayout<1494>;

}  // namespace VORN3B
