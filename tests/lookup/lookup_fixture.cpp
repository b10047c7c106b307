/*
 * Plays a person's typing and clicks on Qt search dialogs, reads back what their lists and grids
 * hold, and supplies the rows and the statement to search. A search goes through real key events
 * and ends with Enter, so the dialog's own handlers do the work. The readers ask the model or the
 * item list, not the screen, so entries scrolled out of view are included.
 */
#include "tests/lookup/lookup_fixture.h"

#include <QHeaderView>

namespace korva::test {

// The doubled quote is SQL's escape: code 3 is stored as DEPÓSITO D'ÁGUA.
const char* const kWarehouses = R"sql(
    INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, ativo) VALUES
        (1, 'CÂMARA FRIA', 1), (2, 'EXPEDIÇÃO', 1), (3, 'DEPÓSITO D''ÁGUA', 1),
        (4, 'ALMOXARIFADO ANTIGO', 0), (5, 'câmara de espera', 1), (6, 'SALA DE CORTES', 1);
)sql";

QString warehouseSql()
{
    // The quoted aliases keep their capitals and accents, and the tests find them again as column
    // titles.
    return QStringLiteral("select codigo_almoxarifado \"Código\", nome \"Descrição\", ativo\n"
                          "  from korva_mat.almoxarifado\n"
                          " order by \"Código\"");
}

void searchFor(QComboBox* column, QComboBox* op, QLineEdit* box, const QString& columnName, const QString& operatorName,
               const QString& text)
{
    // findText returns -1 for a caption that isn't listed, which would leave the box without a
    // choice.
    column->setCurrentIndex(column->findText(columnName));
    op->setCurrentIndex(op->findText(operatorName));
    box->setFocus();
    // Selects the old text so that the first key replaces it; for an empty search, Delete removes
    // it.
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        typeText(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else // keys of an accented letter: the text they produce
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList columnTexts(const QTableView* grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}

void clickTitle(QTableView* grid, int column)
{
    QHeaderView* header = grid->horizontalHeader();
    // Aims 4 pixels inside the section's left edge, on the viewport, which is the widget that
    // receives a header's clicks.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

QStringList comboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QStringList visibleTitles(const QTableView* grid)
{
    QStringList titles;
    // Hiding belongs to the view, so the model's columns are checked against the grid.
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titles;
}

} // namespace korva::test
