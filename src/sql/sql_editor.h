#pragma once
// sql_editor.h: the editor of one SQL tab.
//
// A QPlainTextEdit with the habits of a code editor: Enter keeps the indent of
// the line, Tab inserts blanks and Backspace in an indent takes them back
// to the previous Tab stop, Home goes to the first non-blank and then to
// column 0, a right click moves the caret before the context menu opens, and
// Down on a last line that holds text appends an empty line to move into.
// Ctrl+Enter asks for the statement under the caret to be run.
#include <QPlainTextEdit>

class QMenu;

namespace dorvak::sql {

class TSynDorvak;

/// The editor of a SQL tab.
class TSQLEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int TabWidth = 4; // blanks a Tab stop stands for

    explicit TSQLEditor(QWidget* parent = nullptr);

    /// The menu shown on a right click (not owned); none gives no menu.
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }

    TSynDorvak* highlighter() const { return m_highlighter; }

    /// The position number the tab had when it was created (1 for the first tab).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

Q_SIGNALS:
    /// Ctrl+Enter: run the statement under the caret.
    void statementRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void insertNewLineWithIndent();
    void insertTabBlanks();
    bool deleteIndentStep();
    void smartHome(bool keepAnchor);
    void appendLineBelowLastLine();

    TSynDorvak* m_highlighter = nullptr;
    QMenu* m_contextMenu = nullptr;
    int m_tag = 0;
};

} // namespace dorvak::sql
