/*
 * Supplies the translated progress message formats and two scope guards. A process-wide counter is
 * raised by each ExportingScope and lowered by its destructor, so IsExporting is true while any
 * scope lives, nested ones included. ProgressScope shows and hides a Progress only when one was
 * given; without one, its update never asks to cancel.
 */
#include "impexp/progress.h"

#include <QCoreApplication>

namespace dorvak::impexp {

namespace {
int g_exporting = 0;
}

QString recordsCompletedText()
{
    return QCoreApplication::translate("TfrmDorvak", "(%1 of %2 records completed)", "IDS_64");
}

QString exportMessageFormat(const QString& fileName)
{
    return QCoreApplication::translate("TfrmDorvak", "Export data to \"", "IDS_63") + fileName
           + QStringLiteral("\" \r\n") + recordsCompletedText();
}

QString importMessageFormat(const QString& sourceFileName, const QString& unitText)
{
    return QCoreApplication::translate("TfrmDorvak", "Import data from \"", "IDS_84") + sourceFileName
           + QStringLiteral("\" \r\n") + unitText;
}

bool IsExporting()
{
    return g_exporting > 0;
}

ExportingScope::ExportingScope()
{
    ++g_exporting;
}

ExportingScope::~ExportingScope()
{
    --g_exporting;
}

ProgressScope::ProgressScope(Progress* progress, qint64 maximum, const QString& format)
    : m_progress(progress)
{
    if (m_progress)
        m_progress->ShowProgress(0, maximum, format);
}

ProgressScope::~ProgressScope()
{
    if (m_progress)
        m_progress->HideProgress();
}

bool ProgressScope::update(qint64 position) const
{
    return !m_progress || m_progress->UpdateProgress(position);
}

} // namespace dorvak::impexp
