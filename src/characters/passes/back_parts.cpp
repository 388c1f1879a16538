// Weapons stowed on the back, event weapons of the blood worlds, wings, capes and the mount.
#include "characters/passes/back_parts.h"


#include "characters/passes/decoration_parts.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/effect_bone_points.h"
#include "characters/upcalls.h"
#include "characters/passes/worn_part_render.h"
#include "core/one_of.h"
#include "core/random.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace {

// Draws what a player carries on the back and reports whether the hands must stay empty.
// RenderCharacterBackParts first settles whether weapons are stowed, from the safe zone, the
// current action and the world, then draws stowed weapons, the event weapon, the marks, the wing
// and the mount in that order. The character's Wing part is shared: the weapon steps change its
// link bone and play speed, and RenderWing sets both again before it draws. The returned flag has
// to match what was drawn here, or a weapon would show twice or not at all.
constexpr int BACK_BONE = 47;
constexpr int CAPE_BONE = 19;
constexpr int MOUNT_BONE = 34;
constexpr int MOUNT_MODEL = 7794;

bool Flapping(const OBJECT* o) { return o->CurrentAction == 34 || o->CurrentAction == 35; }

// A character may not fight here: the safe zone, the rest actions, and standing in the calm worlds.
bool MustStow(const CHARACTER* c, const OBJECT* o, int world) {
    if (c->SafeZone || InRange(o->CurrentAction, 187, 218)) return true;
    const bool calmWorld = world == 7 || world == 67 || CMapManager::IsWorld25Group(world);
    return calmWorld && (o->CurrentAction == 24 || o->CurrentAction == 33);
}

// Draws one weapon at the back bone in one of three ways: model 3208 through the left weapon part,
// dual weapons through g_MonkSystem, and anything else through a temporary part.
void RenderStowedWeapon(CHARACTER* c, OBJECT* o, int hand, int model, int level, int option, bool scaleVertices) {
    CharacterPart& wing = c->Wing;
    const float savedFrame = wing.AnimationFrame;
    wing.LinkBone = BACK_BONE;
    wing.PlaySpeed = Flapping(o) ? 1.0f : 0.25f;
    CharacterPart carried{};
    if (InRange(model, 1137, 4720)) {
        // The copy takes over the wing's link to the back bone, but its animation is stopped at
        // frame 0 and its cloths are dropped, so the weapon hangs still and does not work on the
        // wing's cloth.
        carried = wing;
        carried.CurrentAction = 0;
        carried.PriorAction = 0;
        carried.AnimationFrame = carried.PriorAnimationFrame = 0.0f;
        carried.PlaySpeed = 0.0f;
        carried.ClothCount = 0;
        carried.Cloths[0] = carried.Cloths[1] = nullptr;
    }
    const bool right = hand == 0;
    if (model == 3208) {
        CharacterPart& left = c->Weapon[1];
        // Only the link bone is put back after drawing; the action and play speed set here stay on
        // the left weapon.
        const uint8_t savedBone = left.LinkBone;
        left.CurrentAction = 2;
        left.PlaySpeed = 0.25f;
        left.LinkBone = BACK_BONE;
        // Drawn as a right-hand part, whichever hand holds it.
        RenderCharacterPart(0, 0, 15, c, &left, model, level, option, true, scaleVertices, 0, true);
        left.LinkBone = savedBone;
    } else if (g_MonkSystem.IsDualWeaponModel(model)) {
        g_MonkSystem.RenderDualWeapon(c, model, hand, o->Alpha, scaleVertices ? 1 : 0, 0);
    } else {
        RenderCharacterPart(0, 0, 15, c, &carried, model, level, option, true, scaleVertices, 0, right);
    }
    // Puts the wing's frame back, so that drawing weapons does not advance the wing's own
    // animation.
    wing.AnimationFrame = savedFrame;
}

void RenderStowedWeapons(CHARACTER* c, OBJECT* o, bool stowed, bool scaleVertices, int world) {
    // Declared outside the loop, so while weapons are stowed a true from the right hand carries
    // over to the left.
    bool show = false;
    for (int hand = 0; hand < 2; ++hand) {
        const CharacterPart& w = c->Weapon[hand];
        int model = w.Type;
        int level = w.Level;
        if (model < 0) continue;
        // For these skins in world 0 the right-hand weapon is shown as model 3194 at level 8. It
        // still appears only while weapons are stowed, because the test below clears show
        // otherwise.
        if (hand == 0 && o->Kind == 4 && world == 0 && o->Type == MODEL_PLAYER && InRange(o->Skin, 244, 246)) {
            show = true;
            model = 3194;
            level = 8;
        }
        if (CanStowOnBack(c, model)) show = true;
        // These two models are drawn on the back even when nothing is stowed.
        if (model == 3192 || model == 3200) show = true;
        else if (!stowed) show = false;
        if (show) RenderStowedWeapon(c, o, hand, model, level, w.Option1, scaleVertices);
    }
}

