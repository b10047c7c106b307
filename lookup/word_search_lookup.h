#pragma once
// The single-selection lookup with a one-condition search rebuilt into its
// statement: TF_PesquisaGlobal5 and its older variant TF_PesquisaGlobal2
// differ only in the options below.

#include "lookup/lookup_dialog.h"
#include "lookup/lookup_statement.h"
#include "lookup/search_bar.h"

namespace korva {

enum class SearchButtonPlace { Toolbar, SearchBar };
enum class RowIdColumn { Hidden, Shown };              // ROWID in the column list and the grid
enum class SingleRowFound { Confirms, Stays };         // what a search finding one row does
enum class AfterBoxSearch { FocusStays, FocusesGrid }; // Enter in the search box

struct WordSearchOptions {
    QStringList operators;    // the entries of ComboBox2, in order
    QString searchButtonName; // B_Localiza (toolbar) or B_Pesquisa (search bar)
    QString searchButtonCaption;
    QString searchCommand;    // the form menu's search command (F3)
    QString searchBoxCommand; // the search box's menu command (Enter)
    SearchButtonPlace searchButtonPlace = SearchButtonPlace::Toolbar;
    RowIdColumn rowId = RowIdColumn::Hidden;
    SingleRowFound singleRow = SingleRowFound::Confirms;
    AfterBoxSearch afterBoxSearch = AfterBoxSearch::FocusStays;
};

class WordSearchLookup : public LookupDialog {
    Q_OBJECT
public:
    SearchBar* Panel1;
    QTableView* DBGrid1;
    QToolButton* B_Tabela; // always hidden

    // The search: the condition of the bar replaces the old one, the
    // statement opens again; one row confirms (where the dialog does so), two
    // or more make the first current. Throws DatabaseError.
    void B_LocalizaClick(QObject* sender);
    // Orders by the clicked column, keeping the search. Throws DatabaseError.
    void DBGrid1TitleClick(int column);

    // True while the search bar is in use (pgWordSearch).
    bool inSearchMode() const { return searchMode_; }

protected:
    WordSearchLookup(const QString& objectName, WordSearchOptions options, QWidget* parent);

    // Open's steps before the dialog shows: the statement with the caller's
    // parameters bound, the bar and its column list. Throws DatabaseError
    // when the statement fails.
    void prepare(const QString& sql, int defaultField, int defaultOperator, pgStyle style, const QString& orderField,
                 const LookupParams& params = {});
    // Shows the dialog modally; the value of field resultField (1-based) of
    // the confirmed row, or Null. The statement is closed afterwards.
    Variant runModal(int resultField);

    QToolButton* searchButton() const { return searchButton_; }

    void search() override;
    void searchFromBox() override;
    void afterOpen() override;
    void showEvent(QShowEvent* event) override;

private:
    WordSearchOptions options_;
    QToolButton* searchButton_;
    bool searchMode_ = false;
};

} // namespace korva
