#pragma once
// code_page_dialog.h: TfrmCodePage, the dialog that sets which code page a
// table's header names, with an optional live preview.
//
// The dialog only decides which line to apply and when; writing the header byte
// and reopening the table is the caller's Apply, so the dialog knows nothing of
// table windows. A previewed line that is not confirmed is undone on Cancel by
// applying the line the table had when the dialog was shown.
#include <QDialog>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dorvak::app {

/// "Codepage": picks one line of the code page table for the active table.
class TfrmCodePage : public QDialog {
    Q_OBJECT
public:
    /// Writes one code page line to the table (close, WriteCodePage, reopen).
    using Apply = std::function<void(const QString& line)>;

    explicit TfrmCodePage(QWidget* parent = nullptr);

    /// Shows the code page lines with `oldLine` selected and Preview as `preview`.
    /// OK applies the selected line unless a preview just did; Cancel re-applies
    /// `oldLine` when anything was applied. Returns the dialog result.
    int chooseCodePage(const QString& oldLine, bool preview, const Apply& apply);
    /// The Preview box's last state, for the CPPreview setting.
    bool previewState() const;
    /// The code pages the table's text is most likely in, best first (percent
    /// of its non-ASCII text that reads as words): the first three are named
    /// under the list and the likeliest line is shown in bold. An empty list
    /// (text of ASCII only) shows nothing.
    void setLikelihoods(const std::vector<std::pair<QString, int>>& ranking);

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void previewSelected();
    void applyLine(const QString& line);
    QString selectedLine() const;
    void retranslate();

    QLabel* m_label = nullptr;         // Label1
    QListWidget* m_lines = nullptr;    // lbCP
    QLabel* m_likely = nullptr;        // lbLikely
    QCheckBox* m_preview = nullptr;    // cbPreview
    QPushButton* m_ok = nullptr;       // btOk
    QPushButton* m_cancel = nullptr;   // Button2
    QString m_oldCP;                   // OldCP: the table's line when shown
    bool m_cpWasApplied = false;       // CPWasApplied: a line was written during this showing
    QString m_lastApplied;             // the line last written successfully, empty when none
    Apply m_apply;
    std::vector<std::pair<QString, int>> m_ranking;
};

} // namespace dorvak::app
