/*
 * Builds the statement's filter block as an ordered list of finished text lines. Company, product
 * line and price table come from labels already set on the layout, the head office and currency
 * from the optional frame parts, and the rest from the first row of the main query. A missing
 * value leaves its caption with nothing behind it, so the fixed lines keep their order; the
 * currency line alone is left out when either of its parts is null.
 */
#include "reports/sales_result/layouts/reconciliation/header_lines.h"

#include "data/query.h"

namespace korva::reconciliation {

namespace {

// Matches the column name whatever its case and takes the first match. An unknown column, an empty
// result set and a NULL all give the same empty string, so callers need no check.
QString firstRow(const Query& main, const QString& column)
{
    const auto& columns = main.rows().columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        if (main.recordCount() == 0 || main.rows().isNull(0, int(i)))
            return {};
        const std::string_view raw = main.rows().value(0, int(i));
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    }
    return {};
}

QString day(const Query& main, const QString& column)
{
    // The first ten characters hold the date, so 2024-03-01T00:00:00 prints as 01/03/2024; an
    // empty or unreadable value makes an invalid date, which formats as an empty string.
    const QDate d = QDate::fromString(firstRow(main, column).left(10), Qt::ISODate);
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QStringList headerLines(report::Report& layout, const CaptionNames& names, const PageFrame& frame, const Query& main)
{
    const auto label = [&layout](const QString& name) { return layout.item<report::Label>(name).caption(); };
    const auto column = [&main](const QString& name) { return firstRow(main, name); };
    QStringList lines{
        QStringLiteral("Empresa: ") + label(names.company),
        QStringLiteral("Almoxarifado Custo: ") + column(QStringLiteral("P_CODIGO_ALMOXARIFADO")),
        QStringLiteral("Agente: ") + column(QStringLiteral("P_CODIGO_REPRESENTANTE")),
        QStringLiteral("Período: ") + day(main, QStringLiteral("P_DATA_INICIAL")) + QStringLiteral(" a ") +
            day(main, QStringLiteral("P_DATA_FINAL")),
        QStringLiteral("Matriz: ") + (frame.headOffice ? frame.headOffice->caption() : QString()),
    };
    if (frame.currencyCaption && frame.currencyText)
        lines << frame.currencyCaption->caption().trimmed() + QStringLiteral(" ") + frame.currencyText->caption();
    lines << QStringLiteral("Cliente: ") + column(QStringLiteral("P_CODIGO_CLIENTE"))
          << QStringLiteral("Região Venda: ") + column(QStringLiteral("P_REGIAO_VENDA"))
          << QStringLiteral("Pedido: ") + column(QStringLiteral("P_SEQUENCIAL_PEDIDO"))
          << QStringLiteral("Categoria Pedido: ") + column(QStringLiteral("P_CATEGORIA_PEDIDO"))
          << QStringLiteral("Linha: ") + label(names.productLine)
          << QStringLiteral("Tipo Cliente: ") + column(QStringLiteral("P_TIPO_CLIENTE"))
          << QStringLiteral("Produto: ") + column(QStringLiteral("P_CODIGO_PRODUTO"))
          << QStringLiteral("Tabela Preço: ") + label(names.priceTable);
    return lines;
}

} // namespace korva::reconciliation
