// secret_store.cpp: the libsecret calls behind secret_store.h.
//
// The schema names one attribute, the connection string in its stored form;
// the label shown by the desktop's password manager names the program and the
// connection, never the password.
#include "dbms/secret_store.h"

#include "dbms/server_connection.h"

#include <libsecret/secret.h>

namespace dorvak::dbms::secret_store {

namespace {

// The schema has one string attribute, "connection"; the entry with a null name ends the attribute
// list. The schema is static, so the pointer it returns stays valid across calls.
const SecretSchema* schema()
{
    static const SecretSchema passwordSchema = {
        "org.dorvak.ServerPassword",
        SECRET_SCHEMA_NONE,
        {
            {"connection", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &passwordSchema;
}

QByteArray key(const QString& connectionString)
{
    // Two strings that differ only in their password or in surrounding spaces give the same key,
    // and so find the same stored item.
    return withoutPassword(connectionString).trimmed().toUtf8();
}

/// Moves a GError's message to `error` and frees it.
void takeError(GError* failure, QString* error)
{
    if (!failure)
        return;
    if (error)
        *error = QString::fromUtf8(failure->message);
    g_error_free(failure);
}

} // namespace

std::optional<QString> lookup(const QString& connectionString, QString* error)
{
    GError* failure = nullptr;
    // The variadic attribute list ends with nullptr. When no item matches, libsecret returns null
    // without an error, so the caller gets std::nullopt and `error` is left as it was.
    gchar* password = secret_password_lookup_sync(schema(), nullptr, &failure, "connection",
                                                  key(connectionString).constData(), nullptr);
    if (failure) {
        takeError(failure, error);
        return std::nullopt;
    }
    if (!password)
        return std::nullopt;
    QString result = QString::fromUtf8(password);
    // The result is copied into a QString first, because secret_password_free clears the buffer
    // before freeing it.
    secret_password_free(password);
    return result;
}

bool store(const QString& connectionString, const QString& password, QString* error)
{
    const QByteArray connection = key(connectionString);
    // The label, shown by the desktop's password manager, holds the program's name and the
    // connection string with the password removed.
    const QByteArray label = "Dorvak Professional: " + connection;
    const QByteArray secret = password.toUtf8();
    GError* failure = nullptr;
    const gboolean ok =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(), nullptr,
                                   &failure, "connection", connection.constData(), nullptr);
    takeError(failure, error);
    // Success requires both a true result and the absence of an error.
    return ok && !failure;
}

bool remove(const QString& connectionString, QString* error)
{
    GError* failure = nullptr;
    // The boolean result, which tells whether an item was removed, is not used, so forgetting a
    // connection that had no stored password also returns true.
    secret_password_clear_sync(schema(), nullptr, &failure, "connection", key(connectionString).constData(), nullptr);
    if (failure) {
        takeError(failure, error);
        return false;
    }
    return true;
}

} // namespace dorvak::dbms::secret_store
