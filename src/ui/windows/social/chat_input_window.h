// The chat input window of the game scene, interface 33: the message and whisper-name boxes, the chat
// kinds, the histories, the keys, and the sending of typed lines with the chat guards.
#pragma once
#include <string>
#include <vector>

#include "assets/asset_loads.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_empty_window.h"

class CNewUIChatLogWindow;
class CNewUISystemLogWindow;

// The character the hero last whispered to, with its terminator.
extern char g_WhisperTargetName[11];
// The repeat guard shared by typed and macro lines: ticks left and the last line that passed it.
extern int g_ChatRepeatCounter;
extern char g_LastChatText[256];

constexpr int CHAT_MESSAGE_HISTORY_MAX = 13;
constexpr int CHAT_WHISPER_HISTORY_MAX = 6;

// The repeat guard: false drops the line; a line that passes is remembered and arms the counter.
bool PassChatRepeatGuard(const char* line);
// The line to send in place of one the chat word filter reports (text 570), else the line itself.
const char* FilterChatLine(const char* line);
// The guard, the staff word (makerWord, a byte comparison), the move word while dead and the two
// whisper-block commands, then the chat request.
void SendGuardedChatLine(const char* line, const char* makerWord);
// A typed line: the guarded send with the staff word "halvorn".
void SendChatMessage(const char* text);
// False for the command word with only blanks after it, and for a line of white space only.
bool IsSendableChatLine(const char* line, const char* commandWord);

class CNewUIChatInputBox : public VORN3B::CNewUIEmptyWindow {
public:
    CNewUIChatInputBox();
    ~CNewUIChatInputBox() override { Release(); }
    int GetInterfaceId() const override { return 33; }
    float GetLayerDepth() override { return 6.2f; }
    float GetKeyEventOrder() override { return 9.0f; }

    // Registers under 33 with the chat and system logs of the window system; false without a manager.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    // The boxes back at their own sizes after a change of resolution.
    void ResetTextBoxSizes();
    CUITextInputBox& GetMessageBox() { return m_MessageBox; }
    CUITextInputBox& GetWhisperBox() { return m_WhisperBox; }

    // 0 normal, 1 party, 2 guild, 3 sworn: the prefix put before a line that does not begin with "/".
    void SetChatKind(int kind) { m_iChatKind = kind; }
    int GetChatKind() const { return m_iChatKind; }
    // The whisper target, as a right click on a chat row sets it.
    void SetWhisperId(const char* id) { m_WhisperBox.SetText(id); }
    bool IsWhisperBlocked() const { return m_bWhisperBlocked != 0; }
    void SetWhisperBlocked(bool blocked) { m_bWhisperBlocked = blocked ? 1 : 0; }
    bool IsWhisperBoxShown() const { return m_bWhisperBoxShown != 0; }
    bool HasTextFocus() const { return m_MessageBox.HaveFocus() || m_WhisperBox.HaveFocus(); }
    const std::vector<std::string>& GetMessageHistory() const { return m_MessageHistory; }
    const std::vector<std::string>& GetWhisperHistory() const { return m_WhisperHistory; }
    // The button zone 0-9 under the mouse in the last mouse pass, -1 for none.
    int GetHoveredTab() const { return m_iHoveredTab; }

    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

private:
    void SendTypedLine();
    // Up (-1) or Down (+1) through a history into its box.
    static void StepHistory(std::vector<std::string>& history, int& cursor, int step, CUITextInputBox& box);
    static void AddHistory(std::vector<std::string>& history, const std::string& line, size_t max);
    void InitBoxes();
    void RenderTooltip() const;

    CNewUIChatLogWindow* m_pChatLog = nullptr;
    CNewUISystemLogWindow* m_pSystemLog = nullptr;
    CUITextInputBox m_MessageBox;
    CUITextInputBox m_WhisperBox;
    std::vector<std::string> m_MessageHistory;
    std::vector<std::string> m_WhisperHistory;
    int m_iMessageCursor = 0;
    int m_iWhisperCursor = 0;
    int m_iChatKind = 0;
    int m_iHoveredTab = -1;
    int m_bWhisperBlocked = 0;
    int m_bSystemLogToggle = 1;
    int m_bSystemLogShown = 1;
    int m_bChatLogShown = 1;
    int m_bWhisperBoxShown = 1;
    bool m_bImagesLoaded = false;
};
