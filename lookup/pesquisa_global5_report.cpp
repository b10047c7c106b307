#include "lookup/pesquisa_global5_report.h"

#include "lookup/report_lookup_model.h"
#include "lookup/wait_cursor.h"

#include "forms/toolbar_icons.h"
#include "messages/exception_handler.h"
#include "messages/messages.h"

#include "data/query.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

enum class Glyph { Todos, Nenhum, Inverte };

// The pictures of the marking buttons: a ticked box, an empty box, and a box
// half ticked.
QIcon markingIcon(Glyph glyph)
{
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 13, 13));
    if (glyph == Glyph::Inverte)
        p.fillRect(QRectF(9, 3, 6.5, 12.5), QColor(10, 36, 106));
    if (glyph != Glyph::Nenhum) {
        p.setPen(QPen(glyph == Glyph::Todos ? QColor(0, 128, 0) : Qt::white, 2.2));
        if (glyph == Glyph::Todos)
            p.drawPolyline(QPolygonF{{5.0, 9.0}, {8.0, 12.5}, {13.5, 5.5}});
        else
            p.drawPolyline(QPolygonF{{10.0, 9.5}, {11.5, 12.0}, {14.5, 6.0}});
    }
    return QIcon(picture);
}

QToolButton* markingButton(QWidget* parent, const QString& name, const QString& hint, Glyph glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(markingIcon(glyph));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setFixedSize(26, 24);
    return button;
}

int fieldNamed(const QStringList& names, const QString& upperName)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).toUpper() == upperName)
            return i;
    return -1;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : LookupDialog(QStringLiteral("F_PesquisaGlobal5Report"), QStringLiteral("&Localizar"), parent)
{
    resize(680, 460);
    B_Localiza = Panel_ToolBar->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                          QStringLiteral("Localiza um registro"), toolbarIcon(ToolbarGlyph::Localizar));
    B_Localiza->setEnabled(false);
    B_Tabela = Panel_ToolBar->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(),
                                        toolbarIcon(ToolbarGlyph::Tabela));
    B_Tabela->hide();

    Panel1 = new SearchBar(this, operatorCaptions(), 57);
    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ativoRow = new QHBoxLayout(pnlAtivo);
    ativoRow->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativoRow->addWidget(chkAtivos);
    ativoRow->addWidget(chkInativos);
    Panel1->secondRow()->insertWidget(0, pnlAtivo);
    body()->addWidget(Panel1);

    model_ = new ReportLookupModel(this);
    cxGrid1 = makeGrid(QStringLiteral("cxGrid1"), model_);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The current row: white text on dark blue, with or without the focus.
    QPalette colours = cxGrid1->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, QColor(10, 36, 106));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    cxGrid1->setPalette(colours);
    body()->addWidget(cxGrid1, 1);

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* marks = new QHBoxLayout(pnlMultiplasSelecao);
    marks->setContentsMargins(4, 2, 4, 2);
    b_SelecionarTodos = markingButton(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"),
                                      QStringLiteral("Selecionar Todos"), Glyph::Todos);
    b_DesmarcarTodos = markingButton(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"),
                                     QStringLiteral("Desmarcar Todos"), Glyph::Nenhum);
    b_InverterSelecao = markingButton(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"),
                                      QStringLiteral("Inverter Seleção"), Glyph::Inverte);
    marks->addWidget(b_SelecionarTodos);
    marks->addWidget(b_DesmarcarTodos);
    marks->addWidget(b_InverterSelecao);
    marks->addStretch(1);
    body()->addWidget(pnlMultiplasSelecao);
    pnlMultiplasSelecao->hide();

    setSearchBox(Panel1->Word_Search, QStringLiteral("Localizar"));
    connect(Panel1->Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(B_Localiza); }); });
    for (QCheckBox* box : {chkAtivos, chkInativos})
        connect(box, &QCheckBox::clicked, this, [this] { guarded([this] { pesquisa(true); }); });
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            [this] { guarded([this] { b_SelecionarTodosClick(b_SelecionarTodos); }); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            [this] { guarded([this] { b_DesmarcarTodosClick(b_DesmarcarTodos); }); });
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            [this] { guarded([this] { b_InverterSelecaoClick(b_InverterSelecao); }); });
    resetParametros();
}

void TF_PesquisaGlobal5Report::resetParametros() { parametrosPesquisa = TParametrosPesquisa(); }

bool TF_PesquisaGlobal5Report::marcado(int row) const { return model_->ticked(row); }

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    try {
        prepara();
    } catch (const std::exception&) {
        resetParametros();
        closeQuery();
        return std::nullopt;
    }
    std::optional<QStringList> result;
    if (exec() == QDialog::Accepted) {
        try {
            result = coletaResultado();
        } catch (const std::exception&) {
            result.reset();
        }
    }
    resetParametros();
    closeQuery();
    return result;
}

