// The two quest progress windows (least form: the quest value they show).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <cstdint>

class CNewUIQuestProgress : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 69; }
    float GetLayerDepth() override { return 3.1f; }
    // A value of 0 is ignored.
    void SetQuest(uint32_t quest) {
        if (quest) m_dwQuest = quest;
    }
    uint32_t GetQuest() const { return m_dwQuest; }

private:
    uint32_t m_dwQuest = 0;
};

class CNewUIQuestProgressByEtc : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 70; }
    float GetLayerDepth() override { return 3.1f; }
    void SetQuest(uint32_t quest) {
        if (quest) m_dwQuest = quest;
    }
    uint32_t GetQuest() const { return m_dwQuest; }

private:
    uint32_t m_dwQuest = 0;
};
