// The window manager of the login and character scenes (least form: the message window's kind).
#include "ui/login/ui_mng.h"

#include "app/scene_state.h"

void CUIMng::PopUpMsgWin(int kind, const char* /*text*/) {
    if (g_iSceneState == 0 || g_iSceneState == 1 || g_iSceneState == 3 || g_iSceneState == 5) return;
    m_iMsgWinKind = kind;
}

CUIMng& GetUIMng() {
    static CUIMng s_Manager;
    return s_Manager;
}
