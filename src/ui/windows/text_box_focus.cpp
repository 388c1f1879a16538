// The focus window of a window that owns text boxes.
#include "ui/windows/text_box_focus.h"

#include "platform/edit_field.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_base.h"

// Takes the first box in list order that has focus and ignores the rest. On a hidden window it
// drops the edit field focus first, then clears the window handle.
void FollowTextBoxFocus(VORN3B::CNewUIObj& window, std::initializer_list<const CUITextInputBox*> boxes) {
    for (const CUITextInputBox* box : boxes) {
        if (!box || !box->HaveFocus()) continue;
        if (window.IsVisible()) {
            window.SetWindowHandle(box->GetHandle());
            return;
        }
        platform::SetFocusEditField(nullptr);
        break;
    }
    window.SetWindowHandle(nullptr);
}
