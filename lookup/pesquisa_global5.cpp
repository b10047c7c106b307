/*
 * Adapts the shared word-search dialog through options fixed at construction. Open hands the
 * statement, preselection, ordering and parameters to prepare before runModal shows the dialog.
 */
#include "lookup/pesquisa_global5.h"

namespace korva {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

WordSearchOptions options()
{
    // Options not named here keep the defaults of WordSearchOptions, so a change to those defaults
    // also changes this lookup.
    return {
        .operators = operatorCaptions(),
        .searchButtonName = QStringLiteral("B_Localiza"),
        .searchButtonCaption = QStringLiteral("&Localizar"),
        .searchCommand = QStringLiteral("&Localizar"),
        .searchBoxCommand = QStringLiteral("Localizar"),
    };
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : WordSearchLookup(QStringLiteral("F_PesquisaGlobal5"), options(), parent), B_Localiza(searchButton())
{
}

Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const QString& OrderField, const LookupParams& Params)
{
    prepare(SQL, DefaultField, DefaultOperator, Style, OrderField, Params);
    return runModal(ResultField);
}

} // namespace korva
