// The character creation window: seven class buttons (four of them behind class cards), the starting
// statistics and description of the chosen class, its figure, the name box and the creation request.
#pragma once
#include <cstdint>
#include <memory>

#include "ui/login/button.h"
#include "ui/login/sprite.h"
#include "ui/login/win.h"

class CUITextInputBox;

constexpr int CHARMAKE_CLASSES = 7;
constexpr int CLASS_CARDS = 4;
constexpr int CHARMAKE_DESC_BYTES = 75;
constexpr int CHARMAKE_NAME_MAX = 10;

// 1 when the account may create class 3 + i; the class-card message fills them.
extern uint8_t g_byClassCards[CLASS_CARDS];
// The class (client form) and the sub-class byte of the last creation request.
extern uint8_t g_CreateCharacterClass[2];

// Sets the four cards from the card byte: bit 2 class 3, bit 1 class 4, bit 0 class 5, bit 3 class 6.
void SetClassCards(uint8_t cardByte);
// Whether the class may be created now: 0 to 2 always, the others by their card.
bool IsClassCreatable(int classNumber);
// The message kind that refuses the name (121 too short, 114 forbidden, 122 invalid characters), 0
// when it passes.
int CheckCharacterName(const char* name);
// C1 0F F3 01, the name padded with zeros to 10 bytes and the class byte, chained, plain.
void SendRequestCreateCharacter(const char* name, int classNumber);

class CCharMakeWin : public CWin {
public:
    CCharMakeWin();
    ~CCharMakeWin() override;
    void Create();
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    // Class buttons by the cards, the statistics panel, the description, the preview.
    void UpdateDisplay();
    // Checks the typed name and sends the request; a refused name leaves the window as it is.
    void RequestCreateCharacter();
    // A class button's click in this tick (what a mouse click on it does).
    void SelectClass(int classNumber);

    // The 454 x 406 window that carries the layout, over the cover of the whole screen.
    const CWin& GetInner() const { return m_winInner; }
    int GetSelectedClass() const { return m_iSelectedClass; }
    const CButton& GetClassButton(int i) const { return m_aBtnJob[i]; }
    int GetStatPanelHeight() const { return m_sprStatPanel.GetHeight(); }
    int GetDescriptionLines() const { return m_iDescLines; }
    const char* GetDescriptionLine(int i) const { return m_aszDesc[i]; }
    CUITextInputBox* GetNameBox() const { return m_pNameBox.get(); }

protected:
    void ReleaseControls() override;
    void UpdateWhileShow(double dt) override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    CWin m_winInner;
    CSprite m_sprNameBox;
    CSprite m_sprStatPanel;
    CSprite m_sprDescPanel;
    CButton m_aBtnJob[CHARMAKE_CLASSES];
    CButton m_btnOk;
    CButton m_btnCancel;
    int m_iSelectedClass = 1;
    char m_aszDesc[2][CHARMAKE_DESC_BYTES] = {};
    int m_iDescLines = 0;
    std::unique_ptr<CUITextInputBox> m_pNameBox;
};
