// picture_file_dialog.cpp: the picture filters as a file dialog offers them; the
// window half of picture_formats.h (the formats themselves need no window).
#include "tablewin/picture_formats.h"

#include <QFileDialog>

namespace dorvak::tablewin {

QString CorrectFileName(const QFileDialog& dialog, const QString& filter)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    return CorrectFileName(files.first(), filter, selectedFilterIndex(dialog, filter));
}

int selectedFilterIndex(const QFileDialog& dialog, const QString& filter)
{
    const QString selected = dialog.selectedNameFilter();
    const QStringList full = qtNameFilters(filter);
    const auto index = full.indexOf(selected);
    if (index >= 0)
        return static_cast<int>(index);
    const QList<FileFilter> entries = parseFileFilter(filter);
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].description == selected.trimmed())
            return static_cast<int>(i);
    return -1;
}

} // namespace dorvak::tablewin
