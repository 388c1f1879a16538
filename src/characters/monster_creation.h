// Monster and NPC creation by type: the world handlers first, then the creation table, then the record set-up.
#pragma once

struct CHARACTER;

// A ready record of g_Characters for the server's monster type, tile and key; never null on the table
// path (the spare record 400 when every record is live). Only the low byte of each tile counts.
CHARACTER* CreateMonsterByType(int type, int tileX, int tileY, int key);
// The NPC with wings, helm to boots and its flying action (type 257).
void DressWingedNpc(CHARACTER* character);
