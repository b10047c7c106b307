/*
 * Builds a small report that has the page frame and the reconciliation page but no statement body.
 * The constructor copies the statement's header values into a one-row memory source, sets the
 * three captions that are not in that row, and appends the page, which calls compute when it
 * prints. The report's callbacks hold this object's address, so it must stay in place while the
 * report can print.
 */
#include "reports/sales_result/layouts/reconciliation/reconciliation_only.h"

#include "data/query.h"

namespace korva::reconciliation {

namespace {

CaptionNames captionNames()
{
    return {QStringLiteral("ppConciliacaoEmpresa"), QStringLiteral("ppConciliacaoLinha"),
            QStringLiteral("ppConciliacaoTabelaPreco")};
}

QStringList headerFields()
{
    return {QStringLiteral("P_CODIGO_ALMOXARIFADO"),
            QStringLiteral("P_CODIGO_REPRESENTANTE"),
            QStringLiteral("P_DATA_INICIAL"),
            QStringLiteral("P_DATA_FINAL"),
            QStringLiteral("P_CODIGO_CLIENTE"),
            QStringLiteral("P_REGIAO_VENDA"),
            QStringLiteral("P_SEQUENCIAL_PEDIDO"),
            QStringLiteral("P_CATEGORIA_PEDIDO"),
            QStringLiteral("P_TIPO_CLIENTE"),
            QStringLiteral("P_CODIGO_PRODUTO"),
            QStringLiteral("USUARIO")};
}

// The first row's header values of the statement's source, as one row.
std::vector<report::Value> headerRow(const Query& main)
{
    // Values are pushed in the order of headerFields(), which also names the source's fields; a
    // missing column or a NULL still pushes an empty value, so that the later ones do not shift.
    std::vector<report::Value> row;
    const auto& columns = main.rows().columns();
    for (const QString& name : headerFields()) {
        report::Value value;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (main.recordCount() > 0 && !main.rows().isNull(0, int(i))) {
                const std::string_view raw = main.rows().value(0, int(i));
                const QString text = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
                // The cut to 19 characters keeps 2024-03-01T10:20:30 and drops a fraction of a
                // second behind it.
                value = name.startsWith(u"P_DATA")
                            ? report::Value::dateTime(QDateTime::fromString(text.left(19), Qt::ISODate))
                            : report::Value::string(text);
            }
            break;
        }
        row.push_back(value);
    }
    return row;
}

} // namespace

ReconciliationOnly::ReconciliationOnly(const Query& main, const QStringList& captions, const StatementPrint& print,
                                       LogoSource logo, std::function<Reconciliation()> compute)
    : header_(headerFields()), steps_(addPageFrame(report_, FramePlacement{}, captionNames()), print, std::move(logo))
{
    header_.addRow(headerRow(main));
    report_.setDataSource(&header_);
    const CaptionNames names = captionNames();
    // value() gives an empty string when the list is too short, so a missing caption prints blank.
    report_.item<report::Label>(names.company).setText(captions.value(0));
    report_.item<report::Label>(names.productLine).setText(captions.value(1));
    report_.item<report::Label>(names.priceTable).setText(captions.value(2));
    report_.setBeforePrint([this] { steps_.atReportStart(); });
    report_.pageHeader().setBeforePrint([this] { steps_.setSalesChecks(); });
    // Passing the current item count as the first index to hide keeps the whole frame visible, as
    // no present header item lies beyond it.
    page_ = addReconciliationPage(report_, std::move(compute), report_.pageHeader().items().size());
}

} // namespace korva::reconciliation
