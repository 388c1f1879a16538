// The photo viewer: the figure's set-up and look, its poses and their cycle, drawing it in its own
// little view, and turning and zooming it with the mouse.
#include "ui/classic/photo_viewer.h"

#include <iterator>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "assets/bmd_model.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/model_numbers.h"
#include "data/upcalls.h"
#include "data/world_number.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "ui/classic/list_box_rows.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"

namespace {
// Keeps a private player figure and its follower, dresses and poses them, and draws them in a
// viewport of their own over the interface. Init must come first: the setters for class,
// equipment, hero look and angle do nothing before it. Pose changes go through PlayAction, which
// keeps the pose now running apart from the one the user selected, and Render uses the two to
// alternate between standing and the selected pose. UpdateMouse changes only the angle, zoom and
// help state, which the next Render picks up. The order of this list is the order in which
// StepAction walks the poses.
constexpr int kPoses[] = {122, 131, 133, 134, 135, 139, 137, 140, 138, 136, 141, 142,
                          143, 144, 145, 146, 147, 132, 124, 148, 128, 129, 130, 120};
// On a mount just these three can be reached; stand, code 122, is in both lists, so it is found
// whether or not the figure rides.
constexpr int kRidingPoses[] = {122, 124, 120};
constexpr int kTextHelpFirst = 997;
// The class-default body parts: helm, armour, pants, gloves and boots, 24 skins apart.
constexpr int kDefaultHelm = 9355, kDefaultPartStride = 24;

// The gesture of a pose code 128 to 145: the first for class groups 2 and 5, the second for others.
constexpr int kGestures[][2] = {{235, 233}, {240, 239}, {238, 237}, {188, 187}, {190, 189}, {192, 191},
                                {198, 197}, {196, 195}, {200, 199}, {202, 201}, {194, 193}, {204, 203},
                                {206, 205}, {208, 207}, {210, 209}, {212, 211}, {214, 213}, {216, 215}};

// These are the models MakeFollower picks for the four mount helpers. Its fifth model, 7793, is
// not among them, so a figure with that companion keeps the full pose list.
bool IsRidingType(int type) { return type == 233 || type == 323 || type == 226 || (type >= 384 && type <= 387); }

// The parts the figure copies from the hero.
struct HeroLook {
    CharacterPart body[6], weapon[2], wing, helper;
};

// An equipped item as a worn part; an empty slot wears the given model.
CharacterPart PartOfItem(const ITEM& item, int emptyModel) {
    // Zeroed first, so an empty slot carries no level, excellent or set value over to the part.
    CharacterPart part{};
    const int type = item.type;
    if (type < 0 || type >= MAX_ITEM_TYPES) {
        part.Type = static_cast<int16_t>(emptyModel);
        return part;
    }
    part.Type = static_cast<int16_t>(type + MODEL_ITEM);
    part.Level = static_cast<uint8_t>(ItemLevelOf(&item));
    part.Option1 = item.excellent;
    part.ExtOption = item.setOption;
    return part;
}

// The hero's part records, or, while they show another look than its equipment, the parts of its
// equipped items; the head stays the figure's own then.
HeroLook LookOfHero(const CHARACTER& hero, const CHARACTER& figure) {
    HeroLook look{};
    if (!hero.LookFromEquipment || !g_HeroAttributes) {
        for (int i = 0; i < 6; ++i) look.body[i] = hero.BodyPart[i];
        look.weapon[0] = hero.Weapon[0], look.weapon[1] = hero.Weapon[1];
        look.wing = hero.Wing, look.helper = hero.Helper;
        return look;
    }
    const ITEM* eq = g_HeroAttributes->equipment;
    const int skin = CCharacterManager::GetSkinIndex(hero.Class);
    // Handing the figure its own head back makes the later comparison find no difference there, so
    // the head alone never causes the cloth to be dropped.
    look.body[0] = figure.BodyPart[0];
    // Slots 2 to 6 fill body parts 1 to 5. An empty slot 4 is piece 2: with skin 3 it wears model
    // 9355 + 48 + 3 = 9406.
    for (int piece = 0; piece < 5; ++piece)
        look.body[piece + 1] = PartOfItem(eq[2 + piece], kDefaultHelm + kDefaultPartStride * piece + skin);
    // Weapons, wings and helper have no default model; -1 marks them as absent, which is what the
    // wing tests further down look for.
    look.weapon[0] = PartOfItem(eq[0], -1);
    look.weapon[1] = PartOfItem(eq[1], -1);
    look.wing = PartOfItem(eq[7], -1);
    look.helper = PartOfItem(eq[8], -1);
    return look;
}
}  // namespace

