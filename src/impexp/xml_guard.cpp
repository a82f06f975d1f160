// xml_guard.cpp: refusing XML documents that declare external entities. Only
// the prolog is read: the document type comes before the document element.
#include "impexp/xml_guard.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace dorvak::impexp {

void RefuseExternalEntities(const QByteArray& document, const QString& fileName)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            return; // past the prolog; a broken document is the importer's to report
        if (token != QXmlStreamReader::DTD)
            continue;
        for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations()) {
            if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) {
                throw std::runtime_error("'" + fileName.toStdString() + "' declares the external entity '" +
                                         entity.name().toString().toStdString() +
                                         "': documents that refer to other files or addresses are not read");
            }
        }
    }
}

} // namespace dorvak::impexp
