// The page frame every layout shares: the header block's texts at their
// places and in their fonts, the drawn items, the footer; the logo loaded
// once; the head office, currency line and boxes as the window's options
// make them.
#include "tests/sales_layouts/layout_test.h"

#include "report_engine/report.h"
#include "reports/sales_result/layouts/header_lookups.h"

using namespace korva;
using namespace korva::test;
using korva::report::ItemKind;

namespace {

// An expected text, with positions in the design's own measure: expectPlaced adds kMargin to x and
// top before comparing them with the page, so entries are written without the margin.
struct Placed {
    const char* text;
    // A value other than 'L' is taken as the right edge.
    char edge;  // 'L': left edge at x; 'R': right edge at x
    double x;   // design mm from the left margin
    double top; // design mm from the page's top margin
    double size;
    bool bold;
    bool italic;
};

// One placement of `p.text` on page 1 at its top; its edge and font.
void expectPlaced(const report::Document& doc, const Placed& p)
{
    // The failure message at the end gives only the height, so the trace is what tells which text
    // was missing.
    SCOPED_TRACE(p.text);
    // A text can stand on the page several times: "<Todas>" is expected at 25.9, 32.8, 36.2 and
    // 46.3. The height alone picks the one meant, so a text printed twice at one height is judged
    // by the first found.
    for (const Spot& s : spotsOf(doc, QString::fromUtf8(p.text))) {
        if (s.page != 1 || std::abs(s.rect.top() - (p.top + kMargin)) > kTolerance)
            continue;
        // Only the named edge is compared. It holds whatever the text's width, which moves just
        // the other edge.
        EXPECT_NEAR(p.edge == 'L' ? s.rect.left() : s.rect.right(), p.x + kMargin, kTolerance);
        EXPECT_EQ(s.style.font.size, p.size);
        EXPECT_EQ(s.style.font.bold, p.bold);
        EXPECT_EQ(s.style.font.italic, p.italic);
        // The first match settles the entry, even when its edge or font failed above; the failure
        // below is left for a text with no match at that height on page 1.
        return;
    }
    ADD_FAILURE() << "not printed at " << p.top;
}

} // namespace

