/*
 * Checks the data layer's helper functions against a real database: field lookup, configuration,
 * current company, key lists for IN clauses, session parameters and the company logo. The fixture
 * tests work from two sides: the helpers go through the attached database, while host() runs plain
 * SQL in the same session to prepare rows or look at what a helper left behind. Sharing the
 * session matters, because the key lists and the current company belong to it. The IIF test at the
 * end needs no database.
 */
#include "data/database_error.h"
#include "data/helpers.h"
#include "data/query.h"
#include "data/session.h"
#include "tests/data/data_fixture.h"
#include "tests/support/png_bytes.h"

using namespace korva;
using korva::test::AttachedDataBase;
using korva::test::Connection;

using HelperTest = AttachedDataBase;

// Accented letters keep their case: "í" and "ã" stay small in an otherwise capital name. Zero and
// negative codes stand for all companies, whereas a positive code that is not found gives an empty
// name.
TEST_F(HelperTest, NomeEmpresaUpperCasesAToZOnly)
{
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(99), QString());
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    EXPECT_EQ(NomeEmpresa(2), QStringLiteral("ÇA ET Là ALIMENTOS"));
}

// The extra condition contains an OR on purpose. AND binds tighter, so without the brackets "ativo
// is null" would apply on its own and could match rows of other keys.
TEST_F(HelperTest, BuscaCampoNullForNoRowAndErrorsPassOn)
{
    // The key is a double while the column holds codes; a whole number finds its row whichever
    // numeric type carries it.
    const Variant nome = BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("nome"),
                                    QStringLiteral("codigo_almoxarifado"), QString(), Variant::fromDouble(1));
    EXPECT_EQ(nome.toString(), QStringLiteral("Câmara fria 1"));
    EXPECT_TRUE(BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("nome"),
                           QStringLiteral("codigo_almoxarifado"), QString(), Variant::fromInt(2))
                    .isNull());
    // The extra condition joins as "AND (...)".
    EXPECT_TRUE(BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("nome"),
                           QStringLiteral("codigo_almoxarifado"), QStringLiteral("ativo = 0 or ativo is null"),
                           Variant::fromInt(1))
                    .isNull());
    // An expression over DUAL, keyed by the constant 1.
    EXPECT_EQ(BuscaCampo(QStringLiteral("DUAL"), QStringLiteral("2 + 3"), QStringLiteral("1"), QString(),
                         Variant::fromString(QStringLiteral("1")))
                  .toInt(),
              5);
    // An unknown column must come out as an error; a null result would look like a missing value.
    // The same holds for the key "abc" below, which cannot be compared with a numeric code.
    EXPECT_THROW(BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("coluna_que_nao_existe"),
                            QStringLiteral("codigo_almoxarifado"), QString(), Variant::fromInt(1)),
                 DatabaseError);
    EXPECT_THROW(BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("nome"),
                            QStringLiteral("codigo_almoxarifado"), QString(),
                            Variant::fromString(QStringLiteral("abc"))),
                 DatabaseError);
}

TEST_F(HelperTest, ConfigurationCurrentCompanyAndServerClock)
{
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR")).toString(), QStringLiteral("CNPJ"));
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt(), 1);
    // A configuration name that does not exist is an error, unlike a lookup in BuscaCampo, which
    // can answer with null.
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("NAO_EXISTE")), DatabaseError);
    EXPECT_EQ(EmpresaAtual().toInt(), 1);
    // The company is changed behind the helper's back, so EmpresaAtual() has to ask the session
    // again and not keep its first answer.
    setCurrentCompany(dataBase(), 2);
    EXPECT_EQ(EmpresaAtual().toInt(), 2);
    EXPECT_EQ(EmpresaAtual().tag(), Variant::Integer);
    const QDateTime server = DataHoraServidor();
    // The tolerance is a whole day because server and program may run in different time zones;
    // only a clearly wrong date fails.
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 24 * 3600);
    // The server time comes in whole seconds.
    EXPECT_EQ(server.time().msec(), 0);
}

