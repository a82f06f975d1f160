// The field value editors: the memo editor writes only what was changed and
// keeps CR LF line breaks; the picture editor recognises pictures by their first
// bytes, stores the picture's own bytes (or NULL once cleared), and Save As
// writes the format of the filter chosen. Also the picture format helpers and
// the GIF writer Qt lacks.

#include "tablewin/memo_editor_dialog.h"
#include "tablewin/picture_editor_dialog.h"
#include "tablewin/picture_formats.h"
#include "tablewin/table_window.h"

#include "engine/dbf/table.h"

#include "support/modal_answerer.h"
#include "support/modal_script.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace dorvak::tablewin {
namespace {

using namespace dorvak::test;
using dbf::Value;

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Encodes the image in memory with Qt's writer for the named format.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// Blue with a red top-left quarter, so orientation and colours can be checked.
QImage sample(int width, int height)
{
    // RGB32 has no alpha channel. For 420 × 330, the red quarter covers x 0–209 and y 0–164, so
    // pixel (0, 0) is red and pixel (419, 329) is blue.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    return image;
}

Value blob(const QByteArray& bytes)
{
    // The size is passed explicitly, so zero bytes inside the data are kept.
    return Value::fromBinary(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

/// The stored value of a field of record 1, read by a handle of its own.
Value stored(const std::filesystem::path& file, const char* fieldName)
{
    // Record numbers start at 1. A fresh handle shows what is on disk, not the form's model.
    auto table = dbf::Table::open(file);
    return table->value(1, table->fieldIndex(fieldName));
}

/// Answers the next file dialog: picks a name filter (when filterIndex >= 0),
/// enters the file name and accepts.
class FileDialogAnswerer : public QObject {
public:
    // Polls every 10 ms for a visible modal QFileDialog. While that dialog's exec loop runs, the
    // timer still fires inside it. Once the dialog is found, the timer stops, so only one dialog
    // is answered. The answerer must be built before the action that opens the dialog.
    // QStringList::value returns an empty string for an index out of range.
    FileDialogAnswerer(const QString& fileName, int filterIndex)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, fileName, filterIndex] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer.stop();
            // The offered filters are kept so the test can check what each index stood for.
            m_filters = dialog->nameFilters();
            if (filterIndex >= 0)
                dialog->selectNameFilter(m_filters.value(filterIndex));
            dorvak::test::ModalScript::selectFileNow(*dialog, fileName);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog makes its own protected
        });
        m_timer.start(10);
    }
    /// The name filters the dialog offered.
    const QStringList& filters() const { return m_filters; }

private:
    QTimer m_timer;
    QStringList m_filters;
};

class ValueEditorsTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmTableForm> open(const std::filesystem::path& file)
    {
        auto form = std::make_unique<TfrmTableForm>();
        // The grid font size of 14 is set before opening; the memo test checks that the editor
        // takes it over.
        TableWindowOptions options;
        options.gridFont.setPointSize(14);
        form->setOptions(options);
        form->resize(600, 300);
        form->setFileName(q(file));
        form->openTable();
        // Editor captions are checked against this title, as in "NOTES.NOTE".
        form->setWindowTitle(QStringLiteral("NOTES"));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    /// Opens an editor on (row, column), runs `steps` while it is shown and
    /// returns the dialog result; a dialog the steps leave open fails the test.
    template <class Dialog>
    static int whileOpen(Dialog& dialog, TfrmTableForm& form, int row, int column, const std::function<void()>& steps)
    {
        // A zero-time single shot runs the steps once editValue's dialog loop is running. An
        // editor the steps leave visible is rejected, so that editValue returns rather than
        // waiting.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow(); // its shortcuts work only in the active window
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the editor is still open";
                dialog.reject();
            }
        });
        return dialog.editValue(form, row, column);
    }

    TempDir dir;
};

// --- Memo editor --------------------------------------------------------------

