#pragma once
// TF_PesquisaGlobal: the first lookup generation. The caller puts its
// statement into query() and sets ResultField and WordSearch; with
// WordSearch the statement has a text parameter :WordSearch that the search
// fills from the search text.

#include "lookup/lookup_dialog.h"
#include "lookup/lookup_statement.h"

#include <vector>

class QFrame;
class QLabel;
class QRadioButton;

namespace korva {

class TF_PesquisaGlobal : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // Shows the rows of the caller's statement; returns field ResultField
    // (1-based) of the confirmed row and keeps all its fields in Results, or
    // returns Null on cancel. The statement is closed afterwards. Throws
    // DatabaseError when it fails to open.
    Variant Open();
    // Entry `index` (1-based) of Results; Empty outside them.
    Variant GetResults(int index) const;

    std::vector<Variant> Results;

    QFrame* Panel1;
    QLineEdit* Word_Search;
    QLabel* Label1;
    QRadioButton* RadioConteudo;
    QRadioButton* RadioIniciado;
    QRadioButton* RadioFinalizado;
    QToolButton* B_Pesquisa;
    QTableView* DBGrid1;

    // Sets :WordSearch from the search text and mode and reopens.
    void B_PesquisaClick(QObject* sender);
    // Orders by the clicked column, ascending, then descending; a statement
    // the server refuses is put back ("Erro no filtro!").
    void DBGrid1TitleClick(int column);

protected:
    void search() override;
    void showEvent(QShowEvent* event) override;

private:
    WordSearchMode searchMode() const;
    void setSearchParameter();
};

// Created at load, released by LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace korva
