// The single-selection lookups on the real database, driven as a person
// would: the search and its statement, a title click, the keys that confirm
// and cancel, a statement error; then what the two older dialogs do
// differently.
#include "tests/lookup/lookup_fixture.h"

#include "data/query.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "messages/exception_handler.h"

#include <QAction>
#include <QRadioButton>
#include <QToolButton>

using namespace korva;
using namespace korva::test;

namespace {

// The warehouses with a ROWID column last, as callers may add one.
QString warehouseSqlWithRowId()
{
    // ctid is PostgreSQL's physical row position. The unquoted alias comes back in lower case, as
    // "rowid".
    return QStringLiteral("select codigo_almoxarifado \"Código\", nome \"Descrição\", ctid::text rowid\n"
                          "  from korva_mat.almoxarifado\n"
                          " order by 1");
}

// Finds the button by object name, so the data rows of search() can name their case option as
// plain text. An unknown name gives null.
QRadioButton* radioNamed(SearchBar* bar, const QString& name) { return bar->findChild<QRadioButton*>(name); }

} // namespace

// Open is modal and returns when the dialog closes, so each test first sets up a ModalDriver whose
// callback acts inside the open dialog. The callback stores what it sees in local variables, and
// the checks follow after Open, because a failing QCOMPARE inside the callback would leave only
// the callback. One TF_PesquisaGlobal5 serves many tests, so its search text and case option can
// carry over from one to the next.
class LookupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The database is attached and filled before the dialog that queries it is made;
        // cleanupTestCase takes them down in the opposite order.
        db_ = std::make_unique<AttachedDatabase>("lookup", kWarehouses);
        lookup5_ = std::make_unique<TF_PesquisaGlobal5>();
    }
    void cleanupTestCase()
    {
        lookup5_.reset();
        db_.reset();
    }
    void init() { useBrazilianLocale(); }
    // Runs after each test and each data row. A window still showing fails that test and is named
    // in the message, instead of disturbing the next one.
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    void openPreselectsAndHidesRowId()
    {
        TF_PesquisaGlobal5& dlg = *lookup5_;
        QStringList columns, titles;
        QString column, op, focused;
        // Starts with values the checks refuse, -1 here and true below, so a callback that never
        // ran can't pass.
        int rows = -1;
        bool searchEnabled = true;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            columns = comboTexts(dlg.Panel1->ComboBox1);
            column = dlg.Panel1->ComboBox1->currentText();
            op = dlg.Panel1->ComboBox2->currentText();
            titles = visibleTitles(dlg.DBGrid1);
            rows = dlg.DBGrid1->model()->rowCount();
            // Read before anything in the callback moves the focus, so this is where the dialog
            // itself put it.
            focused = QApplication::focusWidget()->objectName();
            // An empty box must switch the search button off at once; the state is read on the
            // next line.
            dlg.Panel1->Word_Search->clear();
            searchEnabled = dlg.B_Localiza->isEnabled();
            // Sent to the grid, to show that Escape cancels from there as well and not just from
            // the search box.
            QTest::keyClick(dlg.DBGrid1, Qt::Key_Escape);
        });
        // The numbers count from 1: result column 1 is the code, and 2 and 3 make the dialog open
        // on "Descrição" and "Contendo".
        const Variant result = dlg.Open(warehouseSqlWithRowId(), 1, 2, 3, pgWordSearch);

        QVERIFY(!driver.leftOpen());
        // Cancelling gives Null, even though the grid holds six rows.
        QVERIFY(result.isNull());
        // The statement does return rowid, yet it is missing both from the columns offered for
        // searching and from the grid's titles.
        QCOMPARE(columns, (QStringList{"Código", "Descrição"}));
        QCOMPARE(column, QStringLiteral("Descrição"));
        QCOMPARE(op, QStringLiteral("Contendo"));
        QCOMPARE(titles, (QStringList{"Código", "Descrição"}));
        // Nothing has been searched yet, so all six warehouses are listed, the inactive one
        // included.
        QCOMPARE(rows, 6);
        QCOMPARE(focused, QStringLiteral("Word_Search"));
        QVERIFY(!searchEnabled);
    }

    void singleStyleHasNoSearch()
    {
        TF_PesquisaGlobal5& dlg = *lookup5_;
        // All three start as true, the opposite of what pgSingle must give.
        bool barShown = true, buttonShown = true, commandEnabled = true;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
            barShown = dlg.Panel1->isVisible();
            buttonShown = dlg.B_Localiza->isVisible();
            commandEnabled = dlg.Localizar1->isEnabled();
            // The dialog has to survive the key with its search command disabled; it is then
            // closed by reject.
            QTest::keyClick(&d, Qt::Key_F3); // nothing to search with
            d.reject();
        });
        dlg.Open(warehouseSql(), 1, 1, 1, pgSingle);
        QVERIFY(driver.ran());
        QVERIFY(!barShown && !buttonShown && !commandEnabled);
    }

    // Exactly one of two outcomes applies to a row. If one record matches, the dialog closes by
    // itself and confirmed holds its code; with none or several it stays open, confirmed is empty
    // and listed holds the names in the grid.
    void search_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("caseOption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed"); // rows left in the grid while the dialog stays open
        QTest::addColumn<QString>("confirmed");  // code returned when one row confirmed at once
        // The text becomes CÂMARA and is compared with names in upper case, which finds codes 1
        // and 5. Two matches keep the dialog open.
        QTest::newRow("contains, upper case: accents and case of the rows ignored")
            << "Descrição"
            << "Contendo"
            << "RadioMaiuscula"
            << "câmara" << QStringList{"CÂMARA FRIA", "câmara de espera"} << "";
        // The quote is part of the value searched for and must not end a string in the statement.
        // Code 3 alone matches.
        QTest::newRow("quote in the text: found, the one row confirmed at once") << "Descrição"
                                                                                 << "Contendo"
                                                                                 << "RadioMaiuscula"
                                                                                 << "d'água" << QStringList() << "3";
        // EXPEDIÇÃO is the one name that begins with EXP, so code 2 is returned without a further
        // key.
        QTest::newRow("starts with, as typed") << "Descrição"
                                               << "Iniciado"
                                               << "RadioIdentico"
                                               << "EXP" << QStringList() << "2";
        // The same search in lower case matches nothing, and no match must not count as a
        // confirmation.
        QTest::newRow("as typed is case-sensitive: nothing found, the dialog stays") << "Descrição"
                                                                                     << "Iniciado"
                                                                                     << "RadioIdentico"
                                                                                     << "exp" << QStringList() << "";
        // The typed capitals are lowered along with the names, so CORTES still finds SALA DE
        // CORTES, code 6.
        QTest::newRow("ends with, lower case") << "Descrição"
                                               << "Finalizado"
                                               << "RadioMinuscula"
                                               << "CORTES" << QStringList() << "6";
        // Compared as numbers, as the database reads the typed text for a number column.
        QTest::newRow("comparison as typed on a number column")
            << "Código"
            << ">="
            << "RadioIdentico"
            << "5" << QStringList{"câmara de espera", "SALA DE CORTES"} << "";
        // Here the code is matched as text; of 1 to 6, the one that contains "4" is 4 itself.
        QTest::newRow("text match on a number column") << "Código"
                                                       << "Contendo"
                                                       << "RadioMinuscula"
                                                       << "4" << QStringList() << "4";
        // An empty text is no error: all six names come back in code order, as the caller's
        // statement sorts them.
        QTest::newRow("empty text lists every row")
            << "Descrição"
            << "Contendo"
            << "RadioMaiuscula"
            << "" << QStringList{"CÂMARA FRIA",         "EXPEDIÇÃO",        "DEPÓSITO D'ÁGUA",
                                 "ALMOXARIFADO ANTIGO", "câmara de espera", "SALA DE CORTES"}
            << "";
    }
    void search()
    {
        QFETCH(QString, column);
        QFETCH(QString, op);
        QFETCH(QString, caseOption);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        QFETCH(QString, confirmed);
        TF_PesquisaGlobal5& dlg = *lookup5_;
        QStringList rows;
        int current = -1;
        bool stayed = false;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
            // Clicked for each data row, because the shared dialog may still have the option of
            // the row before.
            radioNamed(dlg.Panel1, caseOption)->click();
            // Ends with Enter. When a single record is found, the dialog has already closed by the
            // time this returns.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search, column, op, text);
            stayed = d.isVisible();
            // Once the dialog has confirmed by itself there is nothing left to read or cancel;
            // rows stays empty and isn't compared.
            if (!stayed)
                return;
            rows = columnTexts(dlg.DBGrid1, 1);
            current = dlg.DBGrid1->currentIndex().row();
            // Escape from the column list must close the dialog too.
            QTest::keyClick(dlg.Panel1->ComboBox1, Qt::Key_Escape);
        });
        const Variant result = dlg.Open(warehouseSql(), 1, 2, 3, pgWordSearch);

        QVERIFY(driver.ran() && !driver.leftOpen());
        QCOMPARE(stayed, confirmed.isEmpty());
        // A Null result reads as an empty string, so this one line covers the cancelled rows and
        // the confirmed ones.
        QCOMPARE(result.toString(), confirmed);
        if (stayed) {
            QCOMPARE(rows, listed);
            // Two or more rows put the cursor on the first; an empty grid has no current row,
            // hence -1. A list of one never gets here, since it closes the dialog.
            QCOMPARE(current, listed.size() >= 2 ? 0 : -1);
        }
    }

    // The search text travels as a bound value; the statement only gains its
    // condition line between the markers.
    void statementAfterSearchAndTitleClick()
    {
        TF_PesquisaGlobal5& dlg = *lookup5_;
        QStringList afterSearch, afterClick, afterSecondSearch, ordered;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
            // No name contains a' directly, so the search finds nothing and the dialog stays open.
            // The quote must not appear in the statement either.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("a'"));
            afterSearch = dlg.query().sql();
            // Replaces the first condition instead of adding a second one. Five names contain a
            // plain A in upper case; EXPEDIÇÃO doesn't, as its Ã is another letter.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("a"));
            // Sorting by title adds the last line of the statement and keeps the search condition.
            clickTitle(dlg.DBGrid1, 1);
            afterClick = dlg.query().sql();
            ordered = columnTexts(dlg.DBGrid1, 1);
            // Starting with c matches two names, so the dialog stays open. Both operators use LIKE
            // and differ in the bound pattern, so the statement must come out the same as after
            // the click.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Iniciado"), QStringLiteral("c"));
            afterSecondSearch = dlg.query().sql();
            d.reject();
        });
        dlg.Open(warehouseSql(), 1, 2, 3, pgWordSearch);

        QVERIFY(driver.ran());
        // The caller's statement is wrapped whole as a sub-select and stands as one entry of the
        // list, its own line breaks and ordering included.
        const QStringList head{"SELECT * FROM (", warehouseSql(), ") pesquisa", "/* Clausula WHERE */"};
        // Upper belongs to the upper-case option, which this test expects to be in force without
        // clicking it.
        const QStringList searched =
            head + QStringList{"WHERE Upper(\"Descrição\"::text) LIKE :korva_pesquisa", "/* Clausula ORDER BY */"};
        QCOMPARE(afterSearch, searched);
        QCOMPARE(afterClick, searched + QStringList{"ORDER BY \"Descrição\""});
        // The server sorts in its own collation; the grid follows it.
        QCOMPARE(ordered, (QStringList{"ALMOXARIFADO ANTIGO", "CÂMARA FRIA", "DEPÓSITO D'ÁGUA", "SALA DE CORTES",
                                       "câmara de espera"}));
        // A new search keeps the ordering chosen by the title click.
        QCOMPARE(afterSecondSearch, afterClick);
    }

    void secondOpenKeepsTheSearchText()
    {
        TF_PesquisaGlobal5& dlg = *lookup5_;
        ModalDriver first(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
            // câmara finds two rows, so the dialog is still open for the reject that follows.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("câmara"));
            d.reject();
        });
        dlg.Open(warehouseSql(), 1, 2, 3, pgWordSearch);
        QString text, selected;
        int rows = -1;
        ModalDriver second(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
            text = dlg.Panel1->Word_Search->text();
            // The kept text is selected in full, so that typing replaces it.
            selected = dlg.Panel1->Word_Search->selectedText();
            rows = dlg.DBGrid1->model()->rowCount();
            d.reject();
        });
        dlg.Open(warehouseSql(), 1, 2, 3, pgWordSearch);
        QCOMPARE(text, QStringLiteral("câmara"));
        QCOMPARE(selected, text);
        // The text survives but its filter doesn't: six rows again, not the two that câmara would
        // leave.
        QCOMPARE(rows, 6);
    }

    void statementErrorKeepsTheDialogOpen()
    {
        TF_PesquisaGlobal5& dlg = *lookup5_;
        // Must exist before the dialog opens, so that the error raised during the search is
        // recorded in it.
        ErrorLog log;
        bool open = false;
        int rows = -1;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog& d) {
            // As typed, abc goes to the server to be compared with a number column, and the server
            // refuses it.
            dlg.Panel1->RadioIdentico->click();
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search, QStringLiteral("Código"),
                      QStringLiteral("="), QStringLiteral("abc"));
            open = d.isVisible();
            // After the failed statement the grid is empty; the six rows shown before aren't kept.
            rows = dlg.DBGrid1->model()->rowCount();
            // The dialog is shared and lives on, so the upper-case option is put back for the
            // tests after this one.
            dlg.Panel1->RadioMaiuscula->click();
            d.reject();
        });
        dlg.Open(warehouseSql(), 1, 2, 3, pgWordSearch);
        QVERIFY(open);
        QCOMPARE(rows, 0);
        QCOMPARE(log.errors.size(), 1);
        QVERIFY2(log.errors.first().contains(QStringLiteral("invalid input syntax")), qPrintable(log.errors.first()));
    }

    void confirmAndCancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected"); // empty: Null
        QTest::newRow("Enter in the grid confirms the current row") << "enter"
                                                                    << "EXPEDIÇÃO";
        QTest::newRow("double click confirms") << "double"
                                               << "EXPEDIÇÃO";
        QTest::newRow("OK button") << "ok"
                                   << "EXPEDIÇÃO";
        QTest::newRow("Esc cancels") << "esc"
                                     << "";
        QTest::newRow("Cancela button") << "cancel"
                                        << "";
        // OK confirms here, but without a current row there is no value to return.
        QTest::newRow("OK on an empty grid gives Null") << "empty"
                                                        << "";
    }
    void confirmAndCancel()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        TF_PesquisaGlobal5& dlg = *lookup5_;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal5"), [&](QDialog&) {
            // No warehouse is called nenhum, so the grid is empty when OK is pressed. Leaves
            // early, because the steps below need a second row to click.
            if (how == QLatin1String("empty")) {
                searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                          QStringLiteral("Descrição"), QStringLiteral("="), QStringLiteral("nenhum"));
                QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
                return;
            }
            QTableView* grid = dlg.DBGrid1;
            // Counts from zero: the second row, code 2, with the name EXPEDIÇÃO.
            const QModelIndex second = grid->model()->index(1, 1);
            grid->setFocus();
            // Makes the second row current before any of the endings. For the two ways of
            // cancelling, this shows that a chosen row is still not returned.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
            if (how == QLatin1String("enter"))
                QTest::keyClick(grid, Qt::Key_Return);
            else if (how == QLatin1String("double"))
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
            else if (how == QLatin1String("ok"))
                QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
            else if (how == QLatin1String("esc"))
                QTest::keyClick(grid, Qt::Key_Escape);
            else
                QTest::mouseClick(dlg.B_Cancela, Qt::LeftButton);
        });
        // Result column 2 returns the name, not the code 2 of the same row.
        const Variant result = dlg.Open(warehouseSql(), 2, 2, 3, pgWordSearch);
        QVERIFY(driver.ran() && !driver.leftOpen());
        // Checked apart from the text, since Null and an empty string would both read as "".
        QCOMPARE(result.isNull(), expected.isEmpty());
        QCOMPARE(result.toString(), expected);
    }

    // The older dialog: "Contendo" first, ROWID shown, a single row waits
    // for the user, the grid takes the focus after a search from the box.
    void olderDialogDifferences()
    {
        TF_PesquisaGlobal2 dlg;
        QStringList operators, columns, titles;
        QString op, focusedAfterSearch;
        bool stayed = false;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal2"), [&](QDialog& d) {
            operators = comboTexts(dlg.Panel1->ComboBox2);
            op = dlg.Panel1->ComboBox2->currentText();
            columns = comboTexts(dlg.Panel1->ComboBox1);
            titles = visibleTitles(dlg.DBGrid1);
            // One match only, code 3. The newer dialog would close here; this one has to stay
            // until Enter is pressed in the grid.
            searchFor(dlg.Panel1->ComboBox1, dlg.Panel1->ComboBox2, dlg.Panel1->Word_Search,
                      QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("d'água"));
            stayed = d.isVisible();
            // Read before the next key, while the focus is where the search left it.
            focusedAfterSearch = QApplication::focusWidget()->objectName();
            QTest::keyClick(dlg.DBGrid1, Qt::Key_Return);
        });
        // "Contendo" is chosen with 1 here and with 3 in the newer dialog, because the number
        // follows each dialog's own operator list.
        const Variant result = dlg.Open(warehouseSqlWithRowId(), 1, 2, 1, pgWordSearch);
        QVERIFY(!driver.leftOpen());
        QCOMPARE(operators, (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
        QCOMPARE(op, QStringLiteral("Contendo"));
        QCOMPARE(columns, (QStringList{"Código", "Descrição", "rowid"}));
        QCOMPARE(titles, (QStringList{"Código", "Descrição", "rowid"}));
        QVERIFY(stayed);
        QCOMPARE(focusedAfterSearch, QStringLiteral("DBGrid1"));
        QCOMPARE(result.toString(), QStringLiteral("3"));
    }

    // The first generation: the caller's statement with :WordSearch, the
    // three modes, every field of the row kept, title clicks that toggle.
    void firstGeneration()
    {
        TF_PesquisaGlobal dlg;
        // The statement raises the name alone to upper case, so the dialog must do the same to the
        // typed text, or câmara would never match CÂMARA FRIA.
        dlg.query().setSql(QStringLiteral("select codigo_almoxarifado \"Código\", nome \"Descrição\"\n"
                                          "  from korva_mat.almoxarifado\n"
                                          " where upper(nome) like :WordSearch"));
        // Counts from 1, so the result is the name, the second field.
        dlg.ResultField = 2;
        dlg.WordSearch = true;
        QString emptied;
        int allRows = -1;
        QStringList found, ascending, descending;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal"), [&](QDialog&) {
            emptied = dlg.Word_Search->text();
            // With the box still empty, the bound pattern has to match every name, which gives all
            // six rows.
            allRows = dlg.DBGrid1->model()->rowCount();
            // Chosen before typing, so that the Enter below searches for names that start with the
            // text.
            dlg.RadioIniciado->click();
            typeText(dlg.Word_Search, QStringLiteral("câmara"));
            QTest::keyClick(dlg.Word_Search, Qt::Key_Return);
            found = columnTexts(dlg.DBGrid1, 1);
            clickTitle(dlg.DBGrid1, 0);
            ascending = columnTexts(dlg.DBGrid1, 0);
            // A second click on the same title turns the order round, from 1, 5 to 5, 1.
            clickTitle(dlg.DBGrid1, 0);
            descending = columnTexts(dlg.DBGrid1, 0);
            // Confirms without choosing a row, so the cursor is on the first row of the descending
            // list, code 5, câmara de espera.
            QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
        });
        const Variant result = dlg.Open();
        QVERIFY(driver.ran() && !driver.leftOpen());
        QCOMPARE(emptied, QString());
        QCOMPARE(allRows, 6);
        QCOMPARE(found, (QStringList{"CÂMARA FRIA", "câmara de espera"}));
        QCOMPARE(ascending, (QStringList{"1", "5"}));
        QCOMPARE(descending, (QStringList{"5", "1"}));
        QCOMPARE(result.toString(), QStringLiteral("câmara de espera"));
        // The other fields of the confirmed row can still be fetched after the dialog has closed.
        QCOMPARE(dlg.GetResults(1).toString(), QStringLiteral("5"));
        // The statement has two fields, so a number past the end gives an empty value instead of
        // failing.
        QVERIFY(dlg.GetResults(3).isEmpty());
        // The query is closed by the time Open returns, so the results above come from what the
        // dialog kept and not from the open data set.
        QVERIFY(!dlg.query().active());
    }

    void firstGenerationRefusedOrdering()
    {
        TF_PesquisaGlobal dlg;
        // An ordering after LIMIT is no statement: it is put back.
        dlg.query().setSql(QStringLiteral("select codigo_almoxarifado \"Código\" from korva_mat.almoxarifado limit 3"));
        dlg.ResultField = 1;
        // Collects the text of the message shown, to be compared once the dialog is closed.
        MessageLog messages;
        QStringList rows;
        ModalDriver driver(QStringLiteral("F_PesquisaGlobal"), [&](QDialog& d) {
            // The click puts an ORDER BY after limit 3, which the server rejects. The dialog
            // reports it and goes back to the statement that worked, so the same three rows can be
            // read straight away.
            clickTitle(dlg.DBGrid1, 0);
            rows = columnTexts(dlg.DBGrid1, 0);
            d.reject();
        });
        // The dialog ends by reject, so the result is Null even though rows were listed.
        QVERIFY(dlg.Open().isNull());
        QCOMPARE(messages.texts(), QStringList{"Erro no filtro!"});
        QCOMPARE(rows, (QStringList{"1", "2", "3"}));
        QCOMPARE(dlg.query().sql(),
                 QStringList{"select codigo_almoxarifado \"Código\" from korva_mat.almoxarifado limit 3"});
    }

private:
    // Declared before the dialog so that it is destroyed after it, should cleanupTestCase not have
    // released both already.
    std::unique_ptr<AttachedDatabase> db_;
    std::unique_ptr<TF_PesquisaGlobal5> lookup5_;
};

// The class with Q_OBJECT is defined in this source and not in a header, so its generated moc code
// has to be included below it.
KORVA_UI_TEST_MAIN(LookupTest)
#include "tst_lookup.moc"
