// The gamble shop's state: whether the NPC shop open now is the gamble shop.
#include "ui/windows/gamble_system.h"

CGambleSystem* GetGambleSystem() {
    static CGambleSystem s_instance;
    return &s_instance;
}
