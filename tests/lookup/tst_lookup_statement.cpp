// Statement building of the lookups: the shape with its two marker lines, the
// search condition on a bound parameter, orderings, the active-flag line.
#include "lookup/lookup_statement.h"

#include <QTest>

using namespace korva;

Q_DECLARE_METATYPE(korva::SearchOperator)
Q_DECLARE_METATYPE(korva::LetterCase)
Q_DECLARE_METATYPE(korva::WordSearchMode)

class LookupStatementTest : public QObject {
    Q_OBJECT

private slots:
    void shape_data()
    {
        QTest::addColumn<QString>("orderField");
        QTest::addColumn<QStringList>("expected");
        const QString sql = QStringLiteral("select codigo \"Código\"\n  from t");
        QTest::newRow("no ordering")
            << "" << QStringList{"SELECT * FROM (", sql, ") pesquisa", "/* Clausula WHERE */", "/* Clausula ORDER BY */"};
        QTest::newRow("ordering trimmed and quoted")
            << " Descrição " << QStringList{"SELECT * FROM (", sql, ") pesquisa", "/* Clausula WHERE */",
                                            "/* Clausula ORDER BY */", "ORDER BY \"Descrição\""};
    }
    void shape()
    {
        QFETCH(QString, orderField);
        QFETCH(QStringList, expected);
        QCOMPARE(lookupStatement(QStringLiteral("select codigo \"Código\"\n  from t"), orderField), expected);
    }

    void condition_data()
    {
        QTest::addColumn<SearchOperator>("operador");
        QTest::addColumn<LetterCase>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("valor");
        QTest::newRow("contains, upper case: the column's text upper-cased")
            << SearchOperator::Contains << LetterCase::Upper << " ab " << "WHERE Upper(\"Descrição\"::text) LIKE :korva_pesquisa"
            << "%AB%";
        QTest::newRow("starts, lower case") << SearchOperator::StartsWith << LetterCase::Lower << "CÂM"
                                             << "WHERE Lower(\"Descrição\"::text) LIKE :korva_pesquisa" << "câm%";
        QTest::newRow("ends, as typed: still a text match")
            << SearchOperator::EndsWith << LetterCase::AsTyped << "Fria" << "WHERE \"Descrição\"::text LIKE :korva_pesquisa"
            << "%Fria";
        // Compared in the column's own type, as the database reads the text.
        QTest::newRow("comparison as typed") << SearchOperator::GreaterOrEqual << LetterCase::AsTyped << "10"
                                             << "WHERE \"Descrição\" >= :korva_pesquisa" << "10";
        QTest::newRow("different, upper case") << SearchOperator::NotEqual << LetterCase::Upper << "x"
                                               << "WHERE Upper(\"Descrição\"::text) <> :korva_pesquisa" << "X";
        // A quote is text like any other: it never reaches the statement.
        QTest::newRow("quote in the text") << SearchOperator::Contains << LetterCase::Upper << "d'água"
                                           << "WHERE Upper(\"Descrição\"::text) LIKE :korva_pesquisa" << "%D'ÁGUA%";
        QTest::newRow("empty text matches every non-null value")
            << SearchOperator::Contains << LetterCase::AsTyped << "" << "WHERE \"Descrição\"::text LIKE :korva_pesquisa" << "%%";
    }
    void condition()
    {
        QFETCH(SearchOperator, operador);
        QFETCH(LetterCase, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, linha);
        QFETCH(QString, valor);
        const SearchCondition c = searchCondition(QStringLiteral("Descrição"), operador, caixa, texto);
        QCOMPARE(c.line, linha);
        QCOMPARE(c.value, valor);
    }

    void quotedColumnName()
    {
        QCOMPARE(quotedIdentifier(QStringLiteral("a\"; drop table x; --")), QStringLiteral("\"a\"\"; drop table x; --\""));
        QCOMPARE(searchCondition(QStringLiteral("Nome \"curto\""), SearchOperator::Equal, LetterCase::AsTyped, "x").line,
                 QStringLiteral("WHERE \"Nome \"\"curto\"\"\" = :korva_pesquisa"));
    }

