// The passes of transformed character bodies by skin: glow layers, hanging cloth, buff sparkles and
// the burst of the skin-248 body whose action change goes to the server.
#pragma once

#include "characters/passes/item_pass_dispatch.h"
#include "characters/model_pass_draw.h"

// The whole animation frame of the last skin-198 body drawn, shared by all of them.
extern int g_LastBodyFrame;

// True when the rule is a transformed-body rule and its passes were drawn.
bool RenderTransformedBodyPasses(const modelpass::ModelPassDraw& d, ItemModelRule rule, int model, float alpha,
                                 int flags);

// The logic tick's half of the skin-248 burst: the hero's action change drawn since the last tick is
// sent once. Other characters' bursts are never sent; the server tells us of its own characters.
void SendPendingBodyBurstRequest();
