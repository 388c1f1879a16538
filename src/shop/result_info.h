// The result of every step of the shop's downloads and list loads: a code, the system's error number and
// a message naming what failed.
#pragma once
#include <cstdint>

struct ResultInfo {
    int32_t m_iResultCode = 0;
    uint32_t m_dwSystemError = 0;
    char m_szMessage[1024] = "Success";

    bool IsSuccess() const { return m_iResultCode == 0 && m_dwSystemError == 0; }
    void SetSuccess();
    void SetResult(int32_t code, uint32_t systemError, const char* format, ...) __attribute__((format(printf, 4, 5)));
    const char* GetMessage() const { return m_szMessage; }
};

ResultInfo MakeResult(int32_t code, uint32_t systemError, const char* format, ...) __attribute__((format(printf, 3, 4)));