CUIPhotoViewer::~CUIPhotoViewer() {
    // Without Init the figure has no effects, cloth or bones to give back.
    if (!m_bSetUp) return;
    RemoveFigureEquipmentEffects(&m_Character);
    for (CharacterPart& part : m_Character.BodyPart) DeleteCharacterCloth(&m_Character, &m_Character.Object, &part);
    DeleteCharacterCloth(&m_Character, &m_Character.Object, &m_Character.Wing);
    // The figure is the viewer's own, not a record of the character table, which frees only its own.
    delete[] m_Character.Object.BoneTransform;
    m_Character.Object.BoneTransform = nullptr;
}

bool CUIPhotoViewer::IsRiding() const { return m_Follower.Live && IsRidingType(m_Follower.Type); }

void CUIPhotoViewer::Init(int flag) {
    if (flag < 0) return;
    m_Follower.Reset();
    m_Character.Reset();
    // With no hero the figure is set up at 0, 0. Where it stands does not matter to the picture,
    // since RenderModel moves its position back to the origin.
    const uint8_t x = g_pHero ? static_cast<uint8_t>(g_pHero->PositionX) : 0;
    const uint8_t y = g_pHero ? static_cast<uint8_t>(g_pHero->PositionY) : 0;
    SetupCharacter(&m_Character, MODEL_PLAYER, x, y, 0.0f);
    for (float& p : m_Character.Object.Position) p = -300.0f;
    m_bSetUp = 1;
}

void CUIPhotoViewer::SetClass(uint8_t classByte) {
    if (!m_bSetUp) return;
    m_Character.Class = classByte;
    RefreshDefaultBodyParts(&m_Character);
}

void CUIPhotoViewer::SetEquipment(const uint8_t bytes[PHOTO_EQUIPMENT_BYTES]) {
    if (!m_bSetUp) return;
    ApplyViewportEquipment(0, bytes, &m_Character, &m_Follower);
    const float heroScale = g_pHero && g_pHero->Object.Scale != 0 ? g_pHero->Object.Scale : 1.0f;
    // Keeps the follower's size relative to the rider. With both scales at 0.9 the ratio is 0.7,
    // and at zoom 1.1 RenderModel gives follower and figure alike 0.77. A missing hero or a zero
    // scale counts as 1, so the division is always defined.
    m_fFollowerScaleRatio = m_Follower.Scale * 0.7f / heroScale;
    m_Character.GestureWithWings = m_Character.Wing.Type != -1 && m_iSelectedAction > 130 ? 1 : 0;
}

