// Results of the shop's file layer.
#include "shop/result_info.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Fills a result's code, system error and message. SetResult overwrites an existing record and
// MakeResult returns a new one, both passing their arguments on to FormatResult. A message longer
// than 1023 characters is cut and stays terminated.
static void FormatResult(ResultInfo& r, int32_t code, uint32_t systemError, const char* format, va_list args) {
    r.m_iResultCode = code;
    r.m_dwSystemError = systemError;
    std::vsnprintf(r.m_szMessage, sizeof(r.m_szMessage), format, args);
}

void ResultInfo::SetSuccess() {
    m_iResultCode = 0;
    m_dwSystemError = 0;
    std::snprintf(m_szMessage, sizeof(m_szMessage), "Success");
}

void ResultInfo::SetResult(int32_t code, uint32_t systemError, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatResult(*this, code, systemError, format, args);
    va_end(args);
}

ResultInfo MakeResult(int32_t code, uint32_t systemError, const char* format, ...) {
    ResultInfo r;
    va_list args;
    va_start(args, format);
    FormatResult(r, code, systemError, format, args);
    va_end(args);
    return r;
}
