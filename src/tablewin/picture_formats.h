#pragma once
// picture_formats.h: the five picture formats a blob field or a picture file may
// hold (PNG, GIF, JPEG, icon, bitmap): recognising them, naming them for Qt's
// image classes, writing them, and fitting a file name to the filter chosen in
// a save dialog.
//
// Filters are kept in the program's own "Description|*.a;*.b|..." form, the form
// the translations carry; qtNameFilters() turns one into QFileDialog's list.
// Qt reads GIF but cannot write it, so GIF pictures are encoded here.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QFileDialog;
class QImage;

namespace dorvak::tablewin {

/// The Qt image format for a file extension, with or without its dot, any case:
/// "PNG", "GIF", "JPEG" (jpg, jpeg), "ICO", and "BMP" for every other extension.
QByteArray GetGraphicClassByExt(const QString& extension);

/// The format the first bytes of a picture announce ("PNG", "GIF", "JPEG",
/// "ICO", "BMP"); empty for unknown bytes and for 4 bytes or fewer.
QByteArray pictureFormatOf(const QByteArray& bytes);

/// One entry of a "Description|*.a;*.b|..." filter.
struct FileFilter {
    QString description;
    QStringList patterns; // "*.png", "*.jpg"
};
QList<FileFilter> parseFileFilter(const QString& filter);

/// QFileDialog's name filters for a "Description|*.a;*.b|..." filter: "Description (*.a *.b)".
/// Descriptions that show their patterns already read well with
/// QFileDialog::HideNameFilterDetails.
QStringList qtNameFilters(const QString& filter);

/// The file name a save dialog should write for the filter entry `filterIndex`
/// (0-based) of `filter`: a name without an extension gets the entry's first
/// one, and an extension the entry does not list is replaced by it (photo.png
/// under "Bitmaps (*.bmp)" becomes photo.bmp). A name the entry accepts is kept.
QString CorrectFileName(const QString& fileName, const QString& filter, int filterIndex);
/// The same for the file and filter entry chosen in `dialog`, whose name filters
/// were made by qtNameFilters(filter).
QString CorrectFileName(const QFileDialog& dialog, const QString& filter);
/// The entry of `filter` chosen in `dialog` (-1 for none), also when the dialog
/// hides the patterns of its name filters and names the entry by its description.
int selectedFilterIndex(const QFileDialog& dialog, const QString& filter);

/// The picture encoded in one of the five formats; empty when it cannot be
/// (a null picture, an icon Qt refuses).
QByteArray encodePicture(const QImage& image, const QByteArray& format);

} // namespace dorvak::tablewin
