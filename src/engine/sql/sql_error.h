#pragma once
// sql_error.h: the error of the SQL engine: a message and, for errors in the
// statement text, where they are (1-based line and column, in characters).

#include <stdexcept>
#include <string>

namespace dorvak::sql {

class SqlError : public std::runtime_error {
public:
    /// An error with no place in the text (a missing table, a failed write).
    explicit SqlError(const std::string& message) : std::runtime_error(message) {}
    /// "line 3, column 14: unexpected character '§'".
    SqlError(int line, int column, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
          m_line(line), m_column(column)
    {
    }

    int line() const { return m_line; }     // 0 when the error has no place
    int column() const { return m_column; }

private:
    int m_line = 0;
    int m_column = 0;
};

} // namespace dorvak::sql
