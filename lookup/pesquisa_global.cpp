/*
 * Shows a caller's statement in a grid, optionally with a word search bar, and returns one field
 * of the row the user confirms. Open shows the dialog modally; the show event sets up the bar and
 * opens the statement, so the caller must have set the SQL, ResultField and WordSearch before.
 * Searching rebinds a parameter and reopens, while a click on a column title rewrites the
 * ordering. Open closes the statement at its end, and the chosen row's values live on in Results.
 */
#include "lookup/pesquisa_global.h"

#include "lookup/wait_cursor.h"

#include "forms/toolbar_icons.h"
#include "messages/exception_handler.h"
#include "messages/messages.h"
#include "query_views/query_model.h"

#include "data/query.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

constexpr QLatin1String kWordSearchParameter("WordSearch");

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : LookupDialog(QStringLiteral("F_PesquisaGlobal"), QStringLiteral("&Pesquisar"), parent)
{
    resize(640, 440);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(54);
    auto* rows = new QVBoxLayout(Panel1);
    rows->setContentsMargins(6, 3, 6, 2);
    rows->setSpacing(2);
    auto* fieldRow = new QHBoxLayout;
    auto* modeRow = new QHBoxLayout;
    rows->addLayout(fieldRow);
    rows->addLayout(modeRow);

    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    B_Pesquisa->setIcon(toolbarIcon(ToolbarGlyph::Localizar));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fieldRow->addWidget(Word_Search, 1);
    fieldRow->addWidget(B_Pesquisa);

    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioConteudo = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioIniciado = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioIniciado->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioFinalizado = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    RadioFinalizado->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    auto* group = new QButtonGroup(Panel1);
    group->addButton(RadioConteudo);
    group->addButton(RadioIniciado);
    group->addButton(RadioFinalizado);
    RadioConteudo->setChecked(true);
    modeRow->addWidget(Label1);
    modeRow->addWidget(RadioConteudo);
    modeRow->addWidget(RadioIniciado);
    modeRow->addWidget(RadioFinalizado);
    modeRow->addStretch(1);
    body()->addWidget(Panel1);

    // The grid has to exist before the dialog is first shown, because showEvent reopens the
    // statement and that refreshes this model.
    DBGrid1 = makeGrid(QStringLiteral("DBGrid1"), new QueryModel(this));
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    body()->addWidget(DBGrid1, 1);

    setSearchBox(Word_Search, QStringLiteral("&Pesquisar"));
    connect(B_Pesquisa, &QToolButton::clicked, this, [this] { guarded([this] { B_PesquisaClick(B_Pesquisa); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { DBGrid1TitleClick(column); }); });
}

// Contains is both the initial choice and the answer when neither of the other two buttons is
// checked.
WordSearchMode TF_PesquisaGlobal::searchMode() const
{
    if (RadioIniciado->isChecked())
        return WordSearchMode::StartsWith;
    if (RadioFinalizado->isChecked())
        return WordSearchMode::EndsWith;
    return WordSearchMode::Contains;
}

// The typed text is bound as a value and doesn't enter the SQL; the caller's statement names the
// parameter WordSearch where it wants it.
void TF_PesquisaGlobal::setSearchParameter()
{
    query().paramByName(kWordSearchParameter).setAsString(wordSearchValue(Word_Search->text(), searchMode()));
}

Variant TF_PesquisaGlobal::Open()
{
    // Runs on every way out, cancel and exceptions included, but after the return value has been
    // computed, so the field below is still read from an open statement.
    const auto closeAfter = qScopeGuard([this] { closeQuery(); });
    if (!execOnConfirmedRow())
        return Variant::null();
    const Query& q = query();
    // Cleared only after a confirmed row, so a cancelled dialog leaves the values of the previous
    // choice in place.
    Results.clear();
    for (int i = 0; i < q.fieldCount(); ++i)
        Results.push_back(q.field(i).value());
    // ResultField counts from 1 and fields from 0: ResultField 2 returns field(1).
    return q.field(ResultField - 1).value();
}

// Counts from 1 like ResultField: with four fields, index 4 reads Results[3], while 0 and 5 give a
// default Variant.
Variant TF_PesquisaGlobal::GetResults(int index) const
{
    return index >= 1 && index <= static_cast<int>(Results.size()) ? Results[static_cast<std::size_t>(index - 1)]
                                                                   : Variant();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*) { search(); }

// The parameter must be set before reopening, as the opening uses it, and the first row can be
// chosen only once the new rows are in the grid. Without WordSearch nothing happens, whichever way
// the call came.
void TF_PesquisaGlobal::search()
{
    if (!WordSearch)
        return;
    WaitCursor wait;
    setSearchParameter();
    reopen();
    goToFirstRow();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    // The clicked column is translated to a field of the statement first; a negative result means
    // there is none to order by.
    const int field = model()->fieldOfColumn(column);
    if (field < 0)
        return;
    WaitCursor wait;
    Query& q = query();
    // Kept so that an ordering the database rejects can be undone: the catch block restores these
    // lines and opens again, leaving the user with the former list. An exception from that second
    // opening goes on to the caller.
    const QStringList before = q.sql();
    q.setSql(toggledOrdering(before.join(QLatin1Char('\n')), q.fieldNames().at(field)));
    try {
        reopen();
    } catch (const std::exception&) {
        mensagem(MessageKind::Error, QStringLiteral("Erro no filtro!"));
        q.setSql(before);
        reopen();
    }
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event)
{
    LookupDialog::showEvent(event);
    Localizar1->setEnabled(WordSearch);
    // Each showing starts with an empty box, which also drops the "%" set in the constructor. With
    // RadioConteudo checked, the parameter then becomes "%%".
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        // The parameter is bound before the reopen below, so the first opening already has a value
        // for it. Without WordSearch it is left alone, since the statement may not have it.
        guarded([this] { setSearchParameter(); });
    }
    guarded([this] { reopen(); });
}

} // namespace korva
