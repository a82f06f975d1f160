// The import wizard driven through its pages as a user does: CSV files with a
// names row, a types row, quoted line breaks and UTF-8 into new and existing
// tables (read back by dbfread), the preview against the records imported, the
// types inferred for a new table, the checks of the first page, XML with a map
// file, and what is left behind when an import fails.
#include "impexp/import_wizard.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"

#include "impexp/impexp_test_support.h"
#include "support/modal_answerer.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace dorvak::impexp {
namespace {

using namespace dorvak::test;
namespace fs = std::filesystem;

// Each test gets a new wizard, shown so that isVisible on its widgets reports real visibility. dir
// is declared before wizard, so the wizard is destroyed before the folder.
class ImportWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wizard = std::make_unique<TfrmImportWizard>();
        wizard->show();
    }

    // Finds a child widget by its object name. A name that is not found is reported with the name,
    // and null is returned.
    template <typename T> T* child(const char* name) const
    {
        T* found = wizard->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // btNext also runs the import on the last page, where its text is "&Import".
    void next() { child<QPushButton>("btNext")->click(); }
    // Fills the first page's source and target fields; the wizard reads them when Next is clicked.
    void files(const fs::path& source, const fs::path& target)
    {
        child<QLineEdit>("edOpen")->setText(q(source));
        child<QLineEdit>("edSave")->setText(q(target));
    }
    /// The preview grid's rows as texts joined by "|".
    std::vector<std::string> preview(const char* grid = "grPreview") const
    {
        // The grid's texts come from its model, row by row and column by column, so rows can be
        // compared as "a|b|c".
        QAbstractItemModel* model = child<QTableView>(grid)->model();
        std::vector<std::string> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            rows.push_back(cells.join(u'|').toStdString());
        }
        return rows;
    }
    /// The first `count` records of a table the way the preview shows them.
    static std::vector<std::string> records(const fs::path& table, int count)
    {
        std::vector<std::string> rows;
        // Reads the written table through the same ReadPreviewRows, and an unreadable value
        // becomes "Error" as in the grid, so records() and preview() can be compared directly.
        for (const auto& values : ReadPreviewRows(q(table), count).rows) {
            QStringList cells;
            for (const auto& value : values)
                cells << value.value_or(QStringLiteral("Error"));
            rows.push_back(cells.join(u'|').toStdString());
        }
        return rows;
    }
    // Opens the table anew on each call, so it sees what the import wrote.
    static uint32_t recordCount(const fs::path& table) { return dbf::Table::open(table)->recordCount(); }

    TempDir dir;
    std::unique_ptr<TfrmImportWizard> wizard;
};

// Twelve records as a spreadsheet writes them: UTF-8, a semicolon, a names row,
// a types row and a quoted value that spans lines.
std::string calcCsv()
{
    // The second row names each column's type; "x" under price is a value Numeric cannot take.
    std::string csv = "id;name;price;born;member\n"
                      "Integer;Character(20,0);Numeric(8,2);Date;Logical\n"
                      "1;\"Zo\xC3\xAB M\xC3\xBCller\";12.50;1990-04-01;T\n"
                      "2;\"two\nlines\";3;1985-12-31;F\n"
                      "3;\"say \"\"hi\"\"\";x;2000-02-29;T\n";
    // Records 4 to 12. The day is id % 9 + 1, so id 4 gives "2001-01-05", id 8 gives day 9 and id
    // 9 wraps to day 1, which keeps every day a single valid digit.
    for (int id = 4; id <= 12; ++id)
        csv += std::to_string(id) + ";item " + std::to_string(id) + ";" + std::to_string(id) + ".25;2001-01-0" +
               std::to_string(id % 9 + 1) + ";F\n";
    return csv;
}

