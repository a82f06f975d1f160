// apply_structure.cpp: the copy a structure change runs on, its statements, the
// reordering copy and the renames that put the result in place.
#include "structure/apply_structure.h"

#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "engine/ops/table_rewrite.h"
#include "engine/ops/temporary_file.h"
#include "engine/sql/connection.h"
#include "impexp/file_conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <system_error>

namespace dorvak::structure {

namespace fs = std::filesystem;

namespace {

// The memo and index companions a table may have: a copy gets each one the original has, the
// destructor removes each one found beside the copy, and putInPlaceOf renames or removes each one.
constexpr std::array<std::string_view, 3> CompanionExtensions = {".fpt", ".dbt", ".cdx"};

fs::path toPath(const QString& file)
{
    return fs::path(file.toStdString());
}

QString quoted(const fs::path& file)
{
    return u'"' + QString::fromStdString(file.string()) + u'"';
}

/// A new table name beside `file` whose memo and index names are free as well.
fs::path freeTemporaryBeside(const fs::path& file)
{
    // Each pass creates a new file beside `file`. When an index of that name already exists, the
    // file is removed and another name is tried, so the loop returns only a name whose .cdx is
    // free.
    for (;;) {
        fs::path temporary = ops::createTemporaryBeside(file, "~");
        if (!fs::exists(dbf::companionPath(temporary, ".cdx")))
            return temporary;
        fs::remove(temporary);
    }
}

/// The temporary table and the companions we made beside it; removed unless kept.
class TemporaryTable {
public:
    explicit TemporaryTable(const fs::path& beside)
        : m_path(freeTemporaryBeside(beside))
    {
    }
    // Errors are collected in `ec` and ignored, so the destructor never throws, and companions
    // that were never made are simply not found.
    ~TemporaryTable()
    {
        if (m_kept)
            return;
        std::error_code ec;
        fs::remove(m_path, ec);
        for (std::string_view extension : CompanionExtensions)
            fs::remove(dbf::companionPath(m_path, extension), ec);
    }
    TemporaryTable(const TemporaryTable&) = delete;
    TemporaryTable& operator=(const TemporaryTable&) = delete;

    const fs::path& path() const { return m_path; }

    /// Renames the temporary table and its companions over `table`'s; a companion
    /// `table` has and the temporary table no longer has is removed.
    void putInPlaceOf(const fs::path& table)
    {
        // The moves and removals are all decided before the first rename. A companion keeps the
        // original's existing name when there is one, otherwise the standard name beside `table`;
        // for example, a copy with a .fpt replacing a table without one produces a new .fpt beside
        // the table.
        std::vector<std::pair<fs::path, fs::path>> moves; // from, to
        std::vector<fs::path> removals;
        for (std::string_view extension : CompanionExtensions) {
            const fs::path ours = dbf::companionPath(m_path, extension);
            const std::optional<fs::path> theirs = dbf::findCompanion(table, extension);
            if (fs::exists(ours))
                moves.emplace_back(ours, theirs.value_or(dbf::companionPath(table, extension)));
            else if (theirs)
                removals.push_back(*theirs);
        }
        std::error_code ec;
        // The table file goes first. If this rename fails, nothing has been replaced and the
        // destructor still removes the whole copy. Once it succeeds, m_kept stops the destructor
        // from touching any file, including companions not yet moved.
        fs::rename(m_path, table, ec);
        if (ec)
            dbf::throwIoError(table, "replace", ec.value());
        m_kept = true;
        for (const auto& [from, to] : moves) {
            fs::rename(from, to, ec);
            if (ec)
                dbf::throwIoError(to, "put the new file in place as", ec.value());
        }
        // Removal errors are ignored: the new table is already in place.
        for (const fs::path& old : removals)
            fs::remove(old, ec);
    }

private:
    fs::path m_path;
    bool m_kept = false;
};

ApplyOutcome failure(const std::exception& error, const QString& statement = {})
{
    return ApplyOutcome{false, QString::fromUtf8(error.what()), statement};
}

// The user fields' names in the table's own order, read as Latin-1.
QStringList userFieldNames(const fs::path& table)
{
    const std::unique_ptr<dbf::Table> opened = dbf::Table::open(table);
    QStringList names;
    for (int fieldIdx : opened->userFields())
        names.append(QString::fromLatin1(opened->fields()[fieldIdx].name.c_str()));
    return names;
}

// True only for equal lengths with names equal position by position, letter case aside:
// {"Id","name"} matches {"ID","NAME"}, but {"ID"} does not match {"ID","NAME"}.
bool sameOrder(const QStringList& a, const QStringList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) == 0; });
}

} // namespace

void reorderFields(const fs::path& table, const QStringList& names)
{
    // Every name in `names` must name an existing field, and their count must equal the field
    // count. The definition keeps each field's spec and changes only the order.
    std::unique_ptr<dbf::Table> source = ops::openForRewrite(table);
    dbf::TableDefinition definition = ops::definitionOf(*source);
    std::vector<dbf::FieldSpec> ordered;
    for (const QString& name : names) {
        const std::string wanted = name.toStdString();
        const auto found =
            std::find_if(definition.fields.begin(), definition.fields.end(),
                         [&](const dbf::FieldSpec& field) { return dbf::sameFieldName(field.name, wanted); });
        if (found == definition.fields.end())
            throw dbf::DbfError(dbf::ErrorKind::BadArgument, table,
                                dbf::quotedName(table) + ": no field '" + wanted + "' to put in order");
        ordered.push_back(*found);
    }
    if (ordered.size() != definition.fields.size())
        throw dbf::DbfError(dbf::ErrorKind::BadArgument, table,
                            dbf::quotedName(table) + ": the new field order does not name every field");
    definition.fields = std::move(ordered);
    ops::TableRewrite rewrite(table, definition);
    // The source is closed only after the records are copied by name into the new layout, and
    // before the rewrite is committed over the same file.
    rewrite.keepHeaderOf(table, source->header());
    ops::copyRecords(*source, rewrite, ops::planByName(*source, rewrite.header()));
    source.reset();
    rewrite.commit();
}

