#pragma once
// TF_PesquisaGlobal5: the single-selection lookup of every code field.

#include "lookup/word_search_lookup.h"

namespace korva {

class TF_PesquisaGlobal5 : public WordSearchLookup {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Shows the rows of `SQL` (its column aliases are the grid titles and the
    // searchable columns) and returns column ResultField (1-based) of the row
    // the user confirms, or Null when the user cancels or confirms an empty
    // grid. DefaultField and DefaultOperator (1-based) preselect the search
    // column and the operator (1 "Iniciado", 3 "Contendo"); OrderField, when
    // not empty, is the first ordering column. A ROWID column stays hidden.
    // Params are bound to the statement's own parameters (:name) whenever it
    // opens. Throws DatabaseError when the statement fails to open.
    Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                 const QString& OrderField = {}, const LookupParams& Params = {});

    QToolButton* B_Localiza;
};

// Created at load, released by LibExit.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace korva