void CUIPhotoViewer::CopyHeroAppearance() {
    if (!m_bSetUp || !g_pHero) return;
    if (g_pHero->Class != m_Character.Class) {
        m_Character.Class = g_pHero->Class;
        RefreshDefaultBodyParts(&m_Character);
    }
    // The look of the hero's parts: model, level and excellent byte. The cloth is the figure's own:
    // cloth made for the parts it wore goes with them and is made again for the new ones.
    const HeroLook source = LookOfHero(*g_pHero, m_Character);
    // The set option is not compared, yet copy still carries it over; a change in it alone
    // rebuilds nothing.
    auto differs = [](const CharacterPart& to, const CharacterPart& from) {
        return to.Type != from.Type || to.Level != from.Level || to.Option1 != from.Option1;
    };
    auto copy = [&](CharacterPart& to, const CharacterPart& from) {
        const bool changed = differs(to, from);
        to.Type = from.Type, to.Level = from.Level, to.Option1 = from.Option1, to.ExtOption = from.ExtOption;
        return changed;
    };
    // The body differences are gathered before anything is copied, because after the copy old and
    // new would look the same and cloth made for the old parts would stay.
    bool body = false;
    for (int i = 0; i < 6; ++i) body |= differs(m_Character.BodyPart[i], source.body[i]);
    if (body) DeleteCharacterCloth(&m_Character, &m_Character.Object, nullptr);
    for (int i = 0; i < 6; ++i) copy(m_Character.BodyPart[i], source.body[i]);
    bool weapons = false;
    // The |= runs copy for both weapons; a short-circuiting || would skip the second once the
    // first had changed.
    for (int i = 0; i < 2; ++i) weapons |= copy(m_Character.Weapon[i], source.weapon[i]);
    if (differs(m_Character.Wing, source.wing)) DeleteCharacterCloth(nullptr, nullptr, &m_Character.Wing);
    copy(m_Character.Wing, source.wing);
    const bool companion = copy(m_Character.Helper, source.helper);
    // A changed helper may add or remove a mount, and with it the list of allowed poses, so the
    // figure goes back to standing. Otherwise the pose now running is started again on the new
    // parts.
    if (companion) {
        PlayAction(PHOTO_ACTION_STAND, 0);
        m_iSelectedAction = PHOTO_ACTION_STAND;
    } else {
        PlayAction(m_iLastPlayedAction, 0);
    }
    if (companion || weapons) MakeFollower();
}

void CUIPhotoViewer::MakeFollower() {
    // Cleared first, so that a helper with no matching model leaves the figure without a follower.
    m_Follower.Live = 0;
    const CharacterPart& helper = m_Character.Helper;
    int model = 0;
    switch (helper.Type) {
    case 7793: model = 7793; break;
    case MODEL_MOUNT_7795: model = 233; break;
    case MODEL_MOUNT_7796: model = 323; break;
    case MODEL_MOUNT_7797: model = 226; break;
    case MODEL_MOUNT_7830:
        // Only the exact values 1, 2 and 4 choose a variant; anything else, such as 0 or 3, gives
        // 385.
        model = helper.Option1 == 1 ? 384 : helper.Option1 == 2 ? 386 : helper.Option1 == 4 ? 387 : 385;
        break;
    default: return;
    }
    CreateFollower(model, m_Character.Object.Position, &m_Character.Object, &m_Follower, 0);
    m_Follower.Alpha = 0;
    const float scale = m_Character.Object.Scale != 0 ? m_Character.Object.Scale : 1.0f;
    m_fFollowerScaleRatio = m_Follower.Scale * 0.7f / scale;
}

void CUIPhotoViewer::SetAngle(float degrees) {
    if (!m_bSetUp) return;
    // The default is what a right click on the photo returns to, so setting the angle moves both;
    // SetZoom does the same.
    m_fDefaultAngle = m_fCurrentAngle = degrees;
}

void CUIPhotoViewer::SetZoom(float zoom) { m_fDefaultZoom = m_fCurrentZoom = zoom; }

void CUIPhotoViewer::SetAction(int action) {
    m_iSelectedAction = action;
    PlayAction(action, 0);
}

void CUIPhotoViewer::StepAction(int step) {
    // Keeps the code PlayAction settled on, so the next step goes on from there. Marking the pose
    // as already replayed makes Render let it run through once and then go back to standing, if it
    // is one that does not loop.
    m_iSelectedAction = PlayAction(m_iSelectedAction, step);
    m_iLastFrame = 0;
    m_bReplayed = 1;
}

