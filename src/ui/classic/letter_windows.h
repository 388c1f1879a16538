// The letter windows of the friend system: reading a received letter with its sender's photo, and
// writing one with the hero's photo.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/classic/base_window.h"
#include "ui/classic/chat_list_boxes.h"
#include "ui/classic/letter_list_box.h"
#include "ui/classic/photo_viewer.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_button.h"

constexpr int LETTER_SUBJECT_BYTES = 60;
constexpr int LETTER_TEXT_BYTES = 1000;
constexpr uint8_t LETTER_OPCODE_SEND = 0xC5;

// The letter text as it goes out: "\r\n" becomes "\n", and an empty line holds one blank; at most
// LETTER_TEXT_BYTES bytes are read or written.
std::string LetterLineBreaks(const std::string& text);
// The photo's direction byte: zoom step in bits 6-7, turn step in bits 0-5.
uint8_t PhotoDirectionByte(float zoom, float angle);

class CUILetterWriteWindow : public CUIBaseWindow {
public:
    CUILetterWriteWindow() = default;
    ~CUILetterWriteWindow() override = default;
    void Init(const char* title, int parentId) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    bool CanClose() override;
    void RenderContents() override;
    void RenderOver() override;

    void SetRecipient(const char* name);
    void SetSubject(const char* text);
    bool IsSending() const { return m_bSending != 0; }
    // The server refused the letter: it may go again.
    void ClearSending() { m_bSending = 0; }
    int GetPendingFocus() const { return m_iPendingFocus; }
    CUITextInputBox& GetRecipientBox() { return m_RecipientBox; }
    CUITextInputBox& GetSubjectBox() { return m_SubjectBox; }
    CUITextInputBox& GetTextBox() { return m_TextBox; }
    CUIPhotoViewer& GetPhoto() { return m_Photo; }

private:
    void Send();
    void Focus(int box);
    std::vector<CUIControl*> Controls();

    int m_bPhotoShown = 0;
    CUIPhotoViewer m_Photo;
    int m_bSending = 0;
    int m_iPendingFocus = 0;
    int m_iLabelWidth = 0;
    CUITextInputBox m_RecipientBox, m_SubjectBox, m_TextBox;
    CUIButton m_SendButton, m_CloseButton, m_PoseBackButton, m_PoseForwardButton;
};

class CUILetterReadWindow : public CUIBaseWindow {
public:
    CUILetterReadWindow() = default;
    ~CUILetterReadWindow() override;
    void Init(const char* title, int parentId) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    void RenderContents() override;
    void RenderOver() override;

    // Copies the header and shows the text's lines, empty lines left out.
    void SetLetter(const LETTERLIST_TEXT* letter, const char* text);
    const LETTERLIST_TEXT& GetLetter() const { return m_Letter; }
    CUIPhotoViewer& GetPhoto() { return m_Photo; }
    CUILetterTextListBox& GetTextList() { return m_TextList; }

private:
    void Step(int target);
    std::vector<CUIControl*> Controls();

    CUIPhotoViewer m_Photo;
    LETTERLIST_TEXT m_Letter{};
    CUILetterTextListBox m_TextList;
    CUIButton m_ReplyButton, m_DeleteButton, m_CloseButton, m_ForwardButton, m_BackwardButton;
};