TEST_F(ImportWizardTest, CsvWithNamesAndTypesRowsIntoANewTableThePreviewShowsTheFirstTenRecords)
{
    writeFile(dir / "calc.csv", calcCsv());
    files(dir / "calc.csv", dir / "people.dbf");
    // answers collects the texts of the message boxes shown while it is in scope.
    ModalAnswerer answers;
    next();
    ASSERT_EQ(wizard->currentPage(), TfrmImportWizard::CsvPage);
    EXPECT_EQ(child<QComboBox>("cbEncoding")->currentText(), QStringLiteral("UTF-8")) << "proposed for the file";
    child<QCheckBox>("cb1row")->setChecked(true);
    child<QCheckBox>("cb2row")->setChecked(true);
    // Checking both rows moves the first data row to 3: the names row is 1 and the types row is 2.
    EXPECT_EQ(child<QSpinBox>("udStartRow")->value(), 3) << "the start moves past both header rows";
    const std::vector<std::string> shown = preview();
    // Twelve records exist, but the preview holds ten.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], "1|Zo\xC3\xAB M\xC3\xBCller|12.50|1990-04-01|T");
    // The Numeric(8,2) field shows "3" as "3.00", and the quoted line break stays inside the
    // value.
    EXPECT_EQ(shown[1], "2|two\nlines|3.00|1985-12-31|F");
    EXPECT_EQ(shown[2], "3|say \"hi\"|Error|2000-02-29|T") << "a value the field cannot take shows as Error";

    next();
    EXPECT_EQ(
        child<QLineEdit>("edCommLine")->text(),
        QStringLiteral("-i \"%1\" \"%2\" \";\" 3 -frfn -srft -utf8").arg(q(dir / "calc.csv"), q(dir / "people.dbf")));
    EXPECT_EQ(child<QPushButton>("btNext")->text(), QStringLiteral("&Import"));
    next();
    // Accepted, with no message box asked, as the next line checks.
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_TRUE(answers.asked().isEmpty()) << answers.asked().join('\n').toStdString();

    // The first ten stored records match the preview, the bad price included.
    EXPECT_EQ(records(dir / "people.dbf", 10), shown);
    EXPECT_EQ(recordCount(dir / "people.dbf"), 12u);
    // dbfread reads the table independently of the program's own code.
    const std::string read = runPython(
        "import dbfread,sys\n"
        "for r in dbfread.DBF(sys.argv[1]): print(repr((r['ID'],r['NAME'],r['PRICE'],str(r['BORN']),r['MEMBER'])))",
        {(dir / "people.dbf").string()});
    // Only the text before the fourth record is compared. The price "x" was stored so that dbfread
    // reads it as None.
    EXPECT_EQ(read.substr(0, read.find("(4,")), "(1, 'Zo\xC3\xAB M\xC3\xBCller', 12.5, '1990-04-01', True)\n"
                                                "(2, 'two\\nlines', 3.0, '1985-12-31', False)\n"
                                                "(3, 'say \"hi\"', None, '2000-02-29', True)\n");
}

TEST_F(ImportWizardTest, ANewTableWithoutTypesRowGetsTheInferredTypesAsTheUserChangedThem)
{
    writeFile(dir / "sales.csv", "sku,qty,price,sold,note\n"
                                 "A1,3,1.5,2024-01-31,first\n"
                                 "B2,12,10.25,2024-02-01,\"a, b\"\n");
    // A target without an extension ends up as sales.dbf, as the checks below show.
    files(dir / "sales.csv", dir / "sales");
    ModalAnswerer answers;
    next();
    // The file uses commas, so the delimiter is changed first.
    child<QComboBox>("cbDelimiter")->setCurrentText(QStringLiteral(","));
    child<QCheckBox>("cb1row")->setChecked(true);
    auto* types = child<QTableWidget>("grTypes");
    ASSERT_TRUE(types->isVisible());
    QStringList inferred;
    for (int row = 0; row < types->rowCount(); ++row)
        inferred << types->item(row, 0)->text() + ' ' + types->item(row, 1)->text();
    // The types are inferred as in InferFieldType: SKU is 2 wide from "A1" and "B2", NOTE is 5
    // wide from "first", and PRICE is Numeric(5,2) from "10.25".
    EXPECT_EQ(inferred.join(", "), QStringLiteral("SKU Character(2,0), QTY Integer(4,0), PRICE Numeric(5,2), "
                                                  "SOLD Date(8,0), NOTE Character(5,0)"));
    // The edited cell is what the import uses for SKU, so the table gets C10 instead of C2.
    types->item(0, 1)->setText(QStringLiteral("Character(10,0)")); // room for longer codes later
    EXPECT_EQ(preview(), (std::vector<std::string>{"A1|3|1.50|2024-01-31|first", "B2|12|10.25|2024-02-01|a, b"}));
    // Two clicks: one to the command-line page, then Import.
    next();
    next();
    ASSERT_EQ(wizard->result(), QDialog::Accepted) << answers.asked().join('\n').toStdString();
    EXPECT_EQ(structure(dir / "sales.dbf"),
              (std::vector<std::string>{"SKU C10", "QTY I4", "PRICE N5.2", "SOLD D8", "NOTE C5"}));
    EXPECT_EQ(records(dir / "sales.dbf", 5),
              (std::vector<std::string>{"A1|3|1.50|2024-01-31|first", "B2|12|10.25|2024-02-01|a, b"}));
}

