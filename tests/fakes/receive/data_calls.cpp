// The receive code's definitions of the data code's upward calls, for programs that do not link it.
#include "fakes/receive/data_calls.h"

#include <string>

#include "data/object_records.h"
#include "data/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

std::vector<DeletedBuffEffect> g_DeletedBuffEffects;

namespace {
const ResetHook s_Reset([] { g_DeletedBuffEffects.clear(); });
}  // namespace

}  // namespace fakes

void DeleteBuffEffect(int32_t buff, OBJECT* object) {
    fakes::Record("DeleteBuffEffect", std::to_string(buff));
    fakes::g_DeletedBuffEffects.push_back({buff, object, object && object->Buffs.IsBuffed(buff)});
}
