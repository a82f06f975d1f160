// sql_editor.cpp: key handling of the SQL tab editor.
#include "sql/sql_editor.h"

#include "sql/sql_highlighter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextBlock>

namespace dorvak::sql {

namespace {

/// The leading blanks and tabs of `line`.
QString leadingBlanks(const QString& line)
{
    // Counts blanks and tabs alike. For example, "\t  select" gives "\t  ", and a line of only
    // blanks gives the whole line.
    qsizetype count = 0;
    while (count < line.size() && (line.at(count) == u' ' || line.at(count) == u'\t'))
        ++count;
    return line.left(count);
}

} // namespace

TSQLEditor::TSQLEditor(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_highlighter(new TSynDorvak(palette(), document()))
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(false);
}

void TSQLEditor::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is removed, so the keypad's Enter key behaves exactly like Return, with
    // or without Ctrl.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Ctrl+Enter is consumed here and never reaches the base editor. Other modifier
        // combinations, such as Shift+Enter, fall through to the default handling at the end.
        if (modifiers == Qt::ControlModifier) {
            Q_EMIT statementRequested();
            return;
        }
        if (modifiers == Qt::NoModifier) {
            insertNewLineWithIndent();
            return;
        }
    } else if (key == Qt::Key_Tab && modifiers == Qt::NoModifier && !isReadOnly()) {
        insertTabBlanks();
        return;
    } else if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier && !isReadOnly()) {
        // Returns only when an indent step was deleted; otherwise the base editor performs an
        // ordinary Backspace.
        if (deleteIndentStep())
            return;
    } else if (key == Qt::Key_Home && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        smartHome(modifiers == Qt::ShiftModifier);
        return;
    } else if (key == Qt::Key_Down && modifiers == Qt::NoModifier && !isReadOnly()) {
        // There is no return here: after any line has been appended, the default Down handling
        // moves the caret onto it.
        appendLineBelowLastLine();
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TSQLEditor::insertNewLineWithIndent()
{
    QTextCursor cursor = textCursor();
    // The indent is that of the line the caret is on, but not more than the
    // part of it left of the caret, so Enter inside the indent splits it.
    const QString line = cursor.block().text();
    // Example: on the line "    abc" with the caret at column 2, the new line gets an indent of 2
    // blanks; with the caret at column 7 it gets 4.
    const QString indent = leadingBlanks(line).left(cursor.positionInBlock());
    // The edit block makes the line break and its indent a single undo step.
    cursor.beginEditBlock();
    cursor.insertBlock();
    cursor.insertText(indent);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TSQLEditor::insertTabBlanks()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int column = cursor.positionInBlock();
    // The selection is removed first, so the column counts from where the blanks actually go.
    // Example: column 6 gets 2 blanks to reach column 8; column 8 gets a full 4.
    cursor.insertText(QString(TabWidth - column % TabWidth, u' '));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

bool TSQLEditor::deleteIndentStep()
{
    QTextCursor cursor = textCursor();
    const int column = cursor.positionInBlock();
    if (cursor.hasSelection() || column == 0)
        return false;
    const QString left = cursor.block().text().left(column);
    // Only blanks count as indent here. A tab, or any other character left of the caret, leaves
    // Backspace to its default behaviour.
    if (left.count(u' ') != left.size())
        return false;
    // Inside an indent of blanks, Backspace goes back to the previous Tab stop.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, (column - 1) % TabWidth + 1);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}

void TSQLEditor::smartHome(bool keepAnchor)
{
    QTextCursor cursor = textCursor();
    const int firstText = static_cast<int>(leadingBlanks(cursor.block().text()).size());
    // Alternates between the two positions: already at the first non-blank goes to column 0, and
    // anywhere else goes to the first non-blank. On a line of only blanks, the first non-blank
    // position is the end of the line.
    const int target = cursor.positionInBlock() == firstText ? 0 : firstText;
    cursor.setPosition(cursor.block().position() + target,
                       keepAnchor ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

void TSQLEditor::appendLineBelowLastLine()
{
    const QTextBlock block = textCursor().block();
    // Only the last line counts, and only when it holds text. An empty last line gets nothing, so
    // holding Down does not pile up empty lines.
    if (block.next().isValid() || block.text().trimmed().isEmpty())
        return;
    // A separate cursor does the insertion, so the caret itself is moved only by the default Down
    // handling that follows.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
}

void TSQLEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The right button moves the caret, unless the click lands on the selection.
        const QTextCursor clicked = cursorForPosition(event->position().toPoint());
        const QTextCursor current = textCursor();
        // Both ends of the selection count as on it, so a click exactly at its edge keeps the
        // selection for the menu.
        const bool onSelection = current.hasSelection() && clicked.position() >= current.selectionStart() &&
                                 clicked.position() <= current.selectionEnd();
        if (!onSelection)
            setTextCursor(clicked);
    }
    QPlainTextEdit::mousePressEvent(event);
}

void TSQLEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is accepted and the base handler is never called, so the editor's built-in menu
    // does not appear even when no menu was set.
    if (m_contextMenu)
        m_contextMenu->exec(event->globalPos());
    event->accept();
}

} // namespace dorvak::sql
