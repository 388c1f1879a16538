// Fuzzes the settings-file parser and the text conversions: no crash, and a parsed file writes back clean.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/language_helper.h"
#include "platform/codepage.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            platform::IniDocument doc, again;
            doc.Parse(text);
            std::string written = doc.Serialize();
            again.Parse(written);
            // what we write we read back whole, and it writes the same again
            if (again.IsDamaged() || again.Serialize() != written) std::abort();
            break;
        }
        case 1: {
            static CLanguageHelper helper("Eng");
            std::string z(text.c_str());  // up to the first zero, as the texts are
            std::u16string wide;
            helper.ToWide(wide, z.c_str());
            std::string narrow;
            helper.ConvertText(narrow, z.c_str());
            CLanguageHelper::FindLineBreak(wide);
            break;
        }
        default: {
            std::u16string wide;
            platform::MultiByteToUtf16(949, text.data(), text.size(), wide);
            char out[17];
            size_t n = platform::Utf16ToMultiByteBounded(949, wide.c_str(), wide.size(), out, sizeof out);
            if (n >= sizeof out || out[n] != 0) std::abort();
            break;
        }
    }
    return 0;
}
