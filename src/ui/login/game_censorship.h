// The age-rating mark: five small pictures laid out by kind, switched on during start-up, off with
// the login scene and timed out in the game scene. Nothing draws it.
#pragma once
#include "core/timer.h"
#include "ui/login/sprite.h"

namespace VORN3A {

constexpr int CENSORSHIP_MARKS = 5;
constexpr int CENSORSHIP_FIRST_TEXTURE = 30004;
constexpr double CENSORSHIP_SHOW_MS = 4000.0;

class CGameCensorship {
public:
    // Built on the first call, which loads the five pictures (a missing one ends the client).
    static CGameCensorship& GetInstance();
    virtual ~CGameCensorship() = default;
    CGameCensorship(const CGameCensorship&) = delete;
    CGameCensorship& operator=(const CGameCensorship&) = delete;

    // Switching on restarts the timer.
    void SetVisible(bool visible);
    // 0 all five marks in a row; 1 to 3 the server kinds (the last three marks at the top edge).
    void SetKind(int kind);
    // Switches the mark off 4000 ms after it was switched on.
    void Update();
    bool IsVisible() const { return m_bVisible; }
    int GetKind() const { return m_iKind; }
    void Render() const;
    void ReleaseImages();
    const CSprite& GetMark(int i) const { return m_aSprite[i]; }

private:
    CGameCensorship();

    bool m_bVisible = false;
    int m_iKind = 0;
    CTimer m_Timer{false};
    CSprite m_aSprite[CENSORSHIP_MARKS];
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
};

}  // namespace VORN3A
