/*
 * Runs a modal lookup over a caller's statement and returns the confirmed row or the ticked rows
 * as a list of texts. Open calls prepare, which opens the statement and works out the field
 * positions that the filter and the column layout depend on, then shows the dialog and collects
 * the result. Each search rebuilds the statement from parametrosPesquisa.Sql and reopens the query
 * behind the grid model. Leaving Open resets the parameters and closes the query, so a caller sets
 * them afresh before each call.
 */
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
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korva {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

enum class Glyph { All, None, Inverse };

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
    if (glyph == Glyph::Inverse)
        p.fillRect(QRectF(9, 3, 6.5, 12.5), QColor(10, 36, 106));
    // The half tick is white because it lies on the dark right half filled just above; the full
    // tick is green on the white box.
    if (glyph != Glyph::None) {
        p.setPen(QPen(glyph == Glyph::All ? QColor(0, 128, 0) : Qt::white, 2.2));
        if (glyph == Glyph::All)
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

// Only the field names are upper-cased here, so upperName must already be in upper case. Returns
// the first match, or -1 when there is none.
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
    // The search text starts empty and textChanged fires only on a change, so the disabled state
    // has to be set here once.
    B_Localiza->setEnabled(false);
    B_Tabela = Panel_ToolBar->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(),
                                        toolbarIcon(ToolbarGlyph::Tabela));
    B_Tabela->hide();

    Panel1 = new SearchBar(this, operatorCaptions(), 57);
    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* activeRow = new QHBoxLayout(pnlAtivo);
    activeRow->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    activeRow->addWidget(chkAtivos);
    activeRow->addWidget(chkInativos);
    // Position 0 lies before the stretch that SearchBar puts into this row, so the two check boxes
    // stand on the left and the letter-case buttons stay on the right.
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
                                      QStringLiteral("Selecionar Todos"), Glyph::All);
    b_DesmarcarTodos = markingButton(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"),
                                     QStringLiteral("Desmarcar Todos"), Glyph::None);
    b_InverterSelecao = markingButton(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"),
                                      QStringLiteral("Inverter Seleção"), Glyph::Inverse);
    marks->addWidget(b_SelecionarTodos);
    marks->addWidget(b_DesmarcarTodos);
    marks->addWidget(b_InverterSelecao);
    marks->addStretch(1);
    body()->addWidget(pnlMultiplasSelecao);
    pnlMultiplasSelecao->hide();

    setSearchBox(Panel1->Word_Search, QStringLiteral("Localizar"));
    connect(Panel1->Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    // The slots run their work through guarded because a search can throw, and an exception must
    // not leave a slot called from Qt's event loop.
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(B_Localiza); }); });
    // clicked is emitted for the user's clicks but not for setChecked, so showEvent can reset both
    // boxes without starting a search for each of them.
    for (QCheckBox* box : {chkAtivos, chkInativos})
        connect(box, &QCheckBox::clicked, this, [this] { guarded([this] { search(); }); });
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            [this] { guarded([this] { b_SelecionarTodosClick(b_SelecionarTodos); }); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            [this] { guarded([this] { b_DesmarcarTodosClick(b_DesmarcarTodos); }); });
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            [this] { guarded([this] { b_InverterSelecaoClick(b_InverterSelecao); }); });
    resetParameters();
}

void TF_PesquisaGlobal5Report::resetParameters() { parametrosPesquisa = TParametrosPesquisa(); }

