// statement_execution.cpp: rewriting the statements of the SQL panel and running them.
//
// A table name is spliced back into the statement as a file name in double
// quotes. The engine reads a double-quoted text up to the next double quote, so
// a file name holding one (or a line break, or "]" inside EXECSCRIPT's bracketed
// script) could end the quote and change the statement: such a name is refused
// (impexp::quotedFileName) and the run stops, nothing is spliced.
#include "sql/statement_execution.h"

#include "engine/dbf/dbf_utils.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"
#include "sql/statement_splitting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace dorvak::sql {

using impexp::quotedFileName;
using impexp::QuotedIn;
using impexp::toPath;

namespace {

// Masked regions of the lower-case copy are filled with this character, so keyword and clause
// searches can never match inside quoted text, while every index still lines up with the original
// statement.
constexpr QChar MaskChar = u'\x01'; // never part of a keyword or clause text

// Gives the closing character for an opening delimiter. A double quote is always paired; a single
// quote and "[" (closed by "]") are paired only under QuoteMasking::All. A null QChar means "not a
// delimiter", and MaskedLowerCopy skips that position.
QChar closingDelimiter(QChar open, QuoteMasking masking)
{
    if (open == u'"')
        return u'"';
    if (masking == QuoteMasking::All) {
        if (open == u'\'')
            return u'\'';
        if (open == u'[')
            return u']';
    }
    return {};
}

// Both "/" and "\" count as separators. The result is -1 when there is none, so hasFolderPart is
// false and fileNamePart's mid(0) returns the whole text.
qsizetype lastSeparator(const QString& file)
{
    return std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
}

bool hasFolderPart(const QString& file)
{
    return lastSeparator(file) >= 0;
}

QString fileNamePart(const QString& file)
{
    return file.mid(lastSeparator(file) + 1);
}

/// `file` with the extension ".dbf" in place of any other.
QString withDbfExtension(const QString& file)
{
    // A dot counts only when it comes after the last separator, so a dot in a folder name is not
    // an extension: "a.b/t" becomes "a.b/t.dbf", "t.DBF" becomes "t.dbf", and "t" becomes "t.dbf".
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString stem = dot > lastSeparator(file) ? file.left(dot) : file;
    return stem + QStringLiteral(".dbf");
}

/// The file as it is spelled on disk when only the letter case differs (T.DBF for
/// t.dbf): file names are case-sensitive here, table names in statements are not.
QString existingSpelling(const QString& file)
{
    // An empty name, or one that already exists as spelled, comes back unchanged. The
    // case-insensitive search runs only for a missing file in an existing folder.
    if (file.isEmpty() || QFileInfo::exists(file))
        return file;
    const QFileInfo info(file);
    const QDir folder = info.dir();
    if (!folder.exists())
        return file;
    // Hidden and system files are listed too. When several entries differ only in case, the first
    // in list order wins. The caller's folder text is kept as typed and only the last part is
    // replaced.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return hasFolderPart(file) ? file.left(lastSeparator(file) + 1) + entry : entry;
    }
    return file;
}

/// A field name read from a table header may go into a statement only when it is
/// a plain name: letters, digits and "_", not starting with a digit.
bool isPlainFieldName(const QString& name)
{
    // Empty names and names with a leading digit are refused. isLetterOrNumber also accepts
    // non-ASCII letters and digits.
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != u'_')
            return false;
    }
    return true;
}

