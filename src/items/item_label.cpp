// Ground-item labels: one line of text in the record's colour kind on a dark box with the tooltip frame.
#include "items/item_label.h"

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "items/tooltip_box.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"

namespace {

constexpr float kLabelColors[15][3] = {
    {1.0f, 1.0f, 1.0f},  {1.0f, 0.8f, 0.1f},   {0.9f, 0.53f, 0.13f}, {0.7f, 0.7f, 0.7f}, {1.0f, 0.3f, 0.3f},
    {0.3f, 1.0f, 0.3f},  {0.3f, 0.3f, 1.0f},   {1.0f, 0.3f, 1.0f},   {0.7f, 0.4f, 1.0f}, {0.6f, 0.4f, 1.0f},
    {1.0f, 0.1f, 1.0f},  {0.1f, 1.0f, 0.5f},   {0.4f, 0.7f, 1.0f},   {0.9f, 0.9f, 0.9f}, {1.0f, 0.5f, 0.2f}};
constexpr uint8_t kSetItemText[3] = {90, 255, 90};
constexpr uint8_t kSetItemBox[3] = {59, 59, 199};
constexpr uint8_t kBoxAlpha = 178;  // 0.7
constexpr float kPadX = 6.0f, kPadY = 2.0f;
constexpr float kFrame = 6.0f;

uint8_t ToByte(float c) { return static_cast<uint8_t>(c * 255.0f + 0.5f); }

bool IsSetItemLabel(const GROUND_ITEM& record) {
    const int set = record.Item.setOption % 4;
    return (set == 1 || set == 2) && record.Item.type != ITEM_TYPE_MONEY;
}

platform::Font* LabelFont(const GROUND_ITEM& record) {
    return record.LabelEmphasis == 1 ? g_hFontBold : g_hFontNormal;
}

}  // namespace

void GetItemLabelColor(int kind, uint8_t out[3]) {
    const float* c = kind > 0 && kind < 15 ? kLabelColors[kind] : kLabelColors[0];
    for (int i = 0; i < 3; ++i) out[i] = ToByte(c[i]);
}

ItemLabelBox LayoutItemLabel(const GROUND_ITEM& record, bool atItem) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(LabelFont(record));
    platform::TextSize size{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    if (helper && renderer->GetFontDC()) helper->GetTextExtent(renderer->GetFontDC(), record.Label, 0, &size);
    ItemLabelBox box{};
    box.width = size.cx / g_fScreenRateX + 2 * kPadX;
    box.height = size.cy / g_fScreenRateY + 2 * kPadY;
    const float x = atItem ? record.ScreenX + 2.0f : static_cast<float>(g_iMouseX);
    const float y = atItem ? record.ScreenY - 12.0f : static_cast<float>(g_iMouseY);
    box.left = x - box.width / 2;
    box.top = y;
    return box;
}

void RenderColoredTextLine(const GROUND_ITEM& record, bool atItem) {
    if (record.Label[0] == '\0') return;
    const ItemLabelBox box = LayoutItemLabel(record, atItem);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    const uint32_t savedText = renderer->GetTextColor(), savedBg = renderer->GetBgColor();
    uint8_t text[3];
    GetItemLabelColor(record.LabelColor, text);
    const bool set = IsSetItemLabel(record);
    if (set) {
        for (int i = 0; i < 3; ++i) text[i] = kSetItemText[i];
        renderer->SetBgColorRGBA(kSetItemBox[0], kSetItemBox[1], kSetItemBox[2], kBoxAlpha);
    } else {
        renderer->SetBgColorRGBA(0, 0, 0, kBoxAlpha);
    }
    renderer->SetTextColorRGBA(text[0], text[1], text[2], 255);
    gl.Color4f(1, 1, 1, 1);
    // The renderer's background covers the text's own rows; the box reaches the padding around them.
    EnableAlphaBlend(true);
    DisableTexture2D();
    const uint32_t bg = renderer->GetBgColor();
    gl.Color4ub(static_cast<GLubyte>(bg), static_cast<GLubyte>(bg >> 8), static_cast<GLubyte>(bg >> 16),
                static_cast<GLubyte>(bg >> 24));
    RenderColorRect(box.left, box.top, box.width, box.height);
    EndRenderColor();
    renderer->SetBgColorRGBA(0, 0, 0, 0);
    renderer->RenderText(static_cast<int>(box.left), static_cast<int>(box.top + kPadY), record.Label,
                         static_cast<int>(box.width), 0, 3);
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // The frame pieces stand around the box, clear of the text.
    DrawTooltipFrame(box.left - kFrame, box.top - kFrame, box.width + 2 * kFrame, box.height + 2 * kFrame);
    EnableTexture2D();
    renderer->SetTextColor(savedText);
    renderer->SetBgColor(savedBg);
}
