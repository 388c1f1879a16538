// The two quest progress windows (least form: the quest value they show).
#pragma once
#include <cstdint>

class CNewUIQuestProgress {
public:
    // A value of 0 is ignored.
    void SetQuest(uint32_t quest) {
        if (quest) m_dwQuest = quest;
    }
    uint32_t GetQuest() const { return m_dwQuest; }

private:
    uint32_t m_dwQuest = 0;
};

class CNewUIQuestProgressByEtc {
public:
    void SetQuest(uint32_t quest) {
        if (quest) m_dwQuest = quest;
    }
    uint32_t GetQuest() const { return m_dwQuest; }

private:
    uint32_t m_dwQuest = 0;
};
