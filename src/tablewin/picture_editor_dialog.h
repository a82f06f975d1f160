#pragma once
// picture_editor_dialog.h: TfrmBlobFieldValue, the dialog that shows and edits
// the picture held in a blob field of one record of a table window.
//
// A blob is taken for a picture only by its first bytes (picture_formats.h);
// anything else shows as empty. The field gets back exactly the bytes of the
// picture's source, the blob itself or the file the user loaded, so saving never
// re-encodes a picture; a cleared picture is stored as NULL.
#include <QDialog>
#include <QImage>

class QAction;
class QPushButton;
class QToolBar;

namespace dorvak::tablewin {

class TfrmTableForm;

/// IM: the picture at its size, or shrunk to fit keeping its proportions,
/// centred on the dialog colour; a text in the middle when there is none.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    bool isEmpty() const { return m_picture.isNull(); }
    void setEmptyText(const QString& text);
    const QString& emptyText() const { return m_emptyText; }
    /// Where the picture is drawn: its rectangle inside the view.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QString m_emptyText;
};

class TfrmBlobFieldValue : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBlobFieldValue(QWidget* parent = nullptr);

    /// Shows the picture of the blob at (row, column) of the window's table; on
    /// Save after a change writes it back (edit, set the value, post). Returns
    /// the dialog result.
    int editValue(TfrmTableForm& window, int row, int column);
    bool WasChanged() const { return m_wasChanged; }
    /// The image area holds no picture.
    bool NothingToSave() const { return m_nothingToSave; }
    /// The picture shown (null when none) and the bytes it came from.
    const QImage& picture() const;
    const QByteArray& pictureBytes() const { return m_bytes; }

    /// The filter of the open and save dialogs, "Description|*.a;*.b|...".
    static QString pictureFilter();
    /// Loads a picture file as acLoad does once its dialog closed; false after
    /// telling the user the file holds no picture.
    bool loadPicture(const QString& fileName);
    /// Writes the picture as Save As does once its dialog closed: the name is
    /// corrected for the filter entry `filterIndex` of pictureFilter() and the
    /// picture written in the format of its extension. Returns the name written,
    /// empty after telling the user why nothing was.
    QString savePictureAs(const QString& fileName, int filterIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    /// Empty picture: "<EMPTY>" shown, NothingToSave.
    void showEmpty();
    void showPicture(const QImage& picture, const QByteArray& bytes);
    void markChanged();
    void updateActions();
    void onLoad();
    void onSaveAs();
    void onCopy();
    void onClear();
    void onActualSize();
    /// Button1: writes a changed picture and closes; stays open when the write fails.
    void save();

    QToolBar* m_toolBar = nullptr;
    QAction* m_acLoad = nullptr;
    QAction* m_acSaveAs = nullptr;
    QAction* m_acCopy = nullptr;
    QAction* m_acClear = nullptr;
    QAction* m_acActualSize = nullptr;
    PictureView* m_image = nullptr;  // IM
    QPushButton* m_save = nullptr;   // Button1
    QPushButton* m_cancel = nullptr; // Button2
    TfrmTableForm* m_window = nullptr;
    int m_row = -1;
    int m_column = -1;
    bool m_wasChanged = false;
    bool m_nothingToSave = true;
    QByteArray m_bytes;   // the encoded picture as its source held it
    QString m_lastFolder; // of the last picture loaded or saved
};

} // namespace dorvak::tablewin
