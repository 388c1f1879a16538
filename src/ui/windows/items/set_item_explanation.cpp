// The set item explanation window: it draws what the set options build for the remembered set.
#include "ui/windows/items/set_item_explanation.h"

#include "core/render_state.h"
#include "data/items/set_item_options.h"
#include "platform/gl_api.h"
#include "ui/windows/items/item_explanation_window.h"

bool CNewUISetItemExplanation::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CSItemOption::GetInstance()->BuildSetInfoText();
    DisableAlphaBlend();
    return true;
}

bool CNewUISetItemExplanation::UpdateKeyEvent() { return CloseOnEscapeOrF1(GetInterfaceId()); }
