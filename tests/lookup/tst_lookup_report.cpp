// The multiple-selection lookup on the real database, driven as a person
// would: the warehouse lookup with its active/inactive filter and colours,
// ticks kept and returned in row order, the marking buttons, and the reset of
// its parameters.
#include "tests/lookup/lookup_fixture.h"

#include "data/query.h"
#include "lookup/pesquisa_global5_report.h"

#include <QCheckBox>
#include <QColor>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>

using namespace korva;
using namespace korva::test;

namespace {

// The constant 0 in the first column is the tick column of a multiple selection. Ordering by the
// second column sorts by code, so with codes 1 to 6 row index 4 holds code 5, which the tests
// below rely on.
QString selectableSql()
{
    return QStringLiteral("select 0 sel, codigo_almoxarifado \"Código\", nome \"Descrição\"\n"
                          "  from korva_mat.almoxarifado\n"
                          " order by 2");
}

// Clicks the check box of a row, where a person would.
void tick(QTableView* grid, int row)
{
    // The option is filled by hand with what the style needs to lay out the cell: the look of the
    // viewport and the rectangle of the row's first cell.
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualRect(grid->model()->index(row, 0));
    // Without this feature the style lays the cell out as having no check box, and there would be
    // no rectangle to aim at.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    // The click goes to the viewport and not to the grid, because visualRect and the rectangle
    // worked out from it are in viewport coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
}

// Gives one entry for each row in grid order, so a whole selection can be compared at once. It
// asks the dialog row by row and leaves the ticks untouched.
QList<bool> ticks(const TF_PesquisaGlobal5Report& dlg)
{
    QList<bool> marks;
    for (int row = 0; row < dlg.cxGrid1->model()->rowCount(); ++row)
        marks << dlg.isTicked(row);
    return marks;
}

// Compares field by field with a freshly built value, so the defaults are not repeated here. A
// field added to the parameters has to be added to this comparison too, or a reset that misses it
// goes unnoticed.
bool isDefault(const TParametrosPesquisa& p)
{
    const TParametrosPesquisa d;
    return p.Sql == d.Sql && p.ResultField == d.ResultField && p.DefaultField == d.DefaultField &&
           p.DefaultOperator == d.DefaultOperator && p.nomeCampoAtivo == d.nomeCampoAtivo &&
           p.utilizaMultiplasSelecao == d.utilizaMultiplasSelecao;
}

} // namespace

