#pragma once
// xml_guard.h: the check every XML document passes before an importer reads it.
//
// The reader never fetches an external entity, so a reference to one would only
// vanish from the data without a word; a document that declares one (a file of
// the disk, an address of the network) is refused instead, naming the entity.
#include <QByteArray>
#include <QString>

namespace dorvak::impexp {

/// Throws std::runtime_error when the document type of `document` declares an
/// external entity (SYSTEM or PUBLIC). `fileName` names the file in the message.
void RefuseExternalEntities(const QByteArray& document, const QString& fileName);

} // namespace dorvak::impexp
