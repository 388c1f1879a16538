// The NPC dialogue (interface 74): the quest manager's dialogue of the talking NPC in pages, its
// numbered answers, the NPC's quest list and the Sworn points of the two faction NPCs.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/window_frame.h"

constexpr int INTERFACE_NPC_DIALOGUE = 74;
constexpr int NPC_DIALOGUE_TEXT_ROWS = 35;
constexpr int NPC_DIALOGUE_ANSWER_ROWS = 42;
constexpr int NPC_DIALOGUE_ROW_BYTES = 64;
constexpr int NPC_DIALOGUE_MAX_ANSWERS = 21;
constexpr int NPC_DIALOGUE_MAX_QUESTS = 20;
constexpr int NPC_DIALOGUE_ANSWER_PAGES = 4;

class CNewUINPCDialogue : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return INTERFACE_NPC_DIALOGUE; }
    float GetLayerDepth() override { return 3.1f; }
    ~CNewUINPCDialogue() override { Release(); }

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

    void SetDialogue(int number);
    // The first 20 quest codes are kept; the answers are those quests and a last one back to dialogue 0.
    void SetQuestList(const uint32_t* quests, int count);
    void SetSwornPoint(int points);
    void ProcessSwornJoinResult(int result, int faction);
    void ProcessSwornLeaveResult(int result);
    void ProcessSwornRewardResult(int result);

    // State the tests read.
    int GetDialogueNumber() const { return m_iDialogueNumber; }
    int GetTextPage() const { return m_iTextPage; }
    int GetLastTextPage() const { return m_iLastTextPage; }
    bool IsTextRead() const { return m_iTextRead == 1; }
    const char* GetTextRow(int row) const { return m_szTextRows[row]; }
    int GetAnswerCount() const { return m_iAnswerCount; }
    const char* GetAnswerRow(int row) const { return m_szAnswerRows[row]; }
    int GetAnswerRowCount(int answer) const { return m_iAnswerRowCounts[answer]; }
    int GetAnswerPage() const { return m_iAnswerPage; }
    int GetLastAnswerPage() const { return m_iLastAnswerPage; }
    int GetPageAnswerCount(int page) const { return m_iPageAnswerCounts[page]; }
    int GetHoveredAnswer() const { return m_iHoveredAnswer; }
    bool IsQuestListMode() const { return m_bQuestListMode; }
    bool AreAnswersEnabled() const { return m_bAnswersEnabled; }
    int GetSwornPoint() const { return m_iSwornPoints; }
    VORN3B::CNewUIButton& GetTextPrevButton() { return m_TextPrev; }
    VORN3B::CNewUIButton& GetTextNextButton() { return m_TextNext; }
    VORN3B::CNewUIButton& GetAnswerPrevButton() { return m_AnswerPrev; }
    VORN3B::CNewUIButton& GetAnswerNextButton() { return m_AnswerNext; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }
    // The top of an answer of the current page on the screen (answer numbered from 1).
    int AnswerTop(int answer) const;

private:
    void LoadImages();
    void UnloadImages();
    void BuildText(int questCount);
    void BuildAnswers();
    void BuildQuestAnswers(int count);
    // Wraps one answer line after the rows used; false when it does not fit whole.
    bool AddAnswerLine(const char* line, int answer, int* rowsUsed);
    void LayOutAnswerPages(int answers);
    int FirstAnswerOfPage() const;
    int FirstRowOfPage() const;
    bool UpdateButtons();
    bool UpdateAnswers();
    void CarryOutAnswer(int answer);
    void RenderTexts();

    VORN3B::CNewUIButton m_TextPrev, m_TextNext, m_AnswerPrev, m_AnswerNext, m_CloseButton;
    char m_szTextRows[NPC_DIALOGUE_TEXT_ROWS][NPC_DIALOGUE_ROW_BYTES] = {};
    int m_iTextPage = 0;
    int m_iLastTextPage = 0;
    char m_szAnswerRows[NPC_DIALOGUE_ANSWER_ROWS][NPC_DIALOGUE_ROW_BYTES] = {};
    int m_iAnswerCount = 0;
    int m_iAnswerRowCounts[NPC_DIALOGUE_MAX_ANSWERS] = {};
    int m_iHoveredAnswer = 0;
    int m_iAnswerPage = 0;
    int m_iLastAnswerPage = 0;
    int m_iPageRowCounts[NPC_DIALOGUE_ANSWER_PAGES] = {};
    int m_iPageAnswerCounts[NPC_DIALOGUE_ANSWER_PAGES] = {};
    int m_iTextRead = 0;
    bool m_bQuestListMode = false;
    int m_iDialogueNumber = 0;
    uint32_t m_dwQuests[NPC_DIALOGUE_MAX_QUESTS] = {};
    bool m_bAnswersEnabled = false;
    int m_iSwornPoints = 0;
    CWindowFrameImages m_Frame;
    VORN3B::CWindowImageSet m_Images;
};
