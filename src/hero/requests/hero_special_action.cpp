// The per-tick step of the dual-weapon class's own skill actions for a hero that stands: the dash
// when the animation reaches its window, the next combo hit, facing the target.
#include "hero/requests/hero_special_action.h"

#include "assets/bmd_model.h"
#include "characters/dualweapon/monk_system.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/skill_cast_common.h"

namespace {

constexpr int kComboSkillStart = 261;
constexpr int kComboAction = 250;

// 2.5 divided by the play speed of the combo action, truncated; 0 for a model without that action.
int ComboTickLimit(const OBJECT& o) {
    if (o.Type < 0 || o.Type >= MAX_MODELS) return 0;
    const BmdModel& model = g_ModelTable[o.Type];
    if (!model.Actions || model.ActionCount <= kComboAction) return 0;
    const float speed = model.Actions[kComboAction].PlaySpeed;
    if (speed <= 0.0f) return 0;
    return static_cast<int>(2.5f / speed);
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
