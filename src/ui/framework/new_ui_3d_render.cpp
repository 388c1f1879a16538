// 3D item models inside windows: the camera windows and their manager.
#include "ui/framework/new_ui_3d_render.h"

#include <algorithm>
#include <cstring>

#include "core/camera.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_manager.h"

namespace VORN3B {

namespace {
// The item models' own perspective: a narrow field of view that makes them look almost flat.
constexpr float CAMERA_FOV = 1.0f;
// Models nearer than this or beyond the far distance are clipped. A perspective projection needs
// the near distance to be above zero.
constexpr float CAMERA_NEAR = 20.0f;
constexpr float CAMERA_FAR = 2000.0f;
}  // namespace

// Pushes one projection and one model-view matrix, which End3DItemView pops, so the two must be
// called in pairs.
void Begin3DItemView() {
    End2DMode();
    const int w = static_cast<int>(g_iWindowWidth), h = static_cast<int>(g_iWindowHeight);
    gl.MatrixMode(GL_PROJECTION);
    gl.PushMatrix();
    gl.LoadIdentity();
    SetViewport(0, 0, w, h);
    // A window height of zero would divide by zero, so the aspect falls back to 1; 1024 x 768
    // gives about 1.33.
    SetPerspective(CAMERA_FOV, h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f, CAMERA_NEAR, CAMERA_FAR);
    gl.MatrixMode(GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadIdentity();
    GetModelViewMatrix(g_mCameraMatrix);
    EnableDepthTest();
    // Depth writes must be on before the clear, because a depth clear has no effect while they are
    // masked. Without the clear, depth left by the scene could hide the models.
    EnableDepthMask();
    gl.Clear(GL_DEPTH_BUFFER_BIT);
}

// Each matrix mode has its own stack, so the mode is chosen before each pop. Model-view is made
// current again before 2D drawing resumes.
void End3DItemView() {
    SetCameraTransform();
    gl.MatrixMode(GL_MODELVIEW);
    gl.PopMatrix();
    gl.MatrixMode(GL_PROJECTION);
    gl.PopMatrix();
    gl.MatrixMode(GL_MODELVIEW);
    Begin2DMode();
}

// Only the lists are emptied; the objects belong to whoever added them.
CNewUI3DCamera::~CNewUI3DCamera() {
    m_Objects.clear();
    m_Effects.clear();
}

bool CNewUI3DCamera::Init(int id, int /*width*/, int /*height*/, float depth) {
    m_Objects.clear();
    m_Effects.clear();
    m_iInterfaceId = id;
    m_fLayerDepth = depth;
    return true;
}

// Null and repeated objects are ignored, so one removal is enough to let go of an object.
void CNewUI3DCamera::AddRenderObj(INewUI3DRenderObj* object) {
    if (object && !HasRenderObj(object)) m_Objects.push_back(object);
}

void CNewUI3DCamera::RemoveRenderObj(INewUI3DRenderObj* object) {
    auto it = std::find(m_Objects.begin(), m_Objects.end(), object);
    if (it != m_Objects.end()) m_Objects.erase(it);
}

bool CNewUI3DCamera::HasRenderObj(const INewUI3DRenderObj* object) const {
    return std::find(m_Objects.begin(), m_Objects.end(), object) != m_Objects.end();
}

// Effects are queued in order, each to run once at the next Render that has objects.
void CNewUI3DCamera::AddUI2DEffect(UI2DEffectCallback callback, uintptr_t a, uint32_t b, uint32_t c) {
    m_Effects.push_back({callback, a, b, c});
}

// Matches on the callback alone, whatever its arguments.
void CNewUI3DCamera::RemoveUI2DEffect(UI2DEffectCallback callback) {
    auto it = std::find_if(m_Effects.begin(), m_Effects.end(),
                           [callback](const UI2DEffect& e) { return e.callback == callback; });
    if (it != m_Effects.end()) m_Effects.erase(it);
}

bool CNewUI3DCamera::Render() {
    if (m_Objects.empty()) return true;
    Begin3DItemView();
    // A Render3D may add or remove objects (a box that closes itself, say): walk a copy.
    const std::vector<INewUI3DRenderObj*> objects = m_Objects;
    // Membership is checked again before each call, so an object removed by an earlier Render3D is
    // not touched even though the copy still lists it.
    for (INewUI3DRenderObj* o : objects)
        if (HasRenderObj(o) && o->IsVisible()) o->Render3D();
    End3DItemView();
    // Effects run after 2D mode is back, so they draw over the models. Each is copied and popped
    // before its call, so one queued by a callback joins the end and still runs in this loop.
    while (!m_Effects.empty()) {
        const UI2DEffect e = m_Effects.front();
        m_Effects.pop_front();
        if (e.callback) e.callback(e.a, e.b, e.c);
    }
    return true;
}

bool CNewUI3DRenderMng::SetUIManager(CNewUIManager* manager) {
    m_pUIManager = manager;
    return true;
}

// Depths are compared bit by bit: a value that differs by the smallest rounding step gets a camera
// of its own.
CNewUI3DCamera* CNewUI3DRenderMng::FindCamera(float depth) const {
    for (CNewUI3DCamera* c : m_Cameras) {
        const float d = c->GetLayerDepth();
        if (std::memcmp(&d, &depth, sizeof d) == 0) return c;
    }
    return nullptr;
}

// Gives the lowest unused id, so ids of deleted cameras are used again; -1 when the whole range is
// taken.
int CNewUI3DRenderMng::FindFreeId() const {
    for (int id = FIRST_CAMERA_ID; id <= LAST_CAMERA_ID; ++id) {
        bool used = false;
        for (CNewUI3DCamera* c : m_Cameras) used = used || c->GetInterfaceId() == id;
        if (!used) return id;
    }
    return -1;
}

// Objects at the same depth share one camera, made on first use. When no id is left it returns -1
// and the object is not added.
int CNewUI3DRenderMng::Add3DRenderObj(INewUI3DRenderObj* object, float depth) {
    if (CNewUI3DCamera* camera = FindCamera(depth)) {
        camera->AddRenderObj(object);
        return camera->GetInterfaceId();
    }
    const int id = FindFreeId();
    if (id < 0) return -1;
    auto* camera = new CNewUI3DCamera();
    camera->Init(id, static_cast<int>(g_iWindowWidth), static_cast<int>(g_iWindowHeight), depth);
    camera->AddRenderObj(object);
    if (m_pUIManager) m_pUIManager->AddUIObj(id, camera);
    m_Cameras.push_back(camera);
    return id;
}

void CNewUI3DRenderMng::Remove3DRenderObj(INewUI3DRenderObj* object) {
    // Every camera lets go of the object, not only those up to the first one left empty: an object
    // drawn at two depths would otherwise stay behind in a camera after it is deleted.
    for (size_t i = 0; i < m_Cameras.size();) {
        CNewUI3DCamera* camera = m_Cameras[i];
        camera->RemoveRenderObj(object);
        if (!camera->IsEmpty()) {
            ++i;
            continue;
        }
        // Unregistered before the delete, so that the UI manager does not keep a pointer to freed
        // memory.
        if (m_pUIManager) m_pUIManager->RemoveUIObj(camera);
        delete camera;
        // The index is not advanced here: after erasing entry 1 of three, the former entry 2 sits
        // at 1 and is looked at next.
        m_Cameras.erase(m_Cameras.begin() + static_cast<long>(i));
    }
}

// An effect needs a camera to run it, so an object must already have been added at exactly this
// depth; otherwise nothing is queued and the result is false.
bool CNewUI3DRenderMng::RenderUI2DEffect(float depth, UI2DEffectCallback callback, uintptr_t a, uint32_t b,
                                         uint32_t c) {
    CNewUI3DCamera* camera = FindCamera(depth);
    if (!camera) return false;
    camera->AddUI2DEffect(callback, a, b, c);
    return true;
}

void CNewUI3DRenderMng::DeleteUI2DEffect(UI2DEffectCallback callback) {
    for (CNewUI3DCamera* c : m_Cameras) c->RemoveUI2DEffect(callback);
}

// Effects still queued are lost with their cameras, while the render objects themselves live on.
void CNewUI3DRenderMng::DeleteAllCameras() {
    for (CNewUI3DCamera* c : m_Cameras) {
        if (m_pUIManager) m_pUIManager->RemoveUIObj(c);
        delete c;
    }
    m_Cameras.clear();
}

}  // namespace VORN3B
