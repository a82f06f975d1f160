#pragma once
// table_window.h: TfrmTableForm, the window that shows one open table.
//
// A child of the main window's workspace: the grid over the table model, the
// filter panel above it (an expression in the SQL engine's WHERE syntax, or a
// text per column), and a status bar of seven panels. The window keeps the view
// state the main window's commands read and change: hidden, selected and
// marked columns, sort columns, and the saved position (GetBM/SetBM) that a
// reopen returns to. It knows nothing of the main window: what it needs from
// it comes in as TableWindowOptions, and what it reports goes out as signals.
#include "model/table_model.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

#include "tablewin/qv_db_grid.h"

namespace dorvak::tablewin {

/// What a table window takes from the main window's settings.
struct TableWindowOptions {
    QColor oddColor = Qt::white;  // background of odd records
    QColor evenColor = Qt::white; // background of even records
    QFont gridFont;
    QColor gridTextColor; // invalid: the palette's text colour
    bool createBackups = true;
    const bool* isExporting = nullptr; // the main window's IsExporting flag, when there is one
    QPixmap blobPicture;               // bmBlob
};

class TfrmTableForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int StatusPanelCount = 7;

    explicit TfrmTableForm(QWidget* parent = nullptr);
    ~TfrmTableForm() override;

    void setOptions(const TableWindowOptions& options);
    const TableWindowOptions& options() const { return m_options; }

    // The table cursor.
    /// Sets FFileName; the table is opened by openTable.
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    const QString& FFileName() const { return m_fileName; }
    int FCodePage() const { return m_model->isOpen() ? m_model->FCodePage() : m_codePage; }
    void setCodePage(int codePage) { m_codePage = codePage; }
    /// Opens the table for editing; throws dbf::DbfError with the engine's message.
    /// The position saved by GetBM is restored and the columns set up. With
    /// `strict`, a damaged table is refused rather than read around, so the
    /// caller can offer the repairs of table opening. The deletion flags are
    /// counted after the first paint; the status bar shows "Del: …" meanwhile.
    void openTable(bool strict = false);
    /// Opens the table for reading only, around any damage, and writes nothing to
    /// it; openTable() then opens it so too, for as long as the window lives.
    void openTableForReading();
    /// Posts a pending edit when it can (else drops it), saves the position, closes the table.
    void closeTable();
    bool isTableOpen() const { return m_model->isOpen(); }
    /// Reads the file again, keeping the position, columns and filter. The
    /// deletion flags are read again whatever `recalcDeleted` says.
    void reopenTable(bool recalcDeleted);

    model::TableModel* model() const { return m_model; }
    TQvDBGrid* grid() const { return m_grid; }
    QStatusBar* statusBar() const { return m_statusBar; }

    bool FLoading = false;
    /// The number that links the window with its tab.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // View state.
    /// The deleted-record set; waits for the count of the deletion flags when it is
    /// still running (and the status bar then shows the count at once).
    model::DeletedRecords& FDeletedRecords();
    const QStringList& FFieldTypes() const { return m_model->FFieldTypes(); }
    QStringList FHiddenColumns;
    QStringList FSelectedColumns;
    QStringList FColumnColors; // "NAME=colour number"
    QStringList FOrderCols;
    QStringList FOrderDirs;
    int FRecNo = 1;
    int FFieldNo = 0;
    /// Today's date in the grid's date format with everything but the separators blanked.
    const QString& FEmptyDate() const { return m_emptyDate; }

    // Position.
    /// The current record's physical number (0 when there is none) and column.
    uint32_t currentRecordNumber() const;
    int currentColumn() const;
    int currentRow() const;
    /// Moves to a record number (the nearest shown row when filtered) and column.
    void goToRecord(uint32_t recordNumber, int column = -1);
    /// The field name shown in the current column, and its table field index.
    QString currentFieldName() const;
    void GetBM();
    void SetBM();

    // Status bar.
    void setStatusPanelText(int panel, const QString& text);
    QString statusPanelText(int panel) const;
    void UpdateRowAtStatusBar();
    void UpdateColAtStatusBar();
    void ResizeStatusBar();

