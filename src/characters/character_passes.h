// The character frame passes (least form: the forward step of a walking character).
#pragma once

struct CHARACTER;

// Moves the body forward along its facing by its move speed and puts it on the ground (above it on
// the flying mount 7796 outside a safe zone).
void MoveCharacterForward(CHARACTER* character);
