#pragma once
// statement_execution.h: running the SQL panel's text, statement by statement.
//
// Each statement is recognised by its first word, its table names are rewritten
// into full file names in double quotes (a bare name is looked for beside the
// table windows, the last file used or the application data folder), a plain
// SELECT is given a result table, and the statement runs through the engine. The
// run stops at the first statement that fails or that the user declines.
//
// Names are found by keyword on a lower-case copy in which quoted text is masked,
// so a keyword inside a string literal is never taken for a clause. Everything
// that needs the user or a window goes through ExecutionHost.
#include <QString>
#include <QStringList>

#include <optional>

namespace dorvak::sql {

/// The kinds of statement, by first word; the order is that of their messages.
enum class StatementKind { Select, Update, Alter, Create, Delete, Insert, Pack, ExecScript, Append, Unknown };

/// The kind of a trimmed statement; nullopt for a one-word statement, which is skipped.
std::optional<StatementKind> StatementKindOf(const QString& statement);

/// The message reported after a statement of `kind` succeeded: rows affected and
/// the elapsed time in whole seconds, followed by the milliseconds.
QString KindMessage(StatementKind kind, qint64 rowsAffected, qint64 elapsedMs);

/// The texts that end a table name in a statement: " select ", " from ", ..., " alter table ".
const QStringList& Clauses();

/// Where quoted text is masked when keywords are looked for.
enum class QuoteMasking {
    All,          ///< '...', "..." and [...]: the usual statement
    DoubleQuotes, ///< only "...": EXECSCRIPT, whose bracketed text is the script being rewritten
};

/// A lower-case copy of `statement` (same length) with every quoted text, its
/// delimiters included, masked so that no keyword can match inside it.
QString MaskedLowerCopy(const QString& statement, QuoteMasking masking = QuoteMasking::All);

/// The name that follows the first `keyword` (lower case, blanks included as
/// needed: " from ", "update "): from just after it to the earliest clause text
/// or `extraTerminator`, or to the end. [start, end) in the statement; nullopt
/// without the keyword.
struct NameSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};
std::optional<NameSpan> FindNameAfterKeyword(const QString& statement, const QString& keyword,
                                             const QString& extraTerminator = {}, qsizetype from = 0,
                                             QuoteMasking masking = QuoteMasking::All);

/// The name after `keyword`, trimmed; empty without the keyword.
QString NameAfterKeyword(const QString& statement, const QString& keyword, const QString& extraTerminator = {},
                         QuoteMasking masking = QuoteMasking::All);

/// The statement with the name after `keyword` replaced by `replacement` (the
/// blanks around the name are kept); unchanged without the keyword.
QString ReplaceNameAfterKeyword(const QString& statement, const QString& keyword, const QString& extraTerminator,
                                const QString& replacement, QuoteMasking masking = QuoteMasking::All);

/// What a run needs from the main window. Implemented by the window; a test double in tests.
struct ExecutionHost {
    virtual ~ExecutionHost() = default;
    /// The files shown in table windows.
    virtual QStringList openTables() const = 0;
    /// The active table window's file; empty when there is none.
    virtual QString activeTable() const = 0;
    /// The last file used: its folder is where bare names are looked for.
    virtual QString lastFileName() const = 0;
    virtual void setLastFileName(const QString& file) = 0;
    /// Lets the user locate a table that does not exist under `proposed`; empty when cancelled.
    virtual QString locateTable(const QString& proposed) = 0;
    /// "File %1 already exists. Overwrite it?"; true for Yes.
    virtual bool confirmOverwrite(const QString& file) = 0;
    /// Closes the table of a window showing `file` (letter case aside) and its
    /// engine connection; true when such a window was open.
    virtual bool closeTable(const QString& file) = 0;
    /// Opens the table again in the window closed by closeTable; after a statement
    /// that succeeded (`changed`) its deleted-record list is rebuilt too.
    virtual void reopenTable(const QString& file, bool changed) = 0;
    /// Opens `file` in a table window (the result of a statement).
    virtual void openTable(const QString& file) = 0;
    /// One entry of the messages log (the window puts an empty line before it).
    virtual void log(const QString& text) = 0;
    virtual void status(const QString& text) = 0;
    /// After a failure: the messages tab becomes active.
    virtual void showMessages() {}
    /// After each statement: let the window process its pending events.
    virtual void flash() {}
    /// Runs one rewritten statement on a connection of its own in `folder` and
    /// returns the records affected; throws the engine's error. This runs it
    /// here; a window runs it off its own thread, stays responsive and can stop it.
    virtual qint64 execute(const QString& folder, int codePage, const QString& statement);
};

/// A statement as it goes to the engine.
struct PreparedStatement {
    StatementKind kind = StatementKind::Unknown;
    QString text;   ///< rewritten
    QString source; ///< the table the statement reads (its folder is the connection's)
    QString target; ///< the table it writes or changes; opened afterwards
    bool autoOpen = false;
};

/// Runs the SQL panel's text. One runner lives as long as the main window.
class StatementRunner {
public:
    /// `applPath`: the application data folder, home of Query.dbf and the cursors.
    StatementRunner(ExecutionHost& host, QString applPath);

    /// Open the table a statement worked on after it ran (the setting AutoOpenQueryFiles).
    void setAutoOpenQueryFiles(bool on) { m_autoOpenQueryFiles = on; }

    /// Splits `text` into statements and runs them in order; stops at the first
    /// that fails or that the user declines. True when every statement ran.
    bool run(const QString& text);

    /// Starts a run: forgets the source, target and error context of the last one.
    void beginRun();
    /// Rewrites one trimmed statement of the current run; nullopt when the run
    /// stops before it (the user declined; a refusal has been reported).
    std::optional<PreparedStatement> prepare(const QString& statement, StatementKind kind);
    /// Runs a prepared statement and reports it; false on failure (reported).
    bool runStatement(const PreparedStatement& statement);

    /// The full file name of a table named in a statement; empty for an empty
    /// name. Asks the host to locate a missing file when `mayAsk`; a cancel
    /// stops the run (throws RunStopped, caught by prepare).
    QString resolveTableFile(const QString& name, bool mayAsk);

    /// The error context of the run, shown with the engine's message.
    const QString& errorContext() const { return m_errorContext; }

    /// Thrown inside prepare to stop the run; `message` (if any) goes to the log.
    struct RunStopped {
        QString message;
    };

private:
    QString quoteSourceTables(const QString& statement, const QString& keyword);
    QString rewriteSelect(const QString& statement, PreparedStatement& prepared);
    QString rewriteAppend(PreparedStatement& prepared);
    QString applFile(const QString& fileName) const;
    void reportFailure(const QString& message, const QString& target);

    ExecutionHost& m_host;
    QString m_applPath;
    bool m_autoOpenQueryFiles = true;
    // Kept from statement to statement within one run.
    QString m_source;
    QString m_target;
    QString m_errorContext;
};

} // namespace dorvak::sql
