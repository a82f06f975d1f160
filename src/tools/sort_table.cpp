// sort_table.cpp: the permanent sort of a table.

#include "tools/sort_table.h"

#include "engine/dbf/table.h"
#include "engine/ops/table_rewrite.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

namespace dorvak::tools {

namespace fs = std::filesystem;

namespace {

// The record numbers of the table in the order of the keys, written by the
// engine into a scratch table and read back (four bytes a record in memory).
std::vector<uint32_t> sortedRecordNumbers(const QString& tableFile, const std::vector<SortKey>& keys, int codePage)
{
    // The temporary folder and order.dbf inside it are removed when this function returns, after
    // the numbers have been copied into the vector.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + scratch.errorString().toStdString());
    const QString orderFile = QDir(scratch.path()).filePath(QStringLiteral("order.dbf"));
    QStringList items;
    for (const SortKey& key : keys)
        items.append(QStringLiteral("t.%1%2").arg(key.field, key.descending ? QStringLiteral(" DESC") : QString()));
    items.append(QStringLiteral("RECNO()")); // equal keys keep their file order
    // The engine writes one column, rn, into order.dbf, so the scratch table holds only record
    // numbers, in sorted order.
    const QString statement = QStringLiteral("SELECT RECNO() AS rn FROM \"%1\" AS t ORDER BY %2 INTO TABLE \"%3\"")
                                  .arg(tableFile, items.join(QStringLiteral(", ")), orderFile);
    {
        // The connection opens on the table's folder with the window's code page, and the braces
        // close it before order.dbf is opened for reading.
        sql::Connection connection(impexp::toPath(QFileInfo(tableFile).absolutePath()), codePage);
        connection.setDeleted(false); // deleted records are sorted with the others and keep their flag
        connection.execute(statement.toStdString());
    }
    auto order = dbf::Table::open(impexp::toPath(orderFile), {});
    std::vector<uint32_t> numbers;
    numbers.reserve(order->recordCount());
    dbf::Value value;
    for (uint32_t recNo = 1; recNo <= order->recordCount(); ++recNo) {
        order->read(recNo, 0, value);
        // rn may come back as a double or as an integer; either form is converted to a record
        // number.
        numbers.push_back(static_cast<uint32_t>(value.kind == dbf::Value::Kind::Double ? value.number : value.integer));
    }
    return numbers;
}

// An existing backup is overwritten; a failed copy becomes an exception naming both files, which
// stops the sort before commit.
void copyOver(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw std::runtime_error("cannot copy '" + from.filename().string() + "' to '" + to.filename().string() +
                                 "': " + ec.message());
}

} // namespace

// Keys NAME ascending and CITY descending give "NAME, CITY DESC"; ASC is never written.
QString orderByText(const std::vector<SortKey>& keys)
{
    QStringList items;
    for (const SortKey& key : keys)
        items.append(key.descending ? key.field + QStringLiteral(" DESC") : key.field);
    return items.join(QStringLiteral(", "));
}

std::vector<SortKey> sortKeysOf(const QString& orderBy)
{
    std::vector<SortKey> keys;
    // Empty items are skipped and spaces collapsed: "NAME,, city  desc" gives NAME ascending and
    // city descending; any second word other than DESC gives ascending, and further words are
    // ignored.
    for (const QString& item : orderBy.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = item.simplified().split(u' ');
        // A blank item such as "  " simplifies to one empty word and adds no key.
        if (words.isEmpty() || words[0].isEmpty())
            continue;
        keys.push_back({words[0], words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
    }
    return keys;
}

void sortPermanently(const QString& tableFile, const std::vector<SortKey>& keys, int codePage, bool createBackups)
{
    const fs::path table = impexp::toPath(tableFile);
    std::unique_ptr<dbf::Table> source = ops::openForRewrite(table);
    for (const SortKey& key : keys)
        ops::userFieldIndex(*source, key.field.toStdString()); // names the file and the field it lacks
    ops::CopyPlan plan = ops::planSameFields(*source);
    plan.order = sortedRecordNumbers(tableFile, keys, codePage);
    // A count that differs would drop or repeat records, so the sort stops here, before any
    // rewrite exists and with the table untouched.
    if (plan.order.size() != source->recordCount())
        throw std::runtime_error(table.filename().string() + ": the sort returned " + std::to_string(plan.order.size()) +
                                 " of " + std::to_string(source->recordCount()) + " records");

    const dbf::Header& header = source->header();
    std::optional<dbf::MemoFile::Format> memoFormat;
    uint32_t blockSize = dbf::MemoFile::DefaultFptBlockSize;
    // Without an open memo file, the extension follows the header's memo kind.
    std::string memoExtension = header.memoKind == dbf::Header::MemoKind::Dbt ? ".dbt" : ".fpt";
    std::optional<fs::path> memoPath;
    // When the table has a memo file open, its own format, block size and extension are used
    // instead.
    if (dbf::MemoFile* memo = source->memoFile()) {
        memoFormat = memo->format();
        blockSize = memo->blockSize();
        memoExtension = memo->path().extension().string();
        memoPath = memo->path();
    }
    ops::TableRewrite rewrite(table, ops::storedHeader(*source), memoFormat, blockSize, memoExtension);
    ops::copyRecords(*source, rewrite, plan);
    // The source is closed after every record is copied; the backups are then taken from the files
    // on disk, which commit has not replaced yet, so they hold the unsorted table.
    source.reset();
    if (createBackups) {
        fs::path backup = table;
        // replace_extension changes backup in place, so "CITY.dbf" becomes "CITY.bak"; the memo
        // backup is made from the table's name, not the memo file's name.
        copyOver(table, backup.replace_extension(".bak"));
        if (memoPath) {
            fs::path memoBackup = table;
            copyOver(*memoPath, memoBackup.replace_extension(".tbk"));
        }
    }
    // Commit runs last, so a failed copy or backup above leaves the table as it was.
    rewrite.commit();
}

} // namespace dorvak::tools
