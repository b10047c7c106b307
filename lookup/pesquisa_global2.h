#pragma once
// TF_PesquisaGlobal2: the older word-search lookup. Its search button sits in
// the search bar, its operator list starts with "Contendo", it shows ROWID
// columns and never confirms a single row by itself.

#include "lookup/word_search_lookup.h"

namespace korva {

class TF_PesquisaGlobal2 : public WordSearchLookup {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // As TF_PesquisaGlobal5::Open without an initial ordering; DefaultOperator
    // 1 is "Contendo" here.
    Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    QToolButton* B_Pesquisa;
};

// Created at load, released by LibExit.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace korva