TEST_F(ImportWizardTest, IntoAnExistingTableColumnsGoToTheFieldsOfTheirNamesAndAFailureChangesNothing)
{
    // The target exists before the wizard runs, so its own field types are used.
    CreateImportTable(q(dir / "stock.dbf"),
                      {{"name", "Character(10,0)"}, {"qty", "Numeric(5,0)"}, {"note", "Character(5,0)"}});
    writeFile(dir / "in.csv", "qty;name;extra\n5;apple;x\n7;pear;y\n");
    files(dir / "in.csv", dir / "stock.dbf");
    ModalAnswerer answers;
    next();
    child<QCheckBox>("cb1row")->setChecked(true);
    EXPECT_FALSE(child<QTableWidget>("grTypes")->isVisible()) << "an existing table keeps its types";
    // Columns go to fields by name: qty and name swap places, note has no column and stays empty,
    // and extra has no field and is dropped.
    EXPECT_EQ(preview(), (std::vector<std::string>{"apple|5|", "pear|7|"}));
    next();
    next();
    ASSERT_EQ(wizard->result(), QDialog::Accepted) << answers.asked().join('\n').toStdString();
    EXPECT_EQ(records(dir / "stock.dbf", 5), (std::vector<std::string>{"apple|5|", "pear|7|"}));

    // The third line has a value too many: nothing of this file stays.
    writeFile(dir / "bad.csv", "qty;name\n1;fig\n2;kiwi;extra\n");
    // A new wizard for the second file. answers is still in scope, so its last text is the error
    // of this import.
    wizard = std::make_unique<TfrmImportWizard>();
    wizard->show();
    files(dir / "bad.csv", dir / "stock.dbf");
    next();
    child<QCheckBox>("cb1row")->setChecked(true);
    next();
    next();
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    EXPECT_TRUE(answers.asked().last().contains(QLatin1String("line 3"))) << answers.asked().join('\n').toStdString();
    // The valid line "1;fig" is not kept either: stock.dbf still holds only the first two records.
    EXPECT_EQ(records(dir / "stock.dbf", 5), (std::vector<std::string>{"apple|5|", "pear|7|"}));
}

// The types are inferred from the first thousand records; a fault after them
// ends the import, and the table made for it goes again.
TEST_F(ImportWizardTest, AFailedImportLeavesNoNewTable)
{
    std::string csv = "n\n";
    for (int line = 1; line <= 1005; ++line)
        csv += std::to_string(line) + "\n";
    csv += "1;2\n";
    writeFile(dir / "long.csv", csv);
    files(dir / "long.csv", dir / "long.dbf");
    ModalAnswerer answers;
    next();
    child<QCheckBox>("cb1row")->setChecked(true);
    child<QCheckBox>("cb1row")->setChecked(true);
    next();
    next();
    // The fault shows only during the import, so the wizard ends Rejected.
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    EXPECT_FALSE(fs::exists(dir / "long.dbf"));
}

