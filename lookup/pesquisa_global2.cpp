/*
 * Sets up the shared word-search dialog for one particular lookup. options() fixes the operator
 * list, the button texts and the search behaviour at construction; Open then prepares the caller's
 * statement and runs the dialog modally, in that order.
 */
#include "lookup/pesquisa_global2.h"

namespace korva {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

WordSearchOptions options()
{
    // DefaultOperator counts from 1 through this list, so 1 selects "Contendo" and 4 selects "=".
    // Reordering the entries changes what the numbers passed by callers mean.
    return {
        .operators = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                      QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                      QStringLiteral(">="), QStringLiteral("<>")},
        .searchButtonName = QStringLiteral("B_Pesquisa"),
        .searchButtonCaption = QStringLiteral("&Pesquisar"),
        .searchCommand = QStringLiteral("&Pesquisar"),
        .searchBoxCommand = QStringLiteral("&Localizar"),
        .searchButtonPlace = SearchButtonPlace::SearchBar,
        .rowId = RowIdColumn::Shown,
        .singleRow = SingleRowFound::Stays,
        .afterBoxSearch = AfterBoxSearch::FocusesGrid,
    };
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : WordSearchLookup(QStringLiteral("F_PesquisaGlobal2"), options(), parent), B_Pesquisa(searchButton())
{
}

Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style)
{
    prepare(SQL, DefaultField, DefaultOperator, Style, QString());
    return runModal(ResultField);
}

} // namespace korva
