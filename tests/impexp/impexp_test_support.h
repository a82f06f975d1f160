#pragma once
// impexp_test_support.h: a progress window that records what it was told, and
// running the independent readers (python3 with openpyxl, xlrd) on our files.

#include "engine/dbf/table.h"
#include "impexp/progress.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dorvak::test {

using impexp::Progress;

class RecordingProgress : public Progress {
public:
    explicit RecordingProgress(qint64 cancelAt = -1) : m_cancelAt(cancelAt) {}
    void ShowProgress(qint64 minimum, qint64 maximum, const QString& fmt) override
    {
        ++shown;
        this->minimum = minimum;
        this->maximum = maximum;
        format = fmt;
    }
    bool UpdateProgress(qint64 position) override
    {
        updates.push_back(position);
        return position != m_cancelAt;
    }
    void HideProgress() override { ++hidden; }
    void ShowWarning(const QString& text) override { warnings.push_back(text); }

    int shown = 0;
    int hidden = 0;
    qint64 minimum = -1;
    qint64 maximum = -1;
    QString format;
    std::vector<qint64> updates;
    std::vector<QString> warnings;

private:
    qint64 m_cancelAt;
};

/// A path as the import and export functions take it.
inline QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

/// The user fields of a table as "NAME C10", "QTY N10.2", "ID I4 autoinc", and
/// with `showNull` " null" after a field that accepts NULL.
inline std::vector<std::string> structure(const std::filesystem::path& path, bool showNull = false)
{
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    std::vector<std::string> fields;
    for (int fieldIdx : table->userFields()) {
        const dbf::Field& field = table->fields()[static_cast<size_t>(fieldIdx)];
        std::string text = field.name + " " + field.type + std::to_string(field.width);
        if (field.decimals)
            text += "." + std::to_string(field.decimals);
        if (field.isAutoinc())
            text += " autoinc";
        else if (showNull && field.acceptsNull())
            text += " null";
        fields.push_back(text);
    }
    return fields;
}

/// Runs `python3 -c script args...` (the python3 that has the Debian packages) and returns what it printed; "ERROR" and the
/// exit status when it failed.
inline std::string runPython(const std::string& script, const std::vector<std::string>& args)
{
    auto quote = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) {
            if (c == '\'')
                q += "'\\''";
            else
                q += c;
        }
        return q + "'";
    };
    std::string command = std::string(DORVAK_PYTHON) + " -c " + quote(script);
    for (const std::string& a : args)
        command += " " + quote(a);
    command += " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "ERROR popen";
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    if (status != 0)
        out = "ERROR " + std::to_string(status) + "\n" + out;
    return out;
}

} // namespace dorvak::test