TEST_F(ImportWizardTest, TheFirstPageKeepsTheUserUntilBothFilesAreGiven)
{
    writeFile(dir / "a.csv", "x\n1\n");
    // Each case fills both fields, clicks Next and expects the first page to stay, with exactly
    // one warning.
    struct Case {
        const char* what;
        QString source;
        QString target;
        QString warning;
    };
    const Case cases[] = {
        {"no source", "", "out.dbf", "Please specify input file name"},
        {"a missing source", q(dir / "none.csv"), "out.dbf",
         QStringLiteral("File \"%1\" not found").arg(q(dir / "none.csv"))},
        {"no destination", "  " + q(dir / "a.csv") + " ", "  ", "Please specify output file name"},
    };
    for (const Case& c : cases) {
        // A new answerer for each case, so asked() holds only this case's warning.
        ModalAnswerer answers;
        child<QLineEdit>("edOpen")->setText(c.source);
        child<QLineEdit>("edSave")->setText(c.target);
        next();
        EXPECT_EQ(wizard->currentPage(), TfrmImportWizard::WelcomePage) << c.what;
        EXPECT_EQ(answers.asked(), QStringList{c.warning}) << c.what;
    }
    // The third case left the trimmed source in the field.
    EXPECT_EQ(child<QLineEdit>("edOpen")->text(), q(dir / "a.csv")) << "the names are trimmed";
}

TEST_F(ImportWizardTest, TheNamesRowBoxRulesTheTypesRowBoxAndTheStartRow)
{
    writeFile(dir / "a.txt", "a;b\n1;2\n3;4\n");
    files(dir / "a.txt", dir / "a.dbf");
    ModalAnswerer answers;
    next();
    EXPECT_EQ(wizard->currentPage(), TfrmImportWizard::CsvPage) << "any extension but .xml is CSV";
    auto* names = child<QCheckBox>("cb1row");
    auto* types = child<QCheckBox>("cb2row");
    // The types row box stays disabled until the names row is checked.
    EXPECT_FALSE(types->isEnabled());
    names->setChecked(true);
    types->setChecked(true);
    // Unchecking the names row also unchecks and disables the types row, and the start row falls
    // back to 1.
    names->setChecked(false);
    EXPECT_FALSE(types->isChecked());
    EXPECT_FALSE(types->isEnabled());
    EXPECT_EQ(child<QSpinBox>("udStartRow")->value(), 1);
    // Without a names row, the first line "a;b" is shown as data.
    EXPECT_EQ(preview(), (std::vector<std::string>{"a|b", "1|2", "3|4"}));
}

/// A map: one record per item, its title and price, and the document's date.
void writeItemsMap(const TempDir& dir)
{
    CreateImportTable(q(dir / "map.dbf"), {{"xmltagname", "Character(80,0)"},
                                           {"name", "Character(10,0)"},
                                           {"type", "Character(20,0)"},
                                           {"width", "Numeric(3,0)"},
                                           {"decimal", "Numeric(2,0)"},
                                           {"nextvalue", "Numeric(5,0)"},
                                           {"step", "Numeric(3,0)"},
                                           {"null", "Character(5,0)"}});
    // A connection on the folder, so SQL can fill the map table created above by its file name.
    sql::Connection map(dir.path());
    for (const char* row :
         {"'root -> items -> item', '', '', 0, 0", "'root -> items -> item -> title', 'TITLE', 'Character', 10, 0",
          "'root -> items -> item -> price', 'PRICE', 'Numeric', 8, 2", "'root -> date', 'DOCDATE', 'Date', 8, 0"})
        map.execute(std::string("INSERT INTO map (xmltagname, name, type, width, decimal) VALUES (") + row + ")");
}

