// The list of the items behind a total line, offscreen: the rows with the
// sign the line gives them, the check line (equal, or the difference),
// sorting by a column's value, the export to a real file read back, Esc.
#include "reports/sales_result/window/drill_down_window.h"

#include "tests/support/test_database.h"
#include "tests/support/ui_test_support.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace korva;

namespace {

DrillItem item(const char* origem, const char* nota, int sign, const char* gross, const char* net, const char* cost)
{
    DrillItem i;
    i.origem = QString::fromUtf8(origem);
    i.nota = QString::fromLatin1(nota);
    i.serie = i.nota.isEmpty() ? QString() : QStringLiteral("1");
    i.data = i.nota.isEmpty() ? QDate() : QDate(2026, 6, 2);
    i.cliente = QStringLiteral("100 - A");
    i.produto = QStringLiteral("100 - PICANHA");
    i.sign = sign;
    auto set = [&](Amount a, const char* text) {
        i.amounts[std::size_t(a)] = *Decimal::parse(QString::fromLatin1(text));
    };
    set(Amount::Quantidade, "1");
    set(Amount::VendaBruta, gross);
    set(Amount::VendaLiquida, net);
    set(Amount::CustoTotal, cost);
    i.amounts[std::size_t(Amount::Margem)] = i.amount(Amount::VendaLiquida) - i.amount(Amount::CustoTotal);
    return i;
}

// Two sales and a return the line deducts: gross 96 + 1.114 - 500 = 710,00.
DrillDown netLine(const char* printedGross)
{
    DrillDown drill;
    drill.caption = QStringLiteral("Total Líquido: 02/06/2026");
    drill.items = {item("Venda", "6002", 1, "96.00", "80.00", "30.00"),
                   item("Venda", "6001", 1, "1114.00", "847.31", "430.00"),
                   item("DEVOLUÇÃO", "", -1, "500.00", "420.00", "125.00")};
    drill.printed = signedSums(drill.items);
    drill.printed[std::size_t(Figure::VendaBruta)] = *Decimal::parse(QString::fromLatin1(printedGross));
    return drill;
}

QString shownAt(const TF_ItensDoTotal& list, int row, Amount amount)
{
    const QAbstractItemModel* grid = list.gridItens->model();
    return grid->data(grid->index(row, TF_ItensDoTotal::amountColumn(amount))).toString();
}

} // namespace

class DrillDownWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        const QStringList open = korva::test::visibleTopLevels();
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u' ')));
    }

    void theCheckLineTellsEqualOrTheDifference_data()
    {
        QTest::addColumn<QString>("printedGross");
        QTest::addColumn<QString>("line");
        QTest::newRow("the line prints the items' sum") << "710.00"
                                                        << "3 itens: soma igual ao total da linha.";
        QTest::newRow("a cent more on the line")
            << "710.01"
            << "3 itens: diferença da soma para o total da linha: Venda Bruta -0,01.";
        QTest::newRow("less on the line") << "700.00"
                                          << "3 itens: diferença da soma para o total da linha: Venda Bruta 10,00.";
    }
    void theCheckLineTellsEqualOrTheDifference()
    {
        QFETCH(QString, printedGross);
        QFETCH(QString, line);
        TF_ItensDoTotal list(netLine(qPrintable(printedGross)));
        QCOMPARE(list.lblConferencia->text(), line);
        QCOMPARE(list.lblLinha->text(), QStringLiteral("Total Líquido: 02/06/2026"));
    }

    void listsEachRowWithTheSignOfTheLine()
    {
        TF_ItensDoTotal list(netLine("710.00"));
        QCOMPARE(list.gridItens->model()->rowCount(), 3);
        QCOMPARE(list.gridItens->model()->columnCount(), 6 + kAmountCount);
        QCOMPARE(list.gridItens->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Origem"));
        QCOMPARE(list.gridItens->model()
                     ->headerData(TF_ItensDoTotal::amountColumn(Amount::Margem), Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Margem de Contribuição"));
        QCOMPARE(shownAt(list, 1, Amount::VendaBruta), QStringLiteral("1.114,00"));
        QCOMPARE(shownAt(list, 2, Amount::VendaBruta), QStringLiteral("-500,00"));
        QCOMPARE(shownAt(list, 2, Amount::Margem), QStringLiteral("-295,00"));
    }

    void sortsByAColumnsValue()
    {
        TF_ItensDoTotal list(netLine("710.00"));
        const int gross = TF_ItensDoTotal::amountColumn(Amount::VendaBruta);
        list.gridItens->sortByColumn(gross, Qt::AscendingOrder);
        QCOMPARE(shownAt(list, 0, Amount::VendaBruta), QStringLiteral("-500,00"));
        QCOMPARE(shownAt(list, 1, Amount::VendaBruta), QStringLiteral("96,00"));
        QCOMPARE(shownAt(list, 2, Amount::VendaBruta), QStringLiteral("1.114,00"));
        list.gridItens->sortByColumn(1, Qt::DescendingOrder); // invoice numbers as numbers
        const QAbstractItemModel* grid = list.gridItens->model();
        QCOMPARE(grid->data(grid->index(0, 1)).toString(), QStringLiteral("6002"));
        QCOMPARE(grid->data(grid->index(1, 1)).toString(), QStringLiteral("6001"));
    }

    // The grid's rows in its order, numbers as numbers, into a real file.
    void exportsTheRowsAsShown()
    {
        const QString path = QString::fromStdString(korva::test::outputDir()) + QStringLiteral("/itens_do_total.xlsx");
        QFile::remove(path);
        korva::test::MessageLog messages(MbNo); // not opened afterwards
        TF_ItensDoTotal list(netLine("710.00"));
        list.gridItens->sortByColumn(TF_ItensDoTotal::amountColumn(Amount::VendaBruta), Qt::AscendingOrder);
        list.exportar(path);
        const korva::test::XlsxFile file(path);
        QCOMPARE(file.sheetNames().value(0), QStringLiteral("Relatório"));
        auto cells = file.cells(0);
        QCOMPARE(cells["A1"].value, QStringLiteral("Origem"));
        QCOMPARE(cells["I1"].value, QStringLiteral("Venda Bruta"));
        QCOMPARE(cells["A2"].value, QStringLiteral("DEVOLUÇÃO"));
        QCOMPARE(cells["I2"], (korva::test::XlsxCell{QString(), QStringLiteral("-500"), QString()}));
        QCOMPARE(cells["I4"].value, QStringLiteral("1114"));
        QCOMPARE(cells["B3"], (korva::test::XlsxCell{QString(), QStringLiteral("6002"), QString()}));
        QCOMPARE(cells["Q4"].value.toDouble(), 847.31); // the double nearest to the decimal
    }

    void escCloses()
    {
        TF_ItensDoTotal list(netLine("710.00"));
        QVERIFY(korva::test::showActive(list));
        QTest::keyClick(&list, Qt::Key_Escape);
        QVERIFY(!list.isVisible());
    }
};

KORVA_UI_TEST_MAIN(DrillDownWindowTest)
#include "tst_drill_down_window.moc"