// One dialog serves all the tests, as one form serves many calls in the program. What a call
// leaves behind therefore reaches the next test unless init() clears it.
class LookupReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The database has to be there before the dialog that queries it; cleanupTestCase() takes
        // them down the other way round.
        db_ = std::make_unique<AttachedDatabase>("lookup_report", kWarehouses);
        dlg_ = std::make_unique<TF_PesquisaGlobal5Report>();
    }
    void cleanupTestCase()
    {
        dlg_.reset();
        db_.reset();
    }
    void init()
    {
        useBrazilianLocale();
        // Open() searches with whatever text the box still holds. Without this, the "d'água" typed
        // in one test would narrow the first list of the next one to a single row.
        dlg_->Panel1->Word_Search->clear();
    }
    // A window still open fails the test that left it, instead of disturbing the following ones.
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    // The cost-warehouse lookup of the report window: only its statement set.
    void warehouseLookupFiltersActiveRecords()
    {
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        MessageLog messages;
        // The driver's lambda records and the checks come after Open() returns. A failing QVERIFY
        // or QCOMPARE inside the lambda would leave just the lambda, with the dialog still open
        // and the test running on.
        struct Seen {
            // Both flags start at the opposite of what is expected, so a lambda that did not run
            // cannot pass as a good result.
            bool filterShown = false, marksShown = true;
            QStringList columns, titles, titlesAfterSearch, rows, both, afterRefusal, statement;
            QString column, op;
            QColor inactive, active;
        } seen;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            seen.filterShown = dlg.pnlAtivo->isVisible();
            seen.marksShown = dlg.pnlMultiplasSelecao->isVisible();
            seen.columns = comboTexts(dlg.Panel1->ComboBox1);
            seen.column = dlg.Panel1->ComboBox1->currentText();
            seen.op = dlg.Panel1->ComboBox2->currentText();
            seen.titles = visibleTitles(dlg.cxGrid1);
            seen.rows = columnTexts(dlg.cxGrid1, 1);
            seen.statement = dlg.query().sql();
            // Active records are listed on opening, so this click asks for both kinds. The list is
            // searched again at once and grows from five rows to six, with code 4 joining.
            QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);
            seen.both = columnTexts(dlg.cxGrid1, 1);
            seen.titlesAfterSearch = visibleTitles(dlg.cxGrid1);
            // Rows are counted from 0: with both kinds listed, row 3 is code 4, the inactive one,
            // and row 2 is code 3, an active one.
            seen.inactive = dlg.cxGrid1->model()->index(3, 2).data(Qt::ForegroundRole).value<QColor>();
            seen.active = dlg.cxGrid1->model()->index(2, 2).data(Qt::ForegroundRole).value<QColor>();
            // Back to active records alone, so that the next click takes away the last situation
            // still chosen.
            QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);
            QTest::mouseClick(dlg.chkAtivos, Qt::LeftButton); // neither: refused
            // The refused click leaves the list as it stood, with the five active rows. The click
            // after it then asks for inactive records alone, and code 4 comes back without OK
            // being pressed.
            seen.afterRefusal = columnTexts(dlg.cxGrid1, 1);
            QTest::mouseClick(dlg.chkInativos, Qt::LeftButton); // inactive only: one row, confirmed
        });
        dlg.parametrosPesquisa.Sql = warehouseSql();
        const std::optional<QStringList> result = dlg.Open();

        QVERIFY(driver.ran() && !driver.leftOpen());
        QVERIFY(seen.filterShown);
        QVERIFY(!seen.marksShown);
        QCOMPARE(seen.columns, (QStringList{"Código", "Descrição"}));
        QCOMPARE(seen.column, QStringLiteral("Descrição"));
        QCOMPARE(seen.op, QStringLiteral("Contendo"));
        QCOMPARE(seen.titles, (QStringList{"Código", "Descrição"}));
        QCOMPARE(seen.titlesAfterSearch, seen.titles);
        QCOMPARE(seen.rows, (QStringList{"1", "2", "3", "5", "6"}));
        // The filter already applies to the first list, before any click. It is the last line of
        // the statement and starts with AND, so it continues the WHERE condition written further
        // up.
        QCOMPARE(seen.statement.last(), QStringLiteral(" AND \"ativo\" = 1 "));
        QCOMPARE(seen.both, (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(seen.inactive, QColor(Qt::red));
        QCOMPARE(seen.active, QColor(Qt::black));
        // The comparison covers the whole log, so it also shows that none of the accepted clicks
        // gave a message.
        QCOMPARE(messages.texts(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
        QCOMPARE(seen.afterRefusal, seen.rows);
        QCOMPARE(result, std::optional<QStringList>(QStringList{"4"}));
    }

    // The list shown on opening never confirms by itself, and it is searched
    // with the text left from the previous call.
    void firstListKeepsTheLastSearchText()
    {
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        // The search matches a single row, which confirms the dialog, so this first call returns
        // code 3 with no click on OK.
        ModalDriver first(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("d'água"));
        });
        dlg.parametrosPesquisa.Sql = warehouseSql();
        QCOMPARE(dlg.Open(), std::optional<QStringList>(QStringList{"3"}));

        bool open = false;
        QStringList rows;
        ModalDriver second(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            // Reaching this point shows that the dialog stayed open although its first list had
            // one row. It takes the click on OK below to close it.
            open = true;
            rows = columnTexts(dlg.cxGrid1, 2);
            QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
        });
        // The statement is given again because each Open() puts the parameters back to their
        // defaults.
        dlg.parametrosPesquisa.Sql = warehouseSql();
        QCOMPARE(dlg.Open(), std::optional<QStringList>(QStringList{"3"}));
        QVERIFY(open && !second.leftOpen());
        QCOMPARE(rows, QStringList{"DEPÓSITO D'ÁGUA"});
    }

    // With no row to return, single selection gives a list holding one empty string. That differs
    // from a cancel, which gives no list, and from multiple selection with nothing ticked, which
    // gives a list with no entries.
    void singleSelectionOnAnEmptyGrid()
    {
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("="), QStringLiteral("nenhum"));
            QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
        });
        dlg.parametrosPesquisa.Sql = warehouseSql();
        QCOMPARE(dlg.Open(), std::optional<QStringList>(QStringList{""}));
    }

    void ticksKeptAndReturnedInRowOrder()
    {
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        struct Seen {
            QStringList columns, titles;
            bool checkColumn = false, marksShown = false;
            QList<bool> ticked, invertedTwice, all, none;
        } seen;
        // Written by index: the marks at 1 and 4 belong to codes 2 and 5.
        const QList<bool> rows2and5{false, true, false, false, true, false};
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            seen.columns = comboTexts(dlg.Panel1->ComboBox1);
            seen.titles = visibleTitles(dlg.cxGrid1);
            seen.checkColumn = !dlg.cxGrid1->isColumnHidden(0);
            seen.marksShown = dlg.pnlMultiplasSelecao->isVisible();
            // The lower row is ticked first, and ticks() still reports both by position. The
            // second click also shows that ticking one row does not clear another.
            tick(dlg.cxGrid1, 4); // rows 5 and 2, in any order
            tick(dlg.cxGrid1, 1);
            seen.ticked = ticks(dlg);
            // Inverting twice has to give back the same two marks. A button that ticked or cleared
            // everything would fail here, whereas a single inversion would give rows 1, 3, 4 and
            // 6.
            QTest::mouseClick(dlg.b_InverterSelecao, Qt::LeftButton);
            QTest::mouseClick(dlg.b_InverterSelecao, Qt::LeftButton);
            seen.invertedTwice = ticks(dlg);
            QTest::mouseClick(dlg.b_SelecionarTodos, Qt::LeftButton);
            seen.all = ticks(dlg);
            QTest::mouseClick(dlg.b_DesmarcarTodos, Qt::LeftButton);
            seen.none = ticks(dlg);
            // The marks were all cleared just before, so the result comes from these two clicks
            // alone and not from what the buttons left.
            tick(dlg.cxGrid1, 1);
            tick(dlg.cxGrid1, 4);
            QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
        });
        dlg.parametrosPesquisa.Sql = selectableSql();
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
        const std::optional<QStringList> result = dlg.Open();

        QVERIFY(driver.ran() && !driver.leftOpen());
        QCOMPARE(seen.columns, (QStringList{"Código", "Descrição"}));
        // The tick column is visible but has an empty title, and the list of searchable columns
        // leaves it out.
        QCOMPARE(seen.titles, (QStringList{"", "Código", "Descrição"}));
        QVERIFY(seen.checkColumn && seen.marksShown);
        QCOMPARE(seen.ticked, rows2and5);
        QCOMPARE(seen.invertedTwice, rows2and5);
        QCOMPARE(seen.all, QList<bool>(6, true));
        QCOMPARE(seen.none, QList<bool>(6, false));
        QCOMPARE(result, std::optional<QStringList>(QStringList{"2", "5"}));
    }

    void searchClearsTicks()
    {
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        QList<bool> before, after;
        QStringList titles;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog& d) {
            tick(dlg.cxGrid1, 0);
            before = ticks(dlg);
            // The text has to match more than one row: a search that finds a single row would
            // confirm the dialog before the ticks could be read.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("a"));
            after = ticks(dlg);
            titles = visibleTitles(dlg.cxGrid1);
            // Closing by reject is a cancel, so Open() has to return no value even though a row
            // had been ticked.
            d.reject();
        });
        dlg.parametrosPesquisa.Sql = selectableSql();
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
        QVERIFY(!dlg.Open().has_value());
        // value(0) gives false when the list is empty, so an empty grid fails the comparison
        // instead of reading past the end.
        QCOMPARE(before.value(0), true);
        // An empty list contains no true either, so without this check a search that found nothing
        // would pass the next line.
        QVERIFY(!after.isEmpty());
        QVERIFY(!after.contains(true));
        QCOMPARE(titles, (QStringList{"", "Código", "Descrição"}));
    }

    void multipleSelectionConfirms_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a search with one row returns it, ticked or not") << "one row" << QStringList{"3"};
        QTest::newRow("double click ticks its row and confirms") << "double click" << QStringList{"1", "3"};
        // The expected value is an empty list inside the optional: the user confirmed and chose
        // nothing. A cancel would leave the optional itself empty.
        QTest::newRow("OK with nothing ticked: an empty list") << "nothing" << QStringList();
    }
    void multipleSelectionConfirms()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            if (how == QLatin1String("one row")) {
                searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                          QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("d'água"));
            } else if (how == QLatin1String("double click")) {
                // Row 0, code 1, is ticked beforehand. The double click on row 2 has to add code 3
                // to it and not replace it, hence the expected 1 and 3.
                tick(dlg.cxGrid1, 0);
                // Column 2 is the description, so the clicks miss the check box and any tick on
                // this row comes from the double click.
                const QRect cell = dlg.cxGrid1->visualRect(dlg.cxGrid1->model()->index(2, 2));
                // A plain click comes first, as when a person double-clicks: the view takes a
                // double click as one on the cell it last saw pressed.
                QTest::mouseClick(dlg.cxGrid1->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(dlg.cxGrid1->viewport(), Qt::LeftButton, {}, cell.center());
            } else {
                QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
            }
        });
        dlg.parametrosPesquisa.Sql = selectableSql();
        dlg.parametrosPesquisa.utilizaMultiplasSelecao = true;
        QCOMPARE(dlg.Open(), std::optional<QStringList>(expected));
        QVERIFY(!driver.leftOpen());
    }

    // Every Open starts from the defaults: after OK, after a cancel, and
    // after a statement that cannot be opened (no message, no dialog).
    void parametersReset_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("shown");
        QTest::newRow("after OK") << selectableSql() << true << true;
        QTest::newRow("after a cancel") << selectableSql() << false << true;
        QTest::newRow("after a failing statement") << "select * from tabela_inexistente" << false << false;
    }
    void parametersReset()
    {
        QFETCH(QString, sql);
        QFETCH(bool, confirm);
        QFETCH(bool, shown);
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        MessageLog messages;
        ModalDriver driver(
            QStringLiteral("F_PesquisaGlobal5Report"),
            [&](QDialog&) {
                // A row is ticked before OK so that the confirmed call has something to return;
                // the other way out closes through the cancel button.
                if (confirm) {
                    tick(dlg.cxGrid1, 0);
                    QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
                } else {
                    QTest::mouseClick(dlg.B_Cancela, Qt::LeftButton);
                }
            },
            shown ? 10000 : 1000);
        // All the fields that isDefault() compares are set here, so one that the reset passed over
        // shows up if its value differs from the default.
        dlg.parametrosPesquisa = {.Sql = sql,
                                  .ResultField = 2,
                                  .DefaultField = 3,
                                  .DefaultOperator = 1,
                                  .nomeCampoAtivo = QStringLiteral("situacao"),
                                  .utilizaMultiplasSelecao = true};
        const std::optional<QStringList> result = dlg.Open();
        QCOMPARE(driver.ran(), shown);
        // A statement that fails to open gives no value, just like a cancel, so the caller cannot
        // tell the two apart by the result.
        QCOMPARE(result.has_value(), confirm);
        QVERIFY(isDefault(dlg.parametrosPesquisa));
        QVERIFY(messages.texts().isEmpty());
        // The query is closed on every one of the three ways out, and no result set is held
        // between calls.
        QVERIFY(!dlg.query().active());
    }

    // Mentioning "ativo" somewhere is not having the column: no filter, and
    // the search still works.
    void statementWithoutTheActiveColumn()
    {
        TF_PesquisaGlobal5Report& dlg = *dlg_;
        // Starts as true so that the check at the end fails if the dialog did not open.
        bool filterShown = true;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5Report"), [&](QDialog&) {
            filterShown = dlg.pnlAtivo->isVisible();
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Iniciado"), QStringLiteral("sala"));
        });
        // The word "ativo" stands in the WHERE alone, and the select list has just the code and
        // the description. A filter line on "ativo" outside this select would name a column that
        // is not there.
        dlg.parametrosPesquisa.Sql = QStringLiteral("select codigo_almoxarifado \"Código\", nome \"Descrição\"\n"
                                                    "  from korva_mat.almoxarifado where ativo = 1 order by 1");
        // One name starts with the searched text, so the search confirms by itself and returns
        // code 6.
        QCOMPARE(dlg.Open(), std::optional<QStringList>(QStringList{"6"}));
        QVERIFY(!filterShown);
    }

private:
    // Declared before the dialog, so that the dialog is destroyed first even if cleanupTestCase()
    // does not run.
    std::unique_ptr<AttachedDatabase> db_;
    std::unique_ptr<TF_PesquisaGlobal5Report> dlg_;
};

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
KORVA_UI_TEST_MAIN(LookupReportTest)
#include "tst_lookup_report.moc"
