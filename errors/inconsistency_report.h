#pragma once
// "Relação Inconsistências Contabilização": the printed list of the
// inconsistency window's rows (A4 portrait), with the window's company and
// period in its header. Tests generate it or write it to PDF through
// Relatorio; the window prints it with printInconsistencies.

#include "query_views/query_data_source.h"

#include "report_engine/report.h"

namespace korva {

class TF_ProcessarContabilizacaoInconsistencia;

class InconsistencyReport {
public:
    // Reads the rows of the window's Q_Inconsistencia; the window outlives it.
    explicit InconsistencyReport(TF_ProcessarContabilizacaoInconsistencia& window);
    InconsistencyReport(const InconsistencyReport&) = delete;
    InconsistencyReport& operator=(const InconsistencyReport&) = delete;

    report::Report Relatorio;
    QueryDataSource Q_Relatorio;
    report::Label* pplbEmpresa;
    report::Label* pplbPeriodo;

private:
    void buildHeader();
    void buildDetail();
    void buildFooter();
    // The captions come from the window when printing starts.
    void RelatorioBeforePrint();

    TF_ProcessarContabilizacaoInconsistencia& window_;
};

// B_Imprime of the window: the print dialog, then the printer.
void printInconsistencies(TF_ProcessarContabilizacaoInconsistencia& window);

} // namespace korva
