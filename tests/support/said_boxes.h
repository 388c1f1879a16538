// The message boxes a headless client said on standard error, captured for a test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_support {

// Captures standard error from Start until Stop (or destruction); Texts answers the text of every box
// said since Start, in order ("[message box] caption: text" lines).
class SaidBoxes {
public:
    ~SaidBoxes() { Stop(); }
    void Start() {
        Stop();
        m_Said.clear();
        m_Boxes.clear();
        ::testing::internal::CaptureStderr();
        m_bCapturing = true;
    }
    void Stop() {
        if (!m_bCapturing) return;
        Take(::testing::internal::GetCapturedStderr());
        m_bCapturing = false;
    }
    const std::vector<std::string>& Texts() {
        Refresh();
        return m_Said;
    }
    // "caption|text" of every box said since Start.
    const std::vector<std::string>& Boxes() {
        Refresh();
        return m_Boxes;
    }

private:
    void Refresh() {
        if (!m_bCapturing) return;
        Take(::testing::internal::GetCapturedStderr());
        ::testing::internal::CaptureStderr();
    }
    // A box runs from its head to the next box's head: a text may hold line breaks.
    void Take(const std::string& err) {
        const std::string head = "[message box] ";
        size_t at = err.compare(0, head.size(), head) == 0 ? 0 : err.find("\n" + head);
        if (at != std::string::npos && at != 0) ++at;
        while (at != std::string::npos) {
            size_t next = err.find("\n" + head, at);
            std::string box = err.substr(at + head.size(), next == std::string::npos ? std::string::npos : next - at - head.size());
            if (next == std::string::npos && !box.empty() && box.back() == '\n') box.pop_back();
            const size_t colon = box.find(": ");
            const std::string caption = colon == std::string::npos ? box : box.substr(0, colon);
            const std::string text = colon == std::string::npos ? std::string() : box.substr(colon + 2);
            m_Said.push_back(text);
            m_Boxes.push_back(caption + "|" + text);
            at = next == std::string::npos ? next : next + 1;
        }
    }
    std::vector<std::string> m_Said;
    std::vector<std::string> m_Boxes;
    bool m_bCapturing = false;
};

}  // namespace test_support
