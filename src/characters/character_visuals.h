// The per-frame visuals of a character (least form: the head turns toward its target angle).
#pragma once

struct CHARACTER;
struct OBJECT;

void UpdateCharacterVisuals(CHARACTER* character, OBJECT* object);