QString folderIfExists(const QString& file)
{
    // An empty name gives an empty result. A relative name is resolved against the current
    // directory, and a missing folder also gives empty, so runStatement moves on to its next
    // candidate.
    if (file.isEmpty())
        return {};
    const QString folder = QFileInfo(file).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

std::optional<StatementKind> StatementKindOf(const QString& statement)
{
    // Checked before the first-word split because "execscript(" usually has no space after the
    // word. Without this check, a statement like "EXECSCRIPT([...])" would have no blank and count
    // as no statement.
    if (statement.left(11).compare(QLatin1String("execscript("), Qt::CaseInsensitive) == 0)
        return StatementKind::ExecScript;
    // Only a space ends the first word. A statement with no space at all gives nullopt, which
    // run() skips. A word followed by a tab stays glued to the next text and so gives Unknown.
    const qsizetype blank = statement.indexOf(u' ');
    if (blank < 0)
        return std::nullopt;
    static const struct {
        const char* word;
        StatementKind kind;
    } words[] = {
        {"select", StatementKind::Select}, {"update", StatementKind::Update},         {"alter", StatementKind::Alter},
        {"create", StatementKind::Create}, {"delete", StatementKind::Delete},         {"insert", StatementKind::Insert},
        {"pack", StatementKind::Pack},     {"execscript", StatementKind::ExecScript}, {"append", StatementKind::Append},
    };
    const QString first = statement.left(blank);
    for (const auto& entry : words) {
        if (first.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0)
            return entry.kind;
    }
    // Any other first word gives Unknown. prepare leaves such a statement as typed, and it still
    // runs.
    return StatementKind::Unknown;
}

QString KindMessage(StatementKind kind, qint64 rowsAffected, qint64 elapsedMs)
{
    // Integer division truncates, so 2345 ms shows as 2 seconds. A Select of 5 rows in that time
    // reads "Selected 5 record(s) in 2 second(s) (2345 ms)". Create and Unknown return early
    // without any timing.
    const QString seconds = QString::number(elapsedMs / 1000);
    QString message;
    switch (kind) {
    case StatementKind::Select:
        message = QCoreApplication::translate("TfrmDorvak", "Selected %1 record(s) in %2 second(s)", "IDS_10")
                      .arg(rowsAffected)
                      .arg(seconds);
        break;
    case StatementKind::Update:
        message = QCoreApplication::translate("TfrmDorvak", "Updated %1 record(s) in %2 second(s)", "IDS_21")
                      .arg(rowsAffected)
                      .arg(seconds);
        break;
    case StatementKind::Alter:
        message = QCoreApplication::translate("TfrmDorvak", "Altered %1 record(s) in %2 second(s)", "IDS_25")
                      .arg(rowsAffected)
                      .arg(seconds);
        break;
    case StatementKind::Create:
        return QCoreApplication::translate("TfrmDorvak", "The table was created", "IDS_27");
    case StatementKind::Delete:
        message = QCoreApplication::translate("TfrmDorvak", "Deleted %1 record(s) in %2 second(s)", "IDS_28")
                      .arg(rowsAffected)
                      .arg(seconds);
        break;
    case StatementKind::Insert:
    case StatementKind::Append:
        message = QCoreApplication::translate("TfrmDorvak", "Added %1 record(s) in %2 second(s)", "IDS_29")
                      .arg(rowsAffected)
                      .arg(seconds);
        break;
    case StatementKind::Pack:
        message =
            QCoreApplication::translate("TfrmDorvak", "The table was packed in %1 second(s)", "IDS_30").arg(seconds);
        break;
    case StatementKind::ExecScript:
        message = QCoreApplication::translate("TfrmDorvak", "Script executed in %1 second(s)", "fixed").arg(seconds);
        break;
    case StatementKind::Unknown:
        return QCoreApplication::translate("TfrmDorvak", "Unknown command", "IDS_54");
    }
    // Whole seconds say little about a quick statement; the milliseconds follow.
    return QCoreApplication::translate("TfrmDorvak", "%1 (%2 ms)", "fixed").arg(message).arg(elapsedMs);
}

// Each word is padded with a space on both sides, so a word matches only when it stands alone, and
// " group by " needs exactly one space inside. The words are lower case because they are searched
// in the lower-cased masked copy. The list is built once, on first use.
const QStringList& Clauses()
{
    static const QStringList clauses = [] {
        static const char* const words[] = {
            "select", "from", "inner",  "left",     "right",  "outer",  "full",     "join",     "as",
            "on",     "set",  "where",  "having",   "union",  "into",   "add",      "alter",    "rename",
            "column", "drop", "create", "codepage", "delete", "values", "group by", "order by", "alter table",
        };
        QStringList list;
        for (const char* word : words)
            list.append(u' ' + QString::fromLatin1(word) + u' ');
        return list;
    }();
    return clauses;
}

QString MaskedLowerCopy(const QString& statement, QuoteMasking masking)
{
    QString copy(statement.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < statement.size(); ++i)
        copy[i] = statement[i].toLower(); // one unit for one: positions stay those of the statement
    // Openers are looked for in the original statement. The span from the opener to its closer,
    // both inclusive, is masked, and i jumps to the closer so the loop goes on after it. With All,
    // "from 'a b' where" masks the five characters 'a b', and a double quote inside "[...]" is
    // masked as part of the bracket span.
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar close = closingDelimiter(statement[i], masking);
        if (close.isNull())
            continue;
        const qsizetype end = statement.indexOf(close, i + 1);
        if (end < 0)
            continue; // an unpaired delimiter masks nothing
        for (qsizetype j = i; j <= end; ++j)
            copy[j] = MaskChar;
        i = end;
    }
    return copy;
}

