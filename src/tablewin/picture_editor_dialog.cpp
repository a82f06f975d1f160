/*
 * Shows and edits a picture held in a blob field of a table window. PictureView paints a QImage
 * centred, shrunk only when larger than itself, or an empty text. TfrmBlobFieldValue keeps the
 * shown picture and m_bytes, the exact bytes that would be stored, in step through showPicture and
 * showEmpty, with m_nothingToSave marking the empty state. editValue fills both from the cell, the
 * tool bar loads, exports, copies, clears and resizes, and save writes m_bytes (or NULL or an
 * empty blob) back through the model's edit and post, only after a change and only while m_window
 * is set during exec.
 */
#include "tablewin/picture_editor_dialog.h"

#include "engine/dbf/value.h"
#include "model/dataset.h"
#include "model/table_model.h"
#include "tablewin/picture_formats.h"
#include "tablewin/table_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <string_view>

namespace dorvak::tablewin {

using model::TableModel;

namespace {

/// An error box with a short text and the reason below it.
void showError(QWidget* parent, const QString& text, const QString& reason)
{
    // The reason goes into the informative text, below the main text of the box.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

// --- PictureView ------------------------------------------------------------

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("IM"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(32, 32);
}

void PictureView::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void PictureView::setEmptyText(const QString& text)
{
    m_emptyText = text;
    update();
}

QRect PictureView::pictureRect() const
{
    // No picture gives an empty rectangle; paintEvent draws the empty text instead and never asks
    // for it.
    if (m_picture.isNull())
        return {};
    QSize size = m_picture.size();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio); // only a picture too large is scaled
    QRect area(QPoint(0, 0), size);
    area.moveCenter(rect().center());
    return area;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole widget is filled first, so the margins around a centred picture show the window
    // colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_picture.isNull()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, m_emptyText);
        return;
    }
    // Smooth transformation matters only when pictureRect shrank the picture.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}

// --- TfrmBlobFieldValue -----------------------------------------------------

TfrmBlobFieldValue::TfrmBlobFieldValue(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmBlobFieldValue"));
    resize(520, 420);
    setMinimumSize(360, 200);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setMovable(false);
    // Each action gets its name, shortcut and handler and is placed on the tool bar; its text
    // comes later from retranslate.
    auto addAction = [this](const char* name, const QKeySequence& shortcut, void (TfrmBlobFieldValue::*handler)()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        m_toolBar->addAction(action);
        return action;
    };
    m_acLoad = addAction("acLoad", QKeySequence(Qt::CTRL | Qt::Key_L), &TfrmBlobFieldValue::onLoad);
    m_acSaveAs = addAction("acSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TfrmBlobFieldValue::onSaveAs);
    m_toolBar->addSeparator();
    m_acCopy = addAction("acCopy", QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmBlobFieldValue::onCopy);
    // Clear has no shortcut.
    m_acClear = addAction("acClear", QKeySequence(), &TfrmBlobFieldValue::onClear);
    m_toolBar->addSeparator();
    // Ctrl+A here fits the window to the picture rather than selecting anything.
    m_acActualSize = addAction("acActualSize", QKeySequence(Qt::CTRL | Qt::Key_A), &TfrmBlobFieldValue::onActualSize);

    m_image = new PictureView(this);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("Button1"));
    m_save->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 8);
    body->addWidget(m_image, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar); // as wide as the dialog, whatever its size
    layout->addLayout(body, 1);

