// The window manager of the title, login and character scenes: the title screen with its loading
// gauge, each scene's window set in z-order, mouse routing, activation and snapping of dragged windows.
#include "ui/login/ui_mng.h"

#include "assets/upcalls.h"
#include "core/camera.h"
#include "core/input.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "net/upcalls.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "ui/login/game_censorship.h"
#include "ui/login/server_list_manager.h"

using VORN3A::CGameCensorship;

namespace {

// Which scaled space a title sprite lives in.
enum TitleSpace { SPACE_800, SPACE_1280, SPACE_WIDTH };

struct TitleSprite {
    int width, height;
    int texture;
    int x, y;
    TitleSpace space;
};

const TitleSprite kTitleSprites[TITLE_SPRITES] = {
    {400, 69, 31117, 0, 0, SPACE_800},       {400, 69, 31118, 400, 0, SPACE_800},
    {216, 138, 31119, 532, 663, SPACE_WIDTH}, {256, 206, 31120, 544, 60, SPACE_800},
    {187, 151, 31121, 307, 225, SPACE_800},  {400, 100, 31123, 0, 500, SPACE_800},
    {400, 100, 31124, 400, 500, SPACE_800},  {512, 512, 31125, 0, 119, SPACE_1280},
    {512, 512, 31126, 512, 119, SPACE_1280}, {256, 512, 31127, 1024, 119, SPACE_1280},
    {512, 223, 31128, 0, 631, SPACE_1280},   {512, 223, 31129, 512, 631, SPACE_1280},
    {256, 223, 31130, 1024, 631, SPACE_1280},
};
constexpr int kTitleHiddenSprite = 3;  // made and then hidden again
constexpr int kTitleTopSprite = 2;     // drawn last, over the others
constexpr int kTitleGaugeTexture = 31122;
constexpr int kTitleLogoYAt1280 = 716;

// The screen's size in pixels, from a copy of the input object as the windows take it.
void ScreenSize(int* w, int* h) {
    const CInput input = CInput::GetInstance();
    *w = input.GetScreenWidth();
    *h = input.GetScreenHeight();
}

// A point in the 20 x 20 snap square around a corner: from 10 before it included to 10 after excluded.
bool InSnapSquare(int cx, int cy, int px, int py) {
    return px >= cx - SNAP_DISTANCE && px < cx + SNAP_DISTANCE && py >= cy - SNAP_DISTANCE && py < cy + SNAP_DISTANCE;
}

// Strictly between a - 10 and a + 10.
bool Near(int value, int a) { return a - SNAP_DISTANCE < value && value < a + SNAP_DISTANCE; }

}  // namespace

CUIMng::~CUIMng() { m_WinList.RemoveAll(); }

CUIMng& GetUIMng() {
    static CUIMng s_Manager;
    return s_Manager;
}

void CUIMng::ResetState() {
    m_bCursorOnWindow = false;
    m_bActiveTop = false;
    m_iSceneKind = UIMNG_NONE;
}

void CUIMng::Create() {
    ReleaseTitle();
    CGameCensorship& mark = CGameCensorship::GetInstance();
    mark.SetVisible(true);
    mark.SetKind(0);

    const float W = static_cast<float>(g_iWindowWidth), H = static_cast<float>(g_iWindowHeight);
    m_pTitleSprites.reset(new CSprite[TITLE_SPRITES]);
    for (int i = 0; i < TITLE_SPRITES; ++i) {
        const TitleSprite& t = kTitleSprites[i];
        float sx = W / 800.0f, sy = H / 600.0f;
        int y = t.y;
        if (t.space == SPACE_1280) {
            sx = W / 1280.0f;
            sy = H / 1024.0f;
        } else if (t.space == SPACE_WIDTH) {
            sx = sy = W / 1280.0f;
            if (g_iWindowWidth == 1280) y = kTitleLogoYAt1280;
        }
        m_pTitleSprites[i].Create(t.width, t.height, t.texture, 0, nullptr, 0, 0, false, 0, sx, sy);
        m_pTitleSprites[i].SetPosition(t.x, y);
    }
    const GaugeRect bar = {0, 0, 656, 15};
    m_pTitleGauge.reset(new CGaugeBar());
    m_pTitleGauge->Create(4, 15, kTitleGaugeTexture, &bar, 0, 0, -1, true, W / 800.0f, H / 600.0f);
    m_pTitleGauge->SetPosition(72, 540);
    for (int i = 0; i < TITLE_SPRITES; ++i) m_pTitleSprites[i].Show(true);
    m_pTitleGauge->Show(true);
    m_pTitleSprites[kTitleHiddenSprite].Show(false);
    m_iSceneKind = UIMNG_TITLE;
}

