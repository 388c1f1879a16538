// The jewel NPC's boxes: the first menu, the combining box (jewel, then bundle size), the splitting
// box over the un-mix list, and the confirmation and result boxes that end the dialogue.
#pragma once
#include <string>
#include <vector>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_GEM_UNITY = 3847;
constexpr int MSGBOX_MSG_GEM_DISJOINT = 3848;
constexpr int MSGBOX_MSG_GEM_UNITY_COUNT = 3889;
constexpr int MSGBOX_MSG_GEM_DISJOINT_SELECT = 3856;

// A box of centred text lines in the message-box frame.
class CGemIntegrationBoxBase : public CNewUIMessageBoxBase {
public:
    void AddText(const char* text, uint32_t colour, bool bold) { m_Lines.push_back({text, colour, bold}); }
    const std::vector<MsgBoxTextLine>& GetLines() const { return m_Lines; }
    void Release() override;

protected:
    void RenderFrameAndLines(int middles) const;
    std::vector<MsgBoxTextLine> m_Lines;
};

class CGemIntegrationMsgBox : public CGemIntegrationBoxBase {
public:
    ~CGemIntegrationMsgBox() override { Release(); }
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    CNewUIMessageBoxButton m_Combine, m_Split, m_Close;
};

class CGemIntegrationUnityMsgBox : public CGemIntegrationBoxBase {
public:
    ~CGemIntegrationUnityMsgBox() override { Release(); }
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    // The size step (7 strips) or the jewel step (10).
    void SetStep(bool sizeStep);
    int GetMiddleCount() const { return m_iMiddleCount; }
    CNewUIMessageBoxButton m_Jewels[10];
    CNewUIMessageBoxButton m_Sizes[3];
    CNewUIMessageBoxButton m_Cancel;

private:
    int m_iMiddleCount = 10;
};

class CGemIntegrationDisjointMsgBox : public CGemIntegrationBoxBase {
public:
    ~CGemIntegrationDisjointMsgBox() override { Release(); }
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    void SetListView();
    CNewUIMessageBoxButton m_Split, m_Cancel;

private:
    int m_iMiddleCount = 1;
};

#define VASK_GEM_LAYOUT(Name, Box)               \
    class Name : public TMsgBoxLayout<Box> {     \
    public:                                      \
        bool SetLayout() override;               \
    };
VASK_GEM_LAYOUT(CGemIntegrationMsgBoxLayout, CGemIntegrationMsgBox)
VASK_GEM_LAYOUT(CGemIntegrationUnityMsgBoxLayout, CGemIntegrationUnityMsgBox)
VASK_GEM_LAYOUT(CGemIntegrationDisjointMsgBoxLayout, CGemIntegrationDisjointMsgBox)
VASK_GEM_LAYOUT(CGemIntegrationUnityCheckMsgBoxLayout, CNewUICommonMessageBox)
VASK_GEM_LAYOUT(CGemIntegrationUnityResultMsgBoxLayout, CNewUICommonMessageBox)
VASK_GEM_LAYOUT(CGemIntegrationDisjointCheckMsgBoxLayout, CNewUICommonMessageBox)
VASK_GEM_LAYOUT(CGemIntegrationDisjointResultMsgBoxLayout, CNewUICommonMessageBox)
#undef VASK_GEM_LAYOUT

// The jewel NPC's first box, as its talk answer opens it.
bool OpenJewelMixMenu();

}  // namespace VORN3B
