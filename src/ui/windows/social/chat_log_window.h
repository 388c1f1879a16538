// The chat log window: the lists of chat rows by message type, their view, filter, drawing and mouse.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/social/chat_log_line.h"
#include <string>
#include <vector>

constexpr int CHAT_LOG_MAX_LINES = 200;
constexpr size_t CHAT_LOG_MAX_FILTER_WORDS = 6;
// The empty lines of type 2 that the character and game scenes start their log with.
constexpr int CHAT_LOG_SCENE_START_LINES = 120;
constexpr int CHAT_LOG_WIDTH = 281;
constexpr int CHAT_LOG_ROW_HEIGHT = 15;

constexpr int TEXTURE_CHAT_SCROLL_TOP = 31269;
constexpr int TEXTURE_CHAT_SCROLL_MIDDLE = 31270;
constexpr int TEXTURE_CHAT_SCROLL_BOTTOM = 31271;
constexpr int TEXTURE_CHAT_SCROLL_THUMB = 31272;
constexpr int TEXTURE_CHAT_SCROLL_THUMB_OFF = 31273;
constexpr int TEXTURE_CHAT_RESIZE_BAR = 31274;

class CNewUIChatLogWindow : public VORN3B::CNewUIEmptyWindow {
public:
    using LineList = std::vector<CChatLogLine>;
    ~CNewUIChatLogWindow() override { Release(); }
    int GetInterfaceId() const override { return 41; }
    float GetLayerDepth() override { return 6.1f; }
    float GetKeyEventOrder() override { return 8.0f; }
    // Registers under 41 with x the left and y the bottom edge of the message area, and loads the textures.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y, int rows);
    void Release() override;

    // The one entry of the client's chat and result lines; a warning (4) with copy type 2 also goes to
    // the whisper list.
    void AddText(const char* id, const char* text, int type, int copyType = 0);
    // Empty rows of a type: a scene starts its log scrolled past them.
    void AddEmptyLines(int count, int type);
    const LineList* GetLineList(int type) const;
    int GetLineCount(int type) const;
    const CChatLogLine* GetLine(int type, int n) const;
    void RemoveOldestLine(int type);
    void ClearLines(int type);
    void ClearAllLines();
    // Whether one of the newest count rows of all messages has exactly this text.
    bool FindText(const char* text, int count) const;
    // A text split where it leaves the window's row; no second row when it fits or cannot be broken.
    static void SplitText(const std::string& id, const std::string& text, std::string* first, std::string* second);

    // The filter command's line: its words replace the filter, none clears it.
    void SetFilter(const char* line);
    void ResetFilter();
    // At most six filter words, none twice; a normal chat line must hold one in its sender or text.
    void AddFilterWord(const char* word);
    bool IsFilteredName(const char* text) const;

    void ShowMessages();
    void HideMessages() { m_bShowMessages = false; }
    bool AreMessagesShown() const { return m_bShowMessages; }
    void ShowFrame() { m_bShowFrame = true; }
    void HideFrame() { m_bShowFrame = false; }
    bool IsFrameShown() const { return m_bShowFrame; }
    // Rows are a multiple of three from 3 to 15; past 15 they wrap to 3.
    void SetRows(int rows);
    void IncreaseRows() { SetRows(m_iRows + 3); }
    int GetRows() const { return m_iRows; }
    void SetCurrentLine(int line);
    int GetCurrentLine() const { return m_iCurrentLine; }
    int GetViewType() const { return 0; }
    // 0.2 up to 0.8 in steps of 0.2, then back to 0.2.
    void ChangeBackAlpha();
    float GetBackAlpha() const { return m_fBackAlpha; }
    void UpdateSize();
    void UpdateScrollBar();
    int GetHeight() const { return m_iHeight; }
    int GetThumbY() const { return m_iThumbY; }
    int GetMouseState() const { return m_iMouseState; }

    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;

private:
    void AddLine(const std::string& id, const std::string& text, int type, int copyType);
    // Stores one row in its list, all messages and the copy list; false for an invalid copy type.
    bool StoreRow(const std::string& id, const std::string& text, int type, int copyType);
    LineList* List(int type);
    const LineList& ViewList() const { return m_Lines[0]; }
    int ViewCount() const { return static_cast<int>(ViewList().size()); }
    float RowTop() const;
    void RenderBackground();
    void RenderMessages();
    void RenderFrame();
    void LoadImages();
    void UnloadImages();

    LineList m_Lines[CHAT_LOG_TYPES];
    std::vector<std::string> m_FilterWords;
    int m_iThumbX = 0, m_iThumbY = 0;
    int m_iWidth = CHAT_LOG_WIDTH, m_iHeight = 0;
    int m_iRows = 6;
    bool m_bShowMessages = true;
    int m_iCurrentLine = -1;
    int m_iGrabOffset = 0;
    float m_fBackAlpha = 0.6f;
    int m_iMouseState = 0;  // 0 idle, 1 over the messages, 2 thumb dragged, 3 over the resize bar, 4 resizing
    bool m_bShowFrame = false;
    bool m_bHovered = false;
    int m_iHoveredIndex = 0;
    bool m_bImagesLoaded = false;
};
