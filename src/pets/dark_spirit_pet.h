// The dark spirit pet of a character: its calls from the character code are declared in characters/upcalls.h.
#pragma once
