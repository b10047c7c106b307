#pragma once
// The four report types of the statement ("Opção"): the query a run opens
// first, the queries opened with it, the layout, the returns-only fallback
// when the first query has no rows, and the queries the layout itself opens
// while it prints.

#include <QString>
#include <QStringList>

#include <vector>

namespace korva {

enum class ReportType { Analitico = 0, Sintetico = 1, SinteticoCliente = 2, SomenteResumo = 3 };

// A query and the step a progress window shows while it runs.
struct QueryStep {
    QString query; // "Q_Relatorio"
    QString step;  // "Consultando vendas..."
};

struct ReportTypeEntry {
    ReportType type;
    QString caption;             // the item of rdgTipoRel
    QueryStep sales;             // opened first; its rows decide
    std::vector<QueryStep> with; // opened after it when it has rows
    QString layout;
    QueryStep returns; // query empty: no fallback
    QString returnsLayout;
    QStringList printing; // opened by the layout while it prints
};

// The four types in the order of rdgTipoRel.
[[nodiscard]] const std::vector<ReportTypeEntry>& reportTypes();
// The type at that index of rdgTipoRel; throws std::out_of_range otherwise.
[[nodiscard]] const ReportTypeEntry& reportType(int index);

} // namespace korva
