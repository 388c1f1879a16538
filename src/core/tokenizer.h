// Cuts a script line into fields once, at any of a set of separator characters, and hands them out in order.
#pragma once
#include <string>
#include <vector>

class CStringToken {
public:
    CStringToken(const std::string& text, const std::string& separators);
    virtual ~CStringToken() = default;

    bool HasMoreTokens() const;
    // The next field; an empty string once all fields were handed out.
    std::string GetNextToken();

private:
    void AddEmptyFields(std::string::size_type separatorPos);

    std::string m_Text;
    std::string m_Separators;
    std::vector<std::string> m_Tokens;
    size_t m_Cursor = 0;
};
