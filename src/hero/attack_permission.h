// Attack permission of the hero (least form: whether the hero has a target in the character table).
#pragma once

// May the hero attack its current target.
bool CanAttackCharacter();