void CUIMng::RenderTitleProgress(void* /*dc*/, int step, int steps) {
    SetupCamera3D(0, 0, 640, 480);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Begin2DMode();
    if (m_pTitleSprites) {
        for (int i = 0; i < TITLE_SPRITES; ++i)
            if (i != kTitleTopSprite) m_pTitleSprites[i].Render();
        m_pTitleSprites[kTitleTopSprite].Render();
    }
    if (m_pTitleGauge) {
        m_pTitleGauge->SetValue(step < 0 ? 0u : static_cast<unsigned>(step), steps < 0 ? 0u : static_cast<unsigned>(steps));
        m_pTitleGauge->Render();
    }
    End2DMode();
    EndCamera3D();
    gl.Flush();
    platform::SwapGlBuffers();
}

void CUIMng::ReleaseTitle() {
    CGameCensorship::GetInstance().SetVisible(false);
    m_pTitleSprites.reset();
    m_pTitleGauge.reset();
    m_iSceneKind = UIMNG_NONE;
}

void CUIMng::AddWin(CWin* win, int x, int y) {
    win->SetPosition(x, y);
    m_WinList.AddHead(win);
}

void CUIMng::CreateLoginScene() {
    CGameCensorship::GetInstance().SetVisible(false);
    ReleaseWins();
    m_CharInfoBalloonMng.Release();
    int W, H;
    ScreenSize(&W, &H);
    const int footY = static_cast<int>(static_cast<float>(H) * 0.945f);

    m_MsgWin.Create();
    AddWin(&m_MsgWin, (W - 352) / 2, (H - 113) / 2);
    m_SysMenuWin.Create();
    m_WinList.AddHead(&m_SysMenuWin);
    m_OptionWin.Create();
    m_WinList.AddHead(&m_OptionWin);
    m_LoginMainWin.Create();
    AddWin(&m_LoginMainWin, 30, footY - m_LoginMainWin.GetHeight() - 11);
    m_ServerSelWin.Create();
    AddWin(&m_ServerSelWin, (W - m_ServerSelWin.GetWidth()) / 2, (H - m_ServerSelWin.GetHeight()) / 2);
    m_LoginWin.Create();
    AddWin(&m_LoginWin, (W - m_LoginWin.GetWidth()) / 2, (H - m_LoginWin.GetHeight()) * 2 / 3);
    m_bEscapeToggle = false;
    m_iSceneKind = UIMNG_LOGIN;
}

void CUIMng::CreateCharacterScene() {
    CGameCensorship::GetInstance().SetKind(GetServerListManager()->GetSelectedServerKind());
    ReleaseWins();
    m_CharInfoBalloonMng.Create();
    int W, H;
    ScreenSize(&W, &H);

    m_MsgWin.Create();
    AddWin(&m_MsgWin, (W - 352) / 2, (H - 113) / 2);
    m_ServerMsgWin.Create();
    AddWin(&m_ServerMsgWin, 10, static_cast<int>(static_cast<float>(H) * 0.051666666f) + 10);
    m_SysMenuWin.Create();
    m_WinList.AddHead(&m_SysMenuWin);
    m_OptionWin.Create();
    m_WinList.AddHead(&m_OptionWin);
    m_CharSelMainWin.Create();
    AddWin(&m_CharSelMainWin, 22, static_cast<int>(static_cast<float>(H) * 0.945f) - m_CharSelMainWin.GetHeight() - 11);
    m_CharMakeWin.Create();
    AddWin(&m_CharMakeWin, (W - 454) / 2, (H - 406) / 2);
    m_CharSelMainWin.UpdateDisplay();
    m_CharInfoBalloonMng.UpdateDisplay();
    ShowWin(&m_CharSelMainWin);
    m_bEscapeToggle = false;
    m_iSceneKind = UIMNG_CHARACTER;
}

