#pragma once
// The list filters of a statement run (companies, product lines, price
// tables): each memo line is checked against the database and put into its
// key list (2, 5 and 4): rows of korva.clausula_in, or values the queries
// take as bound arrays on a session that writes no rows. The flags and
// captions the queries and layouts read are worked out. No window is needed:
// failures go to a callback with the message the run shows.

#include "data/query.h"
#include "reports/sales_result/queries/key_list_source.h"
#include "reports/sales_result/queries/report_filters.h"

#include <QString>

#include <functional>

namespace korva {

// Flags and captions of the list filters, named as the report form's fields.
struct KeyListFlags {
    int Empresa = 0; // 1: key list 2 in force
    QString EmpresasCabecalho;
    int vFiltraLinhaProduto = 0; // 1: key list 5 in force
    QString LinhaProdutoCabecalho;
    int TabelaPreco = 0; // 1: key list 4 in force
    QString TabelaPrecoCabecalho;
    KeyListValues values; // what the lists hold, from either source
};

enum class KeyListFailure {
    CompanyNotFound,    // the run stops; focus to dbeEmpresa
    InvalidProductLine, // a product line; the run goes on
    PriceTableNotFound, // the run stops; focus to dbeTabelaPreco
};

using KeyListWarning = std::function<void(KeyListFailure failure, const QString& message)>;

// The memos' texts, one value per line.
struct KeyListMemos {
    QString dbeEmpresa;
    QString dbeMemoLinhaProdutos;
    QString dbeTabelaPreco;
};

// Companies into key list 2, each checked with Q_Empresa (the companies the
// login may see). False, after telling warn, when a company is refused.
[[nodiscard]] bool buildCompanyList(Query& qEmpresa, const QString& dbeEmpresa, KeyListFlags& flags,
                                    const KeyListWarning& warn, KeyListSource source = KeyListSource::Table);
// Product lines into key list 5 by their sequence; each line not on file is
// told to warn and skipped, the list flag staying on.
void buildProductLineList(const QString& dbeMemoLinhaProdutos, KeyListFlags& flags, const KeyListWarning& warn,
                          KeyListSource source = KeyListSource::Table);
// Price tables into key list 4, each checked with Q_TabelaPreco (cancelled
// tables are not found). False, after telling warn, when a table is refused.
[[nodiscard]] bool buildPriceTableList(Query& qTabelaPreco, const QString& dbeTabelaPreco, KeyListFlags& flags,
                                       const KeyListWarning& warn, KeyListSource source = KeyListSource::Table);
// The three in the run's order; false when the run must stop. Queries with
// no SQL get that of Q_Empresa and Q_TabelaPreco. Database errors propagate.
// With BoundArrays nothing is written: the lists are only in flags.values.
[[nodiscard]] bool buildKeyLists(Query& qEmpresa, Query& qTabelaPreco, const KeyListMemos& memos, KeyListFlags& flags,
                                 const KeyListWarning& warn, KeyListSource source = KeyListSource::Table);

} // namespace korva
