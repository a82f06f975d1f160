#pragma once
// functions_date.h: date and time functions of the dialect, and the reading and
// writing of date texts that CAST and TRANSFORM share with them.
//
// Inside SQLite a date is the text 'YYYY-MM-DD', a datetime 'YYYY-MM-DD HH:MM:SS',
// and the empty date of either kind the empty text ''. Texts for people are
// MM/DD/YYYY and MM/DD/YYYY HH:MM:SS, and the empty date shows as their blank form.

#include "engine/dbf/date_time.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_value;

namespace dorvak::sql {

/// A date, or a date and a time of day.
struct Moment {
    dbf::CivilDate date;
    int hour = 0;   // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..59
    bool hasTime = false;
};

/// Registers DATE, DATETIME, YEAR ... SEC, DOW, GOMONTH, DTOC, DTOS, TTOC, TTOD,
/// DTOT, CTOD and CTOT as vfp_<name>. Throws SqlError.
void registerDateFunctions(sqlite3* db);

/// Whether `value` is the empty date (or datetime), which SQLite holds as ''.
bool isEmptyDate(sqlite3_value* value);

/// A date or datetime as SQLite holds it: 'YYYY-MM-DD', 'YYYY-MM-DD HH:MM:SS' (a
/// 'T' for the blank and a fraction of a second are accepted); nullopt otherwise.
std::optional<Moment> parseStoredMoment(std::string_view text);

/// A date written by a person, as CTOD and CTOT read it: MM/DD/YYYY, MM/DD/YY,
/// YYYY-MM-DD or ^YYYY-MM-DD ('/', '-' or '.' between the parts), then, for CTOT,
/// an optional time HH[:MM[:SS]] with an optional AM or PM. Two-digit years
/// 00..49 are 20xx, 50..99 19xx. nullopt for a blank or invalid text.
std::optional<Moment> parseMomentText(std::string_view text, bool withTime);

/// 'YYYY-MM-DD', or with `withTime` 'YYYY-MM-DD HH:MM:SS'.
std::string storedText(const Moment& moment, bool withTime);

/// 'MM/DD/YYYY', or with `withTime` 'MM/DD/YYYY HH:MM:SS' (24-hour).
std::string displayText(const Moment& moment, bool withTime);

/// The empty date as displayText writes it: blanks where the digits go, the
/// separators kept ('  /  /    ').
std::string emptyDisplayText(bool withTime);

} // namespace dorvak::sql
