// Cuts a script line into fields once, at any of a set of separator characters, and hands them out in order.
#include "core/tokenizer.h"

CStringToken::CStringToken(const std::string& text, const std::string& separators)
    : m_Text(text), m_Separators(separators) {
    const auto npos = std::string::npos;
    auto start = m_Text.find_first_not_of(m_Separators, 0);
    auto end = start == npos ? npos : m_Text.find_first_of(m_Separators, start);
    while (start != npos || end != npos) {
        if (start == npos) break;  // only separators remain: no field starts there
        m_Tokens.push_back(m_Text.substr(start, end == npos ? npos : end - start));
        if (end == npos) break;
        AddEmptyFields(end);
        start = m_Text.find_first_not_of(m_Separators, end);
        end = start == npos ? npos : m_Text.find_first_of(m_Separators, start);
    }
}

// Where the whole separator string follows a separator literally, an empty field stands between them.
void CStringToken::AddEmptyFields(std::string::size_type separatorPos) {
    const size_t n = m_Separators.size();
    if (n == 0) return;
    for (size_t p = separatorPos + 1; p <= m_Text.size() && m_Text.compare(p, n, m_Separators) == 0; ++p)
        m_Tokens.emplace_back();
}

bool CStringToken::HasMoreTokens() const { return m_Cursor < m_Tokens.size(); }

std::string CStringToken::GetNextToken() {
    if (m_Cursor >= m_Tokens.size()) return std::string();
    return m_Tokens[m_Cursor++];
}
