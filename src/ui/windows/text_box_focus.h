// Windows with text boxes of their own: the key pass reaches a window only while its focus window holds
// the keyboard, so while the player types, the window's focus window has to be the box's edit field.
#pragma once
#include <initializer_list>

class CUITextInputBox;
namespace VORN3B {
class CNewUIObj;
}

// Run from the window's Update. The window's focus window becomes the edit field of whichever of its
// boxes holds the keyboard, the game window when none does. A hidden window's box gives the keyboard
// back to the game window: keys typed into a field nobody sees would be lost, the hot keys with them.
void FollowTextBoxFocus(VORN3B::CNewUIObj& window, std::initializer_list<const CUITextInputBox*> boxes);