// The keyword must be lower case, since it is searched in the masked lower-case copy starting at
// `from`. The span begins right after the keyword and ends at the earliest terminator or clause
// found after that point, or else at the end of the text. Example: "select a from t where x=1"
// with " from " gives " t" up to " where ". A terminator inside quotes is masked and so ignored.
std::optional<NameSpan> FindNameAfterKeyword(const QString& statement, const QString& keyword,
                                             const QString& extraTerminator, qsizetype from, QuoteMasking masking)
{
    const QString masked = MaskedLowerCopy(statement, masking);
    const qsizetype at = masked.indexOf(keyword, from);
    if (at < 0)
        return std::nullopt;
    NameSpan span;
    span.start = at + keyword.size();
    span.end = masked.size();
    // shorten only ever moves the end earlier, and it searches from span.start, so terminators
    // that come before the name never count.
    auto shorten = [&](const QString& terminator) {
        const qsizetype found = masked.indexOf(terminator, span.start);
        if (found >= 0 && found < span.end)
            span.end = found;
    };
    if (!extraTerminator.isEmpty())
        shorten(extraTerminator);
    for (const QString& clause : Clauses())
        shorten(clause);
    return span;
}

// The result is empty both when the keyword is absent and when nothing stands between the keyword
// and its terminator. resolveTableFile reports both cases as an empty table name.
QString NameAfterKeyword(const QString& statement, const QString& keyword, const QString& extraTerminator,
                         QuoteMasking masking)
{
    const std::optional<NameSpan> span = FindNameAfterKeyword(statement, keyword, extraTerminator, 0, masking);
    if (!span)
        return {};
    return statement.mid(span->start, span->end - span->start).trimmed();
}

namespace {

/// The span without the blanks at its ends.
NameSpan trimmedSpan(const QString& statement, NameSpan span)
{
    // isSpace covers tabs and line breaks as well as spaces. A blank-only span shrinks to zero
    // length, and ReplaceNameAfterKeyword then inserts the replacement at that point.
    while (span.start < span.end && statement[span.start].isSpace())
        ++span.start;
    while (span.end > span.start && statement[span.end - 1].isSpace())
        --span.end;
    return span;
}

} // namespace

// Only the first occurrence of the keyword is replaced, and only over the trimmed name, so the
// blanks around it stay. For example, "update  t  set" keeps its double spaces around the quoted
// file name. The statement comes back unchanged when the keyword is absent.
QString ReplaceNameAfterKeyword(const QString& statement, const QString& keyword, const QString& extraTerminator,
                                const QString& replacement, QuoteMasking masking)
{
    const std::optional<NameSpan> span = FindNameAfterKeyword(statement, keyword, extraTerminator, 0, masking);
    if (!span)
        return statement;
    const NameSpan name = trimmedSpan(statement, *span);
    QString result = statement;
    return result.replace(name.start, name.end - name.start, replacement);
}

// ---------------------------------------------------------------------------------------------
// StatementRunner

StatementRunner::StatementRunner(ExecutionHost& host, QString applPath)
    : m_host(host)
    , m_applPath(std::move(applPath))
{
}

