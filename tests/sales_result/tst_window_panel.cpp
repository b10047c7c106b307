// The statement window's filter panel and currency rows on the real
// database, driven by keys and clicks: the opening state, every kind of
// lookup through F3 and through its button, the exit checks, the currency
// modes.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "data/helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

#include <map>

using namespace korva;
using namespace korva::test;

namespace {

using Window = TF_RDemonstrativoResultadoVendaFaturamento;

// Reads the date through DataHoraServidor() at each call and caches nothing. The form dd/MM/yyyy
// is the one maskText() gives for a filled date field, so the two strings can be compared
// directly.
QString today() { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }

// The names of the controls that Tab visits from the first, in order.
QStringList tabChain(QWidget* first, int steps)
{
    // The name is noted before Tab is sent, so the first entry is the starting control itself and
    // the control reached by the last Tab is not in the list. With 16 steps, 16 names are noted
    // and 16 Tabs are sent.
    QStringList names;
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps; ++i) {
        QWidget* focused = QApplication::focusWidget();
        // Inside a radio group the focus lies on one of its buttons, so the name is taken from the
        // button's parent. The group then counts as one stop under its own name, as "rgMoeda" does
        // below.
        names << (qobject_cast<QRadioButton*>(focused) ? focused->parentWidget()->objectName() : focused->objectName());
        // The key goes to whichever control has the focus now, not to the first one. A field that
        // refuses to be left is therefore noted again at the next step.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return names;
}

} // namespace

