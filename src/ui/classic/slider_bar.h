// A small horizontal value slider: a bar with a fill whose width shows the value, set by pressing and
// dragging with the left button.
#pragma once
#include <cstdint>

class CUISliderBar {
public:
    ~CUISliderBar() = default;
    void Reset();
    void Init(int barImage, int fillImage, int x, int y, int width, int height, int steps, int minimum);
    bool UpdateMouseEvent();
    void Render();
    int GetValue() const { return Value; }
    void SetValue(int v) { Value = v; }

    int32_t X = 0;
    int32_t Y = 0;
    int32_t Steps = 0;
    int32_t Value = 0;
    int32_t Minimum = 0;
    int32_t BarImage = 0;
    int32_t FillImage = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};