void TF_PesquisaGlobal5Report::prepara()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    multipla_ = multipla;
    pnlMultiplasSelecao->setVisible(multipla);

    // The filter needs the column itself: a statement that only mentions
    // "ativo" somewhere (a table name, a condition) gets no filter.
    QString ativoProcurado = p.nomeCampoAtivo.trimmed().toUpper();
    if (ativoProcurado.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        ativoProcurado = QStringLiteral("ATIVO");

    Query& q = query();
    q.setSql(reportLookupStatement(p.Sql));
    colunasPreparadas_ = false;
    model_->setSelectionField(-1);
    model_->setActiveField(-1, false);
    reopen();
    const QStringList names = q.fieldNames();
    const int campoAtivo = ativoProcurado.isEmpty() ? -1 : fieldNamed(names, ativoProcurado);
    indiceAtivo_ = campoAtivo;
    campoAtivo_ = campoAtivo >= 0 ? names.at(campoAtivo) : QString();
    campoSel_ = multipla ? fieldNamed(names, QStringLiteral("SEL")) : -1;
    pnlAtivo->setVisible(campoAtivo >= 0);
    model_->setSelectionField(campoSel_);
    model_->setActiveField(campoAtivo, campoAtivo >= 0);

    B_Localiza->show();
    Panel1->show();
    Localizar1->setEnabled(true);

    QStringList colunas;
    for (int i = 0; i < names.size(); ++i)
        if (i != campoAtivo)
            colunas << names.at(i);
    colunasPreparadas_ = true;
    ajustaColunas();
    if (campoSel_ >= 0)
        colunas.removeAt(colunas.indexOf(names.at(campoSel_)));
    Panel1->ComboBox1->clear();
    Panel1->ComboBox1->addItems(colunas);
    const bool conhecida = p.DefaultField >= 1 && p.DefaultField <= colunas.size();
    Panel1->ComboBox1->setCurrentIndex(conhecida ? p.DefaultField - 1 : 0);
    const bool operadorConhecido = p.DefaultOperator >= 1 && p.DefaultOperator <= Panel1->ComboBox2->count();
    Panel1->ComboBox2->setCurrentIndex(operadorConhecido ? p.DefaultOperator - 1 : 0);
    emPesquisa_ = true;
}

// Wide statements fit each column to its content; up to three columns share
// the grid's width.
void TF_PesquisaGlobal5Report::ajustaColunas()
{
    // The check box column only in multiple selection; the flags never.
    cxGrid1->setColumnHidden(0, !multipla_);
    for (int i = 0; i < model_->columnCount() - 1; ++i)
        cxGrid1->setColumnHidden(ReportLookupModel::columnOfFieldIndex(i), i == indiceAtivo_ || i == campoSel_);
    QHeaderView* header = cxGrid1->horizontalHeader();
    int visiveis = 0;
    for (int c = 1; c < model_->columnCount(); ++c)
        visiveis += cxGrid1->isColumnHidden(c) ? 0 : 1;
    const int entradas = visiveis + (campoSel_ >= 0 ? 1 : 0);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    cxGrid1->setColumnWidth(0, 24);
    bool primeira = true;
    for (int c = 1; c < model_->columnCount(); ++c) {
        if (cxGrid1->isColumnHidden(c))
            continue;
        if (entradas > 3) {
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            cxGrid1->resizeColumnToContents(c);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
        if (primeira && cxGrid1->columnWidth(c) < 50)
            cxGrid1->setColumnWidth(c, 50);
        primeira = false;
    }
    header->setStretchLastSection(entradas > 3);
}

void TF_PesquisaGlobal5Report::afterOpen()
{
    if (colunasPreparadas_)
        ajustaColunas();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*) { pesquisa(true); }

void TF_PesquisaGlobal5Report::search() { pesquisa(true); }

void TF_PesquisaGlobal5Report::searchFromBox()
{
    pesquisa(true);
    if (isVisible())
        cxGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal5Report::pesquisa(bool confirmaUnico)
{
    const bool filtraAtivo = !campoAtivo_.isEmpty();
    if (filtraAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        mensagem(MessageKind::Information, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    {
        WaitCursor wait;
        QStringList lines = reportLookupStatement(parametrosPesquisa.Sql);
        const SearchCondition condicao = Panel1->condicao();
        replaceCondition(lines, condicao.line);
        if (filtraAtivo)
            replaceTail(lines, activeFlagLine(campoAtivo_, chkAtivos->isChecked(), chkInativos->isChecked()));
        Query& q = query();
        q.setSql(lines);
        q.paramByName(kSearchParameter).setAsString(condicao.value);
        reopen();
    }
    const int rows = model_->rowCount();
    if (rows == 1 && confirmaUnico)
        confirm();
    else if (rows >= 2)
        goToFirstRow();
}

QStringList TF_PesquisaGlobal5Report::coletaResultado()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    Query& q = query();
    const int rows = model_->rowCount();
    if (!p.utilizaMultiplasSelecao) {
        const int campo = p.ResultField - 1;
        if (campo < 0 || campo >= q.fieldCount())
            throw std::out_of_range("ResultField fora das colunas da pesquisa");
        return {model_->cellText(currentRow(), campo)};
    }
    const int campo = p.ResultField;
    if (campo < 0 || campo >= q.fieldCount())
        throw std::out_of_range("ResultField fora das colunas da pesquisa");
    if (rows == 1)
        return {model_->cellText(0, campo)};
    QStringList codes;
    for (int row = 0; row < rows; ++row)
        if (model_->ticked(row))
            codes << model_->cellText(row, campo);
    return codes;
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) { model_->marcaTodos(ReportLookupModel::Marca::Todos); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) { model_->marcaTodos(ReportLookupModel::Marca::Nenhum); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*)
{
    model_->marcaTodos(ReportLookupModel::Marca::Inverte);
}

void TF_PesquisaGlobal5Report::gridDoubleClicked()
{
    if (model_->rowCount() == 0)
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao)
        model_->setTicked(currentRow(), true);
    confirm();
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event)
{
    LookupDialog::showEvent(event);
    if (emPesquisa_) {
        Panel1->Word_Search->setFocus(Qt::OtherFocusReason);
        Panel1->Word_Search->selectAll();
    } else {
        cxGrid1->setFocus(Qt::OtherFocusReason);
    }
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // The first list: it never confirms a single row by itself.
    guarded([this] { pesquisa(false); });
}

} // namespace korva
