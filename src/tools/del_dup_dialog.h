#pragma once
// del_dup_dialog.h: TfrmDelDup, the Delete Duplicates dialog: the fields whose
// values make records duplicates, the case rule, and which record of a group
// stays. It only chooses; the main window marks the records (duplicates.h).
#include "tools/duplicates.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace dorvak::tools {

class TfrmDelDup : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDelDup(QWidget* parent = nullptr);

    /// Starts afresh with the fields of a table (grid order), all checked.
    void setFields(const std::vector<DuplicateField>& fields);
    /// The checked fields.
    std::vector<DuplicateField> checkedFields() const;
    bool caseSensitive() const;
    bool keepLast() const;

    /// OK with no field checked says so and keeps the dialog open.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void itemChanged(QListWidgetItem* item);

    QListWidget* m_fields = nullptr;
    QCheckBox* m_caseSens = nullptr;
    QRadioButton* m_first = nullptr;
    QRadioButton* m_last = nullptr;
    std::vector<DuplicateField> m_all;
    bool m_filling = false;
};

} // namespace dorvak::tools
