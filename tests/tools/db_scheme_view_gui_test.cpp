// The scheme window on the real foxprodb folder: a title and a field list per
// table, the container's two relations drawn from the left edge of one field
// entry to the other, the totals, the filter by double-click, zoom, and the
// picture saved as SVG and PNG; and an empty folder.
#include "tools/db_scheme_view.h"

#include "support/temp_dir.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::tools {
namespace {

using dorvak::test::TempDir;
namespace fs = std::filesystem;

const QString FoxproDb = QString::fromStdString((fs::path(DORVAK_FIXTURES) / "realworld" / "foxprodb").string());

class SchemeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1000, 700);
        window.show();
    }
    TQvListBox* list(const QString& table) const
    {
        for (int n = 1; n <= 10; ++n) {
            auto* label = window.findChild<QLabel*>(QStringLiteral("lb%1").arg(n));
            if (label && label->text().compare(table, Qt::CaseInsensitive) == 0)
                return window.findChild<TQvListBox*>(QStringLiteral("lx%1").arg(n));
        }
        return nullptr;
    }
    /// The canvas y of the middle of a field's entry.
    int entryY(TQvListBox* box, const QString& field) const
    {
        for (int row = 0; row < box->count(); ++row)
            if (TQvListBox::entryName(box->item(row)->text()) == field) {
                const QRect entry = box->visualItemRect(box->item(row));
                return box->y() + box->frameWidth() + entry.top() + entry.height() / 2;
            }
        return -1;
    }
    QString totals() const { return window.findChild<QLabel*>("Panel1")->text(); }

    TfrmDBScheme window;
};

TEST_F(SchemeViewTest, TheFoxproFolderShowsItsTablesAndTheRelationsOfItsContainer)
{
    window.setFolder(FoxproDb);
    for (const char* table : {"calls.dbf", "contacts.dbf", "setup.dbf", "types.dbf"})
        ASSERT_NE(list(table), nullptr) << table;
    EXPECT_EQ(list("calls.dbf")->item(0)->text(), QStringLiteral("call_id    I(4)"));
    EXPECT_EQ(totals(), QStringLiteral("In folder: 4 tables, 39 fields, 6 indexes, 26 records"));

    // calls.contact_id -> contacts.contact_id and contacts.contact_ty -> types.contact_ty.
    ASSERT_EQ(window.FPoints().size(), 2u);
    const auto ends = [&](const char* a, const char* fa, const char* b, const char* fb) {
        return std::make_pair(QPoint(list(a)->x(), entryY(list(a), fa)), QPoint(list(b)->x(), entryY(list(b), fb)));
    };
    EXPECT_EQ(window.FPoints()[0], ends("contacts.dbf", "contact_ty", "types.dbf", "contact_ty"));
    EXPECT_EQ(window.FPoints()[1], ends("calls.dbf", "contact_id", "contacts.dbf", "contact_id"));

    // A click on a field selects it everywhere and widens its relation's line.
    TQvListBox* calls = list("calls.dbf");
    const QRect second = calls->visualItemRect(calls->item(1));
    QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list("contacts.dbf")->currentItem()->text().left(10).trimmed(), QStringLiteral("contact_id"));
    EXPECT_EQ(window.FLineWidth(), (std::vector<int>{1, 2}));

    // Zoom doubles the picture, and the lines follow the lists.
    const int width = calls->width();
    window.setZoom(2.0);
    EXPECT_NEAR(list("calls.dbf")->width(), 2 * width, 1);
    EXPECT_EQ(window.FPoints()[1].first, QPoint(list("calls.dbf")->x(), entryY(list("calls.dbf"), "contact_id")));
}

TEST_F(SchemeViewTest, DoubleClickingAFieldFiltersToTheTablesThatHaveIt)
{
    window.setFolder(FoxproDb);
    TQvListBox* calls = list("calls.dbf");
    const QPoint at = calls->visualItemRect(calls->item(1)).center();
    QTest::mouseClick(calls->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(calls->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window.findChild<QLineEdit*>("edFilter")->text(), QStringLiteral("contact_id"));
    EXPECT_TRUE(list("calls.dbf")->isVisible());
    EXPECT_TRUE(list("contacts.dbf")->isVisible());
    EXPECT_FALSE(list("types.dbf")->isVisible());
    EXPECT_FALSE(list("setup.dbf")->isVisible());
    EXPECT_EQ(totals(), QStringLiteral("Filtered: 2 tables, 35 fields, 4 indexes, 21 records"));
    EXPECT_EQ(window.FPoints().size(), 1u) << "a hidden table ends no line";

    // The filter's clear button shows the whole folder again.
    window.findChild<QLineEdit*>("edFilter")->clear();
    EXPECT_TRUE(list("types.dbf")->isVisible());
    EXPECT_EQ(window.FPoints().size(), 2u);
}

TEST_F(SchemeViewTest, ThePictureIsSavedAsSvgAndPng)
{
    window.setFolder(FoxproDb);
    TempDir dir;
    const QString svg = QString::fromStdString((dir / "scheme.svg").string());
    const QString png = QString::fromStdString((dir / "scheme.png").string());
    ASSERT_TRUE(window.savePicture(svg));
    ASSERT_TRUE(window.savePicture(png));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QLatin1String("class=\"relation\"")), 2);
    EXPECT_EQ(text.count(QLatin1String("class=\"table\"")), 4);
    EXPECT_TRUE(text.contains(QLatin1String(">contacts.dbf</text>")));
    EXPECT_FALSE(QImage(png).isNull());
}

TEST_F(SchemeViewTest, AFolderWithoutTablesShowsNothingAndZeroTotals)
{
    TempDir dir;
    window.setFolder(QString::fromStdString(dir.path().string()));
    EXPECT_EQ(window.findChild<QLabel*>("lb1"), nullptr);
    EXPECT_EQ(totals(), QStringLiteral("In folder: 0 tables, 0 fields, 0 indexes, 0 records"));
}

} // namespace
} // namespace dorvak::tools
