// The window manager of the login and character scenes (least form: the message window's kind, the
// Escape toggle, the cursor flag and the title screen with its loading gauge).
#pragma once

class CLoadingScene;

class CUIMng {
public:
    // The loading screen's object while the loading frame draws it (not owned).
    void SetLoadingScene(CLoadingScene* scene) { m_pLoadingScene = scene; }
    CLoadingScene* GetLoadingScene() const { return m_pLoadingScene; }

    // Shows the scene's message window with a message kind; nothing in scene states 0, 1, 3 and 5.
    void PopUpMsgWin(int kind, const char* text = nullptr);
    // The kind the message window shows now, 0 when it is closed.
    int GetMsgWinKind() const { return m_iMsgWinKind; }
    void CloseMsgWin() { m_iMsgWinKind = 0; }
    // Per tick in scenes 2 and 4: flips the Escape toggle at each Escape press.
    void Update(double elapsedMs);
    // Releases every window (shutdown).
    void Release();
    // Start-up clears the state flags before the first scene.
    void ClearStateFlags();
    bool IsEscapeToggled() const { return m_bEscapeToggle; }
    bool IsCursorOnWindow() const { return m_bCursorOnWindow; }

    // The title screen: 13 sprites over textures 31117-31121 and 31123-31130, a gauge over 31122.
    void Create();
    // Clears, draws the title sprites and the gauge at step of steps, and presents the frame.
    void RenderTitleProgress(void* dc, int step, int steps);
    void ReleaseTitle();
    bool HasTitle() const { return m_bTitle; }
    // The gauge's value as last drawn (step of steps).
    int GetTitleStep() const { return m_iTitleStep; }
    int GetTitleSteps() const { return m_iTitleSteps; }

private:
    int m_iMsgWinKind = 0;
    bool m_bEscapeToggle = false;
    bool m_bCursorOnWindow = false;
    bool m_bTitle = false;
    int m_iTitleStep = 0;
    int m_iTitleSteps = 0;
    CLoadingScene* m_pLoadingScene = nullptr;
};

CUIMng& GetUIMng();
