// The data code's definitions of the network code's upward calls, for programs that do not link it.
#include "fakes/data/net_calls.h"

#include "fakes/fake_calls.h"
#include "net/upcalls.h"

namespace fakes {

bool g_bHeroRecord = false;
HeroSpeeds g_HeroSpeeds = {};

namespace {
const ResetHook s_Reset([] {
    g_bHeroRecord = false;
    g_HeroSpeeds = HeroSpeeds{};
});
}  // namespace

}  // namespace fakes

bool ReadHeroSpeeds(HeroSpeeds* speeds) {
    fakes::Record("ReadHeroSpeeds");
    if (!fakes::g_bHeroRecord) return false;
    *speeds = fakes::g_HeroSpeeds;
    return true;
}
