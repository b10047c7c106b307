// Every page of each layout's PDF, rendered at 100 dpi, is the page Qt's own
// PDF engine draws from the same display lists, up to anti-aliasing, and
// reads back with the same words.
#include "tests/sales_layouts/layout_test.h"

#include "tests/support/pdf_pages.h"

#include <QDir>

using namespace korva;
using namespace korva::test;

namespace {

class StatementPagesTest : public LayoutTest {};

TEST_F(StatementPagesTest, EveryLayoutsPagesAreQtsPages)
{
    const struct {
        const char* layout;
        const char* query;
        const char* from;
        const char* to;
    } layouts[] = {
        {"PPR_ResultadoVenda", "Q_Relatorio", "02/06/2026", "04/06/2026"},
        {"PPR_ResultadoVendaSintetico", "Q_RelatorioSintetico", "01/07/2026", "31/07/2026"},
        {"PPR_ResultadoVendaSinteticoCliente", "Q_RelatorioSinteticoCliente", "01/07/2026", "31/07/2026"},
        {"PPR_ResultadoVendaResumo", "Q_RelatorioSomenteResumo", "01/07/2026", "31/07/2026"},
        {"ppReportDevAnalitico", "Q_Devolucoes", "02/06/2026", "10/06/2026"},
        {"ppReportDevSintetico", "Q_DevolucaoSintetico", "02/06/2026", "10/06/2026"},
        {"ppReportDevSinteticoCliente", "Q_DevolucaoSinteticoCliente", "02/06/2026", "10/06/2026"},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        // The period goes in before the print, because the Subject checked below must carry these
        // same two dates.
        period(l.from, l.to);
        const auto document = print(QLatin1String(l.layout), QLatin1String(l.query));
        // ASSERT leaves the whole test here, since a document without pages would give pages[0]
        // below nothing to read.
        ASSERT_GT(document->pageCount(), 0);
        // The base path has no extension; ".pdf" is added when the document's properties are read
        // back, after the comparison has run.
        const QString base = QDir(QString::fromStdString(outputDir())).filePath(QLatin1String(l.layout));
        const auto pages = compareWithQt(*document, *document, base);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // Counted from 1, so a failure names the page as a reader would.
            SCOPED_TRACE(i + 1);
            // Pixels may differ up to a tolerance, while the words on the next line must match
            // exactly.
            EXPECT_LE(pages[i].pixels, kAntiAliasingPixels);
            EXPECT_EQ(pages[i].words, pages[i].qtWords);
        }
        // Just the first page is searched for the heading.
        EXPECT_TRUE(pages[0].words.contains(QStringLiteral("Demonstrativo")));
        const auto info = pdfInfo(base + QStringLiteral(".pdf"));
        EXPECT_EQ(info.value("Title"), QStringLiteral("Demonstrativo de Resultado de Venda"));
        // For the first layout this is "Período: 02/06/2026 a 04/06/2026", in the day-first form
        // the period was set with.
        EXPECT_EQ(info.value("Subject"),
                  QStringLiteral("Período: %1 a %2").arg(QLatin1String(l.from), QLatin1String(l.to)));
        EXPECT_FALSE(info.value("Author").isEmpty());
    }
}

} // namespace