// Source, target and error context carry over from one statement to the next within a run, because
// Unknown statements rely on them. They are cleared only here, at the start of each run.
void StatementRunner::beginRun()
{
    m_source.clear();
    m_target.clear();
    m_errorContext.clear();
}

// Statements run in order, and the first one that fails to prepare or run stops the rest. The
// statements before it have already taken effect. The result is true when every statement ran,
// including when there were none.
bool StatementRunner::run(const QString& text)
{
    beginRun();
    const QStringList statements = StatementsOf(SplitStatements(text));
    for (const QString& joined : statements) {
        const QString statement = joined.trimmed();
        const std::optional<StatementKind> kind = StatementKindOf(statement);
        if (!kind)
            continue; // a single word is no statement
        const std::optional<PreparedStatement> prepared = prepare(statement, *kind);
        if (!prepared || !runStatement(*prepared))
            return false;
    }
    return true;
}

QString StatementRunner::applFile(const QString& fileName) const
{
    return QDir(m_applPath).filePath(fileName);
}

// Quotes are removed anywhere in the name and the extension is forced to .dbf. A name with a
// folder part is returned in its disk spelling without any existence check. For a bare name, the
// folder comes from the first open table with the same file name (case-insensitive), else from the
// last file name, else the application path. Example: "orders" with "/d/Orders.DBF" open gives
// "/d/Orders.DBF".
QString StatementRunner::resolveTableFile(const QString& name, bool mayAsk)
{
    QString file = name;
    file.remove(u'"');
    file.remove(u'\'');
    file = file.trimmed();
    // An empty name does not stop the run. It returns empty and leaves a note that reportFailure
    // shows if the engine then fails.
    if (file.isEmpty()) {
        m_errorContext = QCoreApplication::translate("TfrmDorvak", "SQL: Empty table name in the query text", "IDS_56");
        return {};
    }
    file = withDbfExtension(file);
    if (hasFolderPart(file))
        return existingSpelling(file);

    QString folder;
    const QStringList openTables = m_host.openTables();
    for (const QString& open : openTables) {
        if (QFileInfo(open).fileName().compare(file, Qt::CaseInsensitive) == 0) {
            folder = QFileInfo(open).absolutePath();
            break;
        }
    }
    if (folder.isEmpty()) {
        const QString last = m_host.lastFileName();
        folder = last.isEmpty() ? m_applPath : QFileInfo(last).absolutePath();
    }
    const QString guess = existingSpelling(QDir(folder).filePath(file));
    // mayAsk is false for tables about to be written, so a missing file is returned as guessed and
    // no dialog is shown.
    if (!mayAsk || QFileInfo::exists(guess))
        return guess;

    // An empty choice stops the run with a message. A chosen file becomes the last file name, so
    // later bare names in this run and later runs resolve to its folder.
    QString chosen = m_host.locateTable(guess);
    if (chosen.isEmpty())
        throw RunStopped{QCoreApplication::translate("TfrmDorvak", "cannot find the table '%1'", "fixed").arg(guess)};
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".dbf");
    m_host.setLastFileName(chosen);
    return chosen;
}

// Every occurrence of the keyword is rewritten. ")" also ends a name, so a table inside a subquery
// stops at its closing parenthesis. In "from (select a from t) x", the outer span stops at the
// inner " from ", so the next search finds it and quotes t. After each replacement the search
// resumes past the quoted name, which stays masked in later searches because it is double-quoted.
QString StatementRunner::quoteSourceTables(const QString& statement, const QString& keyword)
{
    QString result = statement;
    qsizetype from = 0;
    while (const std::optional<NameSpan> span = FindNameAfterKeyword(result, keyword, QStringLiteral(")"), from)) {
        const NameSpan name = trimmedSpan(result, *span);
        const QString text = result.mid(name.start, name.end - name.start);
        if (text.startsWith(u'(')) {
            from = span->end; // a subquery: its own FROM comes next
            continue;
        }
        const QString quoted = quotedFileName(resolveTableFile(text, true));
        result.replace(name.start, name.end - name.start, quoted);
        from = name.start + quoted.size();
    }
    return result;
}

