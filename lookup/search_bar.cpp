/*
 * Builds the bar in which the user composes a search: field, operator and text in the first row,
 * letter case in the second. It starts no search itself; condition() reads the widgets when called
 * and turns them into one SearchCondition. The owner must fill ComboBox1 beforehand, since the
 * field is taken from its current text.
 */
#include "lookup/search_bar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korva {

SearchBar::SearchBar(QWidget* parent, const QStringList& operators, int height) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(height);
    setFrameShape(QFrame::NoFrame);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 3, 6, 2);
    rows->setSpacing(2);
    fieldRow_ = new QHBoxLayout;
    fieldRow_->setSpacing(4);
    secondRow_ = new QHBoxLayout;
    secondRow_->setSpacing(8);
    rows->addLayout(fieldRow_);
    rows->addLayout(secondRow_);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(150);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operators);
    ComboBox2->setMinimumWidth(95);
    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    fieldRow_->addWidget(ComboBox1);
    fieldRow_->addWidget(ComboBox2);
    fieldRow_->addWidget(Word_Search, 1);

    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), this);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), this);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), this);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* group = new QButtonGroup(this);
    group->addButton(RadioMaiuscula);
    group->addButton(RadioMinuscula);
    group->addButton(RadioIdentico);
    RadioMaiuscula->setChecked(true);
    // The stretch pushes the letter-case buttons to the right and leaves the left end free for
    // widgets that the owner inserts at position 0 of secondRow().
    secondRow_->addStretch(1);
    secondRow_->addWidget(RadioMaiuscula);
    secondRow_->addWidget(RadioMinuscula);
    secondRow_->addWidget(RadioIdentico);
}

LetterCase SearchBar::letterCase() const
{
    if (RadioMinuscula->isChecked())
        return LetterCase::Lower;
    if (RadioIdentico->isChecked())
        return LetterCase::AsTyped;
    // Upper case is the initial choice and also the result when neither of the other two buttons
    // is checked.
    return LetterCase::Upper;
}

// The operator is recognised by its caption, not its position, so dialogs may list operators in
// different orders, but the captions must be ones that operatorOfCaption knows.
SearchOperator SearchBar::searchOperator() const { return operatorOfCaption(ComboBox2->currentText()); }

SearchCondition SearchBar::condition() const
{
    return searchCondition(ComboBox1->currentText(), searchOperator(), letterCase(), Word_Search->text());
}

} // namespace korva
