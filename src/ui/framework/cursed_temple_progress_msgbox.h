// The Durizi Ridazi holy-item box: a timed bar that, when full, sends the talk request of the statue
// or storage the hero works on, and is cancelled when the hero is hindered or the event window closes.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/framework/progress_msgbox.h"

namespace VORN3B {

constexpr uint32_t PROGRESS_HOLY_ITEM_DURATION = 10000;
constexpr int INTERFACE_CURSED_TEMPLE_SYSTEM = 31;

class CCursedTempleProgressMsgBox : public CNewUIMessageBoxBase {
public:
    CCursedTempleProgressMsgBox() = default;
    ~CCursedTempleProgressMsgBox() override { CCursedTempleProgressMsgBox::Release(); }

    bool Create(uint32_t duration, float depth = 3.0f);
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    void SetNpcKey(uint32_t key) { m_dwNpcKey = key; }
    uint32_t GetNpcKey() const { return m_dwNpcKey; }
    // The hero may go on: none of the hindering buffs, and an action in which he can work.
    static bool CheckHeroState();
    void Release() override;
    // The time over posts the completion, a hindered hero or a hidden event window the cancel; when
    // both come in one tick the completion closes the box and the manager drops the cancel.
    bool Update() override;
    bool Render() override;

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    uint32_t GetEndTime() const { return m_Timer.endTime; }

    // Completion: C3 0x30 [key hi][key lo], the close, and the time marked.
    static int Done(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    // Cancel: the close, and the pending use given up.
    static int Cancel(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

private:
    MsgBoxBody m_Body;  // no buttons
    MsgBoxProgressTimer m_Timer;
    uint32_t m_dwNpcKey = 0;
};

template <int Text>
class CCursedTempleProgressLayout : public TMsgBoxLayout<CCursedTempleProgressMsgBox> {
public:
    bool SetLayout() override;
};

bool LayOutCursedTempleProgressBox(CCursedTempleProgressMsgBox* box, int text);

template <int Text>
bool CCursedTempleProgressLayout<Text>::SetLayout() {
    return LayOutCursedTempleProgressBox(GetMsgBox(), Text);
}

// Taking the holy item from the statue, and storing it in the team's storage.
using CCursedTempleHolicItemGetLayout = CCursedTempleProgressLayout<2417>;
using CCursedTempleHolicItemSaveLayout = CCursedTempleProgressLayout<2418>;

}  // namespace VORN3B