// The value's type tag alone decides: numbers go to numero, date-times to data, the two accepted
// string kinds to caracter. The flags for references and arrays are part of the tag, so an Integer
// with ByRef is not an Integer and is refused. Small differences count as well: Byte is accepted,
// ShortInt and Word are not.
TEST_F(HelperTest, InsereClausulaInChoosesTheColumnByTheWholeTag)
{
    struct Row {
        const char* reason;
        Variant value;
        const char* column; // nullptr: refused
        const char* stored;
    };
    // Currency is held as an integer of ten-thousandths, so 123456789 is stored as 12345.6789.
    const Row rows[] = {
        {"16-bit integer", Variant::fromInt(12, Variant::SmallInt), "numero", "12"},
        {"32-bit integer", Variant::fromInt(1234567), "numero", "1234567"},
        {"single", Variant::fromDouble(2.5, Variant::Single), "numero", "2.5"},
        {"double", Variant::fromDouble(1234.5678), "numero", "1234.5678"},
        {"currency", Variant::fromCurrency(123456789), "numero", "12345.6789"},
        {"byte", Variant::fromInt(200, Variant::Byte), "numero", "200"},
        {"date-time", Variant::fromDateTime(QDateTime(QDate(2026, 3, 15), QTime(10, 30))), "data",
         "2026-03-15 10:30:00"},
        {"date at midnight", Variant::fromDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0))), "data",
         "2026-12-01 00:00:00"},
        {"8-bit string", Variant::fromString(QStringLiteral("abc"), Variant::String), "caracter", "abc"},
        {"Unicode string", Variant::fromString(QStringLiteral("Açougue"), Variant::UString), "caracter", "Açougue"},
        {"empty", Variant(), nullptr, nullptr},
        {"null", Variant::null(), nullptr, nullptr},
        {"Boolean", Variant::fromBool(true), nullptr, nullptr},
        {"OLE string", Variant::fromString(QStringLiteral("x"), Variant::OleStr), nullptr, nullptr},
        {"8-bit signed", Variant::fromInt(1, Variant::ShortInt), nullptr, nullptr},
        {"word", Variant::fromInt(1, Variant::Word), nullptr, nullptr},
        {"long word", Variant::fromInt(1, Variant::LongWord), nullptr, nullptr},
        {"64-bit integer", Variant::fromInt(1, Variant::Int64), nullptr, nullptr},
        {"by reference", Variant::withTag(Variant::Integer | Variant::ByRef, Variant::fromInt(1)), nullptr, nullptr},
        {"array", Variant::withTag(Variant::Double | Variant::Array, Variant::fromDouble(1)), nullptr, nullptr},
        {"exact decimal", Variant::fromDecimal(QStringLiteral("1.5")), nullptr, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        // Empties the key first, so the rows found below come from this case alone.
        ExcluiClausulaIn(7);
        if (!r.column) {
            try {
                InsereClausulaIn(7, r.value);
                ADD_FAILURE() << "accepted";
            } catch (const InvalidDataType& e) {
                EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
            }
            // A refusal must happen before anything is written; a row with three empty columns
            // would be wrong too.
            EXPECT_EQ(host().scalar("select count(*) from korva.clausula_in where chave = 7"), "0");
            continue;
        }
        InsereClausulaIn(7, r.value);
        // clausula_in is private to the session: the host connection is the module's.
        const auto stored =
            host().rows("select numero::text, to_char(data, 'YYYY-MM-DD HH24:MI:SS'), caracter from korva.clausula_in "
                        "where chave = 7");
        // Stops the test if the count is wrong, because stored[0] is read below.
        ASSERT_EQ(stored.size(), 1u);
        const std::string column = r.column;
        // The position follows the column order of the query above: numero, data, caracter.
        const std::size_t index = column == "numero" ? 0 : column == "data" ? 1 : 2;
        // Checks all three columns, so a value that is also written to a second column is noticed.
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(stored[0][c], c == index ? std::string(r.stored) : std::string("<null>"));
    }
}

