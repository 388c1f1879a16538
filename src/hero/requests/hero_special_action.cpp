// The per-tick step of the dual-weapon class's own skill actions for a hero that stands: the dash
// when the animation reaches its window, the next combo hit, facing the target.
#include "hero/requests/hero_special_action.h"

#include <limits>

#include "assets/bmd_model.h"
#include "characters/dualweapon/monk_system.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_cast_common.h"

namespace {

constexpr int kComboSkillStart = 261;
constexpr int kComboAction = 250;

// 2.5 divided by the play speed of the combo action, truncated. A model without that action, or
// with no speed for it, never reaches the limit: the hit waits for ever rather than every tick.
int ComboTickLimit(const OBJECT& o) {
    constexpr int kNever = std::numeric_limits<int>::max();
    if (o.Type < 0 || o.Type >= MAX_MODELS) return kNever;
    const BmdModel& model = g_ModelTable[o.Type];
    if (!model.Actions || model.ActionCount <= kComboAction) return kNever;
    const float speed = model.Actions[kComboAction].PlaySpeed;
    if (!(speed > 0.0f)) return kNever;
    const float ticks = 2.5f / speed;
    return ticks >= static_cast<float>(kNever) ? kNever : static_cast<int>(ticks);
}

}  // namespace

void UpdateHeroSpecialAction(CHARACTER* hero) {
    if (!hero) return;
    OBJECT& o = hero->Object;
    switch (o.CurrentAction) {
        case 248:
        case 249:
        case 252:
            if (g_MonkSystem.CheckEffectWindow(o.AnimationFrame)) {
                g_MonkSystem.DashToTarget(hero, g_QueuedSkillTarget, QueuedSkillNumber());
            } else if (o.CurrentAction == 248 && o.AnimationFrame >= 2.0f) {
                o.SkillTarget = static_cast<int16_t>(g_QueuedSkillTarget);
                g_MonkSystem.PlaySkillEffect(&o, kComboSkillStart);
            }
            break;
        case kComboAction:
            if (hero->AttackTime >= ComboTickLimit(o) && g_MonkSystem.RequestNextTarget(&o)) hero->AttackTime = 1;
            break;
        case 247:
            FaceHeroTargetPoint(hero, &o);
            o.SkillTarget = static_cast<int16_t>(g_QueuedSkillTarget);
            break;
        default:
            g_MonkSystem.SetEffectWindow(0.0f, 0.0f, 0);
            g_MonkSystem.ResetSkillFlag();
            break;
    }
}