// One printed document serves the whole test: its texts are found by height, the logo, rule and
// frame by their kind, and the two check boxes by their order on the page.
TEST_F(LayoutTest, HeaderBlockAndFooterAtTheirPlaces)
{
    const auto doc = printDetailed();
    // The footer band starts 5.8 mm above the bottom margin: at 191.9 mm.
    const double footer = 210 - 2 * kMargin - 5.8 + 0.5;
    // In the header's two columns a caption is held by its right edge and its value by its left,
    // so the gap between them is fixed: 22.8 to 23.8 on the left side, 167.3 to 168.5 on the
    // right. The period is three separate texts, the two dates and the "a" between them. Since top
    // counts from the top margin, the footer's height above takes both margins off the page's 210
    // mm.
    const Placed placed[] = {
        {.text = "Demonstrativo de Resultado de Venda",
         .edge = 'R',
         .x = 283.6,
         .top = 15.9,
         .size = 16,
         .bold = true,
         .italic = false},
        {.text = "Empresa:", .edge = 'R', .x = 22.8, .top = 25.9, .size = 7, .bold = false, .italic = true},
        {.text = "<Todas>", .edge = 'L', .x = 23.8, .top = 25.9, .size = 7, .bold = true, .italic = false},
        {.text = "Almoxarifado Custo:", .edge = 'R', .x = 167.3, .top = 25.9, .size = 7, .bold = false, .italic = true},
        {.text = "1 - CAMARA FRIA", .edge = 'L', .x = 168.5, .top = 25.9, .size = 7, .bold = true, .italic = false},
        {.text = "Agente:", .edge = 'R', .x = 22.8, .top = 29.4, .size = 7, .bold = false, .italic = true},
        {.text = "<Todos>", .edge = 'L', .x = 23.8, .top = 29.4, .size = 7, .bold = true, .italic = false},
        {.text = "Período:", .edge = 'R', .x = 167.3, .top = 29.4, .size = 7, .bold = false, .italic = true},
        {.text = "02/06/2026", .edge = 'L', .x = 168.5, .top = 29.4, .size = 7, .bold = true, .italic = false},
        {.text = "a", .edge = 'L', .x = 186.8, .top = 29.4, .size = 7, .bold = true, .italic = false},
        {.text = "04/06/2026", .edge = 'L', .x = 188.9, .top = 29.4, .size = 7, .bold = true, .italic = false},
        {.text = "Matriz:", .edge = 'R', .x = 22.8, .top = 32.8, .size = 7, .bold = false, .italic = true},
        {.text = "<Todas>", .edge = 'L', .x = 23.8, .top = 32.8, .size = 7, .bold = true, .italic = false},
        {.text = "Moeda:", .edge = 'R', .x = 167.3, .top = 32.8, .size = 7, .bold = false, .italic = true},
        {.text = "R$ - REAL", .edge = 'L', .x = 168.5, .top = 32.8, .size = 7, .bold = true, .italic = false},
        {.text = "Cliente:", .edge = 'R', .x = 22.8, .top = 36.2, .size = 7, .bold = false, .italic = true},
        {.text = "Região Venda:", .edge = 'R', .x = 167.3, .top = 36.2, .size = 7, .bold = false, .italic = true},
        {.text = "<Todas>", .edge = 'L', .x = 168.5, .top = 36.2, .size = 7, .bold = true, .italic = false},
        {.text = "Pedido:", .edge = 'R', .x = 22.8, .top = 39.4, .size = 7, .bold = false, .italic = true},
        {.text = "Categoria Pedido:", .edge = 'R', .x = 167.3, .top = 39.4, .size = 7, .bold = false, .italic = true},
        {.text = "Linha:", .edge = 'R', .x = 22.8, .top = 42.9, .size = 7, .bold = false, .italic = true},
        {.text = "<Todos>", .edge = 'L', .x = 23.8, .top = 42.9, .size = 7, .bold = true, .italic = false},
        {.text = "Tipo Cliente:", .edge = 'R', .x = 167.3, .top = 42.9, .size = 7, .bold = false, .italic = true},
        {.text = "Produto:", .edge = 'R', .x = 22.8, .top = 46.3, .size = 7, .bold = false, .italic = true},
        {.text = "Vendas", .edge = 'L', .x = 112.7, .top = 46.3, .size = 7, .bold = false, .italic = false},
        {.text = "Transferência", .edge = 'L', .x = 127.8, .top = 46.3, .size = 7, .bold = false, .italic = false},
        {.text = "Tabela Preço:", .edge = 'R', .x = 167.3, .top = 46.3, .size = 7, .bold = false, .italic = true},
        {.text = "<Todas>", .edge = 'L', .x = 168.5, .top = 46.3, .size = 7, .bold = true, .italic = false},
        {.text = "VEN50", .edge = 'R', .x = 285.0, .top = 44.6, .size = 11, .bold = true, .italic = false},
        {.text = "VELQUORA Software", .edge = 'L', .x = 0, .top = footer, .size = 8, .bold = false, .italic = false},
        {.text = "Emissão:", .edge = 'L', .x = 187.1, .top = footer, .size = 8, .bold = false, .italic = false},
        {.text = "30/06/2026 08:15", .edge = 'L', .x = 202.4, .top = footer, .size = 8, .bold = false, .italic = false},
        {.text = "Página:", .edge = 'L', .x = 262.2, .top = footer, .size = 8, .bold = false, .italic = false},
        {.text = "1", .edge = 'R', .x = 279.9, .top = footer, .size = 8, .bold = false, .italic = false},
    };
    for (const Placed& p : placed)
        expectPlaced(*doc, p);
    // The footer line must name the database user of the session, which depends on where the tests
    // run, so it is asked of the connection and not written here.
    EXPECT_EQ(lineOf(*doc, QStringLiteral("VELQUORA Software")).at(0).toStdString(),
              conn_.scalar("SELECT session_user").value());

    // Pages are indexed from 0 here, while Spot numbers them from 1: this is the page expectPlaced
    // calls 1.
    const auto page = doc->page(0);
    // Gives the first item of a kind in the page's order, so the expectations below also depend on
    // the rule and the frame coming before any other line or box.
    auto first = [&](ItemKind kind) {
        for (const report::DisplayItem& item : page->items())
            if (item.kind == kind)
                return report::Page::rectMm(item);
        // With no such item the empty rectangle has width 0, which fails the width expectations
        // below without ending the test.
        return QRectF();
    };
    // Positions take kMargin, widths and heights don't. The logo ends at 0.8 + 23.5 = 24.3 mm,
    // just above the rule at 24.9.
    const QRectF logo = first(ItemKind::Image);
    EXPECT_NEAR(logo.left(), 3.2 + kMargin, kTolerance);
    EXPECT_NEAR(logo.top(), 0.8 + kMargin, kTolerance);
    EXPECT_NEAR(logo.width(), 37.6, kTolerance);
    EXPECT_NEAR(logo.height(), 23.5, kTolerance);
    const QRectF rule = first(ItemKind::Line);
    EXPECT_NEAR(rule.top(), 24.9 + kMargin, kTolerance);
    EXPECT_NEAR(rule.width(), 284.3, kTolerance);
    // The frame round the text "VEN50": it spans 269.1 to 285.0 mm, and 285.0 is also the right
    // edge expected of the text.
    const QRectF ven50 = first(ItemKind::Box);
    EXPECT_NEAR(ven50.left(), 269.1 + kMargin, kTolerance);
    EXPECT_NEAR(ven50.top(), 43.9 + kMargin, kTolerance);
    EXPECT_NEAR(ven50.width(), 15.9, kTolerance);
    EXPECT_NEAR(ven50.height(), 6.3, kTolerance);
    std::vector<std::pair<double, int>> boxes;
    for (const report::DisplayItem& item : page->items())
        if (item.kind == ItemKind::CheckBox)
            boxes.push_back({report::Page::rectMm(item).left() - kMargin, item.checked});
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(boxes.size(), 2u);
    // Each box stands 3 mm left of its caption: 109.7 for "Vendas" at 112.7, 124.8 for
    // "Transferência" at 127.8.
    EXPECT_NEAR(boxes[0].first, 109.7, kTolerance);
    EXPECT_NEAR(boxes[1].first, 124.8, kTolerance);
}

