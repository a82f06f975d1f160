#pragma once
// sql_script_editor.h: the colours of the script editor of the Generate SQL
// Scripts dialog: keywords, strings, numbers and comments.
//
// A script may carry a string over a line break (a text value with its line
// break kept) and a /* comment */ over several lines; the open construct is the
// block state QTextDocument keeps per line, so the next line starts inside it.
#include <QPalette>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace dorvak::dbms {

class SqlScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    /// What a highlighted piece of a line is.
    enum class Kind { Keyword, String, Number, Comment };

    explicit SqlScriptHighlighter(const QPalette& palette, QTextDocument* document = nullptr);
    /// The format given to a kind.
    QTextCharFormat formatFor(Kind kind) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_keyword;
    QTextCharFormat m_string;
    QTextCharFormat m_number;
    QTextCharFormat m_comment;
};

} // namespace dorvak::dbms
