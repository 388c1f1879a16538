// The pages of the friend window: the friend list, the letter box and the list of open windows, each
// with its buttons and the requests they send.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/classic/base_window.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/letter_list_box.h"
#include "ui/classic/ui_button.h"

// A page is its own client area; it has no frame or title bar.
class CUITabWindow : public CUIBaseWindow {
public:
    CUITabWindow() { m_iOptions = 0; }
    int GetClientX(int offset) const override { return m_iX + offset; }
    int GetClientY(int offset) const override { return m_iY + offset; }
    int GetClientWidth() const override { return m_iWidth; }
    int GetClientHeight() const override { return m_iHeight; }
    // The captions, size, limits, anchor and resize rules of the page, its list box and its buttons.
    void Init(const char* title, int parentId) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    // The list box that takes the arrow keys while the page is shown.
    int GetListId() { return Layout().list->GetControlId(); }

protected:
    // A button under the list: the param its click sends, its caption's text number and its x offset.
    struct PageButton {
        CUIButton* button;
        int param, text, x;
    };
    // What a page is made of: its list box and the row of buttons under it.
    struct PageLayout {
        CUIControl* list;
        std::vector<PageButton> buttons;
    };
    virtual PageLayout Layout() = 0;
    // The strip under the list, the list, the buttons and the header's lines; boundaries are the x
    // offsets of the column lines.
    void RenderPage(const std::vector<int>& boundaries);
    // The header text of a column at that offset: white when hovered or the sort column.
    void RenderHeaderText(int offset, int width, const char* text, bool bright);
    bool IsMouseInHeader(int offset, int width) const;

private:
    void LayoutControls(const PageLayout& layout, bool resize);
};

class CUIFriendListTabWindow : public CUITabWindow {
public:
    void Init(const char* title, int parentId) override;
    int MessageHook() override;
    void RenderContents() override;
    void UpdateMouseContents() override;

    // Keeps the selected friend (by name) selected.
    void RefreshFriendList();
    // The selected friend's name, null when none.
    const char* GetSelectedFriend(uint8_t* reserved = nullptr, uint8_t* server = nullptr);
    CUIChatPalListBox& GetListBox() { return m_FriendList; }

private:
    PageLayout Layout() override;
    void AskChat();
    CUIChatPalListBox m_FriendList;
    CUIButton m_AddButton, m_DeleteButton, m_ChatButton, m_LetterButton;
};

class CUIChatRoomListTabWindow : public CUITabWindow {
public:
    int MessageHook() override;
    void RenderContents() override;

    void AddWindowItem(int windowId, const char* caption) { m_WindowList.AddText(windowId, caption, 0); }
    void RemoveWindowItem(int windowId);
    void ClearWindowItems() { m_WindowList.Clear(); }
    // 0 when no row is selected.
    int GetSelectedWindowId();
    CUIWindowListBox& GetListBox() { return m_WindowList; }

private:
    PageLayout Layout() override;
    CUIWindowListBox m_WindowList;
    CUIButton m_MinimizeAllButton;
};

class CUILetterBoxTabWindow : public CUITabWindow {
public:
    void Init(const char* title, int parentId) override;
    int MessageHook() override;
    void RenderContents() override;
    void UpdateMouseContents() override;

    // Keeps the selected letter (by index) selected and unticks every row.
    void RefreshLetterList();
    void SelectAll(int value);
    void SelectLine(int line) { m_LetterList.SetSelectLine(line); }
    // The selected letter's row, null when none.
    LETTERLIST_TEXT* GetSelectedLetter();
    int IsAllChecked() const { return m_bAllChecked; }
    CUILetterListBox& GetListBox() { return m_LetterList; }

private:
    PageLayout Layout() override;
    void ReadSelected();
    CUILetterListBox m_LetterList;
    CUIButton m_WriteButton, m_ReadButton, m_ReplyButton, m_DeleteButton;
    int m_bAllChecked = 0;
};

// Opens a letter writing window (to that recipient and with that subject when given); its id or 0.
int OpenLetterWriteWindow(const char* recipient, const char* subject);
// The text of a reply's subject to a letter of that subject.
std::string ReplySubject(const char* subject);
// Shows a letter: its window comes forward when it has one, its kept text opens it without a request,
// else C1 C7 asks the server; nothing while an earlier request is unanswered.
void OpenLetter(int index);
// C1 [opcode] 00 [index, two bytes]: the letter requests.
void SendLetterRequest(uint8_t opcode, int index);