class MemoEditorTest : public ValueEditorsTest {
protected:
    std::filesystem::path memoTable()
    {
        return makeTable(dir / "notes.dbf", {field("ID", 'I'), field("NOTE", 'M')},
                         {{integer(1), text("line1\r\nline2")}});
    }
    // Memo text lives in the .fpt file next to the .dbf, so both are compared, to catch a write to
    // either.
    std::string files() const { return readFile(dir / "notes.dbf") + readFile(dir / "notes.fpt"); }

    static QPlainTextEdit* memoOf(TfrmMemoFieldValue& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    }
    static void click(TfrmMemoFieldValue& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
};

TEST_F(MemoEditorTest, OkWithoutTypingAndCancelAfterTypingWriteNothing)
{
    const auto file = memoTable();
    auto form = open(file);
    const std::string before = files();
    TfrmMemoFieldValue dialog;

    int result = whileOpen(dialog, *form, 0, 1, [&] {
        EXPECT_EQ(dialog.windowTitle(), "NOTES.NOTE");
        // The editor shows bare line feeds, while memoText gives back the CR LF pairs.
        EXPECT_EQ(memoOf(dialog)->toPlainText(), "line1\nline2");
        EXPECT_EQ(dialog.memoText(), "line1\r\nline2") << "CR LF reads back as it was stored";
        EXPECT_EQ(memoOf(dialog)->font().pointSize(), 14) << "the grid's font size";
        click(dialog, "btOk");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The same dialog object is opened again below.
    EXPECT_FALSE(dialog.WasChanged());

    result = whileOpen(dialog, *form, 0, 1, [&] {
        QTest::keyClicks(memoOf(dialog), "typed");
        // WasChanged turns true as soon as something is typed, before any button.
        EXPECT_TRUE(dialog.WasChanged());
        click(dialog, "btCancel");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Cancel leaves no pending edit in the model, and both files stay as they were.
    EXPECT_FALSE(form->model()->isEditing());
    EXPECT_EQ(files(), before);
}

TEST_F(MemoEditorTest, TypedLinesAreStoredWithCrLfAndTheCaptionGetsOneStar)
{
    const auto file = memoTable();
    auto form = open(file);
    TfrmMemoFieldValue dialog;
    const int result = whileOpen(dialog, *form, 0, 1, [&] {
        QPlainTextEdit* memo = memoOf(dialog);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "third");
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier); // a line break within the paragraph
        QTest::keyClicks(memo, QStringLiteral("4\u00A0"));        // a no-break space stays one
        // Exactly one star, whatever the number of edits.
        EXPECT_EQ(dialog.windowTitle(), "NOTES.NOTE*");
        QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier); // acSave
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The stored text and the model's display text hold the same four lines, joined by CR LF.
    EXPECT_EQ(stored(file, "NOTE").bytes, "line1\r\nline2\r\nthird\r\n4\u00A0");
    EXPECT_EQ(form->model()->displayText(0, 1), QString::fromUtf8("line1\r\nline2\r\nthird\r\n4\u00A0"));
}

TEST_F(MemoEditorTest, TextTheCodePageCannotStoreIsReportedAndTheEditorStaysOpen)
{
    const auto file = memoTable();
    auto form = open(file);
    const std::string before = files();
    TfrmMemoFieldValue dialog;
    ModalAnswerer answerer;
    const int result = whileOpen(dialog, *form, 0, 1, [&] {
        memoOf(dialog)->insertPlainText(QString::fromUtf8("Ж")); // not in code page 1252
        click(dialog, "btOk");
        // A failed store leaves the editor open, so the text can still be changed.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(form->model()->isEditing()) << "the failed edit is cancelled";
        click(dialog, "btCancel");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_TRUE(answerer.asked().first().contains("1252")) << answerer.asked().first().toStdString();
    EXPECT_EQ(files(), before);
}

// --- Picture editor -------------------------------------------------------------

class PictureEditorTest : public ValueEditorsTest {
protected:
    static PictureView* viewOf(TfrmBlobFieldValue& dialog)
    {
        return dialog.findChild<PictureView*>(QStringLiteral("IM"));
    }
    static QAction* action(TfrmBlobFieldValue& dialog, const char* name)
    {
        return dialog.findChild<QAction*>(QString::fromLatin1(name));
    }
    static void click(TfrmBlobFieldValue& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
};

TEST_F(PictureEditorTest, APngBlobShowsItsPictureAndSaveAsWritesTheFormatOfTheChosenFilter)
{
    const QByteArray png = encoded(sample(420, 330), "PNG");
    const auto file = makeTable(dir / "pics.dbf", {field("PIC", 'W', 0, 0, true)}, {{blob(png)}});
    auto form = open(file);
    const std::string before = readFile(dir / "pics.dbf") + readFile(dir / "pics.fpt");
    TfrmBlobFieldValue dialog;
    const int result = whileOpen(dialog, *form, 0, 0, [&] {
        EXPECT_EQ(dialog.windowTitle(), "NOTES.PIC");
        // A PNG blob is a picture, so there is something to save.
        EXPECT_FALSE(dialog.NothingToSave());
        EXPECT_EQ(viewOf(dialog)->picture().size(), QSize(420, 330));
        EXPECT_TRUE(action(dialog, "acSaveAs")->isEnabled());

        // A .png name under "Bitmaps (*.bmp)" becomes a bitmap ending in .bmp.
        {
            // Filter 4 is Bitmaps. The braces end the answerer's life once Save As has returned.
            FileDialogAnswerer answer(q(dir / "copy.png"), 4);
            action(dialog, "acSaveAs")->trigger();
            EXPECT_TRUE(answer.filters().value(4).startsWith("Bitmaps (*.bmp)"))
                << answer.filters().join('|').toStdString();
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "copy.png"));
        const QByteArray bmp = QByteArray::fromStdString(readFile(dir / "copy.bmp"));
        // pictureFormatOf judges by the file's first bytes, not by its name.
        EXPECT_EQ(pictureFormatOf(bmp), "BMP");
        const QImage written = QImage::fromData(bmp, "BMP");
        EXPECT_EQ(written.size(), QSize(420, 330));
        // Red at the top-left and blue at the bottom-right: the written bitmap keeps its
        // orientation.
        EXPECT_EQ(written.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(written.pixel(419, 329), qRgb(0, 0, 255));
        // In its own format the picture is written as the blob holds it.
        EXPECT_EQ(dialog.savePictureAs(q(dir / "same"), 1), q(dir / "same.png"));
        EXPECT_EQ(readFile(dir / "same.png"), png.toStdString());

        // Actual Size: the image area shows the picture at 100 %.
        action(dialog, "acActualSize")->trigger();
        QApplication::processEvents();
        // The image area is sized to the picture's 420 × 330.
        EXPECT_EQ(viewOf(dialog)->size(), QSize(420, 330));
        EXPECT_EQ(viewOf(dialog)->pictureRect(), QRect(0, 0, 420, 330));

        // Button2 rejects, so the table files stay byte for byte as before.
        click(dialog, "Button2");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.WasChanged());
    EXPECT_EQ(readFile(dir / "pics.dbf") + readFile(dir / "pics.fpt"), before);
}

TEST_F(PictureEditorTest, BlobsHoldingNoKnownPictureShowEmpty)
{
    // The first 20 bytes of a PNG: they start right, but the data is cut off.
    QByteArray brokenPng = encoded(sample(8, 8), "PNG").left(20);
    const std::vector<std::vector<Value>> rows = {
        {blob("\x89PN")},       // 3 bytes: too short to tell
        {blob("hello, world")}, // no picture's first bytes
        {blob(brokenPng)},      // a PNG's first bytes, but cut off
        {Value::null()},
    };
    const auto file = makeTable(dir / "pics.dbf", {field("PIC", 'W', 0, 0, true)}, rows);
    auto form = open(file);
    TfrmBlobFieldValue dialog;
    // One dialog is reused for every row; each row opens its own editor.
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        whileOpen(dialog, *form, row, 0, [&] {
            EXPECT_TRUE(dialog.NothingToSave()) << "row " << row;
            EXPECT_TRUE(viewOf(dialog)->isEmpty()) << "row " << row;
            EXPECT_EQ(viewOf(dialog)->emptyText(), "<EMPTY>");
            EXPECT_FALSE(action(dialog, "acSaveAs")->isEnabled()) << "row " << row;
            // OK with nothing changed writes nothing, so WasChanged stays false.
            click(dialog, "Button1"); // nothing changed: nothing to write
        });
        EXPECT_FALSE(dialog.WasChanged());
    }
    // Record 1 keeps the 3 bytes it was made with.
    EXPECT_EQ(stored(file, "PIC").bytes, "\x89PN");
}

TEST_F(PictureEditorTest, ClearThenSaveStoresNullOrAnEmptyBlobWhereNullIsNotAllowed)
{
    const QByteArray png = encoded(sample(6, 4), "PNG");
    const auto file =
        makeTable(dir / "pics.dbf", {field("PIC", 'W', 0, 0, true), field("OLE", 'G')}, {{blob(png), blob(png)}});
    auto form = open(file);
    TfrmBlobFieldValue dialog;
    for (int column : {0, 1}) {
        const int result = whileOpen(dialog, *form, 0, column, [&] {
            EXPECT_FALSE(dialog.NothingToSave());
            action(dialog, "acClear")->trigger();
            action(dialog, "acClear")->trigger();
            EXPECT_TRUE(dialog.NothingToSave());
            EXPECT_FALSE(action(dialog, "acSaveAs")->isEnabled());
            EXPECT_TRUE(dialog.windowTitle().endsWith("*"));
            EXPECT_EQ(dialog.windowTitle().count('*'), 1);
            click(dialog, "Button1");
        });
        EXPECT_EQ(result, QDialog::Accepted);
    }
    EXPECT_TRUE(stored(file, "PIC").isNull());
    const Value ole = stored(file, "OLE");
    EXPECT_FALSE(ole.isNull());
    EXPECT_TRUE(ole.bytes.empty());
}

TEST_F(PictureEditorTest, ALoadedFileIsStoredWithItsOwnBytes)
{
    const auto file = makeTable(dir / "pics.dbf", {field("PIC", 'W', 0, 0, true)}, {{Value::null()}});
    const QByteArray jpeg = encoded(sample(16, 12), "JPEG");
    writeFile(dir / "photo.JPG", jpeg.toStdString());
    writeFile(dir / "notes.png", "not a picture at all");
    auto form = open(file);
    TfrmBlobFieldValue dialog;
    ModalAnswerer answerer;
    const int result = whileOpen(dialog, *form, 0, 0, [&] {
        EXPECT_FALSE(dialog.loadPicture(q(dir / "notes.png")));
        EXPECT_TRUE(dialog.NothingToSave());
        EXPECT_FALSE(dialog.WasChanged());
        {
            // Filter 0, All Supported, accepts the .JPG name.
            FileDialogAnswerer answer(q(dir / "photo.JPG"), 0);
            action(dialog, "acLoad")->trigger();
        }
        EXPECT_FALSE(dialog.NothingToSave());
        EXPECT_EQ(viewOf(dialog)->picture().size(), QSize(16, 12));
        EXPECT_EQ(dialog.windowTitle(), "NOTES.PIC*");
        click(dialog, "Button1");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(answerer.asked().size(), 1) << "the file that holds no picture is reported";
    // The JPEG file's bytes are stored exactly as read, not re-encoded.
    EXPECT_EQ(stored(file, "PIC").bytes, jpeg.toStdString());
}

// The engine cuts a varbinary value at the field's width: half a picture must not be stored.
TEST_F(PictureEditorTest, APictureLargerThanAVarbinaryFieldIsRefused)
{
    // A varbinary field 20 bytes wide. Any PNG is longer than that: its signature and IHDR chunk
    // alone take 33 bytes.
    const auto file = makeTable(dir / "pics.dbf", {field("BIN", 'Q', 20)}, {{blob("abc")}});
    writeFile(dir / "big.png", encoded(sample(16, 12), "PNG").toStdString());
    auto form = open(file);
    const std::string before = readFile(dir / "pics.dbf");
    TfrmBlobFieldValue dialog;
    ModalAnswerer answerer;
    const int result = whileOpen(dialog, *form, 0, 0, [&] {
        // Loading succeeds; the refusal comes only when OK tries to store the picture.
        ASSERT_TRUE(dialog.loadPicture(q(dir / "big.png")));
        click(dialog, "Button1");
        // After the refusal the editor stays open; Button2 then closes it.
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "Button2");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(answerer.asked(), QStringList{"Could not save the data"});
    EXPECT_EQ(readFile(dir / "pics.dbf"), before);
}

// --- Picture formats ------------------------------------------------------------

TEST(PictureFormatsTest, FormatsByExtensionAndByFirstBytes)
{
    // Extensions match with or without a leading dot and in any case. "tif" and an empty extension
    // both fall back to BMP.
    const std::pair<const char*, const char*> extensions[] = {
        {"png", "PNG"}, {".PNG", "PNG"}, {"gif", "GIF"}, {".Jpg", "JPEG"}, {"jpeg", "JPEG"},
        {"ico", "ICO"}, {"bmp", "BMP"},  {"tif", "BMP"}, {"", "BMP"},
    };
    for (const auto& [extension, format] : extensions)
        EXPECT_EQ(GetGraphicClassByExt(QString::fromLatin1(extension)), format) << extension;

    struct Bytes {
        QByteArray bytes;
        const char* format;
    };
    // The starts that are recognised here all have five or more bytes, while the four-byte starts
    // give an empty format.
    const Bytes starts[] = {
        {QByteArray("\x89PNG\r\n", 6), "PNG"},
        {"GIF89a", "GIF"},
        {QByteArray("\xFF\xD8\xFF\xE0\0", 5), "JPEG"},
        {QByteArray("\0\0\1\0\1", 5), "ICO"},
        {QByteArray("BM6\0\0", 5), "BMP"},
        {QByteArray("\x89PNG", 4), ""}, // 4 bytes: too short to tell
        {"GIF8", ""},
        {"", ""},
        {QByteArray("\0\0\2\0\1", 5), ""}, // a cursor, not an icon
        {"hello", ""},
    };
    for (const Bytes& c : starts)
        EXPECT_EQ(pictureFormatOf(c.bytes), c.format) << c.bytes.toHex().toStdString();
}

TEST(PictureFormatsTest, SaveNamesTakeTheExtensionOfTheChosenFilter)
{
    const QString filter = TfrmBlobFieldValue::pictureFilter();
    // qtNameFilters turns each entry of the filter into Qt's form: its description, followed by
    // its patterns in parentheses, separated by spaces.
    EXPECT_EQ(
        qtNameFilters(filter),
        (QStringList{"All Supported (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico) (*.png *.gif *.jpg *.jpeg *.bmp *.ico)",
                     "Portable Network Graphics (*.png) (*.png)", "GIF Image (*.gif) (*.gif)",
                     "JPEG Image File (*.jpg, *.jpeg) (*.jpg *.jpeg)", "Bitmaps (*.bmp) (*.bmp)",
                     "Icons (*.ico) (*.ico)"}));
    struct Case {
        const char* name;
        int filterIndex;
        const char* corrected;
    };
    // An extension the chosen filter does not list is replaced by the filter's first one; "a."
    // gets .ico, and the listed JPEG keeps its case. A dot in a folder name does not count as an
    // extension. With an index past the last filter, the name is left as it is.
    const Case cases[] = {
        {"/tmp/a.png", 4, "/tmp/a.bmp"},  {"/tmp/a", 2, "/tmp/a.gif"},
        {"/tmp/a.", 5, "/tmp/a.ico"},     {"/tmp/a.JPEG", 3, "/tmp/a.JPEG"}, // the filter lists it
        {"/tmp/a.jpeg", 1, "/tmp/a.png"}, {"/tmp/a.jpg", 0, "/tmp/a.jpg"}, // All Supported takes every listed extension
        {"/tmp/a.txt", 0, "/tmp/a.png"},  {"/tmp/my.pictures/a", 4, "/tmp/my.pictures/a.bmp"},
        {"/tmp/a.png", 9, "/tmp/a.png"}, // no such filter
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectFileName(QString::fromLatin1(c.name), filter, c.filterIndex), c.corrected) << c.name;
    // A *.* filter accepts any extension, so the name is kept.
    EXPECT_EQ(CorrectFileName("/tmp/a.dat", "All files|*.*", 0), "/tmp/a.dat");
}

TEST(PictureFormatsTest, EveryFormatIsWrittenAndReadBack)
{
    // Fully transparent except one opaque pixel at (1, 1).
    QImage clear(5, 3, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(1, 1, qRgb(10, 200, 30));
    // A fixed seed makes the noise the same on every run; the OR forces every pixel opaque.
    QImage noisy(300, 200, QImage::Format_RGB32); // far more than 256 colours
    QRandomGenerator random(7);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, random.generate() | 0xFF000000u);

    // Each format written by encodePicture is recognised by its first bytes and read back at the
    // same size.
    for (const char* format : {"PNG", "GIF", "JPEG", "ICO", "BMP"}) {
        const QByteArray bytes = encodePicture(sample(40, 30), format);
        EXPECT_EQ(pictureFormatOf(bytes), format);
        const QImage read = QImage::fromData(bytes, format);
        EXPECT_EQ(read.size(), QSize(40, 30)) << format;
        // (35, 25) lies in the blue part, since the red quarter ends at x 19 and y 14. A sum of at
        // most 6 away from pure blue leaves room for JPEG's loss.
        const QColor corner = read.pixelColor(35, 25); // JPEG is near enough
        EXPECT_LE(std::abs(corner.red()) + std::abs(corner.green()) + std::abs(corner.blue() - 255), 6) << format;
    }

    // GIF is our own writer: exact with few colours, transparency kept, and a
    // picture that overflows the 4096 LZW codes many times over still decodes.
    const QImage few =
        QImage::fromData(encodePicture(sample(40, 30), "GIF"), "GIF").convertToFormat(QImage::Format_RGB32);
    // Two colours fit the palette, so the GIF must match pixel for pixel.
    EXPECT_EQ(few, sample(40, 30));
    const QImage transparent = QImage::fromData(encodePicture(clear, "GIF"), "GIF");
    EXPECT_EQ(qAlpha(transparent.pixel(0, 0)), 0);
    EXPECT_EQ(transparent.pixel(1, 1), qRgb(10, 200, 30));
    // This continues from the same seeded generator. The 200 shades of red fit in a 256-colour
    // palette, so the round trip must be exact.
    QImage speckled(300, 200, QImage::Format_RGB32); // 200 colours, no runs to speak of
    for (int y = 0; y < speckled.height(); ++y)
        for (int x = 0; x < speckled.width(); ++x)
            speckled.setPixel(x, y, qRgb(random.bounded(200), 17, 99));
    EXPECT_EQ(QImage::fromData(encodePicture(speckled, "GIF"), "GIF").convertToFormat(QImage::Format_RGB32), speckled);
    // More than 256 colours plus one transparent pixel: the colours must be reduced, while the
    // transparent pixel stays transparent and the opaque corner stays opaque.
    QImage noisyClear = noisy.convertToFormat(QImage::Format_ARGB32);
    noisyClear.setPixel(0, 0, 0);
    const QImage reduced = QImage::fromData(encodePicture(noisyClear, "GIF"), "GIF");
    EXPECT_EQ(reduced.size(), noisy.size());
    EXPECT_EQ(qAlpha(reduced.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(reduced.pixel(299, 199)), 255);
}

} // namespace
} // namespace dorvak::tablewin
