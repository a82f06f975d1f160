// parse_statement.cpp: the statements other than SELECT and the commands of the
// dialect: INSERT, UPDATE, DELETE, CREATE, ALTER and DROP TABLE, PACK, ZAP, USE,
// SET, COPY TO and EXECSCRIPT.

#include "engine/sql/parser.h"

#include "engine/sql/parser_support.h"
#include "engine/sql/sql_error.h"

#include <cstdlib>
#include <cstdint>
#include <string_view>

namespace dorvak::sql {

using parsing::describe;
using parsing::upper;

// The first word chooses the statement. SELECT is only peeked at, because select() expects to read
// it itself. A first token that is not a word fails at once.
std::unique_ptr<Statement> Parser::statement()
{
    auto result = std::make_unique<Statement>();
    const Token first = peek();
    result->place = placeOf(first);
    if (first.kind != TokenKind::Identifier)
        unexpected("a statement");
    if (first.is("SELECT")) {
        result->kind = Statement::Kind::Select;
        result->select = select();
    } else if (accept("INSERT")) {
        result->kind = Statement::Kind::Insert;
        insertStatement(*result);
    } else if (accept("UPDATE")) {
        result->kind = Statement::Kind::Update;
        updateStatement(*result);
    } else if (accept("DELETE")) {
        // DELETE TAG and DELETE FROM share their first word; TAG decides which parser runs.
        if (accept("TAG")) {
            result->kind = Statement::Kind::DeleteTag;
            deleteTagStatement(*result);
        } else {
            result->kind = Statement::Kind::Delete;
            deleteStatement(*result);
        }
    } else if (accept("INDEX")) {
        result->kind = Statement::Kind::IndexOn;
        indexStatement(*result);
    } else if (accept("REINDEX")) {
        result->kind = Statement::Kind::Reindex;
        // The table is optional. Only the end of the text or a ';' means it was left out.
        if (peek().kind != TokenKind::End && !peek().isOperator(";"))
            result->table = tableName();
    } else if (accept("CREATE")) {
        result->kind = Statement::Kind::CreateTable;
        createStatement(*result);
    } else if (accept("ALTER")) {
        result->kind = Statement::Kind::AlterTable;
        alterStatement(*result);
    } else if (accept("DROP")) {
        result->kind = Statement::Kind::DropTable;
        expect("TABLE");
        result->table = tableName();
    } else if (accept("PACK") || accept("ZAP")) {
        // first still holds the word that was taken, which tells PACK apart from ZAP.
        result->kind = first.is("PACK") ? Statement::Kind::Pack : Statement::Kind::Zap;
        if (peek().kind != TokenKind::End && !peek().isOperator(";"))
            result->table = tableName();
    } else if (accept("USE")) {
        result->kind = Statement::Kind::Use;
        if (peek().kind != TokenKind::End && !peek().isOperator(";")) {
            result->table = tableName();
            // The options may come in any order and may repeat. Only EXCLUSIVE is recorded;
            // SHARED, AGAIN and NOUPDATE are read and dropped.
            for (;;) {
                if (accept("EXCLUSIVE"))
                    result->exclusive = true;
                else if (!accept("SHARED") && !accept("AGAIN") && !accept("NOUPDATE"))
                    break;
            }
        }
    } else if (accept("SET")) {
        result->kind = Statement::Kind::Set;
        setStatement(*result);
    } else if (accept("COPY")) {
        result->kind = Statement::Kind::CopyTo;
        copyStatement(*result);
    } else if (accept("EXECSCRIPT")) {
        result->kind = Statement::Kind::ExecScript;
        // The script is a single expression, so a script built from joined texts and CHR() calls
        // is parsed like any other expression.
        expectOperator("(");
        result->script = expression();
        expectOperator(")");
    } else {
        fail(first, "unknown statement '" + first.text + "'");
    }
    return result;
}

// A field name: bare, or in square brackets as DDL and column lists write it.
std::string Parser::fieldName()
{
    const Token name = peek();
    // Any word will do where only a field name can stand: CREATE TABLE x (distinct c(20)).
    if (name.kind == TokenKind::BracketText || name.kind == TokenKind::Identifier) {
        take();
        return name.text;
    }
    unexpected("a field name");
}

// A leading minus is a separate operator token. Only digit-only numbers pass: 1.5 and 1e3 fail. A
// value above INT32_MAX fails before negation, so -2147483648 is rejected as well.
int32_t Parser::integer()
{
    const bool negative = acceptOperator("-");
    const Token number = take();
    if (number.kind != TokenKind::Number || number.text.find_first_not_of("0123456789") != std::string::npos)
        fail(number, "expected a whole number, found " + describe(number));
    const long long value = std::strtoll(number.text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        fail(number, "the number " + number.text + " is too large");
    return static_cast<int32_t>(negative ? -value : value);
}

// The column list is optional. The rows come either from a SELECT or from a single VALUES list.
void Parser::insertStatement(Statement& statement)
{
    expect("INTO");
    statement.table = tableName();
    if (acceptOperator("(")) {
        do
            statement.columns.push_back(fieldName());
        while (acceptOperator(","));
        expectOperator(")");
    }
    if (peek().is("SELECT")) {
        statement.select = select();
        return;
    }
    expect("VALUES");
    expectOperator("(");
    do
        statement.values.push_back(expression());
    while (acceptOperator(","));
    expectOperator(")");
}

void Parser::updateStatement(Statement& statement)
{
    statement.table = tableName();
    expect("SET");
    do {
        Assignment assignment;
        assignment.place = placeOf(peek());
        // t0.name = ...: the alias is the table's own.
        if (peek().kind == TokenKind::Identifier && peek(1).isOperator(".")) {
            take();
            take();
        }
        assignment.field = fieldName();
        expectOperator("=");
        assignment.value = expression();
        statement.assignments.push_back(std::move(assignment));
    } while (acceptOperator(","));
    if (accept("WHERE"))
        statement.where = expression();
}

void Parser::deleteStatement(Statement& statement)
{
    expect("FROM");
    statement.table = tableName();
    if (accept("WHERE"))
        statement.where = expression();
}

// The type is a letter code or a type word, optionally followed by (width[, decimals]) and then by
// modifiers in any order. For example, price N(10, 2) NOT NULL gives type 'N', width 10 and
// decimals 2.
ColumnDefinition Parser::columnDefinition()
{
    ColumnDefinition column;
    column.place = placeOf(peek());
    column.name = fieldName();
    const Token type = take();
    if (type.kind != TokenKind::Identifier)
        fail(type, "expected the type of field " + column.name + ", found " + describe(type));
    static const std::pair<std::string_view, char> TypeWords[] = {
        {"CHAR", 'C'},     {"CHARACTER", 'C'}, {"VARCHAR", 'V'}, {"NUMERIC", 'N'}, {"FLOAT", 'F'},
        {"INTEGER", 'I'},  {"INT", 'I'},       {"DOUBLE", 'B'},  {"CURRENCY", 'Y'}, {"DATE", 'D'},
        {"DATETIME", 'T'}, {"LOGICAL", 'L'},   {"MEMO", 'M'},    {"GENERAL", 'G'},  {"BLOB", 'W'},
        {"VARBINARY", 'Q'},
    };
    const std::string word = upper(type.text);
    column.type = 0;
    // A one-letter type is accepted from the set of letters. The type words then override the
    // result, but since no word has a single letter, the two never conflict: INT gives 'I' and C
    // gives 'C'.
    if (word.size() == 1 && std::string_view("CYDTBFGILMNVQWP").find(word[0]) != std::string_view::npos)
        column.type = word[0];
    for (const auto& [name, letter] : TypeWords) {
        if (word == name)
            column.type = letter;
    }
    if (!column.type)
        fail(type, "unknown field type '" + type.text + "' for field " + column.name);
    bool nullWritten = false;
    if (acceptOperator("(")) {
        column.width = integer();
        if (acceptOperator(","))
            column.decimals = integer();
        expectOperator(")");
    }
    for (;;) {
        auto isNull = [](const Token& token) { return token.is("NULL") || token.kind == TokenKind::Null; };
        if (isNull(peek())) {
            take();
            // nullWritten records an explicit NULL, so the rule for auto-increment fields below
            // can respect it.
            column.nullable = nullWritten = true;
        } else if (peek().is("NOT") && isNull(peek(1))) {
            take();
            take();
            column.nullable = false;
        } else if (accept("NOCPTRANS")) {
            column.binary = true;
        } else if (accept("AUTOINC")) {
            // The error is placed at the token after AUTOINC, since that token has not been taken
            // yet.
            if (column.type != 'I')
                fail(peek(), "AUTOINC is for Integer fields (field " + column.name + ")");
            column.autoinc = true;
            if (accept("NEXTVALUE"))
                column.autoincNext = integer();
            if (accept("STEP")) {
                // The place is kept before integer() so that a bad STEP is reported at the number
                // itself.
                const Token at = peek();
                column.autoincStep = integer();
                if (column.autoincStep < 1 || column.autoincStep > 255)
                    fail(at, "the STEP of an auto-increment field lies between 1 and 255");
            }
        } else {
            break;
        }
    }
    // An auto-increment field always has a value.
    if (column.autoinc && !nullWritten)
        column.nullable = false;
    return column;
}

// CREATE TABLE and CREATE DBF are the same. FREE and CODEPAGE = n may come before the column list,
// in any order. A code page of 0 or less fails.
void Parser::createStatement(Statement& statement)
{
    if (!accept("TABLE") && !accept("DBF"))
        unexpected("TABLE");
    statement.table = tableName();
    for (;;) {
        if (accept("FREE"))
            continue;
        if (accept("CODEPAGE")) {
            expectOperator("=");
            const Token at = peek();
            statement.codePage = integer();
            if (statement.codePage <= 0)
                fail(at, "CODEPAGE needs a code page number");
            continue;
        }
        break;
    }
    expectOperator("(");
    do
        statement.definitions.push_back(columnDefinition());
    while (acceptOperator(","));
    expectOperator(")");
}

// Actions may be separated by commas, or may simply follow one another, as in ALTER TABLE t ADD a
// I DROP b. The word COLUMN is optional in each action.
void Parser::alterStatement(Statement& statement)
{
    expect("TABLE");
    statement.table = tableName();
    do {
        AlterAction action;
        action.place = placeOf(peek());
        if (accept("ADD")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Add;
            action.column = columnDefinition();
        } else if (accept("ALTER")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Alter;
            action.column = columnDefinition();
        } else if (accept("DROP")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Drop;
            action.name = fieldName();
        } else if (accept("RENAME")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Rename;
            action.name = fieldName();
            expect("TO");
            action.newName = fieldName();
        } else {
            unexpected("ADD, ALTER, DROP or RENAME");
        }
        statement.actions.push_back(std::move(action));
    } while (acceptOperator(",") || peek().is("ADD") || peek().is("ALTER") || peek().is("DROP") ||
             peek().is("RENAME"));
}

// TYPE accepts only FOXPLUS or FOX2X, and both set foxplus. AS reads a code page, which must be
// above 0. Both may appear in any order.
void Parser::copyStatement(Statement& statement)
{
    expect("TO");
    statement.target = tableName();
    for (;;) {
        if (accept("TYPE")) {
            if (accept("FOXPLUS") || accept("FOX2X"))
                statement.foxplus = true;
            else
                unexpected("FOXPLUS");
        } else if (accept("AS")) {
            const Token at = peek();
            statement.codePage = integer();
            if (statement.codePage <= 0)
                fail(at, "AS needs a code page number");
        } else {
            break;
        }
    }
}

void Parser::setStatement(Statement& statement)
{
    // Only the form SET word ON|OFF is parsed. The setting's name is upper-cased and not checked
    // here.
    const Token option = take();
    if (option.kind != TokenKind::Identifier)
        fail(option, "expected a setting after SET, found " + describe(option));
    statement.option = upper(option.text);
    if (accept("ON"))
        statement.on = true;
    else if (accept("OFF"))
        statement.on = false;
    else
        unexpected("ON or OFF");
}

} // namespace dorvak::sql
