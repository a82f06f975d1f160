// code_page_dialog.cpp: TfrmCodePage.
//
// While Preview is ticked, every change of the selected line (by mouse or by
// keyboard) is applied at once, so the table window shows its text in that code
// page. CPWasApplied remembers whether the header has been written during this
// showing: Cancel (or closing the window) then writes the old line back, and OK
// writes the selected line unless it is the one last written.
#include "code_page_dialog.h"

// Project
#include "engine/dbf/dbf_utils.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// std
#include <exception>

namespace dorvak::app {

TfrmCodePage::TfrmCodePage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCodePage"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_lines = new QListWidget(this);
    m_lines->setObjectName(QStringLiteral("lbCP"));
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_label->setBuddy(m_lines);
    for (const std::string& line : dbf::CodePageLines())
        m_lines->addItem(QString::fromStdString(line));
    m_likely = new QLabel(this);
    m_likely->setObjectName(QStringLiteral("lbLikely"));
    m_likely->setWordWrap(true);
    m_likely->hide();
    m_preview = new QCheckBox(this);
    m_preview->setObjectName(QStringLiteral("cbPreview"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("Button2"));
    m_cancel->setAutoDefault(false);

    // Tall enough for every line without scrolling.
    const int rowHeight = m_lines->sizeHintForRow(0);
    m_lines->setMinimumHeight(rowHeight * m_lines->count() + 2 * m_lines->frameWidth() + 4);
    m_lines->setMinimumWidth(m_lines->sizeHintForColumn(0) + 2 * m_lines->frameWidth() + 24);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_preview);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_likely);
    layout->addLayout(buttons);

    connect(m_lines, &QListWidget::itemSelectionChanged, this, [this] { previewSelected(); });
    connect(m_lines, &QListWidget::itemDoubleClicked, this, [this] { m_ok->click(); });
    connect(m_preview, &QCheckBox::toggled, this, [this] { previewSelected(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

int TfrmCodePage::chooseCodePage(const QString& oldLine, bool preview, const Apply& apply)
{
    m_oldCP = oldLine;
    m_cpWasApplied = false;
    m_lastApplied.clear();
    m_apply = apply;
    {
        // Setting up what the table has is no choice of the user's: nothing is applied.
        const QSignalBlocker quietList(m_lines);
        const QSignalBlocker quietBox(m_preview);
        const QList<QListWidgetItem*> found = m_lines->findItems(oldLine, Qt::MatchExactly);
        if (found.isEmpty()) {
            m_lines->setCurrentRow(-1);
            m_lines->clearSelection();
        } else {
            m_lines->setCurrentItem(found.front());
        }
        m_preview->setChecked(preview);
    }
    if (QListWidgetItem* current = m_lines->currentItem())
        m_lines->scrollToItem(current);
    m_lines->setFocus();
    const int result = exec();
    m_apply = nullptr;
    return result;
}

void TfrmCodePage::setLikelihoods(const std::vector<std::pair<QString, int>>& ranking)
{
    m_ranking = ranking;
    for (int row = 0; row < m_lines->count(); ++row) {
        QListWidgetItem* item = m_lines->item(row);
        QFont font = item->font();
        font.setBold(!ranking.empty() && item->text() == ranking.front().first);
        item->setFont(font);
    }
    retranslate();
}

bool TfrmCodePage::previewState() const
{
    return m_preview->isChecked();
}

void TfrmCodePage::done(int result)
{
    if (result == QDialog::Accepted) {
        // A preview of this very line needs no second write; one of another line
        // (Preview was unticked before the choice changed) does.
        const QString line = selectedLine();
        if (!line.isEmpty() && line != m_lastApplied)
            applyLine(line);
    } else if (m_cpWasApplied && !m_oldCP.isEmpty()) {
        applyLine(m_oldCP);
    }
    QDialog::done(result);
}

void TfrmCodePage::previewSelected()
{
    if (!m_preview->isChecked())
        return;
    const QString line = selectedLine();
    if (!line.isEmpty())
        applyLine(line);
}

void TfrmCodePage::applyLine(const QString& line)
{
    if (!m_apply)
        return;
    // Counted as applied before the attempt: a write that fails half-way is
    // still undone by Cancel.
    m_cpWasApplied = true;
    m_lastApplied.clear();
    try {
        m_apply(line);
        m_lastApplied = line;
    } catch (const std::exception& error) {
        QMessageBox::critical(this, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
    }
}

QString TfrmCodePage::selectedLine() const
{
    const QList<QListWidgetItem*> selected = m_lines->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void TfrmCodePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmCodePage::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmCodePage", "Codepage", "frmCodePage"));
    m_label->setText(
        QCoreApplication::translate("TfrmCodePage", "Choose the code page from the list below:", "Label1"));
    m_preview->setText(QCoreApplication::translate("TfrmCodePage", "Preview", "cbPreview"));
    QStringList likeliest;
    for (size_t i = 0; i < m_ranking.size() && i < 3; ++i)
        likeliest.append(QStringLiteral("%1 (%2%)").arg(m_ranking[i].first).arg(m_ranking[i].second));
    m_likely->setText(QCoreApplication::translate("TfrmCodePage", "Likeliest for the table's text: %1", "lbLikely")
                          .arg(likeliest.join(QStringLiteral(", "))));
    m_likely->setVisible(!m_ranking.empty());
    m_ok->setText(QCoreApplication::translate("TfrmCodePage", "&OK", "btOk"));
    m_cancel->setText(QCoreApplication::translate("TfrmCodePage", "&Cancel", "Button2"));
}

} // namespace dorvak::app
