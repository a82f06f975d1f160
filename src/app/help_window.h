#pragma once
// help_window.h: TfrmHelp, the built-in help viewer.
//
// The pages are the HTML files of docs/help, built into the program:
// index.html is the table of contents and topic_<n>.html the page of help
// topic n, which the windows' Help buttons and F1 open.
#include <QDialog>

class QTextBrowser;

namespace dorvak::app {

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

    /// Shows the page of a help topic; the contents for 0 when it has no page of
    /// its own, and for a topic without a page.
    void showTopic(int topic);
    void showContents();
    /// Shows a page by its file name ("options.html"); the contents when there is none.
    void showPage(const QString& name);
    /// The resource address of a topic's page, empty when there is none.
    static QString topicPage(int topic);
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser = nullptr;
};

} // namespace dorvak::app
