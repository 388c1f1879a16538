// The arrival of monsters and summoned creatures that the viewport messages report as newly created.
#pragma once

struct CHARACTER;

// Alpha, action, sound and spawn effects by monster type.
void PlayMonsterAppearance(CHARACTER* character);
