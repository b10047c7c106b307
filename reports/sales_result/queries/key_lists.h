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
struct ListasFiltro {
    int Empresa = 0;              // 1: key list 2 in force
    QString EmpresasCabecalho;
    int vFiltraLinhaProduto = 0;  // 1: key list 5 in force
    QString LinhaProdutoCabecalho;
    int TabelaPreco = 0;          // 1: key list 4 in force
    QString TabelaPrecoCabecalho;
};

enum class FalhaLista {
    EmpresaNaoCadastrada,  // the run stops; focus to dbeEmpresa
    CampoInvalido,         // a product line; the run goes on
    TabelaNaoCadastrada,   // the run stops; focus to dbeTabelaPreco
};

using AvisoLista = std::function<void(FalhaLista falha, const QString& mensagem)>;

// The memos' texts, one value per line.
struct MemosListas {
    QString dbeEmpresa;
    QString dbeMemoLinhaProdutos;
    QString dbeTabelaPreco;
};

// Companies into key list 2, each checked with Q_Empresa (the companies the
// login may see). False, after telling aviso, when a company is refused.
[[nodiscard]] bool MontaListaEmpresas(Query& qEmpresa, const QString& dbeEmpresa, ListasFiltro& listas,
                                      const AvisoLista& aviso);
// Product lines into key list 5 by their sequence; each line not on file is
// told to aviso and skipped, the list flag staying on.
void MontaListaLinhas(const QString& dbeMemoLinhaProdutos, ListasFiltro& listas, const AvisoLista& aviso);
// Price tables into key list 4, each checked with Q_TabelaPreco (cancelled
// tables are not found). False, after telling aviso, when a table is refused.
[[nodiscard]] bool MontaListaTabelas(Query& qTabelaPreco, const QString& dbeTabelaPreco, ListasFiltro& listas,
                                     const AvisoLista& aviso);
// The three in the run's order; false when the run must stop. Queries with
// no SQL get that of Q_Empresa and Q_TabelaPreco. Database errors propagate.
[[nodiscard]] bool MontaListas(Query& qEmpresa, Query& qTabelaPreco, const MemosListas& memos, ListasFiltro& listas,
                               const AvisoLista& aviso);

} // namespace korva
