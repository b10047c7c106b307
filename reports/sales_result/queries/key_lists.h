#pragma once
// The list filters of a statement run (companies, product lines, price
// tables): each memo line is checked against the database and put into its
// key list of korva.clausula_in (2, 5 and 4), and the flags and captions the
// queries and layouts read are worked out. No window is needed: failures go
// to a callback with the message the run shows.

#include "data/query.h"

#include <QString>

#include <functional>

namespace korva {

// Flags and captions of the list filters, named as the report form's fields.
struct KeyListFlags {
    int Empresa = 0;              // 1: key list 2 in force
    QString EmpresasCabecalho;
    int vFiltraLinhaProduto = 0;  // 1: key list 5 in force
    QString LinhaProdutoCabecalho;
    int TabelaPreco = 0;          // 1: key list 4 in force
    QString TabelaPrecoCabecalho;
};

enum class KeyListFailure {
    CompanyNotFound,     // the run stops; focus to dbeEmpresa
    InvalidProductLine,  // a product line; the run goes on
    PriceTableNotFound,  // the run stops; focus to dbeTabelaPreco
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
                                    const KeyListWarning& warn);
// Product lines into key list 5 by their sequence; each line not on file is
// told to warn and skipped, the list flag staying on.
void buildProductLineList(const QString& dbeMemoLinhaProdutos, KeyListFlags& flags, const KeyListWarning& warn);
// Price tables into key list 4, each checked with Q_TabelaPreco (cancelled
// tables are not found). False, after telling warn, when a table is refused.
[[nodiscard]] bool buildPriceTableList(Query& qTabelaPreco, const QString& dbeTabelaPreco, KeyListFlags& flags,
                                       const KeyListWarning& warn);
// The three in the run's order; false when the run must stop. Queries with
// no SQL get that of Q_Empresa and Q_TabelaPreco. Database errors propagate.
[[nodiscard]] bool buildKeyLists(Query& qEmpresa, Query& qTabelaPreco, const KeyListMemos& memos,
                                 KeyListFlags& flags, const KeyListWarning& warn);

} // namespace korva