bool TF_PesquisaGlobal5Report::isTicked(int row) const { return model_->ticked(row); }

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // The guard runs on every way out of Open, and only after the return value has been built, so
    // collectResult still finds the parameters and the open query.
    const auto cleanup = qScopeGuard([this] {
        resetParameters();
        closeQuery();
    });
    try {
        prepare();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // A ResultField outside the statement's fields makes collectResult throw; the caller then gets
    // the same empty optional as after a cancel.
    try {
        return collectResult();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TF_PesquisaGlobal5Report::prepare()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool multiple = p.utilizaMultiplasSelecao;
    multipleSelection_ = multiple;
    pnlMultiplasSelecao->setVisible(multiple);

    // The filter needs the column itself: a statement that only mentions
    // "ativo" somewhere (a table name, a condition) gets no filter.
    QString activeName = p.nomeCampoAtivo.trimmed().toUpper();
    if (activeName.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        activeName = QStringLiteral("ATIVO");

    Query& q = query();
    q.setSql(reportLookupStatement(p.Sql));
    // While this is false, afterOpen leaves the columns alone. Fitting them during the reopen
    // below would use the field positions of the previous statement.
    columnsPrepared_ = false;
    // Both positions belong to the previous statement. Clearing them first keeps the model from
    // reading ticks or active flags out of unrelated fields while the new rows load.
    model_->setSelectionField(-1);
    model_->setActiveField(-1, false);
    reopen();
    const QStringList names = q.fieldNames();
    // A name given by the caller must match a field as well; when it doesn't, the position is -1
    // and no filter is offered, just as when no name was found.
    const int activeField = activeName.isEmpty() ? -1 : fieldNamed(names, activeName);
    activeField_ = activeField;
    activeFieldName_ = activeField >= 0 ? names.at(activeField) : QString();
    selectionField_ = multiple ? fieldNamed(names, QStringLiteral("SEL")) : -1;
    pnlAtivo->setVisible(activeField >= 0);
    // Setting the field does not reload the ticks. They are read from SEL when rows are next
    // loaded, which the first list in showEvent brings about.
    model_->setSelectionField(selectionField_);
    model_->setActiveField(activeField, activeField >= 0);

    B_Localiza->show();
    Panel1->show();
    Localizar1->setEnabled(true);

    // The search columns are the fields without the active flag and without SEL. In multiple
    // selection, the fields SEL, CODIGO, NOME, ATIVO leave CODIGO and NOME, so DefaultField 2
    // selects NOME.
    QStringList columns;
    for (int i = 0; i < names.size(); ++i)
        if (i != activeField)
            columns << names.at(i);
    columnsPrepared_ = true;
    fitColumns();
    if (selectionField_ >= 0)
        columns.removeAt(columns.indexOf(names.at(selectionField_)));
    Panel1->ComboBox1->clear();
    Panel1->ComboBox1->addItems(columns);
    // Defaults outside the list fall back to its first entry: with a single search column,
    // DefaultField 2 exceeds the size 1 and index 0 is taken.
    const bool knownField = p.DefaultField >= 1 && p.DefaultField <= columns.size();
    Panel1->ComboBox1->setCurrentIndex(knownField ? p.DefaultField - 1 : 0);
    const bool knownOperator = p.DefaultOperator >= 1 && p.DefaultOperator <= Panel1->ComboBox2->count();
    Panel1->ComboBox2->setCurrentIndex(knownOperator ? p.DefaultOperator - 1 : 0);
    searchMode_ = true;
}

// Wide statements fit each column to its content; up to three columns share
// the grid's width.
void TF_PesquisaGlobal5Report::fitColumns()
{
    // The check box column only in multiple selection; the flags never.
    cxGrid1->setColumnHidden(0, !multipleSelection_);
    // i counts fields, of which there is one fewer than model columns because of the check box
    // column; columnOfFieldIndex makes up for that shift.
    for (int i = 0; i < model_->columnCount() - 1; ++i)
        cxGrid1->setColumnHidden(ReportLookupModel::columnOfFieldIndex(i), i == activeField_ || i == selectionField_);
    QHeaderView* header = cxGrid1->horizontalHeader();
    int visible = 0;
    for (int c = 1; c < model_->columnCount(); ++c)
        visible += cxGrid1->isColumnHidden(c) ? 0 : 1;
    // SEL counts here although its column is hidden. Three shown columns plus SEL give 4 and are
    // fitted to their content, while three shown columns without SEL give 3 and share the width.
    const int entries = visible + (selectionField_ >= 0 ? 1 : 0);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    cxGrid1->setColumnWidth(0, 24);
    bool first = true;
    for (int c = 1; c < model_->columnCount(); ++c) {
        if (cxGrid1->isColumnHidden(c))
            continue;
        if (entries > 3) {
            header->setSectionResizeMode(c, QHeaderView::Interactive);
            cxGrid1->resizeColumnToContents(c);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
        if (first && cxGrid1->columnWidth(c) < 50)
            cxGrid1->setColumnWidth(c, 50);
        first = false;
    }
    // With content-fitted columns the last one takes up the space left over; in the other case the
    // Stretch mode already fills the grid.
    header->setStretchLastSection(entries > 3);
}

void TF_PesquisaGlobal5Report::afterOpen()
{
    // Widths fitted to the content depend on the rows, so they are worked out again for a newly
    // opened list, but not before prepare has set the field positions.
    if (columnsPrepared_)
        fitColumns();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*) { search(); }

void TF_PesquisaGlobal5Report::search()
{
    // listRows returns false when it refuses to search. The test keeps a single row left over from
    // the earlier list from being confirmed in that case.
    if (listRows() && model_->rowCount() == 1)
        confirm();
}

void TF_PesquisaGlobal5Report::searchFromBox()
{
    search();
    // A search that finds one row confirms it, which can already have closed the dialog; the focus
    // moves to the grid only while the dialog is still showing.
    if (isVisible())
        cxGrid1->setFocus(Qt::OtherFocusReason);
}

bool TF_PesquisaGlobal5Report::listRows()
{
    const bool activeFilter = !activeFieldName_.isEmpty();
    if (activeFilter && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        mensagem(MessageKind::Information, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return false;
    }
    {
        WaitCursor wait;
        // Starts from the caller's own statement each time, so the condition and the active-flag
        // line of an earlier search do not pile up.
        QStringList lines = reportLookupStatement(parametrosPesquisa.Sql);
        const SearchCondition condition = Panel1->condition();
        replaceCondition(lines, condition.line);
        if (activeFilter)
            replaceTail(lines, activeFlagLine(activeFieldName_, chkAtivos->isChecked(), chkInativos->isChecked()));
        Query& q = query();
        q.setSql(lines);
        // The parameter belongs to the statement just set, so its value is bound after setSql and
        // before reopen.
        q.paramByName(kSearchParameter).setAsString(condition.value);
        reopen();
    }
    if (model_->rowCount() >= 2)
        goToFirstRow();
    return true;
}

QStringList TF_PesquisaGlobal5Report::collectResult()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    Query& q = query();
    const int rows = model_->rowCount();
    if (!p.utilizaMultiplasSelecao) {
        const int field = p.ResultField - 1;
        if (field < 0 || field >= q.fieldCount())
            throw std::out_of_range("ResultField fora das colunas da pesquisa");
        // ResultField is 1-based and fields count from 0, so ResultField 1 reads field 0, the
        // first column of the statement.
        return {model_->cellText(currentRow(), field)};
    }
    // No 1 is subtracted here, because SEL occupies field 0 and ResultField counts the fields
    // after it. With SEL, CODIGO, NOME, ResultField 1 reads field 1, which is CODIGO.
    const int field = p.ResultField;
    if (field < 0 || field >= q.fieldCount())
        throw std::out_of_range("ResultField fora das colunas da pesquisa");
    // search confirms a single row without ticking it, so the only row counts as chosen whatever
    // its tick says.
    if (rows == 1)
        return {model_->cellText(0, field)};
    // With several rows and no tick the list stays empty. Open then returns an empty list, which
    // differs from the missing value returned on cancel.
    QStringList codes;
    for (int row = 0; row < rows; ++row)
        if (model_->ticked(row))
            codes << model_->cellText(row, field);
    return codes;
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) { model_->markAll(ReportLookupModel::Mark::All); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) { model_->markAll(ReportLookupModel::Mark::None); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*) { model_->markAll(ReportLookupModel::Mark::Invert); }

void TF_PesquisaGlobal5Report::gridDoubleClicked()
{
    if (model_->rowCount() == 0)
        return;
    // With several rows collectResult returns only ticked ones, so the double-clicked row is
    // ticked before confirming. Ticks made earlier stay, and their rows are returned too.
    if (parametrosPesquisa.utilizaMultiplasSelecao)
        model_->setTicked(currentRow(), true);
    confirm();
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event)
{
    LookupDialog::showEvent(event);
    if (searchMode_) {
        Panel1->Word_Search->setFocus(Qt::OtherFocusReason);
        Panel1->Word_Search->selectAll();
    } else {
        cxGrid1->setFocus(Qt::OtherFocusReason);
    }
    // Each showing starts with active records only, whatever was ticked the last time. The boxes
    // are set before the first list because listRows reads them to build the filter.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // The first list: it never confirms a single row by itself.
    guarded([this] { listRows(); });
}

} // namespace korva
