// The photo viewer: a player figure drawn as a small 3D picture inside a letter window, posed, turned
// and zoomed by the player.
#pragma once
#include <cstdint>

#include "data/object_records.h"
#include "ui/classic/ui_control.h"

constexpr int PHOTO_ACTION_ATTACK = 120;
constexpr int PHOTO_ACTION_STAND = 122;
constexpr int PHOTO_ACTION_WALK = 124;
constexpr int PHOTO_EQUIPMENT_BYTES = 17;
constexpr int PHOTO_OPTION_INTERACTIVE = 1;
constexpr int PHOTO_HEIGHT = 141;
constexpr float PHOTO_ZOOM_MIN = 0.8f;
constexpr float PHOTO_ZOOM_MAX = 1.1f;
constexpr int TEXTURE_PHOTO_HELP = 31229;
constexpr int TEXTURE_PHOTO_LOGO = 31231;

class CUIPhotoViewer : public CUIControl {
public:
    CUIPhotoViewer() = default;
    ~CUIPhotoViewer() override;
    CUIPhotoViewer(const CUIPhotoViewer&) = delete;
    CUIPhotoViewer& operator=(const CUIPhotoViewer&) = delete;

    void Render() override;
    int UpdateMouse() override;
    virtual CHARACTER* GetCharacter() { return &m_Character; }
    // A negative flag is ignored.
    virtual void Init(int flag);
    virtual void SetClass(uint8_t classByte);
    virtual void SetEquipment(const uint8_t bytes[PHOTO_EQUIPMENT_BYTES]);
    virtual void CopyHeroAppearance();
    virtual void SetAngle(float degrees);
    virtual void SetZoom(float zoom);
    virtual void SetAutoUpdate(int flag) { m_bFollowHero = flag; }
    virtual void SetAction(int action);
    virtual void StepAction(int step);

    // The pose `step` places after that code in the list (riding: stand, walk, attack), posed at once.
    int PlayAction(int action, int step);
    void RenderModel();
    int GetAction() const { return m_iSelectedAction; }
    float GetAngle() const { return m_fCurrentAngle; }
    float GetZoom() const { return m_fCurrentZoom; }
    bool IsSetUp() const { return m_bSetUp != 0; }
    bool IsHelpShown() const { return m_bHelpShown != 0; }
    // Shows the fixed picture instead of a figure (a letter of the game's own sender).
    void SetDisabled(int flag) { m_bDisabled = flag; }
    bool IsDisabled() const { return m_bDisabled != 0; }
    OBJECT& GetFollower() { return m_Follower; }

private:
    bool IsRiding() const;
    // The mount or companion of the figure's helper part, or none.
    void MakeFollower();

    CHARACTER m_Character;
    OBJECT m_Follower;
    float m_fFollowerScaleRatio = 0;
    int m_bSetUp = 0;
    int m_bHelpShown = 0;
    int m_bFollowHero = 0;
    int m_bReplayed = 0;
    int m_iLastPlayedAction = PHOTO_ACTION_STAND;
    int m_iSelectedAction = PHOTO_ACTION_STAND;
    int m_iLastFrame = 0;
    float m_fDefaultAngle = 0, m_fCurrentAngle = 0;
    int m_iDragStartX = 0;
    float m_fDefaultZoom = 1.0f, m_fCurrentZoom = 1.0f;
    int m_bDisabled = 0;
};
