#pragma once
// file_path.h: a file name of the Qt side as the storage engine takes it.
#include <QFile>
#include <QString>

#include <filesystem>

namespace dorvak::impexp {

/// The path of `file` in the file system's own encoding.
inline std::filesystem::path toPath(const QString& file)
{
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

} // namespace dorvak::impexp
