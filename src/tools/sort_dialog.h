#pragma once
// sort_dialog.h: TfrmSort, the Sorting dialog: the fields of the active table on
// the left, the sort order with a direction per field on the right, and whether
// a backup copy is kept. It only chooses; the table window's owner sorts.
#include "tools/sort_table.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QListWidget;
class QTableWidget;

namespace dorvak::tools {

class TfrmSort : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSort(QWidget* parent = nullptr);

    /// Starts afresh with the fields (grid column titles) of a table, none chosen.
    void setFields(const QStringList& fields, bool createBackups);
    /// The chosen order, first key first.
    std::vector<SortKey> sortKeys() const;
    bool createBackup() const;

    /// acRight: the current (or selected) fields join the end of the sort order.
    void moveRight();
    /// acLeft: the current (or selected) sort fields leave the sort order.
    void moveLeft();

    /// OK with an empty sort order counts as Cancel.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void addSortRow(const QString& field, bool descending);
    void updateActs();

    QListWidget* m_fields = nullptr; // grFields
    QTableWidget* m_sort = nullptr;  // grSort
    QCheckBox* m_backup = nullptr;
    QAction* m_acRight = nullptr;
    QAction* m_acLeft = nullptr;
    QStringList m_allFields; // in table order, so a field that leaves goes back to its place
};

} // namespace dorvak::tools
