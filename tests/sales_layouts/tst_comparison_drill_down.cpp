// From a line of the pages "Comparativo" and of the chart to its invoice
// items, on the two months of tests/queries/fixtures/comparativo.sql
// (February 2026 against January): each row lists the items whose sum it
// prints, the compared period's with a minus sign in a difference, and the
// February item without client (12104, FRANGO 50,00) in none.
#include "tests/sales_layouts/layout_test.h"

#include "reports/sales_result/layouts/statement_layout.h"

#include <algorithm>

using namespace korva;
using namespace korva::test;

namespace {

constexpr double kRowHeight = 3.6;

enum class Rows { Atual, Anterior, Diferenca, Percentual };

struct RowCase {
    const char* reason;
    const char* descricao;  // printed on the line's first row
    std::size_t occurrence; // among the placements on the pages
    Rows row;
    std::size_t items;
    std::size_t deducted;
    const char* gross; // the signed sum of the items' gross sales
};

class ComparisonDrillDownTest : public LayoutTest {
protected:
    ComparisonDrillDownTest()
    {
        period("01/02/2026", "28/02/2026");
        print_.compararInicial = QDate(2026, 1, 1);
        print_.compararFinal = QDate(2026, 1, 31);
        doc_ = print(kLayout, QStringLiteral("Q_RelatorioSintetico"));
    }

    // The placements of `text` on the pages from the one titled `from` on,
    // before the one titled `to`.
    std::vector<Spot> spotsBetween(const QString& text, const QString& from, const QString& to) const
    {
        const int first = spotOf(*doc_, from).page;
        const int last = spotOf(*doc_, to).page;
        std::vector<Spot> found;
        for (const Spot& s : spotsOf(*doc_, text))
            if (s.page >= first && s.page < last)
                found.push_back(s);
        return found;
    }

    // The items behind the row `row` rows below the spot, as the preview asks.
    std::optional<DrillDown> behind(const Spot& spot, int row)
    {
        const double y = spot.rect.center().y() + row * kRowHeight;
        const report::LineRows* line = doc_->page(spot.page - 1)->lineRowsAt(y);
        if (!line)
            return std::nullopt;
        return layouts_->find(kLayout)->openLine(*line, y);
    }

    // The case's row on the pages from the one titled `from` to the one titled `to`.
    void check(const RowCase& c, const QString& from, const QString& to)
    {
        SCOPED_TRACE(c.reason);
        const auto spots = spotsBetween(QString::fromUtf8(c.descricao), from, to);
        ASSERT_GT(spots.size(), c.occurrence);
        const auto drill = behind(spots[c.occurrence], int(c.row));
        if (c.row == Rows::Percentual) {
            EXPECT_FALSE(drill) << "a row of percentages sums no items";
            return;
        }
        ASSERT_TRUE(drill);
        EXPECT_EQ(drill->items.size(), c.items);
        EXPECT_EQ(std::size_t(std::count_if(drill->items.begin(), drill->items.end(),
                                            [](const DrillItem& i) { return i.sign < 0; })),
                  c.deducted);
        EXPECT_EQ(signedSums(drill->items)[std::size_t(Figure::VendaBruta)].rounded(2).toString(),
                  QString::fromLatin1(c.gross));
        EXPECT_TRUE(differences(*drill).empty()) << conferencia(*drill).toStdString();
        for (const DrillItem& item : drill->items) {
            EXPECT_NE(item.nota, QStringLiteral("12104")) << "an item without client is in no line";
            // Each item names its period; the compared one's is deducted in a difference.
            const bool january = item.data.month() == 1;
            EXPECT_EQ(item.origem,
                      january ? QStringLiteral("01/01/2026 a 31/01/2026") : QStringLiteral("01/02/2026 a 28/02/2026"));
            EXPECT_EQ(item.sign, january && c.row == Rows::Diferenca ? -1 : 1) << item.nota.toStdString();
        }
    }

