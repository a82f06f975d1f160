#pragma once
// logo_window.h: TfrmLogo, the borderless start-up window shown while the first
// table given on the command line opens.
#include <QWidget>

class QLabel;

namespace dorvak::app {

class TfrmLogo : public QWidget {
    Q_OBJECT
public:
    /// `version` as GetVersion gives it ("4.5.123"); the label shows
    /// "Version 4.5 (Build 123)" (IDS_0), in the language already installed.
    explicit TfrmLogo(const QString& version, QWidget* parent = nullptr);

    /// The bold line under the picture; "Loading file, please wait..." at first.
    void setLoadingText(const QString& text);
    QString versionText() const;

    /// "Version %1 (Build %2)": the version without its last component and that component.
    static QString versionLabelText(const QString& version);

private:
    QLabel* m_version = nullptr; // lbVersion
    QLabel* m_loading = nullptr; // lbLoading
};

} // namespace dorvak::app