int EventWeaponOfMark(int mark) {
    switch (mark) {
        case 1: return 3707;
        case 2: return 1156;
        case 3: return 3203;
        default: return -1;
    }
}

bool IsCape(int model) { return model == 7321 || model == 7331 || model == 7493 || model == 7499; }

void RenderWing(CHARACTER* c, OBJECT* o, bool scaleVertices) {
    CharacterPart& wing = c->Wing;
    if (wing.Type == -1) return;
    wing.LinkBone = BACK_BONE;
    // Wings beat at full speed in the two flapping actions, at half speed for type 7317, and at a
    // quarter otherwise.
    wing.PlaySpeed = Flapping(o) ? (wing.Type == 7317 ? 0.5f : 1.0f) : 0.25f;
    const bool cape = IsCape(wing.Type);
    // Capes hang from their own bone, so this must come after the default link above.
    if (cape) wing.LinkBone = CAPE_BONE;
    RenderCharacterPart(0, 0, 15, c, &wing, wing.Type, wing.Level, wing.Option1, cape, scaleVertices, 0, true);
}

void RenderMount(CHARACTER* c, OBJECT* o, bool scaleVertices) {
    CharacterPart& mount = c->Helper;
    if (mount.Type != MOUNT_MODEL) return;
    mount.LinkBone = MOUNT_BONE;
    mount.PlaySpeed = 0.5f;
    // With this class and leg part the seat moves by -5 and +20 on the second and third axes.
    const bool longArmour = CCharacterManager::GetBaseClass(c->Class) == 6 && InRange(c->BodyPart[2].Type, 5292, 5294);
    const float seat[3] = {20.0f, longArmour ? -5.0f : 0.0f, longArmour ? 20.0f : 0.0f};
    RenderCharacterPart(seat[0], seat[1], seat[2], c, &mount, MOUNT_MODEL, mount.Level, mount.Option1, false,
                        scaleVertices, 0, true);
    // Stays 15 above the seat on the third axis in both cases: 35 over 20, or 15 over 0.
    const float glowAt[3] = {20.0f, longArmour ? -5.0f : 0.0f, longArmour ? 35.0f : 15.0f};
    float p[3];
    if (!bonefx::Point(o, GetModel(o->Type), MOUNT_BONE, glowAt, p)) return;
    // A random factor from 0.70 to 0.99 on each draw makes the red glow flicker between 0.35 and
    // 0.495.
    const float m = static_cast<float>(Random() % 30 + 70) * 0.01f;
    const float colour[3] = {0.5f * m, 0.0f, 0.0f};
    bonefx::Sprite(32002, p, 1.5f, colour, o);
}

}  // namespace

bool CanStowOnBack(const CHARACTER* c, int model) {
    if (CCharacterManager::GetBowHand(c) != 0) return true;
    return InRange(model, 1137, 4720) && !InRange(model, 3718, 3726);
}

bool RenderCharacterBackParts(CHARACTER* c, OBJECT* o, bool scaleVertices) {
    if (!c || !o) return false;
    const int world = g_MapManager.WorldActive;
    bool stowed = MustStow(c, o, world);
    const bool bloodWorld = CMapManager::IsBloodCastle(world);
    const bool chaosWorld = CMapManager::IsChaosCastle(world);
    if (bloodWorld) {
        // In these worlds the weapons stay in the hands, even where MustStow said otherwise.
        stowed = false;
        if (IsHeroStaffCharacter()) return false;
    }
    if (chaosWorld) stowed = false;
    // Only the player skeleton carries anything on its back; any other body keeps its weapons in
    // its hands, or they would show nowhere.
    if (o->Type != MODEL_PLAYER) return false;

    RenderStowedWeapons(c, o, stowed, scaleVertices, world);
    // Marks other than 1 to 3 give -1, which means no event weapon.
    const int eventWeapon = bloodWorld ? EventWeaponOfMark(c->MarkKind) : -1;
    if (eventWeapon >= 0) {
        CharacterPart& wing = c->Wing;
        wing.LinkBone = BACK_BONE;
        wing.PlaySpeed = Flapping(o) ? 1.0f : 0.25f;
        RenderCharacterPart(0, 0, 15, c, &wing, eventWeapon, 0, 0, true, scaleVertices, 0, true);
    }
    CreateCharacterMark(c);
    RenderCharacterMarks(c);
    // Wing and mount are left out in this world; stowed was already cleared above, so this returns
    // false.
    if (chaosWorld) return stowed;
    RenderWing(c, o, scaleVertices);
    RenderMount(c, o, scaleVertices);
    return stowed;
}
