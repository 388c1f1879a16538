// Every frame a dev server test captures has the layout the client reads: a short or long answer fails the
// test that saw it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/answer_layouts.h"

inline void ExpectDevAnswerLayout(const uint8_t* frame, int length) {
    const std::string fault = DevAnswerLayoutFault(false, frame, static_cast<size_t>(length));
    if (!fault.empty()) ADD_FAILURE() << "answer layout: " << fault;
}

// A C1 answer of the opcode: its leading fields, then zeros to its full size.
inline std::vector<uint8_t> PaddedAnswer(uint8_t opcode, const std::vector<uint8_t>& fields, size_t size) {
    std::vector<uint8_t> frame = {0xC1, static_cast<uint8_t>(size), opcode};
    for (uint8_t b : fields) frame.push_back(b);
    frame.resize(size, 0);
    return frame;
}
