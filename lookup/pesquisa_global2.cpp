#include "lookup/pesquisa_global2.h"

namespace korva {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

WordSearchOptions options()
{
    WordSearchOptions o;
    o.operators = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                   QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                   QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    o.searchButtonName = QStringLiteral("B_Pesquisa");
    o.searchButtonCaption = QStringLiteral("&Pesquisar");
    o.searchCommand = QStringLiteral("&Pesquisar");
    o.searchBoxCommand = QStringLiteral("&Localizar");
    o.searchButtonInBar = true;
    o.hidesRowId = false;
    o.confirmsSingleRow = false;
    o.focusesGridAfterBoxSearch = true;
    return o;
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : WordSearchLookup(QStringLiteral("F_PesquisaGlobal2"), options(), parent), B_Pesquisa(searchButton())
{
}

Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style)
{
    prepara(SQL, DefaultField, DefaultOperator, Style, QString());
    return executa(ResultField);
}

} // namespace korva
