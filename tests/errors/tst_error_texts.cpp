// The texts of the exception dialog: memo lines, what support gets, and the
// exact text of "Copiar informações técnicas".
#include "data/database_error.h"
#include "errors/technical_text.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korva;

TEST(ErrorTexts, MemoLines)
{
    const struct {
        const char* reason;
        QString text;
        QStringList lines;
    } rows[] = {
        {"null message: empty memo", QString(), QStringList()},
        {"one line", QStringLiteral("Registro já cadastrado."), {QStringLiteral("Registro já cadastrado.")}},
        {"a final break adds no line", QStringLiteral("linha\n"), {QStringLiteral("linha")}},
        {"every kind of break ends a line",
         QStringLiteral("um\r\ndois\ntrês\rquatro"),
         {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três"), QStringLiteral("quatro")}},
        {"an empty line inside stays",
         QStringLiteral("um\n\ntrês"),
         {QStringLiteral("um"), QString(), QStringLiteral("três")}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(textLines(r.text), r.lines);
    }
}

TEST(ErrorTexts, ClipboardText)
{
    const struct {
        const char* reason;
        QStringList shown;
        QString technical;
        QString expected;
    } rows[] = {
        // The shown message ends with its own break, then its item's break and
        // the empty item: two empty lines before the second header.
        {"two-line message",
         {QStringLiteral("Cliente bloqueado."), QStringLiteral("Procure o financeiro.")},
         QStringLiteral("ERROR:  KORVA-20001: Cliente bloqueado."),
         QStringLiteral("****** Mensagem Exibida ******\r\nCliente bloqueado.\r\nProcure o financeiro.\r\n\r\n\r\n"
                        "****** Mensagem Técnica ******\r\nERROR:  KORVA-20001: Cliente bloqueado.\r\n")},
        {"empty message, technical text of several lines", QStringList(),
         QStringLiteral("ERROR:  division by zero\nSQLSTATE: 22012"),
         QStringLiteral("****** Mensagem Exibida ******\r\n\r\n\r\n"
                        "****** Mensagem Técnica ******\r\nERROR:  division by zero\r\nSQLSTATE: 22012\r\n")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(technicalInformationText(r.shown, r.technical), r.expected);
    }
}

TEST(ErrorTexts, TechnicalMessages)
{
    const QString message = QStringLiteral("ERROR:  division by zero");
    // A database error: message, SQLSTATE and statement.
    EXPECT_EQ(
        technicalMessage(DatabaseError(message, QStringLiteral("22012"), QStringLiteral("select 1 /\r\n       0"))),
        QStringLiteral("ERROR:  division by zero\nSQLSTATE: 22012\nInstrução SQL:\nselect 1 /\n       0"));
    // Any other error: its message.
    EXPECT_EQ(technicalMessage(std::runtime_error(message.toStdString())), message);
}