// Finds the code in the list that fits, moves by step and starts the pose found there. Codes 120,
// 122 and 124 go through the character's own attack, stand and walk; 128 to 145 index kGestures,
// so 131 takes row 3, which is 188 for class groups 2 and 5 and 187 for others; 146 to 148 have
// fixed actions. The selected pose is left to the callers.
int CUIPhotoViewer::PlayAction(int action, int step) {
    const bool riding = IsRiding();
    const int* list = riding ? kRidingPoses : kPoses;
    const int count = riding ? static_cast<int>(std::size(kRidingPoses)) : static_cast<int>(std::size(kPoses));
    // A code missing from the list counts as the last entry, the attack: selecting 131 while
    // riding gives 120.
    int at = count - 1;
    for (int i = 0; i < count; ++i)
        if (list[i] == action) at = i;
    // Adding count before the second remainder keeps a backward step in range, since % keeps the
    // sign in C++. From stand, at 0 of 24, step -1 gives -1, then 23, the attack; step 1 from
    // there returns to 0.
    at = ((at + step) % count + count) % count;
    const int code = list[at];
    CHARACTER* c = &m_Character;
    if (code == PHOTO_ACTION_ATTACK || code == PHOTO_ACTION_STAND || code == PHOTO_ACTION_WALK) {
        ScopedWorldNumber worldZero(0);  // posed as in world 0, wherever the hero is
        if (code == PHOTO_ACTION_ATTACK) {
            SetCharacterAttackAction(c);
            c->AttackTime = 1;
            c->Object.AnimationFrame = 0;
            c->TargetIndex = -1;
        } else if (code == PHOTO_ACTION_STAND) {
            SetCharacterStandAction(c);
        } else {
            SetCharacterWalkAction(c);
        }
    } else if (code >= 128 && code <= 145) {
        ::SetAction(&c->Object, kGestures[code - 128][CCharacterManager::IsClassGroup25(c->Class) ? 0 : 1], true);
    } else if (code >= 146 && code <= 148) {
        ::SetAction(&c->Object, code == 146 ? 217 : code == 147 ? 218 : 228, true);
    }
    UpdateCharacterActions(c, &c->Object);
    UpdateCharacterVisuals(c, &c->Object);
    // Kept apart from the selected pose, because Render may be showing the stand in between;
    // CopyHeroAppearance resumes this one.
    m_iLastPlayedAction = code;
    return code;
}

void CUIPhotoViewer::Render() {
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    // Tested before the set-up, so the fixed picture shows without Init having run.
    if (m_bDisabled) {
        gl.Color4f(0, 0, 0, 1);
        RenderColorRect(x, y, 119, PHOTO_HEIGHT);
        EndRenderColor();
        RenderBitmap(TEXTURE_PHOTO_LOGO, x + 20, y + 38, 80, 62, 0, 0, 1, 0.76171875f);
        return;
    }
    if (!m_bSetUp) return;
    const int frame = static_cast<int>(m_Character.Object.AnimationFrame);
    // A frame number lower than the last one means that the animation has started over, and only
    // then is a new pose considered. Selected poses 122 to 130 simply go on. Any other plays once
    // and gives way to standing, and each time the stand starts over there is one chance in four
    // that the selected pose plays again.
    if (frame < m_iLastFrame) {
        if (m_bReplayed == 0 && Random() % 4 == 0) {
            m_bReplayed = 1;
            PlayAction(m_iSelectedAction, 0);
        } else if (m_iSelectedAction < 122 || m_iSelectedAction > 130) {
            m_bReplayed = 0;
            PlayAction(PHOTO_ACTION_STAND, 0);
        }
        m_iLastFrame = 0;
    } else {
        m_iLastFrame = frame;
    }
    if (m_Character.MarkKind < 4) DeleteCharacterMarks(&m_Character);
    RenderModel();
    if (!HasOption(PHOTO_OPTION_INTERACTIVE)) return;
    gl.Color4f(1, 1, 1, 1);
    EnableAlphaBlend(true);
    // The icon sits in the lower left corner, in the same 16 by 16 box that UpdateMouse tests; the
    // two must be moved together. With the help open it is drawn dimmed and one unit in, as if
    // pressed.
    if (!m_bHelpShown) {
        RenderBitmap(TEXTURE_PHOTO_HELP, x + 1, y + static_cast<float>(m_iHeight) - 17, 16, 16, 0, 0, 1, 1);
        DisableAlphaBlend();
        return;
    }
    gl.Color4f(0.6f, 0.6f, 0.6f, 1);
    RenderBitmap(TEXTURE_PHOTO_HELP, x + 2, y + static_cast<float>(m_iHeight) - 16, 15, 15, 0, 0, 0.9375f, 0.9375f);
    gl.Color4f(1, 1, 1, 1);
    const int lineHeight = GetTooltipLineHeight() + 2;
    for (int i = 0; i < 3; ++i) {
        CopyListText(g_TooltipText[i], g_TextTable.GetText(kTextHelpFirst + i), TOOLTIP_LINE_LENGTH - 1);
        g_TooltipColor[i] = 0;
        g_TooltipBold[i] = 0;
    }
    // The tooltip arrays are shared, so the row after the three is blanked in case an earlier
    // tooltip left text there.
    g_TooltipText[3][0] = 0;
    // The y passed is three line heights above the lower edge: a line height of 14 gives 42.
    RenderTooltipBox(m_iX + m_iWidth / 2, m_iY + m_iHeight - 3 * lineHeight, 3, 0, 3, 0, 1);
    DisableAlphaBlend();
}

