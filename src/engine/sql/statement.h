#pragma once
// statement.h: the syntax tree of whole statements: queries, changes, DDL and the
// commands a script may hold.
//
// A table is named as in FROM: a double-quoted path, or a bare name or path.

#include "engine/sql/ast.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dorvak::sql {

struct TableName {
    SourcePlace place;
    std::string name;
    bool quoted = false;
};

/// One field in CREATE TABLE and ALTER TABLE ADD/ALTER:
/// [name] N(10,2) NULL, id I AUTOINC NEXTVALUE 5 STEP 1, amount B(2).
struct ColumnDefinition {
    SourcePlace place;
    std::string name;
    char type = 'C';
    int width = -1;    // as written; -1 when not
    int decimals = -1;
    bool nullable = true;  // NOT NULL: false. Without either a field accepts NULL, as
                           // with the engine's SET NULL ON.
    bool binary = false;   // NOCPTRANS
    bool autoinc = false;
    int32_t autoincNext = 1;
    int autoincStep = 1;
};

struct AlterAction {
    enum class Kind { Add, Alter, Drop, Rename };
    Kind kind = Kind::Add;
    SourcePlace place;
    ColumnDefinition column; // Add, Alter
    std::string name;        // Drop, Rename: the field
    std::string newName;     // Rename
};

struct Assignment {
    SourcePlace place;
    std::string field;
    ExprPtr value;
};

struct Statement {
    enum class Kind {
        Select,      // select
        Insert,      // table, columns, values or select
        Update,      // table, assignments, where
        Delete,      // table, where
        CreateTable, // table, definitions, codePage
        AlterTable,  // table, actions
        DropTable,   // table
        Pack,        // table (empty: the table in use)
        Zap,         // table (empty: the table in use)
        Use,         // table (empty: close), exclusive
        Set,         // option ("DELETED", "EXCLUSIVE", ...), on
        CopyTo,      // target, foxplus, codePage
        ExecScript,  // script
        IndexOn,     // table (empty: the table in use), tag
        Reindex,     // table (empty: the table in use)
        DeleteTag,   // table (empty: the table in use), tagNames (empty: ALL)
    };
    Kind kind = Kind::Select;
    SourcePlace place;
    TableName table;
    std::unique_ptr<SelectStatement> select;
    std::vector<std::string> columns; // INSERT's column list
    std::vector<ExprPtr> values;      // INSERT ... VALUES
    std::vector<Assignment> assignments;
    ExprPtr where;
    std::vector<ColumnDefinition> definitions;
    int codePage = 0;                 // CREATE TABLE ... CODEPAGE = n; COPY TO ... AS n
    std::vector<AlterAction> actions;
    bool exclusive = false;
    std::string option;
    bool on = false;
    TableName target;                 // COPY TO
    bool foxplus = false;
    ExprPtr script;                   // EXECSCRIPT's argument
    // INDEX ON: the tag as written (expressions kept as text, the index stores them so).
    std::string tagName;
    std::string keyExpression;
    std::string forExpression;
    bool descending = false;
    bool unique = false;
    bool candidate = false;
    std::vector<std::string> tagNames; // DELETE TAG
};

} // namespace dorvak::sql
