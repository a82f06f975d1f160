// main_window_chart.cpp: acChartWizard, the Chart Wizard over the active table.
#include "app/main_window.h"

#include "chart/chart_wizard.h"
#include "engine/dbf/table.h"
#include "model/table_model.h"
#include "tablewin/table_window.h"

namespace dorvak::app {

void TfrmDorvak::chartWizardCommand()
{
    tablewin::TfrmTableForm* form = activeTableForm();
    if (!form || !form->model())
        return;
    // Made on first use and kept for the program's lifetime.
    auto* wizard = findChild<chart::TfrmChartWizard*>(QStringLiteral("TfrmChartWizard"));
    if (!wizard)
        wizard = new chart::TfrmChartWizard(this);
    const model::TableModel& grid = *form->model();
    std::vector<chart::ChartFieldChoice> fields;
    for (int column = 0; column < grid.columnCount(); ++column) {
        const model::DatasetColumn& info = grid.column(column);
        fields.push_back({info.title, info.fieldName, info.fieldType});
    }
    const qint64 records = grid.table() ? static_cast<qint64>(grid.table()->recordCount()) : grid.recordCount();
    wizard->setTable(form->FFileName(), records, fields);
    wizard->exec();
}

} // namespace dorvak::app
