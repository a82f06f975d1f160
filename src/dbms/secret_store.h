#pragma once
// secret_store.h: server passwords kept in the desktop's secret store (the
// Secret Service through libsecret), never in a file of ours.
//
// A password is filed under the connection string without its password (the
// form the history keeps), so the history entry finds its password again. Where
// no secret service runs (a bare session, a test), every call fails quickly with
// a message and nothing is kept.
#include <QString>

#include <optional>

namespace dorvak::dbms::secret_store {

/// The password kept for `connectionString`; std::nullopt when none is kept or
/// the store cannot be reached (then `error` says why).
std::optional<QString> lookup(const QString& connectionString, QString* error = nullptr);
/// Keeps `password` for `connectionString`; false and a message on failure.
bool store(const QString& connectionString, const QString& password, QString* error = nullptr);
/// Forgets the password of `connectionString`; true when none is kept afterwards.
bool remove(const QString& connectionString, QString* error = nullptr);

} // namespace dorvak::dbms::secret_store
