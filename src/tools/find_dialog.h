#pragma once
// find_dialog.h: TfrmFind, the modeless Find and Replace dialog.
//
// It searches the table of the table window it was shown for: the SQL engine
// finds the next record in which a chosen field holds the text (on a worker
// thread, with Cancel), the cell test of find_search.h picks the cell, and the
// grid moves there. Replace changes the found cell through the table window;
// Replace All is one UPDATE over the whole table, all or nothing.
#include "tablewin/table_window.h"
#include "tools/find_search.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QSlider;

namespace dorvak::tools {

class TfrmFind : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFind(QWidget* parent = nullptr);

    /// The table window searched from the next show on.
    void setTableForm(tablewin::TfrmTableForm* form);
    tablewin::TfrmTableForm* tableForm() const { return m_form; }

    /// acFind, acReplace, acReplaceAll: the main window binds its Find Next to acFind.
    QAction* findAction() const { return m_acFind; }
    QAction* replaceAction() const { return m_acReplace; }
    QAction* replaceAllAction() const { return m_acReplaceAll; }

    /// Find Next; true on a hit.
    bool findNext();
    /// Replaces in the found cell.
    void replace();
    /// Replaces in every cell of the chosen fields; the number of cells changed, -1 on failure or Cancel.
    qint64 replaceAll();

    bool FoundSmth() const { return m_found; }
    void UpdateActs();
    /// After a miss Find Next waits for a change: a move of the table window to
    /// another cell counts as one. Called before Find Next runs from outside.
    void refreshAfterMove();

Q_SIGNALS:
    /// A text for the main window's status bar.
    void statusText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void fillFieldList();
    void itemChanged(QListWidgetItem* item);
    FindOptions options() const;
    std::vector<FindField> fields() const;
    bool isColumnChecked(int column) const;
    /// Looks in the record of `row` from column `from` on (in the search's direction).
    int matchInRow(qint64 row, int from) const;
    void reportError(const QString& message);

    QPointer<tablewin::TfrmTableForm> m_form;
    QLineEdit* m_edFind = nullptr;
    QLineEdit* m_edReplace = nullptr;
    QListWidget* m_fields = nullptr;
    QRadioButton* m_down = nullptr;
    QRadioButton* m_up = nullptr;
    QCheckBox* m_caseSens = nullptr;
    QCheckBox* m_partComp = nullptr;
    QCheckBox* m_fromStart = nullptr;
    QSlider* m_transparency = nullptr;
    QAction* m_acFind = nullptr;
    QAction* m_acReplace = nullptr;
    QAction* m_acReplaceAll = nullptr;
    QAction* m_acClose = nullptr;
    bool m_found = false;
    bool m_filling = false;
    uint32_t m_missRecord = 0; // where the last miss left the table window
    int m_missColumn = -1;
};

} // namespace dorvak::tools
