// The receive handlers' definitions of the classic interface's upward calls, for programs that do not
// link them: the letter-text handler notes the index of the message it was given.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

void ReceiveLetterText(const uint8_t* packet) {
    fakes::Record("ReceiveLetterText", std::to_string(packet[4] | (packet[5] << 8)));
}
