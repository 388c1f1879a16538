// The auto-play helper's settings windows and their boxes.
#include "helper/new_ui_macro.h"

#include "ui/framework/new_ui_system.h"

CNewUIMacro::CNewUIMacro() {
    for (CUITextInputBox& box : m_NumberBoxes) box.Init(nullptr, 30, 14, 3, 0);
    m_NameBox.Init(nullptr, 100, 14, 10, 0);
}

void CNewUIMacro::ResetInputSizes() {
    for (CUITextInputBox& box : m_NumberBoxes) box.SetSize(30, 14);
    m_NameBox.SetSize(100, 14);
}

CNewUIMacroSub::CNewUIMacroSub() {
    for (CUITextInputBox& box : m_NumberBoxes) box.Init(nullptr, 30, 14, 3, 0);
}

void CNewUIMacroSub::ResetInputSizes() {
    for (CUITextInputBox& box : m_NumberBoxes) box.SetSize(30, 14);
}

namespace {

void CreateHelperWindows(NewUIMainSceneWindows& w) {
    w.macro = new CNewUIMacro;
    w.macroSub = new CNewUIMacroSub;
}

void DeleteHelperWindows(NewUIMainSceneWindows& w) {
    delete w.macroSub;
    delete w.macro;
    w.macroSub = nullptr;
    w.macro = nullptr;
}

}  // namespace

void RegisterHelperWindows() { RegisterNewUIHelperWindowMakers(CreateHelperWindows, DeleteHelperWindows); }
