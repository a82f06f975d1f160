#pragma once
// stat_dialog.h: TfrmStat, the Advanced Statistics dialog: one row per field of
// the table, one column per statistic, each cell computed when the user asks
// (Enter or a double click), on a worker thread with Cancel. A statistic the
// engine rejects shows "n/a" with the reason as its tool tip. The grid can be
// copied cell by cell, exported through the export of the main window, and
// previewed and printed.
#include "tools/statistics.h"

#include <QDialog>

#include <memory>

class QAction;
class QTableWidget;

namespace dorvak::tools {

class TfrmStat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStat(QWidget* parent = nullptr);

    /// Starts afresh for a table: its file, the code page it is read in, its
    /// fields, and the field to stand on.
    void setTable(const QString& tableFile, int codePage, const std::vector<StatField>& fields, int currentField);

    /// Computes the cell of `row` and `column` (0 is the field name: nothing to compute).
    void computeCell(int row, int column);
    /// acCopy: the current cell's text to the clipboard.
    void copyCell();
    /// Writes the grid to `fileName` in the format its extension names; false for another extension.
    bool exportTo(const QString& fileName, const QString& csvDelimiter);
    /// acExport: asks for the file (and the CSV delimiter) and exports.
    void exportGrid();
    /// acPrintPreview: the grid in the print preview, titled with the table.
    void printPreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    /// The grid's texts as a dataset, in its column order.
    std::unique_ptr<TextDataset> gridDataset() const;

    QString m_tableFile;
    int m_codePage = 0;
    std::vector<StatField> m_fields;
    QTableWidget* m_grid = nullptr;
    QAction* m_acExport = nullptr;
    QAction* m_acCopy = nullptr;
    QAction* m_acPrintPreview = nullptr;
};

} // namespace dorvak::tools
