// The maker's word: a hero whose name holds it (exact bytes) sends none of the guarded requests.
#pragma once

constexpr char MAKER_WORD[] = "Halvorn";
