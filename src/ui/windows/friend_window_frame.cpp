// The friend window frame's part in the window rules.
#include "ui/windows/friend_window_frame.h"

#include "ui/framework/upcalls.h"

// STAND-IN (the friend window frame): no friend list to open or friend windows to close until it is built.
void OpenFriendList() {}
void CloseFriendWindows() {}
