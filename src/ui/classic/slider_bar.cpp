// The slider bar of the auto-play settings.
#include "ui/classic/slider_bar.h"

#include "core/mouse_state.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"

void CUISliderBar::Reset() {
    X = Y = Steps = Minimum = BarImage = FillImage = Width = Height = 0;
}

void CUISliderBar::Init(int barImage, int fillImage, int x, int y, int width, int height, int steps, int minimum) {
    BarImage = barImage;
    FillImage = fillImage;
    X = x;
    Y = y;
    Width = width;
    Height = height;
    Steps = steps;
    Minimum = minimum;
}

// The press zone reaches one step left of the bar, where the value is the minimum.
bool CUISliderBar::UpdateMouseEvent() {
    const int stepWidth = Steps != 0 ? Width / Steps : 0;
    if (Width > 0 && IsMouseInBox(X - stepWidth, Y, Width + stepWidth, Height, 1) && IsKeyHeld(platform::VK_LBUTTON)) {
        const int offset = g_iMouseX - X;
        Value = offset < Minimum ? Minimum : offset * Steps / Width + 1;
    }
    return true;
}

// Each value unit fills a tenth of the width, whatever the steps.
void CUISliderBar::Render() {
    RenderImage(BarImage, static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width), static_cast<float>(Height));
    if (Value > 0)
        RenderImage(FillImage, static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width) * 0.1f * static_cast<float>(Value),
                    static_cast<float>(Height));
}
