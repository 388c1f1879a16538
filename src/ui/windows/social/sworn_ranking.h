// The sworn ranking window (interface 75): the hero's faction, grade, ranking and contribution.
#pragma once
#include <cstdint>

#include "assets/asset_loads.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/windows/hud/text_box.h"

constexpr int SWORN_GRADES = 14;

// Where a grade's mark sits on its faction's sheet: grade 14 is cell 0, grade 1 cell 13; a grade of 0
// or above 14 counts as 14. Cells run five to a row of 50 x 69 marks.
struct SwornMarkCell {
    int texture;
    int column, row;
};
SwornMarkCell GetSwornMarkCell(int faction, int grade);

class CNewUISwornRanking : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int kWidth = 190, kHeight = 429;
    int GetInterfaceId() const override { return 75; }
    float GetLayerDepth() override { return 4.2f; }
    CNewUISwornRanking();
    ~CNewUISwornRanking() override { Release(); }

    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override;
    // The explanation's box beside its scroll bar in the table below the figures.
    void SetPos(int x, int y) override;
    bool Render() override;
    // Refills the explanation (texts 3101, 3102) and scrolls it by the bar, shown only when it overflows.
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Takes the hero's faction and its name; false (and text 3094 in the system log) without one.
    bool SetFamily();
    void SetContribution(int32_t points) { m_iContribution = points < 0 ? 0 : points; }
    int32_t GetContribution() const { return m_iContribution; }
    bool SetRanking(int32_t rank);
    const char* GetRanking() const { return m_szRanking; }
    void SetNextGradePoints(int32_t points) { m_iNextGradePoints = points < 0 ? -1 : points; }
    int32_t GetNextGradePoints() const { return m_iNextGradePoints; }
    const char* GetFactionName() const { return m_szFactionName; }
    const VORN3B::CNewUITextBox& GetTextBox() const { return m_TextBox; }
    VORN3B::CNewUIScrollBar& GetScrollBar() { return m_ScrollBar; }
    // Text 3104 split at '#' into the titles of grades 1 to 14, each behind a blank.
    void BuildGradeTitles();
    const char* GetGradeTitle(int grade) const;
    // Mode 1 draws the mark scaled beside a character, right edge at x + 1, centred between y and bottom.
    void RenderMark(float x, float y, int faction, int grade, int mode, float bottom);

private:
    void RenderTexts();
    void RenderText(int x, int y, const char* text, uint32_t colour, int width, int align, bool bold);

    float m_fMarkScale = 0.8f;
    int32_t m_iContribution = 0;
    char m_szRanking[10] = "-";
    char m_szFactionName[10] = {};
    uint8_t m_byFaction = 0;
    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIScrollBar m_ScrollBar;
    VORN3B::CNewUITextBox m_TextBox;
    char m_szGradeTitles[SWORN_GRADES][32] = {};
    int32_t m_iNextGradePoints = -1;
    bool m_bImagesLoaded = false;
};

// The game scene's one window; null outside it.
CNewUISwornRanking* GetNewUISwornRanking();
