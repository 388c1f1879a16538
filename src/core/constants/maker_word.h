// The maker's word: a hero whose name holds it sends none of the guarded requests. Each rule
// spells it its own way, so both spellings stand here and each caller names the one it tests.
#pragma once

// The dual-weapon requests, the area attack, the staff emblem and the chat macro lines test this spelling.
constexpr char MAKER_WORD[] = "Halvorn";
// The skill requests, the viewport's hidden names, the typed chat lines and the world-6 view test this one.
constexpr char MAKER_WORD_LOWER[] = "halvorn";
// The summoner's cast tests this one, a word of its own: a hero whose name holds it casts the summons
// without their request.
constexpr char SUMMONER_HIDDEN_NAME[] = "uemzbyd";
