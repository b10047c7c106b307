/*
 * Searches and orders the rows a user picks from by rewriting the text of a single query. prepare
 * binds the caller's parameters, opens the statement and fills the bar; runModal then shows the
 * dialog and closes the query, so prepare has to run before each runModal. In between, search and
 * DBGrid1TitleClick read the query's current lines, replace the condition or the ordering, and
 * open it again. That text is the shared state: a search keeps the ordering last clicked, and a
 * click keeps the last search.
 */
#include "lookup/word_search_lookup.h"

#include "lookup/wait_cursor.h"

#include "forms/toolbar_icons.h"
#include "messages/exception_handler.h"
#include "query_views/query_model.h"

#include "data/query.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

namespace {

bool isRowId(const QString& name) { return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

} // namespace

// The base class is initialized before options_, so it can still read options.searchCommand; after
// the move only options_ holds the values, and the body must not read options.
WordSearchLookup::WordSearchLookup(const QString& objectName, WordSearchOptions options, QWidget* parent)
    : LookupDialog(objectName, options.searchCommand, parent), options_(std::move(options))
{
    resize(640, 440);
    Panel1 = new SearchBar(this, options_.operators, 54);
    if (options_.searchButtonPlace == SearchButtonPlace::SearchBar) {
        searchButton_ = new QToolButton(Panel1);
        searchButton_->setObjectName(options_.searchButtonName);
        searchButton_->setText(options_.searchButtonCaption);
        searchButton_->setIcon(toolbarIcon(ToolbarGlyph::Localizar));
        searchButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        Panel1->fieldRow()->addWidget(searchButton_);
    } else {
        searchButton_ =
            Panel_ToolBar->addButton(options_.searchButtonName, options_.searchButtonCaption,
                                     QStringLiteral("Localiza um registro"), toolbarIcon(ToolbarGlyph::Localizar));
    }
    // textChanged fires only on a change, so the starting state is set here.
    searchButton_->setEnabled(false);
    B_Tabela = Panel_ToolBar->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString(),
                                        toolbarIcon(ToolbarGlyph::Tabela));
    B_Tabela->hide();
    body()->addWidget(Panel1);

    DBGrid1 = makeGrid(QStringLiteral("DBGrid1"), new QueryModel(this));
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    body()->addWidget(DBGrid1, 1);

    setSearchBox(Panel1->Word_Search, options_.searchBoxCommand);
    connect(Panel1->Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { searchButton_->setEnabled(!text.isEmpty()); });
    connect(searchButton_, &QToolButton::clicked, this,
            [this] { guarded([this] { B_LocalizaClick(searchButton_); }); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { DBGrid1TitleClick(column); }); });
}

// The statement opens first because the column list comes from its fields. If reopen throws, the
// bar and searchMode_ stay as the previous call left them.
void WordSearchLookup::prepare(const QString& sql, int defaultField, int defaultOperator, pgStyle style,
                               const QString& orderField, const LookupParams& params)
{
    Query& q = query();
    q.setSql(lookupStatement(sql, orderField));
    for (const auto& [name, value] : params)
        q.paramByName(name).setValue(value); // kept through later searches and orderings
    reopen();
    const int orderColumn = orderField.trimmed().isEmpty() ? -1 : model()->columnOfField(orderField.trimmed());
    DBGrid1->horizontalHeader()->setSortIndicatorShown(orderColumn >= 0);
    if (orderColumn >= 0)
        DBGrid1->horizontalHeader()->setSortIndicator(orderColumn, Qt::AscendingOrder);

    const bool wordSearch = style == pgWordSearch;
    searchButton_->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Localizar1->setEnabled(wordSearch);
    searchMode_ = wordSearch;
    if (!wordSearch)
        return;
    Panel1->ComboBox1->clear();
    int rowId = -1;
    const QStringList names = q.fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        Panel1->ComboBox1->addItem(names.at(i));
        if (isRowId(names.at(i)))
            rowId = i;
    }
    // defaultField counts from 1 over all fields, ROWID included, so it is applied before ROWID is
    // removed. With ROWID, CODIGO, NOME and defaultField 3, index 2 selects NOME, which stays
    // selected at index 1 afterwards. A number out of range selects the first entry.
    const bool known = defaultField >= 1 && defaultField <= names.size();
    Panel1->ComboBox1->setCurrentIndex(known ? defaultField - 1 : 0);
    if (rowId >= 0 && options_.rowId == RowIdColumn::Hidden)
        Panel1->ComboBox1->removeItem(rowId);
    const bool knownOperator = defaultOperator >= 1 && defaultOperator <= Panel1->ComboBox2->count();
    Panel1->ComboBox2->setCurrentIndex(knownOperator ? defaultOperator - 1 : 0);
}

Variant WordSearchLookup::runModal(int resultField)
{
    // The guard runs after the return value is computed, so the confirmed row is read while the
    // query is still open; it also closes the query when an exception leaves.
    const auto closeAfter = qScopeGuard([this] { closeQuery(); });
    return execOnConfirmedRow() ? query().field(resultField - 1).value() : Variant::null();
}

void WordSearchLookup::B_LocalizaClick(QObject*) { search(); }

void WordSearchLookup::search()
{
    {
        // The block ends the hourglass before the dialog reacts to the result, and also when
        // reopen throws.
        WaitCursor wait;
        Query& q = query();
        QStringList lines = q.sql();
        const SearchCondition condition = Panel1->condition();
        replaceCondition(lines, condition.line);
        q.setSql(lines);
        q.paramByName(kSearchParameter).setAsString(condition.value);
        reopen();
    }
    const int rows = model()->rowCount();
    // No rows, or a single row with SingleRowFound::Stays, need no further step.
    if (rows == 1 && options_.singleRow == SingleRowFound::Confirms)
        confirm();
    else if (rows >= 2)
        goToFirstRow();
}

void WordSearchLookup::searchFromBox()
{
    search();
    // search may have confirmed a single row and closed the dialog, hence the visibility test.
    if (options_.afterBoxSearch == AfterBoxSearch::FocusesGrid && isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

void WordSearchLookup::DBGrid1TitleClick(int column)
{
    // The grid position is not the field index; a negative result means there is no field to order
    // by.
    const int field = model()->fieldOfColumn(column);
    if (field < 0)
        return;
    WaitCursor wait;
    Query& q = query();
    const QString name = q.fieldNames().at(field);
    QStringList lines = q.sql();
    replaceOrdering(lines, name);
    q.setSql(lines);
    DBGrid1->horizontalHeader()->setSortIndicatorShown(true);
    DBGrid1->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    reopen();
}

void WordSearchLookup::afterOpen()
{
    // The flag is set for each column, false included, so a column hidden for one statement shows
    // again when another puts a different field there.
    const QStringList names = query().fieldNames();
    for (int column = 0; column < model()->columnCount(); ++column) {
        const int field = model()->fieldOfColumn(column);
        DBGrid1->setColumnHidden(column,
                                 options_.rowId == RowIdColumn::Hidden && field >= 0 && isRowId(names.at(field)));
    }
    DBGrid1->resizeColumnsToContents();
    // Caps the fitted widths: 500 pixels become 320, 90 stay 90.
    for (int column = 0; column < model()->columnCount(); ++column)
        DBGrid1->setColumnWidth(column, std::min(DBGrid1->columnWidth(column), 320));
}

void WordSearchLookup::showEvent(QShowEvent* event)
{
    LookupDialog::showEvent(event);
    if (searchMode_ && Panel1->Word_Search->isEnabled()) {
        Panel1->Word_Search->setFocus(Qt::OtherFocusReason);
        Panel1->Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace korva
