// Printf-style formatting of text-table entries with numbers, safe against the data's own specifiers.
#include "data/text_format.h"

#include <cstdio>
#include <cstring>

namespace {

// Copies the format, "%%" as a percent sign, and hands every specifier (flags, width and precision
// kept, length letters dropped) to put, which writes it or answers false to leave it as text.
template <class Put>
std::string FormatSpecifiers(const char* format, Put put) {
    std::string out;
    if (!format) return out;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        const char* q = p + 1;
        std::string flags;
        while (*q && std::strchr("-+ #0", *q)) flags += *q++;
        std::string width;
        while (*q >= '0' && *q <= '9' && width.size() < 3) width += *q++;
        std::string precision;
        if (*q == '.') {
            precision += *q++;
            while (*q >= '0' && *q <= '9' && precision.size() < 4) precision += *q++;
        }
        while (*q && std::strchr("hlLqjztI6432", *q)) ++q;  // length letters, including I64
        const char conv = *q;
        if (conv && put("%" + flags + width + precision, conv, out)) p = q + 1;
        else out += *p++;  // the specifier stays as text
    }
    return out;
}

}  // namespace

std::string FormatTextNumbers(const char* format, const int64_t* values, int count) {
    int next = 0;
    return FormatSpecifiers(format, [&](const std::string& spec, char conv, std::string& out) {
        if (!std::strchr("diuxX", conv) || next >= count) return false;
        const std::string specifier = spec + "ll" + conv;
        char buf[64];
        const long long v = static_cast<long long>(values[next++]);
        if (conv == 'd' || conv == 'i')
            std::snprintf(buf, sizeof buf, specifier.c_str(), v);
        else
            std::snprintf(buf, sizeof buf, specifier.c_str(), static_cast<unsigned long long>(v));
        out += buf;
        return true;
    });
}

std::string FormatTextReal(const char* format, double value) {
    bool used = false;
    return FormatSpecifiers(format, [&](const std::string& spec, char conv, std::string& out) {
        if (!std::strchr("fFeEgG", conv) || used) return false;
        used = true;
        char buf[512];
        std::snprintf(buf, sizeof buf, (spec + conv).c_str(), value);
        out += buf;
        return true;
    });
}

namespace {

// The format with its first %s replaced by the name, a '%' of the name kept as a percent sign.
std::string WithName(const char* format, const char* name) {
    std::string f = format ? format : "";
    for (size_t at = 0; at + 1 < f.size(); ++at) {
        if (f[at] != '%') continue;
        if (f[at + 1] == '%') {
            ++at;
            continue;
        }
        if (f[at + 1] != 's') continue;
        std::string escaped;
        for (const char* p = name ? name : ""; *p; ++p) escaped += *p == '%' ? std::string("%%") : std::string(1, *p);
        f.replace(at, 2, escaped);
        break;
    }
    return f;
}

}  // namespace

std::string FormatTextName(const char* format, const char* name) {
    return FormatTextNumbers(WithName(format, name).c_str(), nullptr, 0);
}

std::string FormatTextNames(const char* format, std::initializer_list<const char*> names) {
    std::string f = format ? format : "";
    for (const char* name : names) f = WithName(f.c_str(), name);
    return FormatTextNumbers(f.c_str(), nullptr, 0);
}

std::string FormatTextNameNumber(const char* format, const char* name, int64_t number) {
    return FormatTextNameNumbers(format, name, &number, 1);
}

std::string FormatTextNameNumbers(const char* format, const char* name, const int64_t* values, int count) {
    return FormatTextNumbers(WithName(format, name).c_str(), values, count);
}
