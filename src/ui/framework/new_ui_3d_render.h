// 3D item models inside windows: camera windows, one per layer depth, that draw their objects' models
// with a perspective of their own in the middle of the interface pass, then the 2D drawing queued over them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "ui/framework/new_ui_base.h"

namespace VORN3B {

class CNewUIManager;

// An object that draws 3D models in a window (a window's second base).
// Out of 2D mode into the item models' own view over the whole window (both matrices saved, depth
// cleared), and back; what a window draws between them is drawn as its items are.
void Begin3DItemView();
void End3DItemView();

class INewUI3DRenderObj {
public:
    // Called with the camera's projection set and the depth buffer cleared.
    virtual void Render3D() = 0;
    virtual bool IsVisible() = 0;

protected:
    ~INewUI3DRenderObj() = default;
};

// A queued 2D drawing: callers pass an object and two numbers.
using UI2DEffectCallback = void (*)(uintptr_t object, uint32_t b, uint32_t c);
struct UI2DEffect {
    UI2DEffectCallback callback = nullptr;
    uintptr_t a = 0;
    uint32_t b = 0;
    uint32_t c = 0;
};

constexpr int FIRST_CAMERA_ID = 86;
constexpr int LAST_CAMERA_ID = 109;

// Window depths at which the program draws item models.
constexpr float UI3D_DEPTH_SIDE_WINDOWS = 5.5f;
constexpr float UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM = 10.9f;
constexpr float UI3D_DEPTH_MAIN_FRAME = 11.0f;

// A window at one layer depth; it never takes the mouse or the keys.
class CNewUI3DCamera : public CNewUIObj {
public:
    CNewUI3DCamera() = default;
    ~CNewUI3DCamera() override;

    bool Render() override;
    bool Update() override { return true; }
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override { return true; }
    float GetLayerDepth() override { return m_fLayerDepth; }

    // The window size is taken at creation and not used afterwards.
    bool Init(int id, int width, int height, float depth);
    // Each object once.
    void AddRenderObj(INewUI3DRenderObj* object);
    void RemoveRenderObj(INewUI3DRenderObj* object);
    bool HasRenderObj(const INewUI3DRenderObj* object) const;
    bool IsEmpty() const { return m_Objects.empty(); }
    void AddUI2DEffect(UI2DEffectCallback callback, uintptr_t a, uint32_t b, uint32_t c);
    // The first matching record only.
    void RemoveUI2DEffect(UI2DEffectCallback callback);
    size_t GetUI2DEffectCount() const { return m_Effects.size(); }
    int GetInterfaceId() const { return m_iInterfaceId; }

private:
    std::vector<INewUI3DRenderObj*> m_Objects;
    std::deque<UI2DEffect> m_Effects;
    float m_fLayerDepth = 0;
    int m_iInterfaceId = 0;
};

// Owns the cameras and registers each with the window manager under an id from 86 to 109.
class CNewUI3DRenderMng {
public:
    CNewUI3DRenderMng() = default;
    virtual ~CNewUI3DRenderMng() { DeleteAllCameras(); }
    CNewUI3DRenderMng(const CNewUI3DRenderMng&) = delete;
    CNewUI3DRenderMng& operator=(const CNewUI3DRenderMng&) = delete;

    bool SetUIManager(CNewUIManager* manager);
    // Into the camera of that depth, made when there is none; -1 when every camera id is taken (the
    // object is then not drawn).
    int Add3DRenderObj(INewUI3DRenderObj* object, float depth);
    // Out of every camera that holds it; each camera left empty is released and its id freed.
    void Remove3DRenderObj(INewUI3DRenderObj* object);
    // Queued on the camera of exactly that depth, drawn after its models this frame; false without one.
    bool RenderUI2DEffect(float depth, UI2DEffectCallback callback, uintptr_t a, uint32_t b, uint32_t c);
    void DeleteUI2DEffect(UI2DEffectCallback callback);
    void DeleteAllCameras();
    // Bit-for-bit equal depths only.
    CNewUI3DCamera* FindCamera(float depth) const;
    // The smallest id from 86 to 109 that no camera uses, or -1.
    int FindFreeId() const;
    const std::vector<CNewUI3DCamera*>& GetCameras() const { return m_Cameras; }

private:
    std::vector<CNewUI3DCamera*> m_Cameras;
    CNewUIManager* m_pUIManager = nullptr;
};

}  // namespace VORN3B
