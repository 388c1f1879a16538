// The server-lost message box: text 402 and one button that ends the program (least form over the
// platform message box until the message-box manager exists).
#pragma once

constexpr int SERVER_LOST_TEXT = 402;
constexpr int SERVER_LOST_BUTTON_SOUND = 25;

class CServerLostMsgBoxLayout {
public:
    virtual ~CServerLostMsgBoxLayout() = default;
    // Builds and shows the box; its button destroys the main window.
    bool Build();
    // The button: the main window gets its destroy message, the button sound plays.
    static void OnButton();
};