ApplyOutcome applyStructureChanges(const QString& table, const std::vector<QueuedAction>& actions,
                                   const QStringList& fieldOrder, int codePage)
{
    // Example: fields ID,NAME with one ADD AGE and fieldOrder ID,NAME,AGE runs ALTER TABLE
    // directly on the table. fieldOrder NAME,ID,AGE falls through to the copy. A RENAME never
    // takes this path because the expected list would keep the old name.
    const fs::path tablePath = toPath(table);
    // One ADD, ALTER or DROP that leaves the fields in the rows' order is a single
    // rewrite, and the engine's rewrite is all or nothing on its own (as is a
    // reordering alone, below): the copy would only double the cost.
    if (actions.size() == 1 && actions.front().kind != QueuedAction::Kind::Rename) {
        QStringList expected;
        try {
            expected = userFieldNames(tablePath);
        } catch (const std::exception& error) {
            return failure(error);
        }
        const QueuedAction& action = actions.front();
        if (action.kind == QueuedAction::Kind::Add)
            expected.append(action.field);
        else if (action.kind == QueuedAction::Kind::Drop)
            expected.removeIf(
                [&](const QString& name) { return name.compare(action.field, Qt::CaseInsensitive) == 0; });
        if (sameOrder(expected, fieldOrder)) {
            try {
                sql::Connection connection(tablePath.parent_path(), codePage);
                connection.execute(
                    (QLatin1String("ALTER TABLE ") + quoted(tablePath) + u' ' + action.text).toStdString());
            } catch (const std::exception& error) {
                return failure(error, QLatin1String("ALTER TABLE ") + quoted(tablePath) + u' ' + action.text);
            }
            return {};
        }
    }
    // A reordering alone is one rewrite as well.
    if (actions.empty()) {
        try {
            if (!sameOrder(userFieldNames(tablePath), fieldOrder))
                reorderFields(tablePath, fieldOrder);
        } catch (const std::exception& error) {
            return failure(error);
        }
        return {};
    }
    std::optional<TemporaryTable> copy;
    try {
        // The temporary table file already exists once it is made, hence overwrite_existing. Its
        // companion names are fresh, so they are copied without it.
        copy.emplace(tablePath);
        fs::copy_file(tablePath, copy->path(), fs::copy_options::overwrite_existing);
        for (std::string_view extension : CompanionExtensions)
            if (const std::optional<fs::path> companion = dbf::findCompanion(tablePath, extension))
                fs::copy_file(*companion, dbf::companionPath(copy->path(), extension));
    } catch (const std::exception& error) {
        return failure(error);
    }

    // The connection's folder is the real table's, which the copy shares. The actions run in queue
    // order, and the first failure returns at once, leaving the table untouched while the
    // destructor removes the copy.
    sql::Connection connection(tablePath.parent_path(), codePage);
    const QString onCopy = QLatin1String("ALTER TABLE ") + quoted(copy->path()) + u' ';
    for (const QueuedAction& action : actions) {
        try {
            connection.execute((onCopy + action.text).toStdString());
        } catch (const std::exception& error) {
            // The message names the copy; the user knows the table.
            QString message = QString::fromUtf8(error.what());
            message.replace(QString::fromStdString(copy->path().filename().string()),
                            QString::fromStdString(tablePath.filename().string()));
            return ApplyOutcome{false, message, QLatin1String("ALTER TABLE ") + quoted(tablePath) + u' ' + action.text};
        }
    }
    try {
        // The connection is detached before the copy is read for its field order, rewritten and
        // renamed over the table.
        connection.detachAll();
        if (!sameOrder(userFieldNames(copy->path()), fieldOrder))
            reorderFields(copy->path(), fieldOrder);
        copy->putInPlaceOf(tablePath);
    } catch (const std::exception& error) {
        return failure(error);
    }
    return {};
}

ApplyOutcome createNewTable(const QString& target, const std::vector<FieldRow>& rows, int codePage, bool toDBase)
{
    const fs::path targetPath = toPath(target);
    // The statement reported on failure names `target`, while the one the engine runs names the
    // temporary file.
    const QString statement = createTableStatement(target, rows);
    std::optional<TemporaryTable> made;
    try {
        made.emplace(targetPath);
        // The engine creates the file itself: the name was ours an instant ago.
        fs::remove(made->path());
        sql::Connection connection(targetPath.parent_path(), codePage);
        // The engine builds the table under the temporary name, so a failure leaves nothing at
        // `target`. If the temporary name could not even be made, `made` is empty and the message
        // is left as it is.
        connection.execute(createTableStatement(QString::fromStdString(made->path().string()), rows).toStdString());
    } catch (const std::exception& error) {
        QString message = QString::fromUtf8(error.what());
        if (made)
            message.replace(QString::fromStdString(made->path().filename().string()),
                            QString::fromStdString(targetPath.filename().string()));
        return ApplyOutcome{false, message, statement};
    }
    try {
        // When toDBase is set, the conversion is applied to the temporary file, so the file
        // renamed over `target` is already converted.
        if (toDBase)
            impexp::ConvertFileType(true, QString::fromStdString(made->path().string()), QString(), false);
        made->putInPlaceOf(targetPath);
    } catch (const std::exception& error) {
        return failure(error);
    }
    return {};
}

} // namespace dorvak::structure
