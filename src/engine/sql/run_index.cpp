// run_index.cpp: the index commands of a connection: INDEX ON, REINDEX, DELETE TAG.

#include "engine/sql/connection.h"

#include "engine/ops/index_commands.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/statement.h"

namespace dorvak::sql {

// Sends one index statement to the ops layer on `table`. REINDEX returns the result of
// ops::reindex as int64; INDEX ON and DELETE TAG return 0; any other kind throws.
int64_t Connection::runIndexCommand(const Statement& statement, const std::filesystem::path& table)
{
    switch (statement.kind) {
    case Statement::Kind::IndexOn: {
        // Checked before the tag is built, so a tag with both flags never reaches ops::indexOn.
        if (statement.unique && statement.candidate)
            throw SqlError("INDEX ON: a tag is UNIQUE or CANDIDATE, not both");
        // The tag is copied field by field as parsed, with its expressions kept as text.
        dbf::CdxTagDef tag;
        tag.name = statement.tagName;
        tag.keyExpression = statement.keyExpression;
        tag.forExpression = statement.forExpression;
        tag.descending = statement.descending;
        tag.unique = statement.unique;
        tag.candidate = statement.candidate;
        ops::indexOn(table, tag);
        return 0;
    }
    case Statement::Kind::Reindex:
        return static_cast<int64_t>(ops::reindex(table));
    case Statement::Kind::DeleteTag:
        ops::deleteTags(table, statement.tagNames);
        return 0;
    default:
        throw SqlError("not an index command");
    }
}

} // namespace dorvak::sql
