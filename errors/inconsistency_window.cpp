/*
 * Shows the recorded accounting inconsistencies in a read-only grid with a row count below it, and
 * offers to print them. The constructor builds the widgets, then FormCreate sets the heading texts
 * and the SQL and loads the rows. Later loads go through reopenInconsistencies, which keeps query,
 * grid and total in step. Printing goes through a function registered from outside, so this code
 * does not depend on the report itself.
 */
#include "errors/inconsistency_window.h"

#include "forms/toolbar_icons.h"
#include "messages/exception_handler.h"
#include "messages/messages.h"
#include "query_views/query_model.h"

#include "data/helpers.h"
#include "numbers/date_text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QScopeGuard>

namespace korva {

namespace {

// The static inside the function is created on first use, so a printer may be registered even
// during the start-up of other static objects. It is empty until then.
InconsistencyPrinter& printer()
{
    static InconsistencyPrinter print;
    return print;
}

QStringList inconsistencySql()
{
    // i.* brings the full descricao_erro for the printed report; descricao holds its first 250
    // characters for the grid.
    return {
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
        QStringLiteral(" "),
    };
}

struct GridColumn {
    const char* field;
    QString caption;
    int width; // 0: the rest of the grid
};

const std::vector<GridColumn>& gridColumns()
{
    // Built once and shared. The order here is the order on screen, and the column with width 0
    // must stay last, since the grid stretches only its last section.
    static const std::vector<GridColumn> columns{
        {"CODIGO_EMPRESA", QStringLiteral("Empresa"), 76},
        {"DATA", QStringLiteral("Data"), 74},
        {"CHAVE", QStringLiteral("Chave"), 69},
        {"ESPECIE", QStringLiteral("Espécie"), 126},
        {"DOCUMENTO", QStringLiteral("Documento"), 146},
        {"DESCRICAO", QStringLiteral("Descrição"), 0},
    };
    return columns;
}

} // namespace

// Replaces the earlier printer; an empty function makes the print button report that printing is
// not available.
void setInconsistencyPrinter(InconsistencyPrinter print) { printer() = std::move(print); }

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"));
    B_Imprime = Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                         QStringLiteral("Imprimir o relatório"), toolbarIcon(ToolbarGlyph::Imprime));
    connect(B_Imprime, &QToolButton::clicked, this, [this] { guarded([this] { B_ImprimeClick(B_Imprime); }); });

    model_ = new QueryModel(this);
    std::vector<QueryModel::ColumnSpec> columns;
    for (const GridColumn& c : gridColumns())
        columns.push_back({QString::fromLatin1(c.field), c.caption});
    model_->setColumns(columns);
    // The model keeps only the query's address here; the query has no SQL and no rows until
    // FormCreate runs.
    model_->setQuery(&Q_Inconsistencia);

    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(model_);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->verticalHeader()->setDefaultSectionSize(cxGrid1->fontMetrics().height() + 6);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    // A width of 0 is skipped, since setting it would hide the column.
    for (int c = 0; c < static_cast<int>(gridColumns().size()); ++c)
        if (const int width = gridColumns()[static_cast<std::size_t>(c)].width)
            cxGrid1->setColumnWidth(c, width);
    body()->addWidget(cxGrid1, 1);

    auto* footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    footer->setFrameShape(QFrame::StyledPanel);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(1, 2, 1, 2);
    lblTotal = new QLabel(footer);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // As wide as the first column, 76 pixels, so that the total stands beneath "Empresa".
    lblTotal->setFixedWidth(gridColumns().front().width);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerRow->addWidget(lblTotal);
    footerRow->addStretch(1);
    body()->addWidget(footer);

    // Must come last: it loads the rows, which refreshes model_ and writes to lblTotal. An error
    // in its database calls leaves the constructor, and no window comes into being.
    FormCreate();
}

// Members are destroyed before the base class, whose QObject part deletes the children, so
// Q_Inconsistencia is gone while model_ and the grid still exist.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The model must not read the query while both go.
    model_->setQuery(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Uses the server's day, not the workstation's clock. Only the date part is passed on, so the
    // text carries no time, and the period runs from that day to the same day.
    const QString hoje = dateTimeToShortText(calendarDateTime(DataHoraServidor().date()));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    Q_Inconsistencia.setSql(inconsistencySql());
    reopenInconsistencies();
}

void TF_ProcessarContabilizacaoInconsistencia::reopenInconsistencies()
{
    Q_Inconsistencia.close();
    // Runs on every way out, also when open throws: the grid and the total then follow the closed
    // query instead of keeping the old rows, and the error goes on to the caller.
    const auto showRows = qScopeGuard([this] {
        model_->refresh();
        showTotal();
    });
    Q_Inconsistencia.open();
}

void TF_ProcessarContabilizacaoInconsistencia::showTotal()
{
    // The count is written with the default locale's digit grouping, so 1234 reads 1.234 under
    // Brazilian settings.
    lblTotal->setText(QStringLiteral("Total:") +
                      QLocale().toString(static_cast<qlonglong>(Q_Inconsistencia.recordCount())));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    // Calling an empty std::function would throw, so a missing printer is answered with a message.
    if (!printer()) {
        mensagem(MessageKind::Information,
                 QStringLiteral("A impressão da relação de inconsistências não está disponível."), windowTitle());
        return;
    }
    // The window itself is handed over, giving the printer its query and its company and period
    // texts.
    printer()(*this);
}

} // namespace korva
