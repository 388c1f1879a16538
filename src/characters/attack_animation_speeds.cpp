// The player skeleton's attack and skill speeds, by the hero's attack and magic speed.
#include "characters/attack_animation_speeds.h"

#include "assets/bmd_model.h"
#include "data/hero_attributes.h"

namespace {

// Selects the hero value that the factor is multiplied by; FIXED stands for 0, so the base is the
// whole speed.
enum Source { FIXED, ATTACK, MAGIC };

// speed = base + factor x (A or M); actions first..last.
struct SpeedRule {
    float base;
    float factor;
    Source source;
    // Both ends are included. The lowest first in the table is 38, which is why the loop below
    // tests the upper bound alone.
    int first, last;
};

// The ranges do not overlap, so each listed action gets its speed from one rule and the rules may
// stand in any order. With magic speed 100, action 183 plays at 0.55 + 0.004 × 100 = 0.95 and
// action 146 at 0.29 + 0.002 × 100 = 0.49.
const SpeedRule kRules[] = {
    {0.6f, 0.004f, ATTACK, 38, 38},    {0.25f, 0.004f, ATTACK, 39, 49},  {0.25f, 0.004f, ATTACK, 54, 57},
    {0.25f, 0.004f, ATTACK, 71, 71},   {0.25f, 0.004f, ATTACK, 80, 80},  {0.25f, 0.004f, ATTACK, 84, 84},
    {0.25f, 0.004f, ATTACK, 90, 90},   {0.25f, 0.004f, ATTACK, 93, 93},  {0.25f, 0.004f, ATTACK, 96, 96},
    {0.25f, 0.004f, ATTACK, 99, 100},  {0.25f, 0.004f, ATTACK, 145, 145}, {0.3f, 0.004f, ATTACK, 50, 53},
    {0.3f, 0.004f, ATTACK, 58, 61},    {0.3f, 0.004f, ATTACK, 63, 63},   {0.3f, 0.004f, ATTACK, 68, 70},
    {0.3f, 0.004f, ATTACK, 98, 98},    {0.3f, 0.004f, ATTACK, 101, 101}, {0.3f, 0.004f, ATTACK, 130, 135},
    {0.3f, 0.004f, ATTACK, 137, 137},  {0.27f, 0.004f, ATTACK, 62, 62},  {0.24f, 0.004f, ATTACK, 64, 65},
    {0.2f, 0.004f, ATTACK, 82, 82},    {0.2f, 0.004f, ATTACK, 92, 92},   {0.2f, 0.004f, ATTACK, 138, 138},
    {0.4f, 0.004f, ATTACK, 136, 136},  {0.4f, 0.002f, ATTACK, 247, 249}, {0.4f, 0.002f, ATTACK, 252, 252},
    {0.3f, 0.002f, ATTACK, 250, 251},  {0.3f, 0.002f, ATTACK, 253, 253}, {0.25f, 0.002f, ATTACK, 282, 282},
    {0.25f, 0.004f, MAGIC, 150, 150},  {0.55f, 0.004f, MAGIC, 183, 183}, {0.29f, 0.002f, MAGIC, 146, 149},
    {0.3f, 0.002f, MAGIC, 86, 86},     {0.3f, 0.002f, MAGIC, 151, 151},  {0.3f, 0.002f, MAGIC, 155, 159},
    {0.4f, 0.002f, MAGIC, 85, 85},     {0.4f, 0.002f, MAGIC, 95, 95},    {0.4f, 0.002f, MAGIC, 152, 152},
    {0.4f, 0.002f, MAGIC, 164, 164},   {0.5f, 0.002f, MAGIC, 72, 72},    {0.5f, 0.002f, MAGIC, 154, 154},
    {0.6f, 0.002f, MAGIC, 153, 153},   {0.377f, 0.002f, MAGIC, 97, 97},  {0.25f, 0.002f, MAGIC, 160, 160},
    {0.25f, 0.002f, MAGIC, 165, 171},  {0.15f, 0.002f, MAGIC, 161, 163}, {0.69f, 0.002f, MAGIC, 184, 184},
    {0.35f, 0.002f, MAGIC, 185, 185},  {0.38f, 0.0f, FIXED, 66, 66},     {0.34f, 0.0f, FIXED, 67, 67},
    {0.33f, 0.0f, FIXED, 246, 246},    {0.3f, 0.0f, FIXED, 73, 73},      {0.3f, 0.0f, FIXED, 83, 83},
    {0.3f, 0.0f, FIXED, 87, 87},       {0.3f, 0.0f, FIXED, 94, 94},      {0.3f, 0.0f, FIXED, 176, 176},
    {0.28f, 0.0f, FIXED, 81, 81},      {0.28f, 0.0f, FIXED, 139, 139},   {0.25f, 0.0f, FIXED, 172, 175},
    {0.2f, 0.0f, FIXED, 177, 177},     {0.35f, 0.0f, FIXED, 254, 255},
};

}  // namespace

void UpdateAttackAnimationSpeeds() {
    BmdModel& skeleton = g_ModelTable[MODEL_PLAYER];
    // Without an action array there is nothing to write to, and the loop below would go through a
    // null pointer.
    if (!skeleton.Actions) return;
    const float attack = g_HeroAttributes ? static_cast<float>(g_HeroAttributes->attackSpeed) : 0.0f;
    const float magic = g_HeroAttributes ? static_cast<float>(g_HeroAttributes->magicSpeed) : 0.0f;
    for (const SpeedRule& rule : kRules) {
        const float value = rule.source == ATTACK ? attack : rule.source == MAGIC ? magic : 0.0f;
        // Speeds are computed afresh from the base, not from the last result, so repeated calls do
        // not add up.
        const float speed = rule.base + rule.factor * value;
        // A range may be cut in the middle: for a skeleton with 168 actions, the rule for 165 to
        // 171 writes 165, 166 and 167 and stops. The speed belongs to the skeleton, so all bodies
        // that use it share it.
        for (int a = rule.first; a <= rule.last && a < skeleton.ActionCount; ++a) skeleton.Actions[a].PlaySpeed = speed;
    }
}