TEST_F(LayoutTest, LogoIsReadOnceInTheWindowsLifetimeAndAFailureIsNotRetried)
{
    printDetailed();
    print(QStringLiteral("ppReportDevAnalitico"), QStringLiteral("Q_Devolucoes"));
    printDetailed();
    // Three prints of two layouts: reading at each print would give 3.
    EXPECT_EQ(logoReads_, 2) << "once for each layout that printed";

    // Declared before the context and the layouts because the lambda counts through a reference to
    // it.
    int reads = 0;
    LayoutContext failing;
    // The written return type matters: without it the lambda would return a copy of the query, not
    // the fixture's own.
    failing.query = [this](const QString& name) -> Query& { return query(name); };
    failing.print = &print_;
    // Counts before it throws, so a failed attempt is seen. The body returns nothing, so the type
    // has to be written out.
    failing.logo = [&reads]() -> std::optional<QByteArray> {
        ++reads;
        throw std::runtime_error("sem logotipo");
    };
    // A new set of layouts, since the fixture's have already printed and read their logo.
    StatementLayouts layouts(failing);
    report::Report& detailed = layouts.find(QStringLiteral("PPR_ResultadoVenda"))->report();
    // The first run must survive the exception and print without an image; the second must do the
    // same without asking again.
    for (int run = 0; run < 2; ++run) {
        const auto doc = detailed.generate();
        for (const report::DisplayItem& item : doc->page(0)->items())
            EXPECT_NE(item.kind, ItemKind::Image);
    }
    // A second try would make it 2; 0 would mean the missing image proved nothing, as the logo was
    // never asked for.
    EXPECT_EQ(reads, 1);
}

