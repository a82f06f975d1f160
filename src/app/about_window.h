#pragma once
// about_window.h: TfrmAbout, the About window: product name, version and the two home pages.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace dorvak::app {

/// The About window, modal, closed by its OK button.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    /// `version` as GetVersion gives it ("4.5.123").
    explicit TfrmAbout(const QString& version, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_version;
    QLabel* m_versionLabel = nullptr; // lbVersion
    QLabel* m_homePage = nullptr;     // lbHomePage
    QLabel* m_dorvakLink = nullptr;   // lbDorvakHomePage
    QLabel* m_quenvarlLink = nullptr; // lbQuenvarlHomePage
    QPushButton* m_ok = nullptr;      // btOK
};

} // namespace dorvak::app
