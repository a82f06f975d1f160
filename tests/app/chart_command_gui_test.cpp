// acChartWizard: the Chart Wizard opens modally over the active table window,
// offers that table's fields and draws its chart; it is made once and kept.
#include "app/main_window.h"

#include "chart/chart_wizard.h"

#include "support/modal_script.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

TEST(ChartCommand, TheWizardDrawsTheActiveTable)
{
    TempDir dir;
    // Settings use a config file inside the temporary directory, so the test never reads or writes
    // the user's own configuration.
    auto window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(q(dir / "Dorvak.conf")));
    window->show();
    EXPECT_FALSE(window->action("acChartWizard")->isEnabled()); // no table yet
    const auto file = makeTable(dir / "sales.dbf", {field("REGION", 'C', 10), field("QTY", 'N', 5)},
                                {{text("North"), integer(3)}, {text("South"), integer(5)}});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    // The command turns on only once a table form is open; the check at the previous step expected
    // it off with no table.
    ASSERT_TRUE(window->action("acChartWizard")->isEnabled());

    QStringList labels;
    std::vector<double> drawn;
    QString commandLine;
    // The step receives the wizard as the modal widget; it copies what it sees into locals so the
    // checks can run after trigger returns.
    ModalScript script({[&](QWidget* modal) {
        auto* wizard = qobject_cast<chart::TfrmChartWizard*>(modal);
        ASSERT_NE(wizard, nullptr);
        auto* labelsList = wizard->findChild<QComboBox*>("cbLabels");
        for (int i = 0; i < labelsList->count(); ++i)
            labels << labelsList->itemText(i);
        // Choosing REGION for the labels and QTY for the values sets up the bar chart whose
        // command line is checked below.
        labelsList->setCurrentIndex(labelsList->findText("REGION"));
        auto* values = wizard->findChild<QComboBox*>("cbY");
        values->setCurrentIndex(values->findText("QTY"));
        wizard->goToPage(chart::TfrmChartWizard::ResultPage);
        drawn = wizard->chartData().ys;
        commandLine = wizard->commandLine();
        wizard->goToPage(chart::TfrmChartWizard::PrintPage);
        wizard->findChild<QPushButton*>("btClose")->click(); // the last page closes without asking
    }});
    window->action("acChartWizard")->trigger();
    EXPECT_TRUE(script.finished());
    // The label list starts with an empty entry, followed by the table's fields in field order.
    EXPECT_EQ(labels, QStringList({"", "REGION", "QTY"}));
    // The drawn values are QTY from both rows in record order: 3 for North, then 5 for South.
    EXPECT_EQ(drawn, std::vector<double>({3, 5}));
    // Only the start of the command line is compared; on failure the whole line is printed.
    EXPECT_TRUE(commandLine.startsWith(QStringLiteral("-chart \"%1\" -bar -xlabels REGION -yvalues QTY").arg(q(file))))
        << commandLine.toStdString();
    // After a full run, exactly one wizard remains under the window, so it is kept rather than
    // made again.
    EXPECT_EQ(window->findChildren<chart::TfrmChartWizard*>().size(), 1);
}

} // namespace
} // namespace dorvak::app
