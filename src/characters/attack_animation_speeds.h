// The play speeds of the player skeleton's attack and skill actions from the hero's speeds.
#pragma once

// Rewrites the speeds of the listed actions of model 1129 from the hero's attack speed A and magic
// speed M; actions the skeleton lacks are left out. Without hero attributes A and M count as 0.
void UpdateAttackAnimationSpeeds();
