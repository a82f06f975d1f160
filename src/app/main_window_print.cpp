// main_window_print.cpp: acPrintPreview, the print preview of the active table
// window's grid. The preview window is made on first use and kept, a child of
// the main window found again by its object name.

#include "app/icons.h"
#include "app/main_window.h"
#include "print/print_preview_window.h"
#include "tablewin/table_window.h"

namespace dorvak::app {

void TfrmDorvak::printPreviewCommand()
{
    using print::TfrmPrintPreview;
    tablewin::TfrmTableForm* form = activeTableForm();
    // The preview reads committed records: a record being edited is posted first.
    if (!form || !form->isTableOpen() || !form->postEdit())
        return;
    auto* preview = findChild<TfrmPrintPreview*>(QStringLiteral("TfrmPrintPreview"), Qt::FindDirectChildrenOnly);
    if (!preview) {
        preview = new TfrmPrintPreview(this);
        preview->setWindowIcon(commandIcon(QStringLiteral("acPrintPreview")));
    }
    print::PrintSource source = print::gridPrintSource(*form->grid(), *form->model(), form->FFileName());
    source.markDeleted = true;
    source.font = form->options().gridFont;
    source.oddColor = form->options().oddColor;
    source.evenColor = form->options().evenColor;
    for (print::PrintColumn& column : source.columns) {
        const QString color = form->columnColor(form->model()->column(column.datasetColumn).fieldName);
        if (!color.isNull())
            column.fill = print::colorFromNumber(color);
    }
    preview->setSource(std::move(source));
    preview->exec();
}

} // namespace dorvak::app
