#pragma once
// transfer.h: copies records between a DBF table and a table of a database
// server, in either direction.
//
// Export reads the DBF through the engine (texts decoded from the table's code
// page) and writes multi-row INSERTs with bound values; import reads the server
// table forward-only and appends to the DBF. Where the server has transactions,
// a transfer is one transaction: a refused row or a Cancel leaves the server
// table as it was, and an import leaves the DBF as it was (appends go through
// the table's rollback journal; a new or emptied table is built beside the
// destination and renamed into place). With TransferRequest::oneTransaction
// off, rows before a refused export row stay and the export goes on.
//
// The server table is always read forward-only, row by row, whatever
// TransferRequest::serverSideCursor says, so memory stays bounded both ways.
//
// Headless: errors come back in TransferResult, the caller shows them.
#include "dbms/server_connection.h"
#include "dbms/transfer_request.h"

#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;
class QSqlField;

namespace dorvak::dbms {

/// Carries out `request`; `progress` may be empty.
TransferResult transferDbms(const TransferRequest& request, const TransferProgress& progress = {});

/// The pair of characters that encloses field names in export statements: the
/// first non-blank character of `quotes` opens, "]" closes after "[", else the
/// same character closes. Both null when `quotes` is blank.
struct IdentifierQuotes {
    QChar open;
    QChar close;
    bool enabled() const { return !open.isNull(); }
};
IdentifierQuotes identifierQuotes(const QString& quotes);

/// `name` enclosed in `quotes`, a closing character inside it doubled. Without
/// quotes, a plain name (letters, digits, "_", not starting with a digit) stays
/// as it is and any other is quoted by the server's own rules (`db`'s driver).
QString quoteIdentifier(const QString& name, const IdentifierQuotes& quotes, const QSqlDatabase& db);

/// A server table reference as the user typed it (name, schema.name, each part
/// plain or in double quotes, back quotes or square brackets), rewritten with
/// the server's own quoting; std::nullopt when it is no table reference, so
/// that nothing but names reaches the statements.
std::optional<QString> serverTableReference(const QString& text, const QSqlDatabase& db);

/// True when `serverTable`, without surrounding double quotes, is "-create".
bool isCreateRequest(const QString& serverTable);

/// The DBF type a server column gets in a created table: "Character(41)",
/// "Memo(4)", "Integer(4)", "Numeric(20,4)", "DateTime(8,0)" ...
QString serverFieldToDbf(const QSqlField& field, ServerKind kind);

/// Unique DBF field names for server column names: the first 10 characters,
/// and on a clash (letter case ignored) the first 10 - k characters and a
/// k-digit counter: CUSTOMER_NAME, CUSTOMER_NUMBER give CUSTOMER_N, CUSTOMER_1.
QStringList uniqueDbfFieldNames(const QStringList& serverNames);

} // namespace dorvak::dbms
