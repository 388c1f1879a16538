// The Doppelganger event frame: what the messages give it and its drawing.
#include "ui/windows/events/doppel_ganger_frame.h"

#include <cstdio>
#include <string>

#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"

namespace {
// Draws the event frame from values that the setters store: counter, time, gauge and markers.
// Gauge and markers each keep a shown value and a target; setters mostly move the target, and
// every Render brings the shown value one step closer. Their speed therefore follows the number of
// frames drawn, not the clock. Opening the frame clears what an earlier event left behind.
enum : int {
    TEX_BACK = 31667,
    TEX_BAR_RED = 31668,
    TEX_BAR_ORANGE = 31669,
    TEX_BAR_YELLOW = 31670,
    TEX_OWN_MARKER = 31671,
    TEX_PARTY_MARKER = 31672,
    TEX_MONSTER_MARKER = 31673,
};
const WindowImage kImages[] = {
    {TEX_BACK, "Interface\\Double_back.tga"},           {TEX_BAR_RED, "Interface\\Double_bar(R).jpg"},
    {TEX_BAR_ORANGE, "Interface\\Double_bar(O).jpg"},   {TEX_BAR_YELLOW, "Interface\\Double_bar(Y).jpg"},
    {TEX_OWN_MARKER, "Interface\\Double_Baricon04.tga"}, {TEX_PARTY_MARKER, "Interface\\Double_Baricon01.tga"},
    {TEX_MONSTER_MARKER, "Interface\\Double_Micon01.tga"},
};
// As a share of the bar's full length per drawn frame: from 0 to 1 takes about 100 frames.
constexpr float kEaseStep = 0.01f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kBarU = 0.64453125f, kBarV = 0.75f;
}  // namespace

CNewUIDoppelGangerFrame::CNewUIDoppelGangerFrame() : CNewUIPictureWindow(kImages) {}

void CNewUIDoppelGangerFrame::OpeningProcess() {
    // Shown and target values are cleared together, otherwise the gauge would glide down from the
    // last event's level.
    m_iCounter = m_iCounterLimit = 0;
    m_fGaugeShown = m_fGaugeTarget = 0.0f;
    m_iTimeLeft = 600;
    m_bTimerStopped = false;
    ClearPartyMarkers();
    m_MonsterMarker = Marker{};
    m_bMonsterMarker = false;
    SetEventRunning(1);
}

void CNewUIDoppelGangerFrame::SetMonsterMarker(int show, float position) {
    if (show != 1) {
        m_bMonsterMarker = false;
        m_MonsterMarker.target = 0.0f;
        return;
    }
    m_MonsterMarker.target = position;
    // A marker that was hidden jumps to its place; one already showing glides there from where it
    // stands.
    if (!m_bMonsterMarker) m_MonsterMarker.position = position;
    m_bMonsterMarker = true;
}

void CNewUIDoppelGangerFrame::HidePartyMarkers() {
    // The shown positions survive, so a member reported again glides on from the old place.
    for (auto& entry : m_PartyMarkers) entry.second.target = -1.0f;
}

void CNewUIDoppelGangerFrame::SetPartyMarker(uint16_t key, float position) {
    // The map's index operator creates a missing marker at position 0, from where it eases to its
    // target.
    m_PartyMarkers[key].target = position;
}

float CNewUIDoppelGangerFrame::EaseToward(float shown, float target) {
    // Within one step the target itself is returned, so the value comes to rest instead of
    // swinging around it: 0.50 toward 0.80 gives 0.51, toward 0.505 gives 0.505.
    if (shown < target - kEaseStep) return shown + kEaseStep;
    if (shown > target + kEaseStep) return shown - kEaseStep;
    return target;
}

void CNewUIDoppelGangerFrame::FormatTime(char* out, int size, int clockMs) const {
    // Counts down from 99 to 0 with the clock and starts over, independently of the seconds left.
    // With 600 seconds and a clock of 1234 the text is 10:00:65.
    const int hundredths = m_bTimerStopped ? 0 : 99 - clockMs % 100;
    std::snprintf(out, static_cast<size_t>(size), "%.2d:%.2d:%.2d", m_iTimeLeft / 60, m_iTimeLeft % 60, hundredths);
}

