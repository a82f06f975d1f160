#pragma once
// main_window_commands.h: how a command of the main window is described.
//
// Every command of TfrmDorvak is one row of its command table
// (TfrmDorvak::commands(), in main_window_commands.cpp): object name, caption
// and hint, shortcut, icon, help topic, the state it needs to be enabled and its
// handler. The actions, the menus and the tool bar (laid out below as lists of
// object names), the pop-up menus, the enabling rule (UpdateActs) and the
// retranslation are all made from the rows. A command that does not work yet
// has no row, and a menu left without items is not shown.
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <vector>

namespace dorvak::app {

class TfrmDorvak;

/// A text of the store in the window class "TfrmDorvak", written in a row as
/// QT_TRANSLATE_NOOP3("TfrmDorvak", english, id) so lupdate finds it.
/// Without an id the text is shown as it is ("MS-DOS").
struct CommandText {
    const char* source = nullptr;
    const char* id = nullptr;

    bool isEmpty() const { return !source || !*source; }
    /// The text in the interface language.
    QString text() const;
};

/// What must be true for a command (or a submenu) to be enabled. The states
/// combine with |; each table state includes Table.
enum class Need : unsigned {
    Nothing = 0,
    Table = 0x1,              ///< a table window is open
    DosTable = 0x2 | Table,   ///< ... and its code page is of the MS-DOS family
    OtherTable = 0x4 | Table, ///< ... and its code page is of any other family (Windows, UTF-8...)
    SqlPanel = 0x8,           ///< the SQL panel is shown
    WritableTable = 0x10 | Table, ///< ... and it may be changed (not a table opened for reading only)
};

constexpr Need operator|(Need a, Need b)
{
    return Need(unsigned(a) | unsigned(b));
}

/// True when the state `now` has everything `needs` asks for.
constexpr bool isMet(Need needs, Need now)
{
    return (unsigned(needs) & ~unsigned(now)) == 0;
}

/// What a command does: a member function of the window, or a function (a
/// lambda without captures) taking the window.
class CommandHandler {
public:
    constexpr CommandHandler(void (TfrmDorvak::*member)())
        : m_member(member)
    {
    }
    template <std::convertible_to<void (*)(TfrmDorvak&)> Function>
    constexpr CommandHandler(Function function)
        : m_function(function)
    {
    }
    void operator()(TfrmDorvak& window) const;

private:
    void (TfrmDorvak::*m_member)() = nullptr;
    void (*m_function)(TfrmDorvak&) = nullptr;
};

/// One row of the command table.
struct Command {
    const char* name;           ///< the action's object name ("acOpen")
    CommandText caption;        ///< the menu text
    CommandText hint = {};      ///< status bar text and tool tip; the caption when empty
    const char* shortcut = "";  ///< in portable text ("Ctrl+Shift+S"); empty: none
    const char* icon = "";      ///< the desktop theme's icon; else our picture named as the command
    int helpTopic = 0;          ///< docs/help/topic_<n>.html (F1 on the menu item); 0: none
    Need needs = Need::Nothing; ///< the state in which it is enabled
    CommandHandler run;         ///< what it does
    bool checkable = false;     ///< a check item (its handler reads and sets the state)
    bool anyWindow = false;     ///< its shortcut works in every window of the program
};

/// A menu, a submenu, a pop-up menu or a tool bar drop-down, by the object
/// names of its items: a command's, "-" for a separator, or another menu's for
/// a submenu. A menu without items in its layout is filled by the window
/// (recent files, code pages).
struct MenuLayout {
    const char* name; ///< the QMenu's object name ("miFile")
    CommandText title = {};
    CommandText hint = {};
    Need needs = Need::Nothing; ///< as a submenu: the state in which it can be opened
    std::vector<const char*> items = {};
    const char* button = ""; ///< the tool bar's drop-down button that opens it ("btRecent")
};

/// Every menu of the window: those of the menu bar and their submenus, the
/// pop-up menus (the grid's "PM", the table tabs' "pmTables") and the menus of
/// the tool bar's drop-down buttons.
const std::vector<MenuLayout>& menuLayouts();
/// The menus of the menu bar, left to right.
const std::vector<const char*>& menuBarLayout();
/// The tool bar, left to right: commands, drop-down buttons ("bt..."), "-" separators.
const std::vector<const char*>& toolBarLayout();

} // namespace dorvak::app