    retranslate();
    // At construction m_window is still null, so updateActions leaves Load and Clear disabled.
    showEmpty();
}

QString TfrmBlobFieldValue::pictureFilter()
{
    // Pairs of description and patterns separated by "|"; the same string goes to qtNameFilters,
    // selectedFilterIndex and CorrectFileName, so a translation must keep its order of pairs.
    return QCoreApplication::translate(
        "TfrmBlobFieldValue",
        "All Supported (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|"
        "Portable Network Graphics (*.png)|*.png|GIF Image (*.gif)|*.gif|"
        "JPEG Image File (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico",
        "strSFilter");
}

void TfrmBlobFieldValue::retranslate()
{
    m_acLoad->setText(QCoreApplication::translate("TfrmBlobFieldValue", "&Load...", "acLoad"));
    m_acLoad->setToolTip(
        QCoreApplication::translate("TfrmBlobFieldValue", "Load new image from a file", "acLoad.Hint"));
    m_acSaveAs->setText(QCoreApplication::translate("TfrmBlobFieldValue", "Save &As...", "acSaveAs"));
    m_acSaveAs->setToolTip(
        QCoreApplication::translate("TfrmBlobFieldValue", "Save the image to a file", "acSaveAs.Hint"));
    m_acCopy->setText(QCoreApplication::translate("TfrmBlobFieldValue", "&Copy", "acCopy"));
    m_acCopy->setToolTip(QCoreApplication::translate("TfrmBlobFieldValue", "Copy image to clipboard", "acCopy.Hint"));
    m_acClear->setText(QCoreApplication::translate("TfrmBlobFieldValue", "Cl&ear", "acClear"));
    m_acClear->setToolTip(QCoreApplication::translate("TfrmBlobFieldValue", "Clear image", "acClear.Hint"));
    m_acActualSize->setText(QCoreApplication::translate("TfrmBlobFieldValue", "Ac&tual Size", "acActualSize"));
    m_acActualSize->setToolTip(
        QCoreApplication::translate("TfrmBlobFieldValue", "Fit window to image actual size", "acActualSize.Hint"));
    // Each status tip repeats the action's tool tip.
    for (QAction* action : {m_acLoad, m_acSaveAs, m_acCopy, m_acClear, m_acActualSize})
        action->setStatusTip(action->toolTip());
    m_save->setText(QCoreApplication::translate("TfrmBlobFieldValue", "&Save", "Button1"));
    m_save->setToolTip(QCoreApplication::translate("TfrmBlobFieldValue", "Save BLOB field changes", "Button1.Hint"));
    m_cancel->setText(QCoreApplication::translate("TfrmBlobFieldValue", "&Cancel", "Button2"));
    m_cancel->setToolTip(QCoreApplication::translate("TfrmBlobFieldValue", "Cancel changes", "Button2.Hint"));
    m_image->setEmptyText(QCoreApplication::translate("TfrmBlobFieldValue", "<EMPTY>", "IDS_0"));
}

void TfrmBlobFieldValue::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

const QImage& TfrmBlobFieldValue::picture() const
{
    return m_image->picture();
}

void TfrmBlobFieldValue::showEmpty()
{
    // Clearing the bytes with the picture keeps the two in step; with m_nothingToSave set, Save
    // As, Copy and Actual Size do nothing and save stores NULL or an empty blob.
    m_image->setPicture({});
    m_bytes.clear();
    m_nothingToSave = true;
    updateActions();
}

void TfrmBlobFieldValue::showPicture(const QImage& picture, const QByteArray& bytes)
{
    m_image->setPicture(picture);
    // The bytes are what save stores and what Save As writes unchanged when the format matches;
    // the image is what is painted, copied or encoded anew.
    m_bytes = bytes;
    m_nothingToSave = false;
    updateActions();
}

void TfrmBlobFieldValue::updateActions()
{
    // Load and Clear need a window whose table can be edited; Save As only needs a picture.
    const bool editable = m_window && m_window->model()->isEditable();
    m_acSaveAs->setEnabled(!m_nothingToSave);
    m_acLoad->setEnabled(editable);
    m_acClear->setEnabled(editable);
}

void TfrmBlobFieldValue::markChanged()
{
    // The title gets its star only once, however many changes follow.
    m_wasChanged = true;
    if (!windowTitle().endsWith(QLatin1Char('*')))
        setWindowTitle(windowTitle() + QLatin1Char('*'));
}

int TfrmBlobFieldValue::editValue(TfrmTableForm& window, int row, int column)
{
    m_window = &window;
    m_row = row;
    m_column = column;
    m_wasChanged = false;
    TableModel* model = window.model();
    // The previous showing's picture and bytes are dropped first, so a cell that is not a picture
    // shows as empty.
    showEmpty();
    setWindowTitle(window.windowTitle() + QLatin1Char('.') + model->column(column).title);

    QByteArray bytes;
    try {
        const dbf::Value value = model->value(row, column);
        bytes = QByteArray(value.bytes.data(), static_cast<qsizetype>(value.bytes.size()));
    } catch (const std::exception&) {
        // An unreadable blob shows as empty, as an unknown one does.
    }
    // Only bytes that pictureFormatOf recognises are decoded, with that format; unknown bytes,
    // unreadable values and bytes Qt cannot decode leave the dialog empty and m_bytes empty.
    const QByteArray format = pictureFormatOf(bytes);
    if (!format.isEmpty()) {
        const QImage picture = QImage::fromData(bytes, format.constData());
        if (!picture.isNull())
            showPicture(picture, bytes);
    }
    updateActions();
    const int result = exec();
    // Cleared after exec, so save and updateActions outside a showing find no window.
    m_window = nullptr;
    return result;
}

// Tool bar

void TfrmBlobFieldValue::onLoad()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenPictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails); // the descriptions show their patterns
    dialog.setNameFilters(qtNameFilters(pictureFilter()));
    // The folder of the last loaded or saved picture, kept for the life of the dialog.
    if (!m_lastFolder.isEmpty())
        dialog.setDirectory(m_lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    loadPicture(dialog.selectedFiles().first());
}

