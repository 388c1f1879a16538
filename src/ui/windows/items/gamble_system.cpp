// The gamble shop's state: one instance for the client.
#include "ui/windows/items/gamble_system.h"

GambleSystem* GetGambleSystem() {
    static GambleSystem s_instance;
    return &s_instance;
}
