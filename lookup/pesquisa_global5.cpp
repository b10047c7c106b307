#include "lookup/pesquisa_global5.h"

namespace korva {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

WordSearchOptions options()
{
    WordSearchOptions o;
    o.operators = operatorCaptions();
    o.searchButtonName = QStringLiteral("B_Localiza");
    o.searchButtonCaption = QStringLiteral("&Localizar");
    o.searchCommand = QStringLiteral("&Localizar");
    o.searchBoxCommand = QStringLiteral("Localizar");
    return o;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : WordSearchLookup(QStringLiteral("F_PesquisaGlobal5"), options(), parent), B_Localiza(searchButton())
{
}

Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const QString& OrderField, const LookupParams& Params)
{
    prepara(SQL, DefaultField, DefaultOperator, Style, OrderField, Params);
    return executa(ResultField);
}

} // namespace korva