void CNewUIDoppelGangerFrame::RenderGauge(int x, int y) {
    m_fGaugeShown = EaseToward(m_fGaugeShown, m_fGaugeTarget);
    // Each counter level fills over the colour of the level before: yellow on nothing, then orange
    // on yellow, then red on orange from 2 upward.
    int under = 0, fill = TEX_BAR_YELLOW;
    if (m_iCounter == 1) under = TEX_BAR_YELLOW, fill = TEX_BAR_ORANGE;
    if (m_iCounter >= 2) under = TEX_BAR_ORANGE, fill = TEX_BAR_RED;
    const float left = static_cast<float>(x + 59), top = static_cast<float>(y + 78);
    gl.Color4f(1, 1, 1, 1);
    if (under) RenderImageUV(under, left, top, BAR_WIDTH, 7, 0, 0, kBarU, kBarV, kWhite);
    const float g = m_fGaugeShown;
    if (g > 0.0f)
        RenderImageUV(fill, left + (1 - g) * BAR_WIDTH, top, g * BAR_WIDTH, 7, (1 - g) * kBarU, 0, g * kBarU, kBarV,
                      kWhite);
}

void CNewUIDoppelGangerFrame::RenderMarkers(int x, int y) {
    const float left = static_cast<float>(x + 59);
    if (m_bMonsterMarker) {
        m_MonsterMarker.position = EaseToward(m_MonsterMarker.position, m_MonsterMarker.target);
        // Half the marker's width is taken off so that its centre marks the position; the party
        // markers do the same with 4.5.
        RenderImage(TEX_MONSTER_MARKER, left - 6.5f + BAR_WIDTH * m_MonsterMarker.position,
                    static_cast<float>(y + 77), 13, 7);
    }
    // Without a hero the value is -1, which no unsigned 16-bit key can equal, so every marker is
    // drawn as a party member's.
    const int ownKey = g_pHero ? static_cast<uint16_t>(g_pHero->Key) : -1;
    for (auto& [key, marker] : m_PartyMarkers) {
        // The exact comparison works because HidePartyMarkers assigns this same value; hidden
        // markers are not eased either.
        if (marker.target == -1.0f) continue;
        marker.position = EaseToward(marker.position, marker.target);
        RenderImage(key == ownKey ? TEX_OWN_MARKER : TEX_PARTY_MARKER, left - 4.5f + BAR_WIDTH * marker.position,
                    static_cast<float>(y + 79), 9, 8);
    }
}

bool CNewUIDoppelGangerFrame::Render() {
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_BACK, static_cast<float>(x), static_cast<float>(y), WIDTH, HEIGHT);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    if (m_iCounter <= 0) text->SetTextColorRGBA(255, 150, 0, 255);
    else if (m_iCounter == 1) text->SetTextColorRGBA(255, 70, 0, 255);
    else text->SetTextColorRGBA(255, 0, 0, 255);
    // The current count comes first and the limit second, the reverse of SetCounter's parameters.
    const int64_t counts[2] = {m_iCounter, m_iCounterLimit};
    text->RenderText(x + 117, y + 13, FormatTextNumbers(g_TextTable.GetText(2772), counts, 2).c_str(), 110, 0, 3);
    text->SetTextColorRGBA(255, 150, 0, 255);
    text->RenderText(x + 117, y + 38, g_TextTable.GetText(865), 110, 0, 3);
    char time[32];
    FormatTime(time, sizeof time, WorldTimeInt());
    text->SetFont(g_hFontLarge);
    text->RenderText(x + 117, y + 50, time, 110, 0, 3);
    // The gauge is drawn before the markers so that they lie on top of it.
    RenderGauge(x, y);
    RenderMarkers(x, y);
    DisableAlphaBlend();
    return true;
}

void CNewUIDoppelGangerFrame::VisitPictures(AssetLoadVisitor& visitor) {
    // Uses the table the constructor passes on, so the read-ahead and the window name the same
    // pictures.
    VisitWindowImages(visitor, kImages);
}
