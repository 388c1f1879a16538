// The client's language and the code page of its texts: conversions to and from UTF-16 for text drawing.
#pragma once
#include <cstdint>
#include <string>

#include "platform/text_dc.h"

class CLanguageHelper {
public:
    // "ENG", "POR", "SPN", "RUS" in any case; anything else is English. Registers the instance.
    // Texts that are not UTF-8 are read in code page 949 (1251 for Russian).
    explicit CLanguageHelper(const char* languageCode);
    ~CLanguageHelper();
    CLanguageHelper(const CLanguageHelper&) = delete;
    CLanguageHelper& operator=(const CLanguageHelper&) = delete;

    uint8_t GetLanguage() const { return m_byLanguage; }
    int GetCodePage() const { return m_iCodePage; }
    int GetBytesPerChar() const { return m_iBytesPerChar; }

    static bool IsValidUtf8(const char* text);
    // UTF-8 texts convert as UTF-8, others in the language's code page. Returns the wide length;
    // a text that does not convert gives an empty result and 0.
    int ToWide(std::u16string& out, const char* text) const;
    // Code page 0 is the system code page. Returns the byte length; 0 with an empty result on failure.
    int ToMultiByte(std::string& out, const char16_t* wide, int codePage) const;
    // UTF-8 leaves as the system code page, anything else leaves as UTF-8.
    void ConvertText(std::string& out, const char* text) const;
    // Where to split a text into two lines: the blank nearest the middle, ties to the later one.
    static int FindLineBreak(const std::u16string& text);
    static char16_t ToHalfWidth(char16_t ch);

    // Text measuring and drawing on a memory device context. The narrow forms convert with ToWide
    // and use the whole converted text; the caller's byte count is not used.
    bool GetTextExtentW(platform::TextDC* dc, const char16_t* wide, int count, platform::TextSize* size) const;
    bool GetTextExtent(platform::TextDC* dc, const char* text, int byteCount, platform::TextSize* size) const;
    bool TextOut(platform::TextDC* dc, int x, int y, const char* text, int byteCount) const;

private:
    uint8_t m_byLanguage = 0;
    int m_iCodePage = 949;  // the code page of the game's texts; 1252 would garble them
    int m_iBytesPerChar = 2;
};

// The instance start-up made, or null outside its life.
CLanguageHelper* GetLanguageHelper();
