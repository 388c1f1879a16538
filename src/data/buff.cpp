// The buff set of an object (least form) and the hero's set.
#include "data/buff.h"

Buff& HeroBuffs() {
    static Buff s_HeroBuffs;
    return s_HeroBuffs;
}
