#pragma once
// page_wizard.h: TfrmWizard, the page wizard the import wizard builds on: a
// header with the page's title and description, pages without tabs, and Back,
// Next, Close and Help. The first page is a welcome page, the last one the
// finish page; a derived wizard adds its pages between them and decides what
// Next does.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace dorvak::impexp {

class TfrmWizard : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWizard(QWidget* parent = nullptr);

    /// The page shown (0 = the welcome page).
    int currentPage() const;
    int pageCount() const;
    /// A text with accelerator marks ("&Next", "(&N)") as a plain label shows it.
    static QString withoutMnemonics(QString text);
    /// Header texts of pages 1, 2, ... (entry i - 1 for page i).
    QStringList slBoldCaptions;
    QStringList slDescriptions;

Q_SIGNALS:
    /// Help was asked for the wizard's help topic.
    void helpRequested(int topic);

protected:
    /// Adds a page before the finish page; returns its content layout.
    QWidget* insertPage(const char* objectName);
    QWidget* welcomePage() const { return m_welcome; }
    /// Puts a widget on the welcome page, under its texts.
    void addToWelcomePage(QWidget* widget);
    QWidget* finishPage() const { return m_finish; }
    QLabel* welcomeLabel() const { return m_lbWelcome; }
    QLabel* greetingLabel() const { return m_lbGreeting; }
    QPushButton* nextButton() const { return m_next; }
    void goToPage(int page);

    /// One page on (the generic rule); a derived wizard checks its pages first.
    virtual void nextClicked();
    virtual void backClicked();
    /// Header, Back, Next and Close follow the page.
    virtual void updateButtons();
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void retranslate();

public:
    /// Close: OK on the last page; before it, asks whether to close.
    void reject() override;

private:
    QStackedWidget* m_pages = nullptr; // PC
    QWidget* m_top = nullptr;          // pnTop
    QLabel* m_lbBoldCaption = nullptr;
    QLabel* m_lbDescription = nullptr;
    QWidget* m_welcome = nullptr; // tshWelcome
    QWidget* m_finish = nullptr;  // tshFinish
    QLabel* m_lbWelcome = nullptr;
    QLabel* m_lbGreeting = nullptr;
    QVBoxLayout* m_welcomeTexts = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_help = nullptr;
};

} // namespace dorvak::impexp
