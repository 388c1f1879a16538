// Releasing the cloth objects of a character's body, of its body parts and of one given part.
#pragma once

struct CHARACTER;
struct OBJECT;
struct CharacterPart;

// Any argument may be null. The object's cloth array is released and deleted; each of the six body
// parts' and the given part's cloth objects are released and deleted.
void DeleteCharacterCloth(CHARACTER* character, OBJECT* object, CharacterPart* part);
