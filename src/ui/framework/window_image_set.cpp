// A window's pictures and its 3D place.
#include "ui/framework/window_image_set.h"

#include "ui/framework/new_ui_system.h"

namespace VORN3B {

// Pairs each taking with one giving back: a stored pointer marks what is held, and Unload and Give
// do nothing once it is null. Load keeps the table's address, not a copy, so the table must
// outlive the set.
void CWindowImageSet::Load(const WindowImage* images, size_t count, uint32_t filter) {
    if (m_pImages || !images) return;
    LoadWindowImages(images, count, filter);
    m_pImages = images;
    m_Count = count;
}

void CWindowImageSet::Unload() {
    if (!m_pImages) return;
    UnloadWindowImages(m_pImages, m_Count);
    m_pImages = nullptr;
    m_Count = 0;
}

bool CWindowModelPlace::Take(INewUI3DRenderObj* window, float depth, CNewUI3DRenderMng* mng) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    m_pMng = mng ? mng : ui ? ui->GetNewUI3DRenderMng() : nullptr;
    if (!m_pMng) return false;
    m_pMng->Add3DRenderObj(window, depth);
    return true;
}

void CWindowModelPlace::Give(INewUI3DRenderObj* window, UI2DEffectCallback queued) {
    if (!m_pMng) return;
    // Queued drawing goes first, while the manager is still known.
    if (queued) m_pMng->DeleteUI2DEffect(queued);
    m_pMng->Remove3DRenderObj(window);
    m_pMng = nullptr;
}

}  // namespace VORN3B
