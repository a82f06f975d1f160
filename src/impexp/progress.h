#pragma once
// progress.h: how a long import or export reports its progress and hears Cancel.
//
// The window that shows it belongs to the main window; a batch run passes none
// (nullptr), which is the silent mode: no progress, no message boxes. Texts are
// filled with QString::arg, so a format carries %1 (the position) and %2 (the
// maximum).
#include <QString>

namespace dorvak::impexp {

class Progress {
public:
    virtual ~Progress() = default;
    /// Shows the window (or reuses the one shown) with a range and a message format.
    virtual void ShowProgress(qint64 minimum, qint64 maximum, const QString& format) = 0;
    /// Moves the bar; false once the user asked to cancel.
    virtual bool UpdateProgress(qint64 position) = 0;
    virtual void HideProgress() = 0;
    /// A warning the operation shows and goes on after (a refused CSV row).
    virtual void ShowWarning(const QString& text) { (void)text; }
};

/// "Export data to "<file>" \r\n(%1 of %2 records completed)".
QString exportMessageFormat(const QString& fileName);
/// "Import data from "<name>" \r\n" + `unitText` ("(%1 of %2 records completed)").
QString importMessageFormat(const QString& sourceFileName, const QString& unitText);
/// "(%1 of %2 records completed)".
QString recordsCompletedText();

/// True while an import or export walks its records; the table window leaves its
/// scroll bars alone meanwhile.
bool IsExporting();

/// Sets the busy flag for its lifetime; nests.
class ExportingScope {
public:
    ExportingScope();
    ~ExportingScope();
    ExportingScope(const ExportingScope&) = delete;
    ExportingScope& operator=(const ExportingScope&) = delete;
};

/// Shows the progress window (when there is one) and hides it on every way out.
class ProgressScope {
public:
    ProgressScope(Progress* progress, qint64 maximum, const QString& format);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    /// UpdateProgress; true without a window.
    bool update(qint64 position) const;

private:
    Progress* m_progress;
};

} // namespace dorvak::impexp
