// transfer.cpp: copying records between a DBF table and a server table, either
// way: the entry point, the messages both directions share, and the names
// (identifier quoting, server table references, DBF field names for server
// columns). The directions themselves are transfer_export.cpp and
// transfer_import.cpp.
#include "dbms/transfer.h"
#include "dbms/transfer_steps.h"

#include "engine/dbf/field.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <algorithm>

namespace dorvak::dbms {

namespace detail {

QString transferError(const QString& message)
{
    return QCoreApplication::translate("TfrmDorvak", "Error while data transfer:", "IDS_160") + QStringLiteral("\r\n") + message;
}
QString noEqualFields() { return QCoreApplication::translate("TfrmDorvak", "There are no equal field names at all", "IDS_161"); }
// With the untranslated text, row 42 and message M give "Error in row # 42:" followed by CRLF and
// M, so the row number always stands on its own line above the server's reason.
QString rowError(int64_t row, const QString& message)
{
    return QCoreApplication::translate("TfrmDorvak", "Error in row #", "strSErrorInRowNum") + u' ' + QString::number(row) + QStringLiteral(":\r\n") + message;
}
// The "SQL text:" line is appended only when a statement is given, so a failure that ran no SQL
// ends with the server's message.
QString createError(const QString& message, const QString& statement)
{
    QString result = QCoreApplication::translate("TfrmDorvak", "Could not create new table:", "IDS_228") + QStringLiteral("\r\n") + message;
    if (!statement.isEmpty())
        result += QStringLiteral("\r\n") + QCoreApplication::translate("TfrmDorvak", "SQL text: ", "IDS_234") + statement;
    return result;
}
QString clearError(const QString& message, const QString& statement)
{
    QString result = QCoreApplication::translate("TfrmDorvak", "Error on clearing table:", "IDS_229") + QStringLiteral("\r\n") + message;
    if (!statement.isEmpty())
        result += QStringLiteral("\r\n") + QCoreApplication::translate("TfrmDorvak", "SQL text: ", "IDS_234") + statement;
    return result;
}

// An empty or blank error text falls back to a fixed phrase, so the headings built above are never
// followed by nothing.
QString errorText(const QSqlError& error)
{
    QString message = error.text().trimmed();
    return message.isEmpty() ? QStringLiteral("the server gave no reason") : message;
}


// Picks the quote character from the driver: backquote for QMYSQL, and for QODBC whatever the
// driver wraps around a probe name "x", accepted only as the three-character form QxQ with a
// non-alphanumeric Q; any other driver, or an odd probe result, keeps the double quote.
QString serverQuoted(const QString& name, const QSqlDatabase& db)
{
    QChar quote = u'"';
    if (db.driverName() == QLatin1String("QMYSQL")) {
        quote = u'`';
    } else if (db.driverName() == QLatin1String("QODBC") && db.driver()) {
        // The ODBC driver knows its quote character (SQL_IDENTIFIER_QUOTE_CHAR).
        const QString probe = db.driver()->escapeIdentifier(QStringLiteral("x"), QSqlDriver::FieldName);
        if (probe.size() == 3 && probe[1] == u'x' && !probe[0].isLetterOrNumber())
            quote = probe[0];
    }
    QString inner = name;
    // A quote character inside the name is doubled, so with double quotes a"b becomes "a""b" and
    // cannot end the identifier early.
    inner.replace(quote, QString(2, quote));
    return quote + inner + quote;
}

} // namespace detail

namespace {

// Only ASCII letters, digits and "_" count, so "order_2" is plain while "2nd", "Straße" and "" are
// not and get quoted or rejected by the callers.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name[0].isDigit())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

// Only one enclosing pair is removed, after trimming; a lone '"' stays as it is because both ends
// must be quotes of a string of at least two characters.
QString stripDoubleQuotes(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

} // namespace

using namespace detail;

// Only the first non-blank character matters; the rest of `quotes` is ignored, so "[]" and "[x"
// both give the pair [ and ].
IdentifierQuotes identifierQuotes(const QString& quotes)
{
    const QString trimmed = quotes.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QChar open = trimmed[0];
    return {open, open == u'[' ? QChar(u']') : open};
}

// With user quotes only the closing character is doubled: with [ ] the name a]b becomes [a]]b].
QString quoteIdentifier(const QString& name, const IdentifierQuotes& quotes, const QSqlDatabase& db)
{
    if (quotes.enabled()) {
        QString inner = name;
        inner.replace(quotes.close, QString(2, quotes.close));
        return quotes.open + inner + quotes.close;
    }
    return isPlainName(name) ? name : serverQuoted(name, db);
}

// Parses left to right. A quoted part runs to its unpaired closing character, and a bare part runs
// to the next dot and must be plain. For example sales."Order Lines" gives two parts, each
// re-quoted or kept. "a..b", "sales . x", a trailing dot, an unclosed or empty quoted part, and
// blank text all give std::nullopt.
std::optional<QString> serverTableReference(const QString& text, const QSqlDatabase& db)
{
    const QString trimmed = text.trimmed();
    QStringList parts;
    qsizetype pos = 0;
    while (pos < trimmed.size()) {
        const QChar open = trimmed[pos];
        QString part;
        if (open == u'"' || open == u'`' || open == u'[') {
            const QChar close = open == u'[' ? QChar(u']') : open;
            ++pos;
            bool closed = false;
            while (pos < trimmed.size()) {
                if (trimmed[pos] == close) {
                    // A doubled closing character is a literal one: [a]]b] yields the part a]b,
                    // which serverQuoted then encloses in the server's own quotes.
                    if (pos + 1 < trimmed.size() && trimmed[pos + 1] == close) {
                        part += close;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                part += trimmed[pos++];
            }
            if (!closed || part.isEmpty())
                return std::nullopt;
            parts << serverQuoted(part, db);
        } else {
            while (pos < trimmed.size() && trimmed[pos] != u'.')
                part += trimmed[pos++];
            if (!isPlainName(part))
                return std::nullopt;
            parts << part;
        }
        // After each part only a dot may follow, and it must have text after it, so "x." is
        // refused instead of yielding an empty last part.
        if (pos < trimmed.size()) {
            if (trimmed[pos] != u'.' || pos + 1 == trimmed.size())
                return std::nullopt;
            ++pos;
        }
    }
    // At most three parts, as in catalog.schema.table; four or more are refused.
    if (parts.isEmpty() || parts.size() > 3)
        return std::nullopt;
    return parts.join(u'.');
}

// The comparison ignores case, so "-CREATE" and "\"-create\"" are both create requests.
bool isCreateRequest(const QString& serverTable)
{
    return stripDoubleQuotes(serverTable).compare(QLatin1String("-create"), Qt::CaseInsensitive) == 0;
}

QString serverFieldToDbf(const QSqlField& field, ServerKind kind)
{
    const int type = field.metaType().id();
    const int native = field.typeID();
    // The MySQL BIT check comes before the switch on the Qt type, so it wins over whatever Qt type
    // the driver reports for that column.
    if (kind == ServerKind::MySql && native == 16) // BIT
        return QStringLiteral("Logical(1)");
    switch (type) {
    case QMetaType::QString:
    case QMetaType::QChar: {
        // A DBF character buffer gets one more than the reported length. Length 40 gives
        // Character(41), and MySQL's 160 bytes are divided to 40 and give the same. A length of
        // zero or less, or one over 253, becomes Memo(4).
        int length = field.length();
        // MySQL reports bytes of the connection's character set, four to a character.
        if (kind == ServerKind::MySql && length > 0)
            length /= 4;
        if (kind == ServerKind::Odbc && (native == -1 || native == -10)) // long (wide) varchar
            return QStringLiteral("Memo(4)");
        const int bufferSize = length + 1;
        if (length > 0 && bufferSize <= 254)
            return QStringLiteral("Character(%1)").arg(bufferSize);
        return QStringLiteral("Memo(4)");
    }
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QStringLiteral("Integer(4)");
    // Unsigned int joins the 64-bit types because its values can exceed a signed four-byte Integer
    // field.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("Numeric(20,0)");
    case QMetaType::Bool: return QStringLiteral("Logical(1)");
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return QStringLiteral("DateTime(8,0)");
    case QMetaType::QByteArray: return QStringLiteral("Blob(4)");
    case QMetaType::Float: return QStringLiteral("Double(4)");
    case QMetaType::Double: {
        bool isDecimal = false;
        bool isMoney = false;
        switch (kind) {
        case ServerKind::PostgreSql:
            isDecimal = native == 1700;
            isMoney = native == 790;
            break;
        case ServerKind::MySql: isDecimal = native == 0 || native == 246; break;
        case ServerKind::Odbc: isDecimal = native == 2 || native == 3; break;
        case ServerKind::Sqlite: break;
        }
        if (isMoney)
            return QStringLiteral("Currency(8,0)");
        // Traced: PostgreSQL numeric(10,2) gives width min(20, 10+2) = 12, so Numeric(12,2).
        // numeric(20,0) gives min(20, 21) = 20, and 20 <= 20 still fits as Numeric(20,0).
        // numeric(20,2) has 21 > 20 and falls to the default below.
        if (isDecimal) {
            // A column of known precision gets room for all its digits, its sign
            // and its point (MySQL reports that width itself), so no value is cut.
            const int digits = field.length();
            const int scale = field.precision();
            if (digits > 0 && scale >= 0 && scale <= 18) {
                // The sign's place is given up for a column of twenty digits.
                const int width = std::min(20, kind == ServerKind::MySql ? digits : digits + (scale > 0 ? 2 : 1));
                if (digits + (scale > 0 ? 1 : 0) <= 20)
                    return QStringLiteral("Numeric(%1,%2)").arg(width).arg(scale);
            }
            // Without a usable precision the width is 20. A scale from 5 to 18 is kept; any other
            // scale becomes 4, for example Numeric(20,4).
            return QStringLiteral("Numeric(20,%1)").arg(scale > 4 && scale <= 18 ? scale : 4);
        }
        return QStringLiteral("Double(4)");
    }
    default: return QStringLiteral("Character(254)");
    }
}

// Names are checked against those already produced, ignoring case, so the order of `serverNames`
// decides which name keeps its plain form.
QStringList uniqueDbfFieldNames(const QStringList& serverNames)
{
    QStringList result;
    const auto taken = [&result](const QString& name) {
        return std::any_of(result.begin(), result.end(),
                           [&name](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& serverName : serverNames) {
        QString name = serverName.left(dbf::MaxFieldNameLength);
        // The counter restarts at 1 for each name and grows until the name is free. Once it
        // reaches 10 it takes two digits, so one more character of the server name is cut.
        for (int counter = 1; taken(name); ++counter) {
            const QString digits = QString::number(counter);
            name = serverName.left(dbf::MaxFieldNameLength - digits.size()) + digits;
        }
        result << name;
    }
    return result;
}

// A std::exception escaping either direction becomes a result whose error carries its text; the
// direction is chosen only by request.import.
TransferResult transferDbms(const TransferRequest& request, const TransferProgress& progress)
{
    try {
        return request.import ? importTable(request, progress) : exportTable(request, progress);
    } catch (const std::exception& error) {
        TransferResult result;
        result.error = transferError(QString::fromStdString(error.what()));
        return result;
    }
}

} // namespace dorvak::dbms