void CUIMng::CreateMainScene() {
    ReleaseWins();
    m_CharInfoBalloonMng.Release();
    m_iSceneKind = UIMNG_MAIN;
}

void CUIMng::Release() {
    ReleaseWins();
    m_CharInfoBalloonMng.Release();
    m_iSceneKind = UIMNG_NONE;
}

void CUIMng::ReleaseWins() {
    while (m_WinList.GetCount() > 0) static_cast<CWin*>(m_WinList.PopHead())->Release();
}

std::vector<CWin*> CUIMng::GetWindowsTopFirst() const {
    std::vector<CWin*> out;
    for (POSITION pos = m_WinList.GetHead(); pos;) out.push_back(static_cast<CWin*>(m_WinList.GetNext(pos)));
    return out;
}

void CUIMng::Update(double dt) {
    if (m_iSceneKind == UIMNG_NONE || m_WinList.GetCount() == 0) return;
    CWin* head = GetTopWin();
    if (m_bActiveTop && head->IsShow()) {
        head->Active(true);
        m_bActiveTop = false;
    }
    const CInput& input = CInput::GetInstance();
    if (input.IsKeyPressed(27)) m_bEscapeToggle = !m_bEscapeToggle;
    m_bCursorOnWindow = false;

    if (input.IsLButtonDown()) {
        CWin* hit = nullptr;
        for (POSITION pos = m_WinList.GetHead(); pos && !hit;) {
            CWin* w = static_cast<CWin*>(m_WinList.GetNext(pos));
            if (w->CursorInWin(WIN_AREA_WINDOW)) hit = w;
        }
        if (hit) SetTopWin(hit);
        else GetTopWin()->Active(false);
    }

    // Windows may show, hide or raise windows while they update: the pass runs over a snapshot.
    m_Snapshot.clear();
    for (POSITION pos = m_WinList.GetHead(); pos;) m_Snapshot.push_back(static_cast<CWin*>(m_WinList.GetNext(pos)));
    for (CWin* w : m_Snapshot) w->SetButtonsActive(false);
    for (CWin* w : m_Snapshot)
        if (w->CursorInWin(WIN_AREA_WINDOW)) {
            w->SetButtonsActive(true);
            break;
        }
    for (CWin* w : m_Snapshot) w->Update(dt);

    DockTopWin();

    for (POSITION pos = m_WinList.GetHead(); pos;) {
        CWin* w = static_cast<CWin*>(m_WinList.GetNext(pos));
        const int state = w->GetState();
        if ((state >= 1 && state <= 4) || w->CursorInWin(WIN_AREA_WINDOW)) {
            m_bCursorOnWindow = true;
            break;
        }
    }
}

void CUIMng::Render() {
    if (m_iSceneKind == UIMNG_NONE) return;
    m_CharInfoBalloonMng.Render();
    for (POSITION pos = m_WinList.GetTail(); pos;) static_cast<CWin*>(m_WinList.GetPrev(pos))->Render();
}

void CUIMng::ShowWin(CWin* win) {
    win->Show(true);
    SetTopWin(win);
}

void CUIMng::SetTopWin(CWin* win) {
    if (m_WinList.GetCount() == 0) return;
    CWin* head = GetTopWin();
    // A press on the active top window keeps it active, so that the same press can start its drag.
    if (win == head && head->IsActive()) return;
    if (head->IsActive()) head->Active(false);
    if (!win->IsShow()) return;
    POSITION pos = m_WinList.Find(win);
    if (!pos) return;
    m_WinList.RemoveAt(pos);
    m_bActiveTop = true;
    m_WinList.AddHead(win);
}