void CUIPhotoViewer::RenderModel() {
    CHARACTER* c = &m_Character;
    OBJECT* o = &c->Object;
    {
        ScopedWorldNumber worldZero(0);  // posed as in world 0, wherever the hero is
        UpdateCharacterActions(c, o);
        UpdateCharacterVisuals(c, o);
        if (m_Follower.Live) MoveFollower(&m_Follower, true);
    }
    // The photo's own projection replaces the interface's (which is restored after), not multiplies it.
    gl.MatrixMode(GL_PROJECTION);
    gl.PushMatrix();
    gl.LoadIdentity();
    // The viewport is in window pixels, so interface units are multiplied by the screen rates. The
    // aspect ratio below uses the same products, which keeps the figure undistorted when the two
    // rates differ.
    SetViewport(static_cast<int>(static_cast<float>(m_iX) * g_fScreenRateX),
                static_cast<int>(static_cast<float>(m_iY) * g_fScreenRateY),
                static_cast<int>(static_cast<float>(m_iWidth) * g_fScreenRateX),
                static_cast<int>(PHOTO_HEIGHT * g_fScreenRateY));
    SetPerspective(1.0f, static_cast<float>(m_iWidth) * g_fScreenRateX / (PHOTO_HEIGHT * g_fScreenRateY), 2000.0f,
                   20000.0f);
    gl.MatrixMode(GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadIdentity();
    mat34_t view;
    GetModelViewMatrix(view);
    EnableDepthTest();
    EnableDepthMask();
    // After the two turns the world's x runs away from the eye, y to the right and z up. The
    // figure's origin thus lies 10000 ahead, between the near and far planes, and 75 below the
    // centre of the view, or 125 on the mount that is lowered by 50.
    gl.Rotatef(-90, 1, 0, 0);
    gl.Rotatef(-90, 0, 0, 1);
    gl.Translatef(-10000, 0, -75);
    const float lower = m_Character.Helper.Type == MODEL_MOUNT_7797 ? 50.0f : 0.0f;
    gl.Translatef(-o->Position[0], -o->Position[1], -o->Position[2] - lower);
    o->Angle[0] = o->Angle[1] = 0;
    o->Angle[2] = m_fCurrentAngle;
    // The flag mirrors the GL state and has to change with the direct call, or later code would
    // trust a stale value.
    g_bAlphaTestEnabled = false;
    gl.Disable(GL_ALPHA_TEST);
    EnableTexture2D();
    EnableCullFace();
    gl.DepthFunc(GL_LEQUAL);
    gl.AlphaFunc(GL_GREATER, 0.25f);
    gl.Disable(GL_FOG);
    // Depth left by the scene would hide the figure. The clear takes effect only while depth
    // writes are on, hence EnableDepthMask above, and it is not confined to the photo's viewport.
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    o->Scale = m_fCurrentZoom * 0.7f;
    m_Follower.Scale = m_fFollowerScaleRatio * m_fCurrentZoom;
    for (int i = 0; i < 3; ++i) o->Light[i] = m_Follower.Light[i] = 1.0f;
    c->InterfaceRender = 1;
    // Worked out afresh for each drawing, as the selected pose may have changed since
    // SetEquipment.
    c->GestureWithWings = c->Wing.Type != -1 && m_iSelectedAction >= 131 ? 1 : 0;
    if (m_Follower.Live) {
        // The two flying mounts sit higher under the rider.
        const int mount = c->Helper.Type;
        const float raise = mount == MODEL_MOUNT_7795 ? 10.0f : mount == MODEL_MOUNT_7796 ? 25.0f : 0.0f;
        // Taken back after drawing; otherwise the mount would climb by 10 or 25 with every frame.
        m_Follower.Position[2] += raise;
        RenderFollower(&m_Follower, true);
        m_Follower.Position[2] -= raise;
    }
    RenderCharacter(c, o, false);
    gl.MatrixMode(GL_PROJECTION);
    gl.PopMatrix();
    gl.MatrixMode(GL_MODELVIEW);
    gl.PopMatrix();
    // The viewport is not part of the matrix stacks, so it is set back to the whole window by
    // hand.
    SetViewport(0, 0, static_cast<int>(g_iWindowWidth), static_cast<int>(g_iWindowHeight));
}

int CUIPhotoViewer::UpdateMouse() {
    const bool inside = IsMouseInBox(m_iX, m_iY, m_iWidth, m_iHeight, 1) != 0;
    if (m_bDisabled) {
        if (inside) g_bMouseOverInterface = true;
        return 1;
    }
    // Taken from the hero on every pass; Render removes the figure's marks while the value is
    // below 4.
    if (g_pHero) m_Character.MarkKind = g_pHero->MarkKind;
    if (!HasOption(PHOTO_OPTION_INTERACTIVE)) {
        if (m_iState == 0 && inside) {
            g_bMouseOverInterface = true;
            g_bMouseLeftPressed = false;
        }
        return 1;
    }
    // Tested before the photo itself, which contains this box. Clearing both button flags and
    // returning keeps the click from also starting a drag, and a drag under way is not interrupted
    // by crossing the icon.
    if (m_iState == 0 && IsMouseInBox(m_iX + 1, m_iY + m_iHeight - 17, 16, 16, 1)) {
        g_bMouseOverInterface = true;
        if (g_bMouseLeftPressed) {
            m_bHelpShown = !m_bHelpShown;
            g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        }
        return 1;
    }
    // The right click and the wheel act while the figure is being turned too: the wheel over the
    // photo is the photo's, never the world camera's.
    if (inside) {
        g_bMouseOverInterface = true;
        if (g_bMouseLeftPressed) {
            m_bHelpShown = 0;
            // A drag starts only while no control holds the mouse. Taking the capture also makes
            // the friend window's mouse pass report the mouse as in use until the button is let
            // go.
            if (m_iState == 0 && g_iCaptureControlId == 0) {
                g_iCaptureControlId = m_iControlId;
                m_iState = UI_STATE_DRAG;
                m_iDragStartX = g_iMouseX;
                platform::SetFocusEditField(nullptr);
            }
        } else if (g_bMouseRightPressed) {
            m_bHelpShown = 0;
            m_fCurrentAngle = m_fDefaultAngle;
            m_fCurrentZoom = m_fDefaultZoom;
        } else if (g_iMouseWheel != 0) {
            m_bHelpShown = 0;
            // A wheel value of 5 adds 0.1, so it takes the zoom from 1.0 to its upper limit of
            // 1.1. The wheel is then zeroed so that nothing after this acts on it.
            m_fCurrentZoom += static_cast<float>(g_iMouseWheel) / 50.0f;
            if (m_fCurrentZoom < PHOTO_ZOOM_MIN) m_fCurrentZoom = PHOTO_ZOOM_MIN;
            if (m_fCurrentZoom > PHOTO_ZOOM_MAX) m_fCurrentZoom = PHOTO_ZOOM_MAX;
            g_iMouseWheel = 0;
        }
    }
    // Outside the inside test, so the figure keeps turning, and the release is noticed, when the
    // mouse has left the photo.
    if (m_iState != UI_STATE_DRAG) return 1;
    if (g_bMouseLeftHeld) {
        g_bMouseOverInterface = true;
        m_fCurrentAngle += static_cast<float>(g_iMouseX - m_iDragStartX);
        // Moving the start along makes each pass add just the new distance: pressed at 200, then
        // at 215 and 220, the angle grows by 15 and 5, 20 in all.
        m_iDragStartX = g_iMouseX;
    } else {
        m_iState = 0;
        // Given back only if this viewer still holds it, so another control's capture is left
        // alone.
        if (g_iCaptureControlId == m_iControlId) g_iCaptureControlId = 0;
    }
    return 1;
}
