/*
 * Prints the statement's layouts on a loaded test database and reads the placed texts back for
 * comparison. The fixture lends its connection to a Database, makes queries by name when a layout
 * asks for them, and keeps the print state that the layouts read through a pointer. Printing opens
 * the queries, writes the captions and then generates the document. The free functions flatten
 * that document into spots, and the lookups by line, position and order work on that list. A
 * lookup that finds nothing returns an empty list or a marker value, so the failing comparison
 * shows what was missing.
 */
#include "tests/sales_layouts/layout_test.h"

#include "data/session.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/run/report_types.h"
#include "tests/support/png_bytes.h"

#include <algorithm>
#include <cmath>

namespace korva::test {

const TestDatabase& layoutDatabase()
{
    static const TestDatabase db("layouts");
    // The comma operator runs the scripts from left to right and ends in true, which gives the
    // static something to hold. Being static, it runs them on the first call and later calls skip
    // them.
    static const bool loaded =
        (db.execFile("tests/queries/fixtures/vendas.sql"), db.execFile("tests/sales_layouts/fixtures/junho.sql"),
         db.execFile("tests/sales_layouts/fixtures/julho.sql"), db.execFile("tests/sales_layouts/fixtures/agosto.sql"),
         db.execFile("tests/queries/fixtures/setembro.sql"), db.execFile("tests/sales_layouts/fixtures/novembro.sql"),
         db.execFile("tests/queries/fixtures/comparativo.sql"), true);
    (void)loaded;
    return db;
}

// The connection must be attached before the company is set, since that call goes through the
// database. Period and captions are defaults that a test may change before it prints.
LayoutTest::LayoutTest(const TestDatabase& database) : conn_(database.moduleConninfo())
{
    db_.attach(conn_.get());
    setCurrentCompany(db_, 1);
    period("02/06/2026", "04/06/2026");
    print_.header.txtMatriz = QStringLiteral("<Todas>");
    print_.header.txtFiltrarMoeda = QStringLiteral("REAL");
    LayoutContext context;
    context.query = [this](const QString& name) -> Query& { return query(name); };
    // The layouts get the address of the print state and callbacks that capture this fixture.
    // Changes a test makes to print_ later are therefore visible to them, and they must not
    // outlive the fixture.
    context.print = &print_;
    context.logo = [this] {
        ++logoReads_;
        return std::optional<QByteArray>(pngBytes(40, 25));
    };
    layouts_ = std::make_unique<StatementLayouts>(context);
}

// Taken down in reverse order of use: the layouts hold references to the queries, and the queries
// were made on the database. The borrowed connection is detached last, before the members
// themselves are destroyed.
LayoutTest::~LayoutTest()
{
    layouts_.reset();
    queries_.clear();
    db_.detach();
}

// A text that does not match dd/MM/yyyy gives an invalid QDate, not an error. The cost warehouse
// and the currency are set again on each call.
void LayoutTest::period(const char* from, const char* to)
{
    ReportFilters& f = print_.filters;
    f.dataInicial = QDate::fromString(QLatin1String(from), QStringLiteral("dd/MM/yyyy"));
    f.dataFinal = QDate::fromString(QLatin1String(to), QStringLiteral("dd/MM/yyyy"));
    f.codigoAlmoxarifado = 1;
    f.filtrarMoeda = 1;
}

Query& LayoutTest::query(const QString& name)
{
    // Indexing the map inserts an empty pointer for a new name, which is filled once. The Query
    // sits on the heap, so references handed out stay valid as more names are added.
    auto& q = queries_[name];
    if (!q) {
        q = std::make_unique<Query>(db_);
        q->setSql(sqlOf(name));
    }
    return *q;
}

// The first query is opened before its companions, which are found by matching the layout's name
// in the table of report types. A layout without an entry there opens just the first query.
std::shared_ptr<report::Document> LayoutTest::print(const QString& layout, const QString& firstQuery)
{
    AbrirConsulta(query(firstQuery), print_.filters);
    for (const ReportTypeEntry& type : reportTypes())
        if (layoutName(type.layout) == layout)
            for (const QueryStep& companion : type.with)
                AbrirConsulta(query(companion.query), print_.filters);
    layouts_->writeCaptions(QStringLiteral("<Todas>"), QStringLiteral("<Todos>"), QStringLiteral("<Todas>"));
    layouts_->showCurrencyOrPriceTable(print_.filters.exibirTabelaPreco);
    report::Report& report = layouts_->find(layout)->report();
    // A fixed time of printing keeps the printed date the same from run to run.
    report.setPrintDateTime(QDateTime(QDate(2026, 6, 30), QTime(8, 15)));
    return report.generate();
}

// Each spot carries its own text and style and the page's own number, so it can be used after the
// page is released.
std::vector<Spot> spots(const report::Document& document)
{
    std::vector<Spot> out;
    for (int i = 0; i < document.pageCount(); ++i) {
        const auto page = document.page(i);
        for (const report::DisplayItem& item : page->items())
            if (item.kind == report::ItemKind::Text)
                out.push_back({page->number(), report::Page::rectMm(item), QString(page->text(item)),
                               document.style(item.style)});
    }
    return out;
}

std::vector<Spot> spotsOf(const report::Document& document, const QString& text)
{
    std::vector<Spot> out;
    for (Spot& s : spots(document))
        if (s.text == text)
            out.push_back(std::move(s));
    return out;
}

namespace {

// A line is what has its top less than half a millimetre from the given one. The sort is stable,
// so texts with the same left edge stay in drawing order.
std::vector<Spot> spotsOnLine(const report::Document& document, int page, double top)
{
    std::vector<Spot> line;
    for (Spot& s : spots(document))
        if (s.page == page && std::abs(s.rect.top() - top) < 0.5)
            line.push_back(std::move(s));
    std::stable_sort(line.begin(), line.end(),
                     [](const Spot& a, const Spot& b) { return a.rect.left() < b.rect.left(); });
    return line;
}

} // namespace

QStringList lineOf(const report::Document& document, const QString& caption, std::size_t n)
{
    const auto captions = spotsOf(document, caption);
    if (n >= captions.size())
        return {QStringLiteral("<no line '%1' number %2>").arg(caption).arg(n)};
    const Spot& at = captions[n];
    QStringList texts;
    // Texts must start to the right of the caption, which leaves out the caption itself and
    // anything printed to its left.
    for (const Spot& s : spotsOnLine(document, at.page, at.rect.top()))
        if (s.rect.left() > at.rect.left())
            texts << s.text;
    return texts;
}

QStringList textsOnLine(const report::Document& document, int page, double top)
{
    QStringList texts;
    for (const Spot& s : spotsOnLine(document, page, top))
        texts << s.text;
    return texts;
}

Spot spotOf(const report::Document& document, const QString& text, std::size_t n)
{
    const auto all = spotsOf(document, text);
    // Page 0 marks a text that was not found, as real pages count from 1; topOf() turns it into
    // -1.
    return n < all.size() ? all[n] : Spot{0, {}, QStringLiteral("<no '%1' number %2>").arg(text).arg(n), {}};
}

double topOf(const report::Document& document, const QString& text, std::size_t n)
{
    const Spot s = spotOf(document, text, n);
    return s.page ? s.rect.top() : -1;
}

QString joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")); }

// Each marker is searched for after the place of the last one found. A missing marker does not
// move that place: with texts a, b, c, the markers a, x, c report x alone, while b, a report a.
QStringList notInOrder(const report::Document& document, const QStringList& markers)
{
    QStringList missing;
    const auto all = spots(document);
    std::size_t at = 0;
    for (const QString& marker : markers) {
        std::size_t i = at;
        while (i < all.size() && all[i].text != marker)
            ++i;
        if (i == all.size())
            missing << marker;
        else
            at = i + 1;
    }
    return missing;
}

} // namespace korva::test