// FROM and JOIN tables are quoted first, then the masked copy of the result chooses one of three
// cases. "into cursor c1" becomes a table c1.dbf in the application folder. "into table" or "into
// dbf" writes a resolved table and asks before overwriting. No INTO at all appends Query.dbf in
// the application folder. Each masked index is used once, before the result's length changes.
QString StatementRunner::rewriteSelect(const QString& statement, PreparedStatement& prepared)
{
    static const QString intoTable = QStringLiteral(" into table ");
    static const QString intoCursor = QStringLiteral(" into cursor ");
    static const QString intoDbf = QStringLiteral(" into dbf ");

    QString result = quoteSourceTables(statement, QStringLiteral(" from "));
    result = quoteSourceTables(result, QStringLiteral(" join "));

    const QString masked = MaskedLowerCopy(result);
    if (const qsizetype at = masked.indexOf(intoCursor); at >= 0) {
        // A cursor is a table of the application data folder, named after it.
        result.replace(at, intoCursor.size(), intoTable);
        QString name = NameAfterKeyword(result, intoTable);
        name.remove(u'"');
        name.remove(u'\'');
        name = fileNamePart(name.trimmed());
        m_target = applFile(name.isEmpty() ? QStringLiteral("Query.dbf") : withDbfExtension(name));
        result = ReplaceNameAfterKeyword(result, intoTable, {}, quotedFileName(m_target));
        prepared.autoOpen = true;
    } else if (masked.contains(intoTable) || masked.contains(intoDbf)) {
        if (const qsizetype at = masked.indexOf(intoDbf); at >= 0)
            result.replace(at, intoDbf.size(), intoTable);
        // The new table is written, not looked for: no open dialog for it.
        m_target = resolveTableFile(NameAfterKeyword(result, intoTable), false);
        // A declined overwrite throws RunStopped with an empty message, which prepare's stopped()
        // does not report, so the run ends quietly.
        if (!m_target.isEmpty() && QFileInfo::exists(m_target) && !m_host.confirmOverwrite(m_target))
            throw RunStopped{};
        result = ReplaceNameAfterKeyword(result, intoTable, {}, quotedFileName(m_target));
    } else {
        m_target = applFile(QStringLiteral("Query.dbf"));
        result += intoTable + quotedFileName(m_target);
        prepared.autoOpen = true;
    }
    return result;
}

// The target is the host's active table and the source is the name after "append from ". The typed
// statement is replaced entirely by an INSERT ... SELECT. Its single field list, split on commas,
// serves as both the column list and the select list through the repeated %2.
QString StatementRunner::rewriteAppend(PreparedStatement& prepared)
{
    m_target = resolveTableFile(m_host.activeTable(), true);
    m_source = resolveTableFile(NameAfterKeyword(prepared.text, QStringLiteral("append from ")), true);
    auto addContext = [this](const QString& text) {
        if (!m_errorContext.isEmpty())
            m_errorContext += QStringLiteral("; ");
        m_errorContext += text;
    };
    QString fields;
    // Field lookup runs only when both tables exist. A read error or an empty common list is added
    // to the error context rather than stopping. The statement is still built, and an engine
    // failure then shows these notes.
    if (!m_target.isEmpty() && !m_source.isEmpty() && QFileInfo::exists(m_target) && QFileInfo::exists(m_source)) {
        try {
            fields = QString::fromStdString(dbf::CommonFields(toPath(m_target), toPath(m_source)));
        } catch (const std::exception& error) {
            addContext(QString::fromUtf8(error.what()));
        }
        if (fields.isEmpty())
            addContext(QCoreApplication::translate("TfrmDorvak", "No common fields", "fixed"));
    }
    const QStringList names = fields.split(u',', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (!isPlainFieldName(name))
            throw RunStopped{
                QCoreApplication::translate("TfrmDorvak", "cannot use the field name '%1' in a statement", "fixed")
                    .arg(name)};
    }
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
        .arg(quotedFileName(m_target), fields, quotedFileName(m_source));
}