bool TfrmBlobFieldValue::loadPicture(const QString& fileName)
{
    QFile file(fileName);
    QByteArray bytes;
    // A file that cannot be opened leaves the bytes empty, so it ends in the same warning as one
    // that cannot be decoded.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QByteArray format = pictureFormatOf(bytes);
    // With a recognised format Qt is told it; otherwise Qt guesses the format from the data.
    QImage picture = QImage::fromData(bytes, format.isEmpty() ? nullptr : format.constData());
    if (picture.isNull()) {
        QMessageBox::warning(
            this, QApplication::applicationDisplayName(),
            QCoreApplication::translate("TfrmBlobFieldValue", "Could not load a picture from \"%1\"", "acLoad.Error")
                .arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    // The folder is remembered only after a picture was read.
    m_lastFolder = QFileInfo(fileName).absolutePath();
    if (format.isEmpty()) {
        // Qt reads it, but the field would not know it for a picture: it gets the
        // picture in the format of the file's extension instead.
        bytes = encodePicture(picture, GetGraphicClassByExt(QFileInfo(fileName).suffix()));
    }
    showPicture(picture, bytes);
    // A loaded picture marks a change even when it equals the stored one, so save will write it.
    markChanged();
    return true;
}

void TfrmBlobFieldValue::onSaveAs()
{
    // Nothing shown: there is nothing to export.
    if (m_nothingToSave)
        return;
    const QString filter = pictureFilter();
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SavePictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(qtNameFilters(filter));
    if (!m_lastFolder.isEmpty())
        dialog.setDirectory(m_lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    // The filter the user chose decides the extension CorrectFileName may give the name.
    const int filterIndex = selectedFilterIndex(dialog, filter);
    const QString fileName = CorrectFileName(chosen, filter, filterIndex);
    // The dialog asked about the name it was given; a corrected name that already
    // exists is asked about here.
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        QMessageBox::question(this, QApplication::applicationDisplayName(),
                              QCoreApplication::translate("TfrmBlobFieldValue",
                                                          "File \"%1\" already exists. Do you want to replace it?",
                                                          "acSaveAs.Replace")
                                  .arg(QDir::toNativeSeparators(fileName))) != QMessageBox::Yes)
        return;
    // Errors are reported inside savePictureAs; the returned name is not needed here.
    savePictureAs(fileName, filterIndex);
}

QString TfrmBlobFieldValue::savePictureAs(const QString& fileName, int filterIndex)
{
    if (m_nothingToSave)
        return {};
    // The name is corrected here too, so callers other than onSaveAs get the same extension rule.
    const QString target = CorrectFileName(fileName, pictureFilter(), filterIndex);
    const QByteArray format = GetGraphicClassByExt(QFileInfo(target).suffix());
    // A picture already in the wanted format is written as it came, without recompressing.
    const QByteArray data = pictureFormatOf(m_bytes) == format ? m_bytes : encodePicture(m_image->picture(), format);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(target);
    // Empty data means the encoding gave nothing; that case is reported without a reason because
    // no file was opened.
    if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        showError(
            this,
            QCoreApplication::translate("TfrmBlobFieldValue", "Could not save the picture to \"%1\"", "acSaveAs.Error")
                .arg(QDir::toNativeSeparators(target)),
            data.isEmpty() ? QString() : file.errorString());
        // An empty name tells the caller nothing was written; the remembered folder stays
        // unchanged.
        return {};
    }
    m_lastFolder = QFileInfo(target).absolutePath();
    return target;
}

void TfrmBlobFieldValue::onCopy()
{
    // The clipboard gets the decoded image, not the stored bytes.
    if (!m_nothingToSave)
        QApplication::clipboard()->setImage(m_image->picture());
}

void TfrmBlobFieldValue::onClear()
{
    showEmpty();
    // The cleared state is a change: save will then store NULL, or an empty blob where the field
    // accepts no NULL.
    markChanged();
}

void TfrmBlobFieldValue::onActualSize()
{
    if (m_nothingToSave)
        return;
    // Grow or shrink by what the image area lacks or has in excess, within the screen.
    const QSize difference = m_image->picture().size() - m_image->size();
    QScreen* screen = this->screen();
    if (!difference.isNull()) {
        // Example: a 640x480 picture in a 500x300 image area gives a difference of 140x180, so a
        // 520x420 dialog grows to 660x600, then is bounded by the screen less the frame and kept
        // at least 360x200.
        QSize target = size() + difference;
        if (screen) {
            // The frame size is what the window adds around the client area, subtracted so the
            // whole window, frame included, fits the screen.
            const QSize frame = frameGeometry().size() - size();
            target = target.boundedTo(screen->availableGeometry().size() - frame);
        }
        resize(target.expandedTo(minimumSize()));
    }
    // The window is recentred on its screen even when its size did not change.
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Saving

void TfrmBlobFieldValue::save()
{
    // Nothing changed, or no window: the dialog closes as accepted without touching the model.
    if (!m_wasChanged || !m_window) {
        accept();
        return;
    }
    TableModel* model = m_window->model();
    const model::DatasetColumn& column = model->column(m_column);
    const QString failed = QCoreApplication::translate("TfrmBlobFieldValue", "Could not save the data", "IDS_1");
    // A varbinary field is cut at its width by the engine: refuse rather than store half a picture.
    if (!m_nothingToSave && column.fieldType == 'Q' && m_bytes.size() > column.fieldWidth) {
        showError(this, failed,
                  QCoreApplication::translate("TfrmBlobFieldValue",
                                              "The picture takes %1 bytes; field %2 holds no more than %3.",
                                              "Button1.TooLarge")
                      .arg(m_bytes.size())
                      .arg(column.fieldName)
                      .arg(column.fieldWidth));
        return;
    }
    // An edit of another record the grid still holds goes first (the window says
    // why when it cannot).
    if (model->isEditing() && model->editingRow() != m_row && !m_window->postEdit())
        return;
    try {
        model->edit(m_row);
        // Three cases: a picture stores its exact bytes, an empty dialog stores NULL where the
        // column accepts it, and otherwise an empty blob.
        if (!m_nothingToSave)
            model->setFieldValue(m_column, dbf::Value::fromBinary(std::string_view(
                                               m_bytes.constData(), static_cast<size_t>(m_bytes.size()))));
        else if (model->columnAcceptsNull(m_column))
            model->setFieldNull(m_column);
        else
            model->setFieldValue(m_column, dbf::Value::fromBinary({})); // no NULL here: an empty blob
        model->post();
    } catch (const std::exception& error) {
        // Any throw from edit, set or post cancels the edit and keeps the dialog open with the
        // error text.
        model->cancel();
        showError(this, failed, QString::fromUtf8(error.what()));
        return;
    }
    accept();
}

} // namespace dorvak::tablewin
