// A horizontal or vertical slider of the login and character scenes: a one-frame thumb button over a
// gauge or a track, with a value from 0 to a maximum.
#include "ui/login/slider.h"

#include "core/input.h"

// Turns mouse input into a whole number and that number into a thumb position. SetMaxValue and
// SetValue set the bounds and the number, and UpdateThumb derives the thumb's offset from them; in
// a drag Update goes the other way and derives the number from the offset. m_iTravel, the pixels
// the thumb can move, and m_iMaxValue give the step both directions share. After Create the
// maximum is 1, so the maximum has to be set before a larger value, which SetValue would otherwise
// cut to 1.
void CSlider::Create(const SpriteImage& thumbImage, const SpriteImage& trackImage, const SpriteImage* gaugeImage,
                     const GaugeRect* gaugeRect, bool vertical) {
    m_Thumb.Create(thumbImage.width, thumbImage.height, thumbImage.textureId, 1);
    m_pGauge.reset();
    m_pTrack.reset();
    if (gaugeImage) {
        m_pGauge.reset(new CGaugeBar());
        m_pGauge->Create(gaugeImage->width, gaugeImage->height, gaugeImage->textureId, gaugeRect, trackImage.width,
                         trackImage.height, trackImage.textureId, true, 1.0f, 1.0f);
    } else if (trackImage.textureId >= 0) {
        m_pTrack.reset(new CSprite());
        m_pTrack->CreateFromImage(trackImage);
    }
    m_bVertical = vertical;
    m_byOperation = 0;
    m_iValue = 0;
    m_iMaxValue = 1;
    m_iX = m_iY = 0;
    if (vertical) {
        m_iWidth = thumbImage.width;
        m_iHeight = trackImage.height;
        m_iTravel = trackImage.height - thumbImage.height;
    } else {
        m_iWidth = trackImage.width;
        m_iHeight = thumbImage.height;
        m_iTravel = trackImage.width - thumbImage.width;
    }
    if (m_iTravel < 0) m_iTravel = 0;
}

void CSlider::Release() {
    m_Thumb.ReleaseText();
    m_pGauge.reset();
    m_pTrack.reset();
}

void CSlider::SetPosition(int x, int y) {
    m_iX = x;
    m_iY = y;
    UpdateThumb();
    if (m_pGauge) m_pGauge->SetPosition(x, y);
    else if (m_pTrack) m_pTrack->SetPosition(x, y);
}

void CSlider::SetMaxValue(int maximum) {
    // At least 1, because Step divides by it.
    m_iMaxValue = maximum < 2 ? 1 : maximum;
    UpdateThumb();
}

void CSlider::SetValue(int value) {
    m_iValue = value < 0 ? 0 : (value > m_iMaxValue ? m_iMaxValue : value);
    UpdateThumb();
}

// The thumb at an offset along the slider from its start.
void CSlider::PlaceThumb(int offset) {
    if (m_bVertical) m_Thumb.SetPosition(m_iX, m_iY + offset);
    else m_Thumb.SetPosition(m_iX + offset, m_iY);
}

void CSlider::UpdateThumb() {
    // The offset is cut to whole pixels: a travel of 180 and a maximum of 7 give a step of about
    // 25.71, so value 3 lies at 77.
    PlaceThumb(static_cast<int>(Step() * static_cast<float>(m_iValue)));
    if (!m_bVertical && m_pGauge)
        m_pGauge->SetValue(static_cast<unsigned>(m_iValue), static_cast<unsigned>(m_iMaxValue));
}

// The step zones are empty at the ends, but a thumb placed by a truncated step can leave a sliver of
// one; the value never leaves 0 .. maximum.
void CSlider::StepDown() {
    if (m_iValue <= 0) return;
    --m_iValue;
    UpdateThumb();
}

void CSlider::StepUp() {
    if (m_iValue >= m_iMaxValue) return;
    ++m_iValue;
    UpdateThumb();
    // The step times the maximum may be rounded to just under the travel and lose a pixel, so the
    // end is set exactly.
    if (m_iValue == m_iMaxValue) PlaceThumb(m_iTravel);
}