// autoOpen starts from m_autoOpenQueryFiles, and only rewriteSelect's cursor and no-INTO cases set
// it. Any RunStopped or unquotable file name becomes nullopt, which makes run() stop. On success
// the current source and target are copied into the result.
std::optional<PreparedStatement> StatementRunner::prepare(const QString& statement, StatementKind kind)
{
    PreparedStatement prepared;
    prepared.kind = kind;
    prepared.text = statement;
    prepared.autoOpen = m_autoOpenQueryFiles;
    QString& text = prepared.text;

    // The statement's own table: target and source, put back in quotes.
    auto rewriteTable = [&](const QString& keyword, const QString& terminator = {}) {
        m_target = resolveTableFile(NameAfterKeyword(text, keyword, terminator), true);
        m_source = m_target;
        text = ReplaceNameAfterKeyword(text, keyword, terminator, quotedFileName(m_target));
    };

    // Why the run stops, unless the user stopped it (an empty message).
    auto stopped = [this](const QString& message) {
        if (message.isEmpty())
            return;
        m_host.status(message);
        m_host.log(QStringLiteral("-> ") + message);
        m_host.showMessages();
    };

    try {
        switch (kind) {
        case StatementKind::Select:
            text = rewriteSelect(text, prepared);
            break;
        case StatementKind::Update:
            rewriteTable(QStringLiteral("update "));
            break;
        case StatementKind::Alter:
            rewriteTable(QStringLiteral("alter table "));
            break;
        case StatementKind::Delete:
            rewriteTable(QStringLiteral(" from "));
            break;
        case StatementKind::Pack:
            rewriteTable(QStringLiteral("pack "));
            break;
        // "(" ends the name before the column list. The table is about to be created, so no dialog
        // is shown and an existing file needs confirmation.
        case StatementKind::Create: {
            const QString keyword = QStringLiteral("create table ");
            const QString paren = QStringLiteral("(");
            m_target = resolveTableFile(NameAfterKeyword(text, keyword, paren), false);
            m_source = m_target;
            text = ReplaceNameAfterKeyword(text, keyword, paren, quotedFileName(m_target));
            if (!m_target.isEmpty() && QFileInfo::exists(m_target) && !m_host.confirmOverwrite(m_target))
                throw RunStopped{};
            break;
        }
        case StatementKind::Insert: {
            const QString keyword = QStringLiteral("insert into ");
            const QString paren = QStringLiteral("(");
            const QString from = QStringLiteral(" from ");
            // Only the target's name is rewritten in the text. The first table after " from "
            // (INSERT ... SELECT) is resolved only to record the source, and its name in the text
            // stays as typed.
            m_target = resolveTableFile(NameAfterKeyword(text, keyword, paren), true);
            m_source =
                FindNameAfterKeyword(text, from) ? resolveTableFile(NameAfterKeyword(text, from), true) : m_target;
            text = ReplaceNameAfterKeyword(text, keyword, paren, quotedFileName(m_target));
            break;
        }
        case StatementKind::ExecScript: {
            // The names are inside the bracketed script text: only double quotes mask.
            const QString bracket = QStringLiteral("]");
            const QString from = QStringLiteral(" from ");
            const QString intoTable = QStringLiteral(" into table ");
            const auto masking = QuoteMasking::DoubleQuotes;
            // Source and target are cleared first, so a missing keyword leaves them empty instead
            // of holding the previous statement's tables. "]" ends each name at the end of the
            // bracketed script.
            m_source.clear();
            if (FindNameAfterKeyword(text, from, bracket, 0, masking)) {
                m_source = resolveTableFile(NameAfterKeyword(text, from, bracket, masking), true);
                if (!m_source.isEmpty())
                    text = ReplaceNameAfterKeyword(text, from, bracket, quotedFileName(m_source, QuotedIn::Script),
                                                   masking);
            }
            m_target.clear();
            if (FindNameAfterKeyword(text, intoTable, bracket, 0, masking)) {
                m_target = resolveTableFile(NameAfterKeyword(text, intoTable, bracket, masking), false);
                if (!m_target.isEmpty())
                    text = ReplaceNameAfterKeyword(text, intoTable, bracket, quotedFileName(m_target, QuotedIn::Script),
                                                   masking);
            }
            break;
        }
        case StatementKind::Append:
            text = rewriteAppend(prepared);
            break;
        case StatementKind::Unknown:
            break; // runs as typed, on the tables of the statement before
        }
    } catch (const RunStopped& stop) {
        stopped(stop.message);
        return std::nullopt;
    } catch (const impexp::UnquotableFileName& refused) {
        stopped(QString::fromUtf8(refused.what()));
        return std::nullopt;
    }
    prepared.source = m_source;
    prepared.target = m_target;
    return prepared;
}