TEST_F(ImportWizardTest, XmlWithAMapFileShowsTheMappedRowsAndImportsThem)
{
    writeFile(dir / "Items.XML", "<?xml version=\"1.0\"?>\n<root><date>2024-03-05</date><items>"
                                 "<item><title>Dune</title><price>1.5</price></item>"
                                 "<item><title>Emma</title><price>7</price></item></items></root>\n");
    writeItemsMap(dir);
    files(dir / "Items.XML", dir / "items.dbf");
    ModalAnswerer answers;
    next();
    ASSERT_EQ(wizard->currentPage(), TfrmImportWizard::XmlPage) << "data.XML skips the CSV options";
    EXPECT_TRUE(child<QLabel>("lbXMLStatus")->text().endsWith(QLatin1String("the document has no HEAD element")))
        << "without a map the document must be of the program's own form";
    child<QCheckBox>("cbUseMap")->setChecked(true);
    child<QLineEdit>("edMap")->setText(q(dir / "map.dbf"));
    // setText does not emit editingFinished, so it is emitted by hand for the wizard to take the
    // map and fill the preview.
    Q_EMIT child<QLineEdit>("edMap")->editingFinished();
    // The date from the document's root is repeated in each item's record, and the prices show two
    // decimals.
    EXPECT_EQ(preview("grXMLPreview"), (std::vector<std::string>{"Dune|1.50|2024-03-05", "Emma|7.00|2024-03-05"}));
    next();
    // The command line gives the target as its folder with a trailing slash, then the map file.
    EXPECT_EQ(
        child<QLineEdit>("edCommLine")->text(),
        QStringLiteral("-icx \"%1\" \"%2/\" \"%3\"").arg(q(dir / "Items.XML"), q(dir.path()), q(dir / "map.dbf")));
    next();
    ASSERT_EQ(wizard->result(), QDialog::Accepted) << answers.asked().join('\n').toStdString();
    EXPECT_EQ(records(dir / "items.dbf", 5),
              (std::vector<std::string>{"Dune|1.50|2024-03-05", "Emma|7.00|2024-03-05"}));
    EXPECT_TRUE(answers.asked().isEmpty()) << answers.asked().join('\n').toStdString();
}

// Only the head of the file is read for the preview: a fault far below it (here
// a NUL byte, which the import refuses) does not stop the preview.
TEST_F(ImportWizardTest, ThePreviewReadsOnlyTheHeadOfTheFile)
{
    std::string csv;
    for (int line = 1; line <= 40; ++line)
        csv += std::to_string(line) + ";x\n";
    // The length 5 keeps the NUL byte, which would end a plain C string literal.
    csv += std::string("41;\0\n", 5);
    writeFile(dir / "big.csv", csv);
    files(dir / "big.csv", dir / "big.dbf");
    ModalAnswerer answers;
    next();
    ASSERT_EQ(preview().size(), 10u);
    EXPECT_EQ(preview().back(), "10|x");
    EXPECT_TRUE(answers.asked().isEmpty()) << answers.asked().join('\n').toStdString();
}

TEST_F(ImportWizardTest, CancelInTheProgressWindowKeepsTheRecordsStoredSoFar)
{
    std::string csv = "n\n";
    for (int line = 1; line <= 40; ++line)
        csv += std::to_string(line) + "\n";
    writeFile(dir / "count.csv", csv);
    // UpdateProgress returns false at position 20, which the import takes as Cancel.
    RecordingProgress progress(/*cancelAt=*/20);
    wizard->setProgress(&progress);
    files(dir / "count.csv", dir / "count.dbf");
    ModalAnswerer answers;
    next();
    child<QCheckBox>("cb1row")->setChecked(true);
    next();
    next();
    // A cancelled import still ends Accepted, and the records stored up to that point stay.
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(progress.maximum, 39);
    EXPECT_EQ(progress.updates.back(), 20);
    EXPECT_EQ(recordCount(dir / "count.dbf"), 20u) << "the lines up to the one where Cancel was heard";
}

TEST_F(ImportWizardTest, CloseBeforeTheLastPageAsksFirst)
{
    // The first close is answered No, so the wizard stays open; the second is answered Yes, which
    // closes it as Rejected.
    ModalAnswerer no({QMessageBox::No});
    child<QPushButton>("btClose")->click();
    EXPECT_EQ(no.asked(), QStringList{"Do you really want to close Wizard?"});
    EXPECT_TRUE(wizard->isVisible());
    ModalAnswerer yes({QMessageBox::Yes});
    child<QPushButton>("btClose")->click();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
}

