// Creating, finding and deleting the records of the character table (least form: the deletion a
// world change needs).
#pragma once

// Marks every live character whose key differs from `key` dead (-1 keeps none); returns 400.
int DeleteCharactersExcept(int key);
// Frees the per-character allocations of every record (shutdown); the records stay usable.
void ReleaseAllCharacters();
