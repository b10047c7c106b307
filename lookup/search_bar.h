#pragma once
// The search bar of the word-search lookups (Panel1): the column to search,
// the operator, the search text and the case option. A second row under the
// fields takes what a dialog adds there (the active/inactive filter).

#include "lookup/lookup_statement.h"

#include <QFrame>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;

namespace korva {

class SearchBar : public QFrame {
    Q_OBJECT
public:
    SearchBar(QWidget* parent, const QStringList& operators, int height);

    QComboBox* ComboBox1; // column to search
    QComboBox* ComboBox2; // operator
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    // Where a dialog puts its own controls: after the search text, and in
    // the row under the fields.
    QHBoxLayout* fieldRow() const { return fieldRow_; }
    QHBoxLayout* secondRow() const { return secondRow_; }

    LetterCase letterCase() const;
    SearchOperator searchOperator() const;
    // The search condition for the chosen column, operator, case and text.
    SearchCondition condition() const;

private:
    QHBoxLayout* fieldRow_;
    QHBoxLayout* secondRow_;
};

} // namespace korva
