// The quest information window (interface 4): the six progress counters the server sends, and the
// quest user information block and the class chosen in the class-change box that other windows read.
#pragma once
#include <cstdint>
#include <string>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/window_frame.h"

constexpr int INTERFACE_MY_QUEST_INFO = 4;
constexpr int QUEST_INFO_COUNTERS = 6;
constexpr int QUEST_USER_INFO_BYTES = 64;

class CNewUIMyQuestInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return INTERFACE_MY_QUEST_INFO; }
    float GetLayerDepth() override { return 3.3f; }
    ~CNewUIMyQuestInfoWindow() override { Release(); }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override { m_iSelectedClass = -1; }
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Twelve bytes: six (value, limit) pairs in the order the server sends them.
    void SetQuestCounters(const uint8_t* bytes);
    uint8_t GetCounterValue(int pair) const { return m_byCounters[pair][0]; }
    uint8_t GetCounterLimit(int pair) const { return m_byCounters[pair][1]; }
    // The value line of a pair: text 3226 with the value and the limit, or text 3227 without a limit.
    std::string CounterLine(int pair) const;
    void SetQuestUserInfo(const uint8_t* bytes);
    const uint8_t* GetQuestUserInfo() const { return m_byUserInfo; }
    int GetSelectedClass() const { return m_iSelectedClass; }
    void SetSelectedClass(int cls) { m_iSelectedClass = cls; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

private:
    void LoadImages();
    void UnloadImages();
    void RenderQuestInfo();

    uint8_t m_byCounters[QUEST_INFO_COUNTERS][2] = {};
    VORN3B::CNewUIButton m_CloseButton;
    uint8_t m_byUserInfo[QUEST_USER_INFO_BYTES] = {};
    int m_iSelectedClass = -1;
    CWindowFrameImages m_Frame;
    VORN3B::CWindowImageSet m_Images;
};
