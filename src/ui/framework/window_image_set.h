// What a framework window holds between its Create and its Release besides its controls: its picture
// table, loaded and given back in one call, and its place with the 3D render manager.
#pragma once
#include <cstddef>
#include <cstdint>

#include "assets/asset_loads.h"
#include "assets/picture_prefetch.h"
#include "assets/texture_registry.h"
#include "ui/framework/new_ui_3d_render.h"

// One row of a window's picture table.
struct WindowImage {
    int id;
    const char* file;
};

// The filterings a window's pictures are drawn with: linear, or nearest for one-pixel lines.
constexpr uint32_t kWindowImageLinear = 0x2601, kWindowImageNearest = 0x2600;

// Has the visitor see every {id, file} row with the filtering (linear unless given), clamped at the edges:
// what LoadWindowImages loads, for the read-ahead to list.
template <class Image>
void VisitWindowImages(AssetLoadVisitor& visitor, const Image* images, size_t count,
                       uint32_t filter = kWindowImageLinear) {
    for (size_t k = 0; k < count; ++k)
        visitor.Bitmap(static_cast<uint32_t>(images[k].id), images[k].file, static_cast<int>(filter), 0x812F, true);
}
template <class Image, size_t N>
void VisitWindowImages(AssetLoadVisitor& visitor, const Image (&images)[N], uint32_t filter = kWindowImageLinear) {
    VisitWindowImages(visitor, images, N, filter);
}

// Every row loaded, through the same visit the read-ahead lists them by.
template <class Image>
void LoadWindowImages(const Image* images, size_t count, uint32_t filter = kWindowImageLinear) {
    PrefetchBitmaps(images, count);
    VisitWindowImages(AssetLoader(), images, count, filter);
}
template <class Image, size_t N>
void LoadWindowImages(const Image (&images)[N], uint32_t filter = kWindowImageLinear) {
    LoadWindowImages(images, N, filter);
}

// In the reverse order; pictures other windows also hold stay loaded (the registry counts its users).
template <class Image>
void UnloadWindowImages(const Image* images, size_t count) {
    for (size_t k = count; k-- > 0;) DeleteBitmap(static_cast<uint32_t>(images[k].id));
}
template <class Image, size_t N>
void UnloadWindowImages(const Image (&images)[N]) {
    UnloadWindowImages(images, N);
}

namespace VORN3B {

// A window's picture table while it is loaded: a second Load before an Unload, or an Unload of
// nothing loaded, does nothing, so Create and Release (which runs again from the destructor) may each
// call it freely.
class CWindowImageSet {
public:
    template <size_t N>
    void Load(const WindowImage (&images)[N], uint32_t filter = kWindowImageLinear) {
        Load(images, N, filter);
    }
    void Load(const WindowImage* images, size_t count, uint32_t filter = kWindowImageLinear);
    // Gives back what Load loaded.
    void Unload();
    bool IsLoaded() const { return m_pImages != nullptr; }

private:
    const WindowImage* m_pImages = nullptr;
    size_t m_Count = 0;
};

// A window's place among the window system's 3D render manager's objects, at one depth.
class CWindowModelPlace {
public:
    // Into the given manager, or the window system's when none is given; false without one.
    bool Take(INewUI3DRenderObj* window, float depth, CNewUI3DRenderMng* mng = nullptr);
    // Out of it, with the 2D drawing the window queued (when given); nothing when not taken.
    void Give(INewUI3DRenderObj* window, UI2DEffectCallback queued = nullptr);
    CNewUI3DRenderMng* GetMng() const { return m_pMng; }

private:
    CNewUI3DRenderMng* m_pMng = nullptr;
};

}  // namespace VORN3B
