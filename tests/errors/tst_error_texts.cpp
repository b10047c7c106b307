// The texts of the exception dialog: memo lines, what support gets, and the
// exact text of "Copiar informações técnicas".
#include "errors/technical_text.h"

#include "data/database_error.h"

#include <QTest>

#include <stdexcept>

using namespace korva;

class ErrorTextsTest : public QObject {
    Q_OBJECT

private slots:
    void memoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("null message: empty memo") << QString() << QStringList();
        QTest::newRow("one line") << "Registro já cadastrado." << QStringList{"Registro já cadastrado."};
        QTest::newRow("a final break adds no line") << "linha\n" << QStringList{"linha"};
        QTest::newRow("every kind of break ends a line")
            << "um\r\ndois\ntrês\rquatro" << QStringList{"um", "dois", "três", "quatro"};
        QTest::newRow("an empty line inside stays") << "um\n\ntrês" << QStringList{"um", "", "três"};
    }
    void memoLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(textLines(text), lines);
    }

    void clipboardText_data()
    {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("technical");
        QTest::addColumn<QString>("expected");
        // The shown message ends with its own break, then its item's break and
        // the empty item: two empty lines before the second header.
        QTest::newRow("two-line message")
            << QStringList{"Cliente bloqueado.", "Procure o financeiro."}
            << "ERROR:  KORVA-20001: Cliente bloqueado."
            << "****** Mensagem Exibida ******\r\nCliente bloqueado.\r\nProcure o financeiro.\r\n\r\n\r\n"
               "****** Mensagem Técnica ******\r\nERROR:  KORVA-20001: Cliente bloqueado.\r\n";
        QTest::newRow("empty message, technical text of several lines")
            << QStringList() << "ERROR:  division by zero\nSQLSTATE: 22012"
            << "****** Mensagem Exibida ******\r\n\r\n\r\n"
               "****** Mensagem Técnica ******\r\nERROR:  division by zero\r\nSQLSTATE: 22012\r\n";
    }
    void clipboardText()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, technical);
        QFETCH(QString, expected);
        QCOMPARE(technicalInformationText(shown, technical), expected);
    }

    void technicalMessages_data()
    {
        QTest::addColumn<bool>("fromDatabase");
        QTest::addColumn<QString>("expected");
        QTest::newRow("database error: message, SQLSTATE and statement")
            << true << "ERROR:  division by zero\nSQLSTATE: 22012\nInstrução SQL:\nselect 1 /\n       0";
        QTest::newRow("any other error: its message") << false << "ERROR:  division by zero";
    }
    void technicalMessages()
    {
        QFETCH(bool, fromDatabase);
        QFETCH(QString, expected);
        const QString message = QStringLiteral("ERROR:  division by zero");
        if (fromDatabase)
            QCOMPARE(technicalMessage(DatabaseError(message, QStringLiteral("22012"),
                                                   QStringLiteral("select 1 /\r\n       0"))),
                     expected);
        else
            QCOMPARE(technicalMessage(std::runtime_error(message.toStdString())), expected);
    }
};

QTEST_APPLESS_MAIN(ErrorTextsTest)
#include "tst_error_texts.moc"
