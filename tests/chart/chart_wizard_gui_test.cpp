// chart_wizard_gui_test.cpp: the Chart Wizard driven through its object
// names: the field lists per role, the chart built on the result page, its
// command line and picture, and Esc.
#include "chart/chart_wizard.h"

#include "engine/sql/connection.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dorvak::chart;

namespace {

/// Answers the next message box with `button` and keeps its text; the box
/// may come after other events (the load runs its own event loop).
void answerNextBox(QMessageBox::StandardButton button, QString& text)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, &text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            timer->deleteLater();
            box->button(button)->click();
        }
    });
    timer->start(10);
}

class ChartWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        dorvak::sql::Connection connection(m_dir.path().toStdString());
        connection.execute("CREATE TABLE orders (name C(10), amount N(10,2), qty I, day D, paid L, note M)");
        connection.execute("INSERT INTO orders VALUES ('a', 10, 1, {^2024-01-01}, .T., 'x')");
        connection.execute("INSERT INTO orders VALUES ('b', 20, 2, {^2024-01-02}, .T., 'y')");
        connection.execute("INSERT INTO orders VALUES ('c', 40, 3, {^2024-01-03}, .F., 'z')");
        m_wizard.setTable(table(), 3,
                          {{"Name", "NAME", 'C'},
                           {"Amount", "AMOUNT", 'N'},
                           {"Qty", "QTY", 'I'},
                           {"Day", "DAY", 'D'},
                           {"Paid", "PAID", 'L'},
                           {"Note", "NOTE", 'M'}});
        m_wizard.resize(700, 600);
    }

    QString table() const { return m_dir.filePath(QStringLiteral("orders.dbf")); }
    QComboBox* combo(const char* name) { return m_wizard.findChild<QComboBox*>(QLatin1String(name)); }
    static QStringList items(QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    void choose(const char* name, const QString& title)
    {
        QComboBox* box = combo(name);
        box->setCurrentIndex(box->findText(title));
    }

    QTemporaryDir m_dir;
    TfrmChartWizard m_wizard;
};

} // namespace

TEST_F(ChartWizard, ListsOfferTheFieldsEachRoleCanUse)
{
    EXPECT_EQ(items(combo("cbX")), QStringList({"", "Amount", "Qty", "Day"}));
    EXPECT_EQ(items(combo("cbY")), QStringList({"", "Amount", "Qty", "Day"}));
    EXPECT_EQ(items(combo("cbLabels")), QStringList({"", "Name", "Amount", "Qty", "Day", "Note"}));
}

TEST_F(ChartWizard, ResultPageDrawsTheChartAndItsCommandLine)
{
    m_wizard.show();
    m_wizard.goToPage(TfrmChartWizard::GalleryPage);
    m_wizard.setSeriesKind(SeriesKind::Bar);
    m_wizard.goToPage(TfrmChartWizard::DataSourcePage);
    choose("cbLabels", "Name");
    choose("cbY", "Amount");
    m_wizard.findChild<QPushButton*>(QStringLiteral("btNext"))->click();
    ASSERT_EQ(m_wizard.currentPage(), TfrmChartWizard::ResultPage);
    ASSERT_NE(m_wizard.chart(), nullptr);
    EXPECT_EQ(m_wizard.chartData().ys, std::vector<double>({10, 20, 40}));
    EXPECT_FALSE(m_wizard.AbortBuilding);

    const QSize size = m_wizard.chartSize();
    const QString expected = QStringLiteral("-chart \"%1\" -bar -xlabels NAME -yvalues AMOUNT -w %2 -h %3 "
                                            "-saveto \"<file name>\"")
                                 .arg(table())
                                 .arg(size.width())
                                 .arg(size.height());
    EXPECT_EQ(m_wizard.findChild<QLineEdit*>(QStringLiteral("edCommLine"))->text(), expected);

    // Resizing the window follows on the command line.
    m_wizard.resize(800, 640);
    QApplication::processEvents();
    EXPECT_NE(m_wizard.chartSize(), size);
    EXPECT_TRUE(m_wizard.commandLine().contains(QStringLiteral("-w %1 -h %2")
                                                    .arg(m_wizard.chartSize().width())
                                                    .arg(m_wizard.chartSize().height())));

    // The picture has the chart's size on screen.
    const QString picture = m_dir.filePath(QStringLiteral("chart.png"));
    EXPECT_EQ(m_wizard.DoSaveChart(picture), QString());
    EXPECT_EQ(QImage(picture).size(), m_wizard.chartSize());
}

TEST_F(ChartWizard, AFieldThatCannotBeReadKeepsTheWizardOpenWithAMessage)
{
    m_wizard.show();
    m_wizard.goToPage(TfrmChartWizard::GalleryPage);
    m_wizard.setSeriesKind(SeriesKind::Line);
    // No Y field: the load fails and says why.
    QString shown;
    answerNextBox(QMessageBox::Ok, shown);
    m_wizard.goToPage(TfrmChartWizard::ResultPage);
    EXPECT_EQ(shown, QStringLiteral("orders.dbf: no field chosen for the Y values"));
    EXPECT_EQ(m_wizard.chart(), nullptr);
    EXPECT_TRUE(m_wizard.isVisible());
}

TEST_F(ChartWizard, EscStopsBuildingFirstAndThenAsksToClose)
{
    m_wizard.show();
    m_wizard.goToPage(TfrmChartWizard::DataSourcePage);
    choose("cbY", "Qty");
    m_wizard.goToPage(TfrmChartWizard::ResultPage);
    ASSERT_FALSE(m_wizard.AbortBuilding);

    QTest::keyClick(&m_wizard, Qt::Key_Escape);
    EXPECT_TRUE(m_wizard.AbortBuilding);
    EXPECT_TRUE(m_wizard.isVisible());

    // The second Esc asks; No keeps the wizard, Yes closes it.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        answerNextBox(answer, question);
        QTest::keyClick(&m_wizard, Qt::Key_Escape);
        EXPECT_EQ(question, QStringLiteral("Do you really want to close Wizard?"));
        EXPECT_EQ(m_wizard.isVisible(), answer == QMessageBox::No);
    }
}