    void operatorCaptions()
    {
        const QStringList captions{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
        for (const QString& caption : captions)
            QCOMPARE(operatorCaption(operatorOfCaption(caption)), caption);
    }

    // Search and ordering each replace only their own lines, in any order.
    void searchAndOrderingKeepEachOther()
    {
        QStringList lines = lookupStatement(QStringLiteral("select 1 a"));
        replaceCondition(lines, QStringLiteral("WHERE a = 1"));
        replaceOrdering(lines, QStringLiteral("a"));
        replaceCondition(lines, QStringLiteral("WHERE a = 2"));
        QCOMPARE(lines, (QStringList{"SELECT * FROM (", "select 1 a", ") pesquisa", "/* Clausula WHERE */",
                                     "WHERE a = 2", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
        replaceOrdering(lines, QStringLiteral("b"));
        replaceCondition(lines, QString());
        QCOMPARE(lines, (QStringList{"SELECT * FROM (", "select 1 a", ") pesquisa", "/* Clausula WHERE */",
                                     "/* Clausula ORDER BY */", "ORDER BY \"b\""}));
    }

    void activeFlagLines_data()
    {
        QTest::addColumn<bool>("ativos");
        QTest::addColumn<bool>("inativos");
        QTest::addColumn<QString>("linha");
        QTest::newRow("active only") << true << false << " AND \"ativo\" = 1 ";
        QTest::newRow("inactive only") << false << true << " AND \"ativo\" = 0 ";
        QTest::newRow("both: no restriction") << true << true << "";
    }
    void activeFlagLines()
    {
        QFETCH(bool, ativos);
        QFETCH(bool, inativos);
        QFETCH(QString, linha);
        QCOMPARE(activeFlagLine(QStringLiteral("ativo"), ativos, inativos), linha);
        QStringList lines = reportLookupStatement(QStringLiteral("select 1 ativo"));
        replaceCondition(lines, QStringLiteral("WHERE x"));
        replaceTail(lines, activeFlagLine(QStringLiteral("ativo"), ativos, inativos));
        QCOMPARE(lines, (QStringList{"SELECT T.*  FROM (", "select 1 ativo", ") T ", "/* Clausula WHERE */", "WHERE x",
                                     "/* Clausula ORDER BY */", linha}));
    }

    void firstGenerationSearchValue_data()
    {
        QTest::addColumn<WordSearchMode>("modo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("content") << WordSearchMode::Contains << "%CÂMARA%";
        QTest::newRow("starts") << WordSearchMode::StartsWith << "CÂMARA%";
        QTest::newRow("ends") << WordSearchMode::EndsWith << "%CÂMARA";
    }
    void firstGenerationSearchValue()
    {
        QFETCH(WordSearchMode, modo);
        QFETCH(QString, valor);
        QCOMPARE(wordSearchValue(QStringLiteral(" câmara "), modo), valor);
    }

    void firstGenerationOrdering_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no ordering yet: ascending")
            << "select a \"Nome\" from t where a like :WordSearch"
            << "select a \"Nome\" from t where a like :WordSearch\nORDER BY \"Nome\" ASC /* ORDER ASC */";
        QTest::newRow("ascending on the column: descending")
            << "select a \"Nome\" from t where a like :WordSearch\nORDER BY \"Nome\" ASC /* ORDER ASC */"
            << "select a \"Nome\" from t where a like :WordSearch\nORDER BY \"Nome\" DESC /* ORDER DESC */";
        QTest::newRow("descending: ascending again")
            << "select a \"Nome\" from t\nORDER BY \"Nome\" DESC /* ORDER DESC */"
            << "select a \"Nome\" from t\nORDER BY \"Nome\" ASC /* ORDER ASC */";
        QTest::newRow("another column: ascending on the clicked one")
            << "select a \"Nome\", b from t order by b" << "select a \"Nome\", b from t\nORDER BY \"Nome\" ASC /* ORDER ASC */";
        QTest::newRow("the column with no direction: no ordering")
            << "select a \"Nome\" from t order by \"Nome\"" << "select a \"Nome\" from t ";
        // An ORDER BY inside a sub-select before the WHERE stays.
        QTest::newRow("ordering of a sub-select kept")
            << "select * from (select a \"Nome\" from t order by a) s where 1 = 1"
            << "select * from (select a \"Nome\" from t order by a) s where 1 = 1\nORDER BY \"Nome\" ASC /* ORDER ASC */";
    }
    void firstGenerationOrdering()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(toggledOrdering(sql, QStringLiteral("Nome")), expected);
    }
};

QTEST_APPLESS_MAIN(LookupStatementTest)
#include "tst_lookup_statement.moc"
