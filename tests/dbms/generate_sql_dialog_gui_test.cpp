// The Generate SQL Scripts dialog: the preview follows the options, an edited
// script is guarded by a question, and a save writes every record.
#include "dbms/generate_sql_dialog.h"

#include "model/table_model.h"
#include "support/modal_answerer.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::dbms {
namespace {

using namespace dorvak::test;

class GenerateSqlDialogTest : public ::testing::Test {
protected:
    GenerateSqlDialogTest()
    {
        std::vector<std::vector<dbf::Value>> rows;
        for (int i = 1; i <= 25; ++i)
            rows.push_back({integer(i), text(i == 2 ? "O'Brien" : "name " + std::to_string(i))});
        makeTable(dir / "people.dbf", {field("ID", 'I'), field("NAME", 'C', 20)}, rows);
        model.open(QString::fromStdString((dir / "people.dbf").string()));
        dialog.setTable(&model, QString::fromStdString((dir / "people.dbf").string()));
    }
    QStringList lines() const { return dialog.findChild<QPlainTextEdit*>("seScript")->toPlainText().split('\n'); }
    template <typename T> T* child(const char* name) const { return dialog.findChild<T*>(QLatin1String(name)); }

    TempDir dir;
    model::TableModel model;
    TfrmGenerateSQL dialog;
};

TEST_F(GenerateSqlDialogTest, ThePreviewFollowsTheOptions)
{
    dialog.show();
    QStringList script = lines();
    EXPECT_EQ(script.filter(QStringLiteral("INSERT INTO people VALUES")).size(), 10);
    EXPECT_EQ(script.last(), QStringLiteral("-- and so on..."));
    EXPECT_TRUE(script.contains(QStringLiteral("INSERT INTO people VALUES (2, 'O''Brien');")));
    EXPECT_TRUE(script.contains(QStringLiteral("\tNAME Character(20) NOT NULL);"))) << "no system chosen";

    child<QComboBox>("cbSyntax")->setCurrentIndex(1);
    EXPECT_TRUE(lines().contains(QStringLiteral("\tNAME character varying(20) NOT NULL);")));

    EXPECT_FALSE(child<QSpinBox>("edGoStep")->isEnabled());
    child<QCheckBox>("cbAddGo")->setChecked(true);
    EXPECT_TRUE(child<QSpinBox>("edGoStep")->isEnabled());
    child<QSpinBox>("edGoStep")->setValue(4);
    child<QCheckBox>("cbUseBrackets")->setChecked(true);
    script = lines();
    EXPECT_EQ(script.filter(QStringLiteral("GO")).size(), 1 + 2) << "after CREATE TABLE, the 4th and 8th INSERT";
    EXPECT_TRUE(script.contains(QStringLiteral("CREATE TABLE [people] (")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Generate SQL Scripts"));
}

TEST_F(GenerateSqlDialogTest, EditsAreGuardedAndASaveWritesEveryRecord)
{
    dialog.show();
    auto* editor = child<QPlainTextEdit>("seScript");
    editor->setPlainText(QStringLiteral("-- my own script"));
    EXPECT_TRUE(dialog.FChanged());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Generate SQL Scripts - [*]"));

    {
        ModalAnswerer answerer({QMessageBox::No});
        child<QCheckBox>("cbSelect")->setChecked(true);
        EXPECT_EQ(answerer.asked().size(), 1);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("-- my own script")) << "No keeps the edits";
    }
    const QString kept = QString::fromStdString((dir / "kept.sql").string());
    {
        ModalAnswerer answerer({QMessageBox::No});
        ASSERT_TRUE(dialog.saveScript(kept));
    }
    EXPECT_EQ(readFile(dir / "kept.sql"), "-- my own script\r\n");

    {
        ModalAnswerer answerer({QMessageBox::Yes});
        dialog.GenerateSQLScript();
    }
    EXPECT_FALSE(dialog.FChanged());
    EXPECT_TRUE(lines().contains(QStringLiteral("SELECT ")));

    child<QComboBox>("cbEncoding")->setCurrentIndex(2);
    const QString all = QString::fromStdString((dir / "all.sql").string());
    ASSERT_TRUE(dialog.saveScript(all));
    const std::string saved = readFile(dir / "all.sql");
    EXPECT_EQ(saved.substr(0, 3), "\xEF\xBB\xBF");
    size_t inserts = 0;
    for (size_t at = saved.find("INSERT INTO"); at != std::string::npos; at = saved.find("INSERT INTO", at + 1))
        ++inserts;
    EXPECT_EQ(inserts, 25u);
    EXPECT_EQ(saved.find("and so on"), std::string::npos);
    EXPECT_NE(saved.find("INSERT INTO people VALUES (25, 'name 25');\r\n"), std::string::npos);
}

} // namespace
} // namespace dorvak::dbms