// The second price does not fit the field the map defines: the first record was
// stored before the failure, and the new table goes all the same.
TEST_F(ImportWizardTest, AFailedXmlImportLeavesNoNewTable)
{
    writeItemsMap(dir);
    // As Numeric(8,2), 123456789 needs 12 characters ("123456789.00"), more than the field's width
    // of 8.
    writeFile(dir / "in.xml", "<root><items><item><title>Dune</title><price>1.5</price></item>"
                              "<item><title>Emma</title><price>123456789</price></item></items></root>");
    files(dir / "in.xml", dir / "fresh.dbf");
    ModalAnswerer answers;
    next();
    child<QCheckBox>("cbUseMap")->setChecked(true);
    child<QLineEdit>("edMap")->setText(q(dir / "map.dbf"));
    next();
    next();
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    EXPECT_FALSE(fs::exists(dir / "fresh.dbf"));
}

TEST_F(ImportWizardTest, TheXmlPreviewStoresNoMoreThanItShows)
{
    writeItemsMap(dir);
    std::string xml = "<root><items>";
    // 95 items, far more than the preview's ten rows.
    for (int item = 1; item <= 95; ++item)
        xml += "<item><title>t" + std::to_string(item) + "</title><price>" + std::to_string(item) + "</price></item>";
    writeFile(dir / "many.xml", xml + "</items></root>");
    files(dir / "many.xml", dir / "many.dbf");
    ModalAnswerer answers;
    next();
    child<QCheckBox>("cbUseMap")->setChecked(true);
    child<QLineEdit>("edMap")->setText(q(dir / "map.dbf"));
    Q_EMIT child<QLineEdit>("edMap")->editingFinished();
    EXPECT_EQ(preview("grXMLPreview").size(), 10u);
    // previewFile names the scratch table behind the preview; it holds the ten rows shown, not all
    // 95.
    EXPECT_EQ(recordCount(wizard->previewFile().toStdString()), 10u);
}

// A failure part-way through the document reaches the existing table not at
// all; a whole import adds its records by the fields both have.
TEST_F(ImportWizardTest, XmlWithAMapIntoAnExistingTableIsAllOrNothing)
{
    writeItemsMap(dir);
    // shop has only PRICE and TITLE, so the map's DOCDATE has no field there. Its one record,
    // "Old", is the baseline.
    CreateImportTable(q(dir / "shop.dbf"), {{"price", "Numeric(5,2)"}, {"title", "Character(10,0)"}});
    sql::Connection(dir.path()).execute("INSERT INTO shop (price, title) VALUES (9.5, 'Old')");
    struct Case {
        const char* what;
        const char* secondPrice;
        bool accepted;
        std::vector<std::string> records;
    };
    // The failing case runs first and must leave shop with just "Old", so the second case starts
    // from that one record.
    const Case cases[] = {
        {"a price too large for the field", "123456789", false, {"9.50|Old"}},
        {"every record fits", "7", true, {"9.50|Old", "1.50|Dune", "7.00|Emma"}},
    };
    for (const Case& c : cases) {
        writeFile(dir / "in.xml", std::string("<root><items><item><title>Dune</title><price>1.5</price></item>"
                                              "<item><title>Emma</title><price>") +
                                      c.secondPrice + "</price></item></items></root>");
        // A new wizard is made for each case.
        wizard = std::make_unique<TfrmImportWizard>();
        wizard->show();
        files(dir / "in.xml", dir / "shop.dbf");
        ModalAnswerer answers;
        next();
        child<QCheckBox>("cbUseMap")->setChecked(true);
        child<QLineEdit>("edMap")->setText(q(dir / "map.dbf"));
        next();
        next();
        EXPECT_EQ(wizard->result() == QDialog::Accepted, c.accepted)
            << c.what << answers.asked().join('\n').toStdString();
        // Records show in shop's field order, price then title.
        EXPECT_EQ(records(dir / "shop.dbf", 5), c.records) << c.what;
    }
}

} // namespace
} // namespace dorvak::impexp
