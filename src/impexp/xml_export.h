#pragma once
// xml_export.h: a grid's rows in the program's own XML format.
//
//   <HEAD>
//     <FieldDefs>
//       <FieldNo_1 Name="NAME" Type="Character(10,0)" Null="True"></FieldNo_1>
//     </FieldDefs>
//     <RecNo_1>
//       <Field Name="NAME">Tom &amp; Jerry</Field>
//     </RecNo_1>
//   </HEAD>
//
// Record elements are numbered by their position in the walk, deleted records
// that are left out included, so the numbers may have gaps. Dates are ISO
// (an empty date is 1899-12-30), date-times ISO with a "T"; values are trimmed
// and escaped, blobs empty. Field lines end in CR alone, all others in CR LF.
// The target is emptied at once and the document written beside it, then renamed
// into place: a cancelled export leaves an empty file.
#include "model/dataset.h"
#include "impexp/progress.h"

#include <QString>

namespace dorvak::impexp {

void ExportXML(const model::Dataset& grid, const QString& fileName, bool omitDeleted, Progress* progress);

} // namespace dorvak::impexp
