// The two quest progress windows: a quest's text in pages, then its options or its request and reward
// list with the complete button; 69 for the quests an NPC gives, 70 (more option room, no names) for
// the others.
#pragma once
#include <cstdint>

#include "ui/classic/quest_contents_list_box.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/window_frame.h"

constexpr int QUEST_PROGRESS_TEXT_ROWS = 35;
constexpr int QUEST_PROGRESS_ROW_BYTES = 64;
constexpr int QUEST_PROGRESS_OPTIONS = 5;
constexpr int QUEST_PROGRESS_MAX_OPTION_ROWS = 10;
// The most lines the quest manager builds for the list.
constexpr int QUEST_CONTENTS_MAX_LINES = 13;

// Empties the box and adds the quest manager's request and reward lines, a blank line between groups;
// answers whether every request is met (false when the quest has no lines).
bool FillQuestContents(CUIQuestContentsListBox& box, uint32_t quest);

class CNewUIQuestProgress : public VORN3B::CNewUIEmptyWindow {
public:
    enum Mode { MODE_TEXT = 0, MODE_OPTIONS = 1, MODE_CONTENTS = 2 };
    CNewUIQuestProgress() : CNewUIQuestProgress(false) {}
    ~CNewUIQuestProgress() override { Release(); }
    int GetInterfaceId() const override { return m_bByEtc ? 70 : 69; }
    float GetLayerDepth() override { return 3.1f; }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // A value of 0 is ignored.
    void SetCurrentQuest(uint32_t quest);
    void EnableCompleteButton(bool enable);

    uint32_t GetQuest() const { return m_dwQuest; }
    int GetMode() const { return m_iMode; }
    int GetTextPage() const { return m_iTextPage; }
    int GetLastTextPage() const { return m_iLastTextPage; }
    const char* GetTextRow(int row) const { return m_szTextRows[row]; }
    int GetOptionRowCount(int option) const { return m_iOptionRowCounts[option]; }
    const char* GetOptionRow(int row) const { return m_szOptionRows[row]; }
    int OptionRows() const { return m_bByEtc ? 10 : 9; }
    int GetHoveredOption() const { return m_iHoveredOption; }
    bool AreRequestsMet() const { return m_bRequestsMet; }
    bool IsClickable() const { return m_bClickable; }
    // The top of an option on the screen (numbered from 1).
    int OptionTop(int option) const;
    CUIQuestContentsListBox& GetContents() { return m_Contents; }
    VORN3B::CNewUIButton& GetTextPrevButton() { return m_TextPrev; }
    VORN3B::CNewUIButton& GetTextNextButton() { return m_TextNext; }
    VORN3B::CNewUIButton& GetCompleteButton() { return m_CompleteButton; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

protected:
    explicit CNewUIQuestProgress(bool byEtc) : m_bByEtc(byEtc) {}

private:
    void LoadImages();
    void UnloadImages();
    void BuildText();
    void BuildOptions();
    void BuildContents();
    bool UpdateButtons();
    bool UpdateOptions();
    void RenderTexts();
    int TextTop() const { return m_bByEtc ? 59 : 66; }

    const bool m_bByEtc;
    VORN3B::CNewUIButton m_TextPrev, m_TextNext, m_CompleteButton, m_CloseButton;
    uint32_t m_dwQuest = 0;
    char m_szTextRows[QUEST_PROGRESS_TEXT_ROWS][QUEST_PROGRESS_ROW_BYTES] = {};
    int m_iTextPage = 0;
    int m_iLastTextPage = 0;
    int m_iMode = MODE_TEXT;
    char m_szOptionRows[QUEST_PROGRESS_MAX_OPTION_ROWS][QUEST_PROGRESS_ROW_BYTES] = {};
    int m_iOptionRowCounts[QUEST_PROGRESS_OPTIONS] = {};
    int m_iHoveredOption = 0;
    CUIQuestContentsListBox m_Contents;
    bool m_bRequestsMet = false;
    bool m_bClickable = false;
    CWindowFrameImages m_Frame;
    VORN3B::CWindowImageSet m_Images;
};

class CNewUIQuestProgressByEtc : public CNewUIQuestProgress {
public:
    CNewUIQuestProgressByEtc() : CNewUIQuestProgress(true) {}
};