    static inline const QString kLayout = QStringLiteral("PPR_ResultadoVendaSintetico");
    std::shared_ptr<report::Document> doc_;
};

} // namespace

// February: 12101 (client 100, agent 1, PICANHA, 400,00), 12102 (101, agent
// 2, LINGUICA, 200,00), 12103 (102, agent 2, ALCATRA, 20,00); January: 12001
// (100, agent 1, PICANHA, 300,00), 12002 (100, agent 1, FRANGO, 100,00).
TEST_F(ComparisonDrillDownTest, EachRowOfEachLineListsTheItemsItSums)
{
    const RowCase cases[] = {
        {"BOVINOS in February: PICANHA and ALCATRA", "10 - BOVINOS", 0, Rows::Atual, 2, 0, "420.00"},
        {"BOVINOS in January: PICANHA", "10 - BOVINOS", 0, Rows::Anterior, 1, 0, "300.00"},
        {"BOVINOS' difference: January's item deducted", "10 - BOVINOS", 0, Rows::Diferenca, 3, 1, "120.00"},
        {"BOVINOS' difference in percent", "10 - BOVINOS", 0, Rows::Percentual, 0, 0, ""},
        {"AVES in February only without client: none", "30 - AVES", 0, Rows::Atual, 0, 0, "0.00"},
        {"AVES in January", "30 - AVES", 0, Rows::Anterior, 1, 0, "100.00"},
        {"AVES' difference", "30 - AVES", 0, Rows::Diferenca, 1, 1, "-100.00"},
        {"SUINOS, February only", "20 - SUINOS", 0, Rows::Atual, 1, 0, "200.00"},
        {"SUINOS had no January", "20 - SUINOS", 0, Rows::Anterior, 0, 0, "0.00"},
        {"agent 1 in February: 12104 has no client", "1 - ANA REPRESENTACOES", 0, Rows::Atual, 1, 0, "400.00"},
        {"agent 1's difference", "1 - ANA REPRESENTACOES", 0, Rows::Diferenca, 3, 2, "0.00"},
        {"agent 2, February only", "2 - BRUNO REPRESENTACOES", 0, Rows::Atual, 2, 0, "220.00"},
        {"agent 2's difference", "2 - BRUNO REPRESENTACOES", 0, Rows::Diferenca, 2, 0, "220.00"},
        {"client 100 in January: both items", "100 - A", 0, Rows::Anterior, 2, 0, "400.00"},
        {"client 100's difference", "100 - A", 0, Rows::Diferenca, 3, 2, "0.00"},
        {"client 102: a loss", "102 - B", 0, Rows::Atual, 1, 0, "20.00"},
        {"the product lines' total in February", "Total", 0, Rows::Atual, 3, 0, "620.00"},
        {"the product lines' total's difference", "Total", 0, Rows::Diferenca, 5, 2, "220.00"},
        {"the agents' total in January", "Total", 1, Rows::Anterior, 2, 0, "400.00"},
        {"the clients' total's difference", "Total", 2, Rows::Diferenca, 5, 2, "220.00"},
    };
    for (const RowCase& c : cases)
        check(c, QStringLiteral("Comparativo"), QStringLiteral("Margem por Linha de Produto"));
}

// The chart's bars are the statement's period alone.
TEST_F(ComparisonDrillDownTest, EachBarOfTheChartListsItsPeriodsItems)
{
    const RowCase cases[] = {
        {"BOVINOS' bars", "10 - BOVINOS", 0, Rows::Atual, 2, 0, "420.00"},
        {"SUINOS' bars", "20 - SUINOS", 0, Rows::Atual, 1, 0, "200.00"},
        {"agent 1's bars", "1 - ANA REPRESENTACOES", 0, Rows::Atual, 1, 0, "400.00"},
        {"agent 2's bars", "2 - BRUNO REPRESENTACOES", 0, Rows::Atual, 2, 0, "220.00"},
    };
    for (const RowCase& c : cases)
        check(c, QStringLiteral("Margem por Linha de Produto"), QStringLiteral("Conciliação"));
}
