#pragma once
// What the statement's layouts print besides their sources' rows: the
// filters of the last run (the returns and totals are reopened for them
// while a layout prints) and the window's texts the page header shows.

#include "numbers/decimal.h"
#include "reports/sales_result/queries/report_filters.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace korva {

// The window's labels and texts the header block reads (not in the filters).
struct HeaderTexts {
    double matriz = 0;        // edtMatriz's value: the head office's client code
    QString matrizText;       // edtMatriz's text
    QString txtMatriz;        // the head office's name label ("<Todas>" when none)
    QString txtFiltrarMoeda;  // the filter currency's description
    QString txtConverterPara; // the target currency's description
};

// What the currency line needs from the database: the symbol of the shown
// currency, and the quote the conversion used on its quote date.
struct CurrencyFacts {
    QString symbol;               // empty when the currency is not on file
    std::optional<Decimal> quote; // "Cotação do dia" only; none when the day has no quote
};

struct StatementPrint {
    ReportFilters filters;
    HeaderTexts header;
    // The reconciliation's item sums were opened for the filters before the
    // printing (beside the statement's queries): its first pass reads them.
    bool itemSumsOpen = false;
    // The period compared with (invalid dates: no comparison), and whether
    // Q_Comparativo (and with a comparison Q_ComparativoAnterior) were
    // opened before the printing.
    QDate compararInicial;
    QDate compararFinal;
    bool comparisonOpen = false;
    // Looked up before the pages are made (by the window, korva_report and
    // the benchmarks); a caller that hands none has them looked up at each
    // report start.
    std::optional<CurrencyFacts> currencyFacts;
};

// The company logo's image bytes, or nothing (the header then prints none).
using LogoSource = std::function<std::optional<QByteArray>()>;

} // namespace korva
