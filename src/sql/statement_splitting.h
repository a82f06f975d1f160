#pragma once
// statement_splitting.h: a script's text as the statements it holds.
//
// Comments go first: "--" to the end of its line and "/*" through the next
// "*/" (to the end of the text when there is none), each replaced so that the
// lines around it stay apart. Markers inside single- or double-quoted text are
// part of the text, not comments. What is left is split into trimmed lines with
// one empty line added; every run of non-empty lines is one statement.
#include <QString>
#include <QStringList>

namespace dorvak::sql {

/// The lines of `text` with the comments removed, trimmed, plus one empty line.
QStringList SplitStatements(const QString& text);

/// The statements of SplitStatements' lines: each run of non-empty lines joined,
/// every line followed by one blank (not trimmed).
QStringList StatementsOf(const QStringList& lines);

} // namespace dorvak::sql