// The engine message "Feature is not available", together with a target that has no folder part,
// is answered with advice to use a full file name. Otherwise a gathered error context is shown on
// the status line, and the log holds the engine message followed on a new line by the context in
// parentheses.
void StatementRunner::reportFailure(const QString& message, const QString& target)
{
    if (message == QLatin1String("Feature is not available") && !hasFolderPart(target)) {
        const QString text =
            QCoreApplication::translate("TfrmDorvak", "Please use a full file name in the query", "IDS_53");
        m_host.status(text);
        m_host.log(QStringLiteral("-> ") + text);
    } else if (!m_errorContext.isEmpty()) {
        m_host.status(m_errorContext);
        m_host.log(QStringLiteral("-> %1\r\n(%2)").arg(message, m_errorContext));
    } else {
        m_host.status(message);
        m_host.log(QStringLiteral("-> ") + message);
    }
    m_host.showMessages();
}

// Each statement opens its own connection on the chosen folder and code page. The statement is
// passed as UTF-8, the returned count is the engine's, and exceptions go to runStatement.
qint64 ExecutionHost::execute(const QString& folder, int codePage, const QString& statement)
{
    Connection connection(toPath(folder), codePage);
    return connection.execute(statement.toStdString());
}

// The connection folder is the first existing one of these: the source's folder, the target's
// folder, the last file's folder, and finally the application path. Example: an empty source and
// target "/d/out.dbf" give "/d" when it exists.
bool StatementRunner::runStatement(const PreparedStatement& statement)
{
    m_host.status(QCoreApplication::translate("TfrmDorvak", "Executing SQL query, please wait...", "IDS_9"));
    QElapsedTimer timer;
    timer.start();

    // The connection works in the folder of the tables the statement is about.
    QString folder = folderIfExists(statement.source);
    if (folder.isEmpty())
        folder = folderIfExists(statement.target);
    if (folder.isEmpty())
        folder = folderIfExists(m_host.lastFileName());
    if (folder.isEmpty())
        folder = m_applPath;
    // Every table is read in its own code page and a result table takes the code
    // page of the first table it reads: reading a Cyrillic table as the system's
    // Western code page would turn its text into other letters.
    const int codePage = 0;

    // The target is closed in the host before the engine writes it. The result records whether it
    // was open, and an empty target skips the call.
    const bool wasOpen = !statement.target.isEmpty() && m_host.closeTable(statement.target);
    qint64 rowsAffected = 0;
    try {
        // Only std::exception is caught. On failure the table is reopened with false, the window
        // flashes, and false makes run() stop.
        rowsAffected = m_host.execute(folder, codePage, statement.text);
    } catch (const std::exception& error) {
        reportFailure(QString::fromUtf8(error.what()), statement.target);
        if (wasOpen)
            m_host.reopenTable(statement.target, false);
        m_host.flash();
        return false;
    }
    if (wasOpen)
        m_host.reopenTable(statement.target, true);
    else if (statement.autoOpen && !statement.target.isEmpty())
        m_host.openTable(statement.target);

    // The elapsed time covers closing the table, executing, and reopening or opening the result,
    // not the execution alone.
    const QString message = KindMessage(statement.kind, rowsAffected, timer.elapsed());
    m_host.status(message);
    m_host.log(message);
    m_host.flash();
    return true;
}

} // namespace dorvak::sql