// Every test starts on a newly opened window, while one harness, and so one database, serves the
// whole class. A test that changed rows in that database would change what the following ones see.
class WindowPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { harness_ = std::make_unique<WindowHarness>("janela_painel"); }
    void cleanupTestCase() { harness_.reset(); }
    void init()
    {
        // The locale comes before the window because expected texts depend on it, such as the
        // quote shown as "0,00" with a decimal comma. The message log is also in place before
        // open(), so a message raised while opening is recorded too.
        useBrazilianLocale();
        strayMessages_ = std::make_unique<MessageLog>(); // no real box ever blocks a test
        window_ = harness_->open();
    }
    void cleanup()
    {
        // The window goes first, while the log still stands, so a message raised during its
        // destruction is recorded and does not open a box. The check for visible top-level windows
        // has to come last, or it would find the test's own window.
        window_.reset();
        strayMessages_.reset();
        QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' ')));
    }

    void opensWithItsDefaults()
    {
        // These values are the baseline for the other tests: the company "1", the national
        // currency 1 and the list boxes holding "0" are what lookups append to, replace or restore
        // later.
        Window& w = *window_;
        QCOMPARE(w.windowTitle(), QStringLiteral("Demonstrativo de Resultado de Vendas"));
        QCOMPARE(w.dbeEmpresa->toPlainText(), QStringLiteral("1")); // the session's company
        QCOMPARE(w.lblEmpresa->text(), QString());
        QCOMPARE(w.cxDataInicial->maskText(), today());
        QCOMPARE(w.cxDataFinal->maskText(), today());
        // A list box with no filter holds the text "0", not an empty text. The lookups and the
        // exit of the box both depend on this form.
        QCOMPARE(w.dbeMemoLinhaProdutos->toPlainText(), QStringLiteral("0"));
        QCOMPARE(w.dbeTabelaPreco->toPlainText(), QStringLiteral("0"));
        QCOMPARE(w.lblLinha->text(), QStringLiteral("<Todos>")); // "<Todas>" once the box is left
        QCOMPARE(w.Lbl_TabelaPreco->text(), QStringLiteral("<Todas>"));
        QCOMPARE(w.lblAlmoxarifado->text(), QString());
        QCOMPARE(w.lblRegiaoVendas->text(), QStringLiteral("<Todas>"));
        QCOMPARE(w.lblTipoCliente->text(), QStringLiteral("<Todos>"));
        QCOMPARE(w.nomenclaturaRegistroExterior, QStringLiteral("CNPJ"));
        QVERIFY(w.ckbQuebraMotivoDevolucao->isChecked());
        QVERIFY(!w.CkBExibiTabelaPreco->isChecked());
        QCOMPARE(w.rdjVendas->itemIndex(), 0);
        QCOMPARE(w.rdgTipoRel->itemIndex(), 0);
        QCOMPARE(w.rdgTipoRel->item(3)->text(), QStringLiteral("Somente Resumo"));
        // The filter mode on the national currency; the conversion row hidden.
        QCOMPARE(w.rgMoeda->itemIndex(), 0);
        QCOMPARE(w.edtFiltrarMoeda->value(), 1.0);
        QCOMPARE(w.txtFiltrarMoeda->text(), QStringLiteral("REAL"));
        QVERIFY(w.edtConverterPara->text().isEmpty() && w.edtConverterPara->isReadOnly());
        QVERIFY(!w.btnConverterPara->isEnabled());
        QVERIFY(!w.panel_2B->isVisible());
        // The heights add up to 656: 37 + 442 + 52 + 27 + 40 + 58. currencyModes() expects the
        // same 656 after switching back, and 50 more while the conversion row is shown.
        QCOMPARE(w.size(), QSize(682, 37 + 442 + 52 + 27 + 40 + 58));
        // Every row in its place.
        for (QWidget* entry : {static_cast<QWidget*>(w.dbeEmpresa), static_cast<QWidget*>(w.dbeAgente),
                               static_cast<QWidget*>(w.dbeAlmoxarifado), static_cast<QWidget*>(w.cxDataInicial)})
            QCOMPARE(entry->x(), 103);
        QCOMPARE(w.dbeAgente->width(), 77);
        // The columns follow from each other: the edit starts at 103 and is 77 wide, so it ends at
        // 180; the button starts 2 further on at 182 and is 22 wide; the name label starts 8 after
        // that, at 212.
        QCOMPARE(w.B_Agente->geometry(), QRect(182, w.dbeAgente->y(), 22, 21));
        QCOMPARE(w.lblAgente->x(), 212);
        QCOMPARE(w.txtMatriz->width(), 358);
        QCOMPARE(w.dbeEmpresa->height(), 45);
        QCOMPARE(w.dbeMemoLinhaProdutos->height(), 53);
        QCOMPARE(w.cxDataInicial->width(), 101);
    }

    // Each caption is its field's buddy (what a screen reader names it by),
    // with its text as it is: no caption has a mnemonic to add. The window
    // itself opens centred on its screen.
    void captionsNameTheirFieldsAndTheWindowIsCentred()
    {
        Window& w = *window_;
        // The keys are the caption texts, so a caption used twice can have one entry here. "a" is
        // such a case, and its second field is compared separately below.
        const std::map<QString, QString> buddies{
            {"Empresa", "dbeEmpresa"},
            {"Agente", "dbeAgente"},
            {"Matriz", "edtMatriz"},
            {"Cliente", "dbeCliente"},
            {"Pedido", "dbePedido"},
            {"Linha Produto", "dbeMemoLinhaProdutos"},
            {"Produto", "dbeProduto"},
            {"Almoxarifado Custo", "dbeAlmoxarifado"},
            {"Região Venda", "edtRegiaoVendas"},
            {"Categoria Pedido", "edtCategoriaPedido"},
            {"Tipo Cliente", "edtTipoCliente"},
            {"Data Faturamento", "cxDataInicial"},
            {"a", "cxDataFinal"},
            {"Tabela Preço", "dbeTabelaPreco"},
            {"Moeda", "rgMoeda"},
            {"Categoria", "rdjVendas"},
            {"Opção", "rdgTipoRel"},
            {"Comparar com", "rgComparar"},
        };
        std::map<QString, QStringList> seen;
        // Captions are recognised by having text but no object name. Giving a caption an object
        // name would take it out of this check, and its entry in the map would then fail as not
        // found. Labels placed in a RadioGroup are passed over as well.
        for (QLabel* label : w.findChildren<QLabel*>()) {
            // Name labels carry their own names; captions have none.
            if (!label->objectName().isEmpty() || label->text().isEmpty() || label->parentWidget() == nullptr ||
                qobject_cast<QWidget*>(label->parent())->inherits("korva::RadioGroup"))
                continue;
            // A failed QVERIFY2 returns from the test, which also protects the next line from
            // using a null buddy. This covers captions that are not in the map too: each one that
            // gets here must name some field.
            QVERIFY2(label->buddy(), qPrintable(label->text()));
            seen[label->text()] << label->buddy()->objectName();
        }
        // A caption that was not found gives an empty string, so the comparison fails with the
        // expected field name in its output, where at() alone would throw. value(0) takes the
        // first field found for the caption, so for "a" the label of cxDataFinal has to come
        // before that of cxCompararFinal.
        for (const auto& [caption, field] : buddies)
            QCOMPARE(seen.count(caption) ? seen.at(caption).value(0) : QString(), field);
        // The period compared with reads as the period does.
        QCOMPARE(seen.at(QStringLiteral("a")), (QStringList{"cxDataFinal", "cxCompararFinal"}));

        // One pixel of tolerance allows for the integer halving of odd sizes. The top is never
        // expected above the available area: with an area from 0 to 599 the centre is 299, so a
        // frame 700 high would start at 299 - 350 = -51 and is held at 0.
        const QRect area = w.screen()->availableGeometry();
        const QRect frame = w.frameGeometry();
        QVERIFY(std::abs(frame.center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(frame.top() - std::max(area.top(), area.center().y() - frame.height() / 2)) <= 1);
    }

    void tabOrderFollowsTheRows()
    {
        MessageLog log;
        // The warehouse is the eighth stop and is empty, so it refuses to be left: seven names
        // before it and nine times its own make up the 16 steps. Each of those nine visits ends in
        // a refused Tab, which gives the nine messages counted next.
        QCOMPARE(tabChain(window_->dbeEmpresa, 16),
                 (QStringList{"dbeEmpresa", "dbeAgente", "edtMatriz", "dbeCliente", "dbePedido", "dbeMemoLinhaProdutos",
                              "dbeProduto", "dbeAlmoxarifado", "dbeAlmoxarifado", "dbeAlmoxarifado", "dbeAlmoxarifado",
                              "dbeAlmoxarifado", "dbeAlmoxarifado", "dbeAlmoxarifado", "dbeAlmoxarifado",
                              "dbeAlmoxarifado"}));
        QCOMPARE(log.texts().size(), 9); // the warehouse is required: once for each Tab
        // With a valid code in it the warehouse lets the focus go, so the second walk can start
        // there and cover the rest of the rows. Its name comes first again because tabChain()
        // notes the starting control.
        window_->dbeAlmoxarifado->setValue(1);
        QCOMPARE(tabChain(window_->dbeAlmoxarifado, 12),
                 (QStringList{"dbeAlmoxarifado", "edtRegiaoVendas", "edtCategoriaPedido", "edtTipoCliente",
                              "cxDataInicial", "cxDataFinal", "dbeTabelaPreco", "ckbQuebraMotivoDevolucao",
                              "CkBExibiTabelaPreco", "rgMoeda", "edtFiltrarMoeda", "rdjVendas"}));
    }

    // Each kind of lookup, once through F3 in its field and once through its button.
    void lookups_data()
    {
        QTest::addColumn<bool>("byKey");
        for (const bool byKey : {true, false})
            QTest::newRow(byKey ? "F3" : "button") << byKey;
    }
    void lookups()
    {
        QFETCH(bool, byKey);
        Window& w = *window_;
        MessageLog log;
        // F3 needs the focus in the field, so the helper puts it there. For the button nothing is
        // prepared: the click alone has to bring the focus to the field, which the agent's case
        // checks afterwards through focusWidget().
        const auto openLookup = [&](QWidget* field, QToolButton* button) {
            if (byKey) {
                field->setFocus(Qt::TabFocusReason);
                QTest::keyClick(field, Qt::Key_F3);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };

        { // A single code: every agent, by name.
            // The pick is created before the lookup is opened, and seen() is read once
            // openLookup() has returned. Creating it afterwards would leave nobody to answer the
            // dialog.
            LookupPick pick(QStringLiteral("2"));
            openLookup(w.dbeAgente, w.B_Agente);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"1", "2"}));
            QCOMPARE(pick.seen().titles, (QStringList{"Código", "Agente", "uf"}));
            QCOMPARE(w.dbeAgente->value(), 2.0);
            QCOMPARE(w.lblAgente->text(), QStringLiteral("BRUNO REPRESENTACOES"));
            QCOMPARE(w.focusWidget(), w.dbeAgente);
        }
        { // A strict code: the regions by name.
            LookupPick pick(QStringLiteral("2"));
            openLookup(w.edtRegiaoVendas, w.B_RegiaoVendas);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"2", "1"}));
            QCOMPARE(w.lblRegiaoVendas->text(), QStringLiteral("NORTE"));
        }
        { // A head office, then its branches only; the client chosen before is cleared.
            // Client 102 is set beforehand so that the 0 expected below proves a clearing and is
            // not just the opening value. 102 is itself in the list of head offices and does not
            // belong to 100.
            w.dbeCliente->setValue(102);
            LookupPick pick(QStringLiteral("100"));
            openLookup(w.edtMatriz, w.btnMatriz);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"100", "102"}));
            QCOMPARE(pick.seen().titles, (QStringList{"Código", "Matriz", "CNPJ"}));
            QCOMPARE(w.cnpjMatriz, QStringLiteral("11111111000100"));
            QCOMPARE(w.txtMatriz->text(), QStringLiteral("GRUPO A"));
            QCOMPARE(w.dbeCliente->value(), 0.0);
            QCOMPARE(w.lblCliente->text(), QStringLiteral("< Todos >"));
            // Head office 100 is still chosen from the step above, and that is what reduces the
            // client list to 101. The order of these two lookups therefore matters.
            LookupPick branches(QStringLiteral("101"));
            openLookup(w.dbeCliente, w.B_Cliente);
            QCOMPARE(branches.seen().firstColumn, QStringList{"101"});
            QCOMPARE(w.lblCliente->text(), QStringLiteral("A2"));
        }
        { // Companies are appended, those already listed still offered.
            LookupPick pick(QStringLiteral("2"));
            openLookup(w.dbeEmpresa, w.B_Empresa);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"1", "2", "3", "100"})); // 4 is not the login's
            // The number is written with at least two digits and then padded to three places: 1
            // becomes " 01" and 100 stays "100", so the names line up in the column.
            QCOMPARE(pick.seen().secondColumn.first(), QStringLiteral(" 01 - ALFA CARNES LTDA"));
            QCOMPARE(pick.seen().secondColumn.last(), QStringLiteral("100 - CEM ALIMENTOS LTDA"));
            QCOMPARE(w.dbeEmpresa->toPlainText(), QStringLiteral("1\n2"));
        }
        { // Product lines: "0" goes, listed lines are left out.
            // The box starts with "0", which stands for no filter and must not remain beside a
            // real line. The second lookup then shows both rules at once: 20 is no longer offered,
            // and 10 goes below it on a line of its own.
            LookupPick first(QStringLiteral("20"));
            openLookup(w.dbeMemoLinhaProdutos, w.B_Linha);
            QCOMPARE(first.seen().firstColumn, (QStringList{"10", "20", "30"}));
            QCOMPARE(w.dbeMemoLinhaProdutos->toPlainText(), QStringLiteral("20"));
            LookupPick second(QStringLiteral("10"));
            openLookup(w.dbeMemoLinhaProdutos, w.B_Linha);
            QCOMPARE(second.seen().firstColumn, (QStringList{"10", "30"}));
            QCOMPARE(w.dbeMemoLinhaProdutos->toPlainText(), QStringLiteral("20\n10"));
            QCOMPARE(w.lblLinha->text(), QString());
        }
        { // Price tables: listed and cancelled ones left out; the number comes back.
            // typeInto() leaves the cursor in the box, so 002 is listed when the lookup opens and
            // is therefore not offered. The dialog shows the name PADRAO in its first column, yet
            // what is added to the box is the table's number, 001.
            typeInto(w.dbeTabelaPreco, QStringLiteral("002"));
            LookupPick pick(QStringLiteral("PADRAO"));
            openLookup(w.dbeTabelaPreco, w.Btn_TabelaPreco);
            QCOMPARE(pick.seen().firstColumn, QStringList{"PADRAO"});
            QCOMPARE(w.dbeTabelaPreco->toPlainText(), QStringLiteral("002\n001"));
        }
        { // The warehouse from the multiple-selection dialog, its first entry.
            // The second argument is the object name of the dialog to answer, as this lookup opens
            // a different one from those above. The field holds a single code, so one entry is
            // taken from a dialog that allows several.
            LookupPick pick(QStringLiteral("2"), QStringLiteral("F_PesquisaGlobal5Report"));
            openLookup(w.dbeAlmoxarifado, w.B_Almoxarifado);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"1", "2"})); // the inactive one hidden
            QCOMPARE(w.dbeAlmoxarifado->value(), 2.0);
            QCOMPARE(w.lblAlmoxarifado->text(), QStringLiteral("EXPEDICAO"));
        }
        // The log covers all the lookups of this test, including the moves of the focus from one
        // field to the next. Any exit check that complained on the way would show up here.
        QCOMPARE(log.texts(), QStringList());
    }

    void orderAndProductLookupsAreNarrowedByBoundValues()
    {
        Window& w = *window_;
        MessageLog log;
        // Agent and client are left properly, so both codes have passed their checks before a
        // lookup reads them. Together they reduce the orders to 500 and 501.
        typeAndLeave(w.dbeAgente, QStringLiteral("1"));
        typeAndLeave(w.dbeCliente, QStringLiteral("100"));
        {
            LookupPick pick(QStringLiteral("501"));
            QTest::mouseClick(w.B_Pedido, Qt::LeftButton);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"500", "501"}));
            QCOMPARE(w.Label13->text(), QStringLiteral("501"));
        }
        { // Only products of order 501.
            // A pick without a key chooses nothing: the list is read and the dialog is cancelled.
            // dbeProduto therefore stays as it was for the steps that follow.
            LookupPick pick{QString()};
            QTest::mouseClick(w.B_Produto, Qt::LeftButton);
            QCOMPARE(pick.seen().firstColumn, (QStringList{"100", "101"}));
        }
        // Order 0 lifts the order filter, so the next product list is limited by the product lines
        // and no longer by order 501.
        typeAndLeave(w.dbePedido, QStringLiteral("0"));
        typeAndLeave(w.dbeMemoLinhaProdutos, QStringLiteral("20\n30"));
        // Leaving the box turns its lines into one list separated by ", ", so "20" and "30" on two
        // lines become "20, 30".
        QCOMPARE(w.vLinhaProdutos, QStringLiteral("20, 30"));
        { // Any order, lines 20 and 30: the sausage was never ordered.
            LookupPick pick{QString()};
            QTest::mouseClick(w.B_Produto, Qt::LeftButton);
            QCOMPARE(pick.seen().firstColumn, QStringList{"300"});
        }
        // Text in the box is a value of the parameter, never part of the statement.
        typeAndLeave(w.dbeMemoLinhaProdutos, QStringLiteral("x') OR 1=1 --"));
        {
            LookupPick pick{QString()};
            QTest::mouseClick(w.B_Produto, Qt::LeftButton);
            // opened is checked first because an empty list alone could not tell a lookup without
            // rows from one that failed to open, for instance on a statement the server rejected.
            QVERIFY(pick.seen().opened);
            QCOMPARE(pick.seen().firstColumn, QStringList());
        }
        // Client 100 is still in its field. Agent 1 had two orders for that client and agent 2 has
        // none, so the empty list shows that the new agent reached the query.
        typeAndLeave(w.dbeAgente, QStringLiteral("2"));
        {
            LookupPick pick{QString()};
            QTest::mouseClick(w.B_Pedido, Qt::LeftButton);
            QCOMPARE(pick.seen().firstColumn, QStringList());
        }
        QCOMPARE(log.texts(), QStringList());
    }

    void cancellingALookupChangesNothing()
    {
        Window& w = *window_;
        MessageLog log;
        // A client is typed first so that there is something to lose: choosing a head office
        // clears this field, and cancelling must not.
        typeAndLeave(w.dbeCliente, QStringLiteral("102"));
        {
            LookupPick cancel{QString()};
            QTest::mouseClick(w.btnMatriz, Qt::LeftButton);
            QVERIFY(cancel.seen().opened);
        }
        // The head office was not chosen: the client filter stays.
        QCOMPARE(w.dbeCliente->value(), 102.0);
        QCOMPARE(w.lblCliente->text(), QStringLiteral("B"));
        QCOMPARE(w.edtMatriz->value(), 0.0);
        // A list box holding "0" is emptied for its lookup and gets "0" back on leaving.
        {
            LookupPick cancel{QString()};
            QTest::mouseClick(w.B_Linha, Qt::LeftButton);
        }
        // The box is still empty here because the focus has not left it yet. The "0" is written on
        // leaving, which the Tab on the next line brings about.
        QCOMPARE(w.dbeMemoLinhaProdutos->toPlainText(), QString());
        QTest::keyClick(w.dbeMemoLinhaProdutos, Qt::Key_Tab);
        QCOMPARE(w.dbeMemoLinhaProdutos->toPlainText(), QStringLiteral("0"));
        QCOMPARE(w.lblLinha->text(), QStringLiteral("<Todas>"));
        QCOMPARE(log.texts(), QStringList());
    }

    // Lenient checks keep the code, strict ones set it to 0; all keep the focus.
    void exitChecks_data()
    {
        // Field and label are object names, looked up with findChild(). Kind and title are
        // compared when a message is expected, so rows without one carry 0 and an empty title as
        // fillers.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("valueAfter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");

        const QString caption = QStringLiteral("Demonstrativo de Resultado de Vendas");
        const int info = int(MessageKind::Information), warning = int(MessageKind::Warning);
        QTest::newRow("agent found") << "dbeAgente"
                                     << "1"
                                     << "" << 0 << "" << 1.0 << "lblAgente"
                                     << "ANA REPRESENTACOES";
        // The code 99 stays in the field for correction, but the name label is emptied so that no
        // earlier agent's name stands beside it.
        QTest::newRow("agent missing: kept")
            << "dbeAgente"
            << "99"
            << "O agente informado não foi encontrado!" << info << caption << 99.0 << "lblAgente"
            << "";
        QTest::newRow("client 0: all") << "dbeCliente"
                                       << "0"
                                       << "" << 0 << "" << 0.0 << "lblCliente"
                                       << "<Todos>";
        QTest::newRow("client missing") << "dbeCliente"
                                        << "999"
                                        << "O cliente informado não foi encontrado!" << info << caption << 999.0
                                        << "lblCliente"
                                        << "";
        QTest::newRow("order shows its number") << "dbePedido"
                                                << "501"
                                                << "" << 0 << "" << 501.0 << "Label13"
                                                << "501";
        QTest::newRow("order missing") << "dbePedido"
                                       << "9"
                                       << "O pedido informado não foi encontrado!" << info << caption << 9.0
                                       << "Label13"
                                       << "";
        QTest::newRow("product missing") << "dbeProduto"
                                         << "555"
                                         << "O produto informado não foi encontrado!" << info << caption << 555.0
                                         << "lblProduto"
                                         << "";
        QTest::newRow("warehouse missing")
            << "dbeAlmoxarifado"
            << "9"
            << "O almoxarifrado de custo informado não foi encontrado!" << info << caption << 9.0 << "lblAlmoxarifado"
            << "";
        // For the warehouse 0 does not mean "all", unlike the client above. It is refused with a
        // message of its own, which is a warning under its own title.
        QTest::newRow("warehouse required")
            << "dbeAlmoxarifado"
            << "0"
            << "Informe o Almoxarifado de Custo!" << warning << "Atenção" << 0.0 << "lblAlmoxarifado"
            << "";
        QTest::newRow("region missing: back to all")
            << "edtRegiaoVendas"
            << "999"
            << "Região de Venda não Encontrada!" << warning << "" << 0.0 << "lblRegiaoVendas"
            << "<Todas>";
        // An inactive category passes the check and shows its name, so inactive records do not
        // count as missing when their code is typed.
        QTest::newRow("inactive category still read") << "edtCategoriaPedido"
                                                      << "6"
                                                      << "" << 0 << "" << 6.0 << "lblCategoriaPedido"
                                                      << "CATEGORIA INATIVA";
        QTest::newRow("category missing")
            << "edtCategoriaPedido"
            << "999"
            << "Categoria Pedido não Encontrada!" << warning << "" << 0.0 << "lblCategoriaPedido"
            << "<Todas>";
        QTest::newRow("customer type missing")
            << "edtTipoCliente"
            << "99"
            << "Tipo de Cliente não Encontrado!" << warning << "" << 0.0 << "lblTipoCliente"
            << "<Todos>";
        // 101 exists as a client but is a branch of 100, so it is refused as a head office. The
        // field goes back to 0, while its label stays empty and does not show the text for "all".
        QTest::newRow("a branch is no head office")
            << "edtMatriz"
            << "101"
            << "Este \"CNPJ\" não pertence a uma matriz!" << warning << "" << 0.0 << "txtMatriz"
            << "";
        // This row mixes the two manners: the message is a warning, as in the strict checks, but
        // the code 99 is kept, as in the lenient ones.
        QTest::newRow("currency missing")
            << "edtFiltrarMoeda"
            << "99"
            << "ATENÇÃO! Moeda não localizada. Por favor verifique." << warning << "" << 99.0 << "txtFiltrarMoeda"
            << "";
    }
    void exitChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(double, valueAfter);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        Window& w = *window_;
        // findChild() matches both the type and the object name and gives null when either
        // differs. A new row must therefore name a TNumEdit; the list boxes cannot be tested
        // through this table.
        auto* edit = w.findChild<TNumEdit*>(field);
        MessageLog log;
        typeAndLeave(edit, typed);
        // The whole list is compared, so a second message for the same exit fails too. Passing
        // this line with an expected message also guarantees that at(0) below has an element.
        QCOMPARE(log.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(int(log.messages().at(0).kind), kind);
            QCOMPARE(log.messages().at(0).title, title);
        }
        QCOMPARE(edit->value(), valueAfter);
        QCOMPARE(w.findChild<QLabel*>(label)->text(), labelText);
        // Refused: the focus stays, and leaving again asks again, once.
        QCOMPARE(w.focusWidget() == edit, !message.isEmpty());
    }

    void customerTypeFiltersByItsSequence()
    {
        Window& w = *window_;
        MessageLog log;
        typeAndLeave(w.edtTipoCliente, QStringLiteral("7"));
        QCOMPARE(w.lblTipoCliente->text(), QStringLiteral("ACOUGUE"));
        // The typed code and the filtered value differ: customer type 7 has the sequence 12, and
        // 12 is what readFilters() hands on. Setting the code back to 0 must reset the sequence as
        // well, or the old type would go on filtering under a label that says all.
        QCOMPARE(w.vSequencialTipoCliente, 12.0);
        QCOMPARE(w.readFilters().vSequencialTipoCliente, 12.0);
        typeAndLeave(w.edtTipoCliente, QStringLiteral("0"));
        QCOMPARE(w.vSequencialTipoCliente, 0.0);
        QCOMPARE(w.lblTipoCliente->text(), QStringLiteral("<Todos>"));
        // Emptying the head office lifts its filter.
        typeAndLeave(w.edtMatriz, QStringLiteral("100"));
        // Typing the code and leaving fills in the same CNPJ as choosing the head office in its
        // lookup, so the filter does not depend on how the code was entered.
        QCOMPARE(w.readFilters().cnpjMatriz, QStringLiteral("11111111000100"));
        typeAndLeave(w.edtMatriz, QString());
        QCOMPARE(w.txtMatriz->text(), QStringLiteral("<Todos>"));
        QCOMPARE(w.readFilters().cnpjMatriz, QString());
        QCOMPARE(log.texts(), QStringList());
    }

    // A message box that takes the activation is not the field being left:
    // one message, the focus back in the field, no check running again.
    void aRealMessageBoxAsksOnce()
    {
        Window& w = *window_;
        int shown = 0;
        // This handler replaces the recording log and opens a real modal dialog, because the case
        // tested needs a window that takes the activation away from the field. The driver is
        // created before exec(), which does not return until the dialog is accepted.
        const MessageHandler previous = setMessageHandler([&shown](const Message&) {
            ++shown;
            QDialog box;
            box.setObjectName(QStringLiteral("caixa"));
            ModalDriver close(QStringLiteral("caixa"), [](QDialog& d) { d.accept(); });
            box.exec();
            return int(MbOk);
        });
        typeAndLeave(w.dbeAgente, QStringLiteral("99"));
        // The focus may come back through queued events, so it is polled for. The 50 ms after that
        // give a late second check time to run, which would raise the count above 1.
        QTRY_COMPARE(w.focusWidget(), static_cast<QWidget*>(w.dbeAgente));
        QTest::qWait(50);
        QCOMPARE(shown, 1);
        // A lookup taking the focus runs no check either; cancelling it asks nothing.
        {
            LookupPick cancel{QString()};
            // The field still holds the refused 99, so any exit check caused by the lookup would
            // raise the count. It staying at 1 proves that none ran, neither on opening nor on
            // cancelling.
            QTest::keyClick(w.dbeAgente, Qt::Key_F3);
            QVERIFY(cancel.seen().opened);
        }
        QCOMPARE(shown, 1);
        setMessageHandler(previous);
    }

    // A lookup first takes the focus to its own field: a field that refuses
    // to let it go keeps it, and no lookup opens over its message.
    void aLookupWaitsForTheFieldThatHasTheFocus()
    {
        Window& w = *window_;
        MessageLog log;
        // The code is typed but the field is not left, so the check is still to come when the
        // company button is clicked. That click has to ask the region field to let go first.
        typeInto(w.edtRegiaoVendas, QStringLiteral("999"));
        LookupPick none{QString()};
        QTest::mouseClick(w.B_Empresa, Qt::LeftButton);
        QTest::qWait(50);
        // The pick has been waiting since before the click, so a lookup opened during the 50 ms
        // would have been seen. The region field keeps the focus and the company box keeps its
        // "1".
        QVERIFY(!none.seen().opened);
        QCOMPARE(log.texts(), QStringList{"Região de Venda não Encontrada!"});
        QCOMPARE(w.focusWidget(), w.edtRegiaoVendas);
        QCOMPARE(w.dbeEmpresa->toPlainText(), QStringLiteral("1"));
    }

    // Sair works while a field holds a code it refuses; closing and
    // destroying the window run no check.
    void sairAndClosingRunNoCheck()
    {
        MessageLog log;
        typeInto(window_->dbeAgente, QStringLiteral("99"));
        QTest::mouseClick(window_->B_Sair, Qt::LeftButton);
        QVERIFY(!window_->isVisible());
        // The new window is opened before the assignment destroys the old one, which still holds
        // the refused 99. That destruction is thus covered by the log check at the end as well.
        window_ = harness_->open();
        // An empty list box would get its "0" back on leaving. Here the window is destroyed while
        // the box still has the focus, so the destruction must not be taken for an exit.
        typeInto(window_->dbeMemoLinhaProdutos, QString());
        window_.reset();
        QCOMPARE(log.texts(), QStringList());
    }

    void currencyModes()
    {
        Window& w = *window_;
        MessageLog log;
        const int filterHeight = w.height();
        QTest::mouseClick(w.rgMoeda->item(1), Qt::LeftButton);
        // The conversion row adds 50 to the height. The size is polled because the resize need not
        // be finished when the click returns.
        QTRY_COMPARE(w.height(), filterHeight + 50);
        QVERIFY(w.panel_2B->isVisible());
        QVERIFY(w.edtFiltrarMoeda->isReadOnly() && w.edtFiltrarMoeda->text().isEmpty());
        QVERIFY(!w.btnFiltrarMoeda->isEnabled());
        // ClickFocus takes the grey field out of the Tab order but still lets a click put the
        // cursor in it. That is why F3 has to be tested on it further down.
        QCOMPARE(w.edtFiltrarMoeda->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(w.txtFiltrarMoeda->text(), QString());
        QVERIFY(!w.edtConverterPara->isReadOnly() && w.btnConverterPara->isEnabled());
        QCOMPARE(w.edtConverterPara->value(), 1.0);
        QCOMPARE(w.txtConverterPara->text(), QStringLiteral("REAL"));
        QCOMPARE(w.edtValorCotacao->value(), 1.0);
        QCOMPARE(w.edtDataCotacao->maskText(), today());
        // The two background colours are compared with each other and not with fixed values, so
        // the check holds under any palette that greys the read-only field.
        QVERIFY(w.edtFiltrarMoeda->palette().color(QPalette::Base) !=
                w.edtConverterPara->palette().color(QPalette::Base));
        QVERIFY(w.grab().save(QString::fromStdString(outputDir()) + QStringLiteral("/janela_conversao.png")));

        // Today's quote of the dollar (5.50 since the 20th of March) ready to be changed.
        typeAndLeave(w.edtConverterPara, QStringLiteral("2"));
        QCOMPARE(w.txtConverterPara->text(), QStringLiteral("DÓLAR"));
        QCOMPARE(w.edtValorCotacao->value(), 5.5);
        // F3 in the grey edit opens nothing.
        {
            LookupPick none{QString()};
            w.edtFiltrarMoeda->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(w.edtFiltrarMoeda, Qt::Key_F3);
            QTest::qWait(50);
            QVERIFY(!none.seen().opened);
        }
        // The currency lookup fills the target and its quote.
        {
            LookupPick pick(QStringLiteral("3"));
            QTest::mouseClick(w.btnConverterPara, Qt::LeftButton);
            QCOMPARE(pick.seen().titles, (QStringList{"Código", "Cifra", "Descrição"}));
            QCOMPARE(w.txtConverterPara->text(), QStringLiteral("GUARANI"));
            QCOMPARE(w.edtValorCotacao->text(), QStringLiteral("0,00")); // 0.0008 at two decimals
        }

        QTest::mouseClick(w.rgMoeda->item(0), Qt::LeftButton);
        QTRY_COMPARE(w.height(), filterHeight);
        QVERIFY(!w.panel_2B->isVisible());
        QCOMPARE(w.edtFiltrarMoeda->value(), 1.0);
        QCOMPARE(w.txtFiltrarMoeda->text(), QStringLiteral("REAL"));
        QVERIFY(w.edtConverterPara->text().isEmpty() && w.edtConverterPara->isReadOnly());
        // An even number of switches ends on index 0, since the last i is 99. Were the 50 added
        // and taken away unevenly on fast changes, the height would drift over the 50 round trips
        // and miss the starting height.
        for (int i = 0; i < 100; ++i)
            w.rgMoeda->setItemIndex(i % 2 == 0 ? 1 : 0);
        QTRY_COMPARE(w.height(), filterHeight);
        QCOMPARE(w.size(), QSize(682, 656));
        QCOMPARE(log.texts(), QStringList());
    }

private:
    // The harness is declared before the window it opens, so it would also be destroyed after it.
    // Normally cleanup() has emptied the other two members by then.
    std::unique_ptr<WindowHarness> harness_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<MessageLog> strayMessages_;
};

// The class with Q_OBJECT is declared in this .cpp file, so the generated .moc must be included
// after it; without that include the class's meta-object code is missing at link time.
KORVA_UI_TEST_MAIN(WindowPanelTest)
#include "tst_window_panel.moc"