void CSlider::Update(double /*dt*/) {
    if (!m_Thumb.IsShow()) return;
    m_Thumb.Update();
    if (!m_Thumb.IsEnable()) return;
    const CInput& input = CInput::GetInstance();
    if (input.IsLButtonUp()) {
        // A drag leaves the thumb between two steps; letting go snaps it to the place of its
        // value.
        UpdateThumb();
        m_byOperation = 0;
    }
    const int cx = input.GetCursorX(), cy = input.GetCursorY();
    const int thumbLeft = m_Thumb.GetXPos(), thumbTop = m_Thumb.GetYPos();
    auto inside = [&](int l, int t, int r, int b) { return cx >= l && cx < r && cy >= t && cy < b; };
    bool inDown, inUp;
    if (m_bVertical) {
        inDown = inside(m_iX, m_iY, m_iX + m_iWidth, thumbTop);
        inUp = inside(m_iX, thumbTop + m_Thumb.GetHeight(), m_iX + m_iWidth, m_iY + m_iHeight);
    } else {
        inDown = inside(m_iX, m_iY, thumbLeft, m_iY + m_iHeight);
        inUp = inside(thumbLeft + m_Thumb.GetWidth(), m_iY, m_iX + m_iWidth, m_iY + m_iHeight);
    }
    const bool held = input.IsLButtonHeld();
    // A held button steps once in each update; when the thumb comes under the cursor, the test
    // below turns the hold into a drag.
    if (inDown && held) {
        StepDown();
        m_byOperation |= SLIDER_STEP_DOWN;
    } else if (inUp && held) {
        StepUp();
        m_byOperation |= SLIDER_STEP_UP;
    }
    const int start = m_bVertical ? m_iY : m_iX;
    if (m_Thumb.CursorInButton() && held) {
        m_iGrab = m_bVertical ? cy : cx;
        // The cursor coordinate that stands for offset 0: with the slider at 100, the thumb at 150
        // and the cursor at 157 it is 107, and a travel of 180 ends at 287.
        m_iDragBase = start + m_iGrab - ThumbStart();
        m_byOperation |= SLIDER_DRAG;
    }
    if (m_byOperation & SLIDER_DRAG) {
        const int c = m_bVertical ? cy : cx;
        if (c > m_iDragBase && c < m_iDragBase + m_iTravel) {
            PlaceThumb(ThumbStart() - start + c - m_iGrab);
            m_iGrab = c;
        } else if (c >= m_iDragBase + m_iTravel) {
            PlaceThumb(m_iTravel);
            // The grab point stops with the thumb, so on the way back the thumb starts moving only
            // when the cursor reaches that point again.
            m_iGrab = m_iDragBase + m_iTravel;
        } else {
            PlaceThumb(0);
            m_iGrab = m_iDragBase;
        }
        const float step = Step();
        const int offset = ThumbStart() - start;
        // Half a step is added to round to the nearest value: with a step of 18, offset 44 gives 2
        // and 45 gives 3.
        m_iValue = step > 0.0f ? static_cast<int>((static_cast<float>(offset) + step / 2.0f) / step) : 0;
        if (m_iValue > m_iMaxValue) m_iValue = m_iMaxValue;
        if (!m_bVertical && m_pGauge)
            m_pGauge->SetValue(static_cast<unsigned>(m_iValue), static_cast<unsigned>(m_iMaxValue));
    }
}

void CSlider::Show(bool show) {
    m_Thumb.Show(show);
    if (m_pGauge) m_pGauge->Show(show);
    else if (m_pTrack) m_pTrack->Show(show);
}

void CSlider::Render() const {
    if (!m_Thumb.IsShow()) return;
    if (m_pGauge) m_pGauge->Render();
    else if (m_pTrack) m_pTrack->Render();
    m_Thumb.Render();
}

void CSlider::SetEnable(bool enable) {
    m_Thumb.SetEnable(enable);
    // Update stops early on a disabled slider and would not see the release, so a drag is ended
    // here.
    if (!enable) m_byOperation = 0;
}

bool CSlider::CursorIn() const {
    if (!m_Thumb.IsShow()) return false;
    const CInput& input = CInput::GetInstance();
    const int x = input.GetCursorX(), y = input.GetCursorY();
    return x >= m_iX && x < m_iX + m_iWidth && y >= m_iY && y < m_iY + m_iHeight;
}