TEST_F(HelperTest, ExcluiClausulaInEmptiesOneKeyInEveryColumn)
{
    // Key 5 has rows in all three value columns, two of them numbers, and keys 3 and 4 are
    // neighbours that must survive. The table is emptied first, as the check reads it whole.
    host().exec(R"sql(
        DELETE FROM korva.clausula_in;
        INSERT INTO korva.clausula_in (chave, numero) VALUES (5, 1), (5, 2), (4, 9);
        INSERT INTO korva.clausula_in (chave, data) VALUES (5, '2026-01-01');
        INSERT INTO korva.clausula_in (chave, caracter) VALUES (5, 'A'), (3, 'B');
    )sql");
    ExcluiClausulaIn(5);
    EXPECT_EQ(host().rows("select chave::text, coalesce(numero::text, caracter) from korva.clausula_in order by chave"),
              (std::vector<std::vector<std::string>>{{"3", "B"}, {"4", "9"}}));
}

// Both sessions use key 2 at the same time. Clearing it in one must not remove the 77 of the
// other, and neither may see the other's number.
TEST_F(HelperTest, KeyListsOfTwoSessionsStayApart)
{
    korva::test::Connection other(korva::test::sharedDatabase().conninfo());
    other.exec("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 77)");
    ExcluiClausulaIn(2);
    InsereClausulaIn(2, Variant::fromInt(1));
    EXPECT_EQ(host().rows("select numero::text from korva.clausula_in where chave = 2"),
              (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(other.rows("select numero::text from korva.clausula_in where chave = 2"),
              (std::vector<std::vector<std::string>>{{"77"}}));
}

// A row is picked only if its name begins with the mark, so "X*BDE*OUTRO" is left out and stays in
// the table.
TEST_F(HelperTest, SessionParametersInOrderWithThePrefixOnlyAtTheStart)
{
    host().exec(R"sql(
        INSERT INTO korva.korva_session (name, c_value, n_value) VALUES
          ('*BDE*SERVER NAME', 'dbname=erp', 2),
          ('*BDE*LANGUAGE', '2', 1),
          ('X*BDE*OUTRO', 'fica', 0),
          ('*BDE*CAMINHO*BDE*', 'c:\dados', 3);
    )sql");
    // The order is that of n_value (1, 2, 3), neither that of the names nor that of the insertion.
    // A picked name loses the mark wherever it occurs: "*BDE*CAMINHO*BDE*" comes out as "CAMINHO".
    EXPECT_EQ(ParametrosSessaoBDE(), QStringLiteral("LANGUAGE=2\nSERVER NAME=dbname=erp\nCAMINHO=c:\\dados\n"));
    // Reading consumes the parameters: the picked rows are gone, so the second call below returns
    // an empty text.
    EXPECT_EQ(host().rows("select name from korva.korva_session"),
              (std::vector<std::vector<std::string>>{{"X*BDE*OUTRO"}}));
    EXPECT_EQ(ParametrosSessaoBDE(), QString());
}

TEST_F(HelperTest, LogotipoOfTheCurrentCompanyOrNothing)
{
    // A company without a logo gives no value at all, which differs from an empty picture.
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    const QByteArray png = korva::test::pngBytes(8, 4);
    // The image goes in as hexadecimal digits, so its bytes need no quoting inside the SQL text.
    host().exec("UPDATE korva_fis.empresa SET logotipo = decode('" + png.toHex().toStdString() +
                "', 'hex') WHERE codigo_empresa = 1");
    host().exec("UPDATE korva_fis.empresa SET logotipo = 'não é imagem'::bytea WHERE codigo_empresa = 2");
    setCurrentCompany(dataBase(), 1);
    EXPECT_EQ(LogotipoEmpresa(), png);
    // Bytes that hold no image come as they are: the engine draws nothing
    // for them (ImageItem::setImageData).
    setCurrentCompany(dataBase(), 2);
    EXPECT_EQ(LogotipoEmpresa(), QByteArray("não é imagem"));
    setCurrentCompany(dataBase(), 3); // no such company
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    // Puts every company back to having no logo, the state the first check of this test relies on.
    host().exec("UPDATE korva_fis.empresa SET logotipo = NULL");
}

// The two choices may have different types; the result keeps the type of the one chosen, here an
// integer and then a string.
TEST(Iif, ReturnsTheChosenValue)
{
    EXPECT_EQ(IIF(Variant::fromBool(true), Variant::fromInt(1), Variant::fromInt(2)).toInt(), 1);
    EXPECT_EQ(IIF(Variant::fromBool(false), Variant::fromInt(1), Variant::fromString(QStringLiteral("b"))).toString(),
              QStringLiteral("b"));
}