void CUIMng::HideWin(CWin* win) {
    POSITION pos = m_WinList.Find(win);
    if (!pos) return;
    m_WinList.RemoveAt(pos);
    win->Show(false);
    win->Active(false);
    m_WinList.AddTail(win);
    if (GetTopWin()->IsShow()) m_bActiveTop = true;
}

void CUIMng::PopUpMsgWin(int kind, const char* text) {
    if (g_iSceneState != 2 && g_iSceneState != 4) return;
    m_MsgWin.PopUp(kind, text);
}

void PopUpLoginMessage(int kind) { GetUIMng().PopUpMsgWin(kind); }

void RenderTitleProgress(void* dc, int step, int steps) { GetUIMng().RenderTitleProgress(dc, step, steps); }

void CUIMng::AddServerMsg(const char* text) {
    if (m_iSceneKind == UIMNG_CHARACTER) m_ServerMsgWin.AddMessage(text);
}

bool CUIMng::MoveDockedWin(CWin* win, int x, int y) {
    int W, H;
    ScreenSize(&W, &H);
    const int w = win->GetWidth(), h = win->GetHeight();
    if (x >= W || x + w <= 0 || y >= H || y + h <= 0) return false;
    win->SetPosition(x, y);
    win->SetDocking(true);
    return true;
}

void CUIMng::DockTopWin() {
    CWin* win = GetTopWin();
    if (!win || win->GetState() != WIN_DRAG_TITLE) return;
    win->SetDocking(false);
    int W, H;
    ScreenSize(&W, &H);
    const int x = win->GetDragXPos(), y = win->GetDragYPos();
    const int w = win->GetWidth(), h = win->GetHeight();
    const int r = x + w, b = y + h;
    const int cornerX[4] = {x, r, x, r}, cornerY[4] = {y, y, b, b};

    auto dock = [&](int nx, int ny) {
        win->SetPosition(nx, ny);
        win->SetDocking(true);
    };
    if (InSnapSquare(x, y, 0, 0)) dock(0, 0);
    else if (InSnapSquare(r, y, W, 0)) dock(W - w, 0);
    else if (InSnapSquare(x, b, 0, H)) dock(0, H - h);
    else if (InSnapSquare(r, b, W, H)) dock(W - w, H - h);
    else if (Near(0, y)) dock(x, 0);
    else if (Near(H, b)) dock(x, H - h);
    else if (Near(0, x)) dock(0, y);
    else if (Near(W, r)) dock(W - w, y);

    POSITION pos = m_WinList.GetHead();
    m_WinList.GetNext(pos);  // past the dragged window
    while (pos) {
        CWin* o = static_cast<CWin*>(m_WinList.GetNext(pos));
        if (!o->IsShow()) continue;
        const int ox = o->GetXPos(), oy = o->GetYPos(), ow = o->GetWidth(), oh = o->GetHeight();
        const int pX[4] = {ox, ox + ow, ox, ox + ow}, pY[4] = {oy, oy, oy + oh, oy + oh};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                if (i == j || !InSnapSquare(cornerX[i], cornerY[i], pX[j], pY[j])) continue;
                // Corner i of the dragged window onto corner j of the other.
                MoveDockedWin(win, pX[j] - (cornerX[i] - x), pY[j] - (cornerY[i] - y));
                return;
            }
        if (ox < r - SNAP_DISTANCE && ox + ow > x + SNAP_DISTANCE) {
            if (Near(oy + oh, y)) MoveDockedWin(win, x, oy + oh);
            else if (Near(oy, b)) MoveDockedWin(win, x, oy - h);
        } else if (oy < b - SNAP_DISTANCE && oy + oh > y + SNAP_DISTANCE) {
            if (Near(ox + ow, x)) MoveDockedWin(win, ox + ow, y);
            else if (Near(ox, r)) MoveDockedWin(win, ox - w, y);
        }
    }
}

int GetSelectedServerGroup() { return GetUIMng().m_ServerSelWin.GetSelectedGroupButton(); }
