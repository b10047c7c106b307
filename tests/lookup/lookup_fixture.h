#pragma once
// Shared ground of the lookup tests: the warehouses they search, the
// statements the report window gives the dialogs, and a person's steps.

#include "tests/support/ui_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace korva::test {

// Six warehouses, one of them inactive (code 4), with accents, both cases
// and a quote in their names.
extern const char* const kWarehouses;

// "Código", "Descrição" and ativo, ordered by code: the cost-warehouse lookup.
QString warehouseSql();

// Chooses the column and operator by caption, types `text` and presses Enter.
void searchFor(QComboBox* column, QComboBox* op, QLineEdit* box, const QString& columnName, const QString& operatorName,
               const QString& text);

// Types `text` key by key, accented letters included.
void typeText(QWidget* widget, const QString& text);

// The texts of one column of a grid, row by row.
QStringList columnTexts(const QTableView* grid, int column);

// Clicks the title of a grid column.
void clickTitle(QTableView* grid, int column);

// The entries of a drop-down list, in order.
QStringList comboTexts(const QComboBox* box);

// The titles of the grid's columns that are not hidden.
QStringList visibleTitles(const QTableView* grid);

} // namespace korva::test