    // Columns.
    void SelectDeselectField(const QString& fieldName);
    /// The selected columns of every record, with a title line, to the clipboard.
    void CopySelectedFieldValues();
    /// The titles of all columns joined by ",".
    QString GetFieldListW() const;
    /// acHideColumn.
    void hideColumns();
    /// acMarkColumn after the colour was chosen.
    void markColumns(const QColor& color);
    /// acAdjustColW.
    void adjustColumns();
    void setColumnHidden(int column, bool hidden);
    /// The colour number a column is marked with (FColumnColors), null when it is not marked.
    QString columnColor(const QString& fieldName) const;

    // Filter panel.
    void toggleFilterPanel();
    bool isFilterPanelShown() const;
    void UpdateFilterPanel();
    /// Applies edFilterString (btOk); false and a message box on a bad expression.
    bool applyExpressionFilter();
    /// Applies the per-column edits.
    void applyColumnFilters();
    QLineEdit* columnFilterEdit(int column) const;

    // Editing.
    bool isEditing() const { return m_model->isEditing(); }
    /// Writes a pending edit. False after telling the user why it failed (the
    /// edit stays open unless the date rule cancelled it).
    bool postEdit();
    void cancelEdit();
    /// The text a cell shows, as the user would copy it.
    QString cellText(qint64 row, int column) const;
    /// Undo: an open cell editor or a record edit not yet written is dropped
    /// first; else the newest record write made in this window is rolled back
    /// in the file. False when there was nothing to undo.
    bool undo();
    /// Makes the newest undone write again (a pending edit is written first).
    bool redo();
    bool canUndo() const;
    bool canRedo() const;
    /// Hands an open cell editor's text to the record's edit buffer.
    void commitCellEditor();

Q_SIGNALS:
    /// The window was activated (it becomes the active table window).
    void activated(TfrmTableForm* window);
    /// The window is closing: its tab goes.
    void closing(TfrmTableForm* window);
    /// A text for the main window's status panel.
    void statusText(const QString& text);
    /// A title click asked for a permanent sort (an ORDER BY list, "NAME DESC") and
    /// the user confirmed it: the owner sorts the file and, when that works, sets
    /// FOrderCols and FOrderDirs, which put the mark on the title.
    void sortRequested(TfrmTableForm* window, const QString& sortBy);
    /// A memo or blob cell asked for its value editor.
    void valueEditorRequested(TfrmTableForm* window, int column);
    /// canUndo() or canRedo() may have changed.
    void undoStateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildFilterPanel();
    void afterOpen();
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onTitleClicked(int column, Qt::KeyboardModifiers modifiers);
    void drawTitleCell(QPainter& painter, int column, const QRect& rect);
    void onDoubleClicked(const QModelIndex& index);
    void onColumnResized();
    void retranslate();
    /// Runs an undo or redo of the model, keeping the current cell, and shows what came of it.
    void runUndoStep(const std::function<void()>& step);
    /// Fits the column widths, keeping hidden columns hidden.
    void fitColumns(TQvDBGrid::FitScope scope);
    /// Makes a status panel wide enough for `widest` in its own font.
    void fitStatusPanel(int panel, const QString& widest);

    model::TableModel* m_model = nullptr;
    bool m_forReading = false; // opened for reading only (openTableForReading)
    TQvDBGrid* m_grid = nullptr;
    QWidget* m_filterPanel = nullptr;      // FilterPanel
    QLabel* m_filterCaption = nullptr;     // pncFilterCaption
    QLineEdit* m_filterString = nullptr;   // edFilterString
    QPushButton* m_filterOk = nullptr;     // btOk
    QCheckBox* m_caseSensitive = nullptr;  // cbCaseSens
    QCheckBox* m_partialCompare = nullptr; // cbPartComp
    std::vector<QLineEdit*> m_columnEdits; // ed0, ed1, ...
    QStatusBar* m_statusBar = nullptr;     // StatusBar
    std::vector<QLabel*> m_panels;
    QString m_fileName;
    int m_codePage = 0;
    int m_tag = -1;
    QString m_emptyDate;
    TableWindowOptions m_options;
    bool m_countAfterPaint = false;
    bool m_fittingColumns = false; // true while fitColumns changes the widths // the next paint of the grid starts the count of the deletion flags
};

} // namespace dorvak::tablewin