// The header's own texts for the window's options: the head office, the
// currency line (the conversion's quote is the one of its day), the boxes.
TEST_F(LayoutTest, HeadOfficeCurrencyLineAndBoxesFollowTheWindow)
{
    struct Case {
        const char* reason;
        // Applied to the opening options, so a case states only what it changes.
        std::function<void(StatementPrint&)> set;
        const char* headOffice;
        const char* currencyCaption;
        const char* currencyText;
        std::vector<int> boxes; // "Vendas", "Transferência"
    };
    const Case cases[] = {
        {"the window as it opens", [](StatementPrint&) {}, "<Todas>", "Moeda:", "R$ - REAL", {1, 0}},
        {"a head office and transfers",
         [](StatementPrint& p) {
             p.header.matriz = 100;
             p.header.matrizText = "100";
             p.header.txtMatriz = "CLIENTE A LTDA";
             // The opening value ticks "Vendas" alone, 1 ticks "Transferência" alone and 2,
             // further down, ticks both.
             p.filters.vendas = 1;
         },
         "100 - CLIENTE A LTDA",
         "Moeda:",
         "R$ - REAL",
         {0, 1}},
        // The window pre-fills today's quote (5.50); the statement converted
        // at the quote of 10/03/2026, 5.00, and that is what prints.
        {"converting at the quote of a day, sales and transfers",
         [](StatementPrint& p) {
             p.filters.moeda = 1;
             p.filters.filtrarMoeda = 0;
             p.filters.converterPara = 2;
             // Mode 0 takes the quote of dataCotacao, mode 1 in the cases below takes valorCotacao
             // as typed.
             p.filters.converterParaModo = 0;
             p.filters.dataCotacao = QDate(2026, 3, 10);
             // Differs from the day's quote on purpose: 5,50 on the page would show that the wrong
             // one was printed.
             p.filters.valorCotacao = 5.5;
             p.header.txtConverterPara = "DÓLAR";
             p.filters.vendas = 2;
         },
         "<Todas>",
         "Moeda Convertida:",
         "US$ - DÓLAR      Data: 10/03/2026      Valor Cotação: 5,00",
         {1, 1}},
        {"converting at a typed quote: no date, the quote with every decimal typed",
         [](StatementPrint& p) {
             p.filters.moeda = 1;
             p.filters.filtrarMoeda = 0;
             p.filters.converterPara = 2;
             p.filters.converterParaModo = 1;
             // Set although mode 1 has no use for it: the expected line leaves blanks where the
             // date would stand.
             p.filters.dataCotacao = QDate(2026, 3, 10);
             p.filters.valorCotacao = 5.255;
             p.header.txtConverterPara = "DÓLAR";
         },
         "<Todas>",
         "Moeda Convertida:",
         "US$ - DÓLAR      Data:                 Valor Cotação: 5,255",
         {1, 0}},
        {"a typed quote of four decimals",
         [](StatementPrint& p) {
             p.filters.moeda = 1;
             p.filters.filtrarMoeda = 0;
             p.filters.converterPara = 2;
             p.filters.converterParaModo = 1;
             p.filters.valorCotacao = 5.4321;
             p.header.txtConverterPara = "DÓLAR";
         },
         "<Todas>",
         "Moeda Convertida:",
         "US$ - DÓLAR      Data:                 Valor Cotação: 5,4321",
         {1, 0}},
        {"a whole typed quote keeps two decimals",
         [](StatementPrint& p) {
             p.filters.moeda = 1;
             p.filters.filtrarMoeda = 0;
             p.filters.converterPara = 2;
             p.filters.converterParaModo = 1;
             // Two decimals are the least that print, so 5 gives 5,00, while 5.255 and 5.4321
             // above keep their three and four.
             p.filters.valorCotacao = 5;
             p.header.txtConverterPara = "DÓLAR";
         },
         "<Todas>",
         "Moeda Convertida:",
         "US$ - DÓLAR      Data:                 Valor Cotação: 5,00",
         {1, 0}},
        {"a currency not on file has no symbol",
         [](StatementPrint& p) {
             // Neither a symbol nor a name is left to print, so only the separator between them
             // remains.
             p.filters.filtrarMoeda = 9;
             p.header.txtFiltrarMoeda = "";
         },
         "<Todas>",
         "Moeda:",
         " - ",
         {1, 0}},
    };
    // Without this copy one case's options would carry into the next: vendas = 2 of the dated
    // conversion would tick both boxes in the typed one, which expects {1, 0}.
    const StatementPrint opening = print_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        print_ = opening;
        c.set(print_);
        const auto doc = printDetailed();
        // value(0) gives an empty string when the line has no text, so a missing line fails the
        // comparison and the remaining cases still run.
        EXPECT_EQ(lineOf(*doc, QStringLiteral("Matriz:")).value(0), QString::fromUtf8(c.headOffice));
        EXPECT_EQ(lineOf(*doc, QString::fromUtf8(c.currencyCaption)).value(0), QString::fromUtf8(c.currencyText));
        std::vector<int> boxes;
        for (const report::DisplayItem& item : doc->page(0)->items())
            if (item.kind == ItemKind::CheckBox)
                boxes.push_back(item.checked);
        // Comparing whole vectors checks the number of boxes as well as their ticks.
        EXPECT_EQ(boxes, c.boxes);
    }
}

// The window, korva_report and the benchmarks look the currency line's facts
// up before the first page; the pages print those, without asking the
// database while they are made.
TEST_F(LayoutTest, CurrencyFactsLookedUpBeforePrintingAreWhatThePagesPrint)
{
    print_.filters.moeda = 1;
    print_.filters.filtrarMoeda = 0;
    print_.filters.converterPara = 2;
    print_.filters.converterParaModo = 0;
    print_.filters.dataCotacao = QDate(2026, 3, 10);
    print_.header.txtConverterPara = QStringLiteral("DÓLAR");
    // The lookup gets the filters only; the currency's name isn't among its results and reaches
    // the page from the header's txtConverterPara.
    const CurrencyFacts looked = lookUpCurrencyFacts(print_.filters);
    EXPECT_EQ(looked.symbol, QStringLiteral("US$"));
    // Fatal, because the quote is dereferenced next.
    ASSERT_TRUE(looked.quote);
    EXPECT_EQ(looked.quote->toString(), QStringLiteral("5.00"));

    // Facts no database holds: only the handed ones can print.
    print_.currencyFacts = CurrencyFacts{QStringLiteral("XX$"), Decimal::parse(u"7.25")};
    // Had the pages looked the facts up again, they would print US$ and 5,00 as found above.
    const auto doc = printDetailed();
    // Symbol and quote come from the facts handed over, the date and the name still from the
    // window's options.
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Moeda Convertida:")).value(0),
              QStringLiteral("XX$ - DÓLAR      Data: 10/03/2026      Valor Cotação: 7,25"));
}
