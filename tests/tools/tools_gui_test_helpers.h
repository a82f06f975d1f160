#pragma once
// tools_gui_test_helpers.h: what the data tools' window tests share: a copy of a
// real-world table opened in a table window, and reading a table back.
#include "engine/dbf/table.h"
#include "tablewin/table_window.h"

#include "support/temp_dir.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dorvak::tools::test {

/// Copies a fixture (with its memo and index files) into `dir`; the copy's path.
inline std::filesystem::path copyFixture(const dorvak::test::TempDir& dir, const std::string& name)
{
    const std::filesystem::path source = std::filesystem::path(DORVAK_FIXTURES) / "realworld" / name;
    const std::string stem = source.stem().string();
    for (const auto& entry : std::filesystem::directory_iterator(source.parent_path()))
        if (entry.path().stem() == stem)
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    return dir / name;
}

/// A table window over `file`, shown, on its first record.
inline std::unique_ptr<tablewin::TfrmTableForm> openForm(const std::filesystem::path& file)
{
    auto form = std::make_unique<tablewin::TfrmTableForm>();
    form->resize(700, 300);
    form->setFileName(QString::fromStdString(file.string()));
    form->openTable();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->goToRecord(1, 0);
    return form;
}

/// The values of one field of every record, as text (trailing blanks cut).
inline std::vector<std::string> columnTexts(const std::filesystem::path& file, const std::string& fieldName)
{
    auto table = dbf::Table::open(file, {});
    const int fieldIdx = table->fieldIndex(fieldName);
    std::vector<std::string> out;
    dbf::Value value;
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        table->read(recNo, fieldIdx, value);
        std::string text = value.toDisplayString();
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        out.push_back(text);
    }
    return out;
}

} // namespace dorvak::tools::test
