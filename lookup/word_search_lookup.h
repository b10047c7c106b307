#pragma once
// The single-selection lookup with a one-condition search rebuilt into its
// statement: TF_PesquisaGlobal5 and its older variant TF_PesquisaGlobal2
// differ only in the options below.

#include "lookup/lookup_dialog.h"
#include "lookup/lookup_statement.h"
#include "lookup/search_bar.h"

namespace korva {

struct WordSearchOptions {
    QStringList operators;    // the entries of ComboBox2, in order
    QString searchButtonName; // B_Localiza (toolbar) or B_Pesquisa (search bar)
    QString searchButtonCaption;
    QString searchCommand;    // the form menu's search command (F3)
    QString searchBoxCommand; // the search box's menu command (Enter)
    bool searchButtonInBar = false;
    bool hidesRowId = true;        // ROWID out of the column list and the grid
    bool confirmsSingleRow = true; // a search finding one row confirms it
    bool focusesGridAfterBoxSearch = false;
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
    bool emPesquisa() const { return emPesquisa_; }

protected:
    WordSearchLookup(const QString& objectName, WordSearchOptions options, QWidget* parent);

    // Open's steps before the dialog shows: the statement with the caller's
    // parameters bound, the bar and its column list. Throws DatabaseError
    // when the statement fails.
    void prepara(const QString& sql, int defaultField, int defaultOperator, pgStyle style, const QString& orderField,
                 const LookupParams& params = {});
    // Shows the dialog modally; the value of field resultField (1-based) of
    // the confirmed row, or Null. The statement is closed afterwards.
    Variant executa(int resultField);

    QToolButton* searchButton() const { return searchButton_; }

    void search() override;
    void searchFromBox() override;
    void afterOpen() override;
    void showEvent(QShowEvent* event) override;

private:
    WordSearchOptions options_;
    QToolButton* searchButton_;
    bool emPesquisa_ = false;
};

} // namespace korva
