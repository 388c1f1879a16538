// The ZozAvuz event window (interface 51): in world 34 the battle panel (statue, altars, monster count,
// boss, clock) while the battle runs, and the end banner with the hero's rank and points, after which
// the ranking box opens.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/picture_window.h"

// Shared with the altar contract box: 1 the player declined a contract, 2 a contract was requested;
// the panel sets it back to 0 when it shows the answer.
extern int g_ZozAvuzAnswerState;

namespace VORN3B {
// The event's ranking: a header, a row per ranked player and the outcome's lines; OK alone.
class CCry_Wolf_Result_Set_Temple : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};
}  // namespace VORN3B

class CNewUIZozAvuz : public VORN3B::CNewUIPictureWindow {
public:
    static constexpr int FIRST_TEXTURE = 31497;

    CNewUIZozAvuz();
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    int GetInterfaceId() const override { return 51; }
    float GetLayerDepth() override { return 1.4f; }
    void OpeningProcess() override;
    bool Render() override;
    // A time report: a new minute counts 60 s, the same minute again 40 s, then 20 s, then nothing.
    void SetRemainTime(uint8_t first, uint8_t minute);
    // The battle clock counts from now.
    void MarkTime();
    // Texture FIRST_TEXTURE + index over (u, v) to (u + uWidth, v + vHeight), white at the alpha.
    static void RenderFadedImage(int x, int y, int width, int height, float u, float v, float uWidth, float vHeight,
                                 int index, float alpha);
    // The picture of an altar's byte: 23-25 contracted, 7 or 8 for counts 1 and 2, -1 for none.
    static int AltarImage(uint8_t altar);
    // The nine digits of the points, leading zeros kept, units last.
    static void PointDigits(int32_t points, int digits[9]);

    int GetFirstValue() const { return m_iFirst; }
    int GetMinutes() const { return m_iMinutes; }
    int GetRemainMs() const { return m_iRemainMs; }
    bool IsClockRunning() const { return m_bClockRunning; }
    uint32_t GetLastTick() const { return m_dwLastTick; }

private:
    void RenderBanner();
    void RenderBattlePanel();
    void RenderClock();

    int m_iFirst = 0;
    int m_iMinutes = 0;
    int m_iRemainMs = 0;
    int m_iCountStep = 0;
    bool m_bClockRunning = false;
    uint32_t m_dwLastTick = 0;
};

// Window 51 of the window system; null before the game-scene windows exist.
CNewUIZozAvuz* GetNewUIZozAvuz();
