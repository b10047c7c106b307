#pragma once
// The four report types of the statement ("Opção"): the query a run opens
// first, the queries opened with it, the layout, and the returns-only
// fallback when the first query has no rows.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korva {

enum class ReportType { Analitico = 0, Sintetico = 1, SinteticoCliente = 2, SomenteResumo = 3 };

// The statement's seven layouts, as a run names the one it prints.
enum class LayoutName {
    PPR_ResultadoVenda,
    PPR_ResultadoVendaSintetico,
    PPR_ResultadoVendaSinteticoCliente,
    PPR_ResultadoVendaResumo,
    ppReportDevAnalitico,
    ppReportDevSintetico,
    ppReportDevSinteticoCliente,
};
inline constexpr int kLayoutNames = 7;

// The name the layout is made under ("PPR_ResultadoVenda").
[[nodiscard]] QString layoutName(LayoutName name);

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
    LayoutName layout;
    QueryStep returns;                       // query empty: no fallback
    std::optional<LayoutName> returnsLayout; // with a returns query
};

// The four types in the order of rdgTipoRel.
[[nodiscard]] const std::vector<ReportTypeEntry>& reportTypes();
// The type at that index of rdgTipoRel; throws std::out_of_range otherwise.
[[nodiscard]] const ReportTypeEntry& reportType(int index);

} // namespace korva
