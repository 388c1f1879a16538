// Small services of the world modules that other floors ask by name: the siege camera area's fog, the
// siege model 696's per-tick step, the ZozAvuz war state, the Zedivez direction's states, the Durizi Ridazi
// holy-item carrier and the duellists' marks.
#include "world_modules/world_modules.h"
#include "world_behaviours/world_hooks.h"
#include "ui/framework/upcalls.h"
#include "characters/upcalls.h"
#include "world_modules/event_world_state.h"
#include "world_modules/world_music.h"
#include "world/upcalls.h"

#include <cstdlib>
#include <cstring>

#include "assets/load_data.h"
#include "characters/character_actions.h"
#include "assets/monster_models.h"
#include "core/math_3d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "world/ambient_creatures.h"
#include "world_modules/screen_overlays.h"
#include "world/terrain_grids.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/duel_manager.h"

namespace CastleSiegeWorld {
void EnableFog(const float colour[3]) {
    const float rgba[4] = {colour[0], colour[1], colour[2], 1.0f};
    gl.Enable(GL_FOG);
    gl.Fogi(GL_FOG_MODE, GL_LINEAR);
    gl.Fogfv(GL_FOG_COLOR, rgba);
    gl.Fogf(GL_FOG_START, 2000.0f);
    gl.Fogf(GL_FOG_END, 2700.0f);
}

void DisableFog() { gl.Disable(GL_FOG); }
}  // namespace CastleSiegeWorld

// Model 696's look comes from the siege module's skill and mesh passes (its sparks, pulsing light and
// passes by level); this per-tick step has nothing of its own to do.
void UpdateType696Effect(OBJECT* /*object*/) {}

bool IsZozAvuzWarState() { return IsZozAvuzWorld() && ZozAvuz34::IsWarState(); }

int GetZedivezEventState() { return CDirection::GetInstance()->m_ZedivezDirection.m_iState; }
int GetZedivezDetailState() { return CDirection::GetInstance()->m_ZedivezDirection.m_iBossBattleState; }
// The carrier the Durizi Ridazi's score message last named runs with the holy item.
bool IsHolyItemHolder(CHARACTER* character) {
    const uint16_t carrier = CursedTemple::GetInstance()->m_wHolyItemHolderKey;
    return character && carrier != 0xFFFF && g_MapManager.IsCursedTemple() &&
           static_cast<uint16_t>(character->Key) == carrier;
}
// The renderer marks the duellists themselves, not their summons: the opponent first.
int GetDuelistIndex(CHARACTER* character) {
    if (!character || !g_DuelMgr.IsDuelEnabled()) return -1;
    if (g_DuelMgr.IsDuelPlayer(character, 1, 0)) return 1;
    if (g_DuelMgr.IsDuelPlayer(character, 0, 0)) return 0;
    return -1;
}
