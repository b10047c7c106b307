/*
 * Turns the three list memos into key lists, on/off flags and header captions. Each builder
 * follows the same path: it empties its list, returns early when the memo asks for every value,
 * and otherwise looks up each non-blank line and adds the key the database gave. buildKeyLists
 * runs them in order and stops at the first refused company or price table, while a refused
 * product line is only skipped. KeyList hides whether the keys also go to the table, so the
 * builders are the same for both sources.
 */
#include "reports/sales_result/queries/key_lists.h"

#include "data/helpers.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QRegularExpression>

#include <exception>

namespace korva {

namespace {

constexpr int kCompanyKey = 2;
constexpr int kPriceTableKey = 4;
constexpr int kProductLineKey = 5;

// The memo's lines, as the memo holds them (line breaks of either kind).
QStringList memoLines(const QString& memo)
{
    // Splitting on the line feed alone leaves a carriage return at the end of Windows lines, which
    // the loop removes: "1\r\n2" gives "1" and "2". Blank lines are kept, so callers skip them.
    QStringList lines = memo.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

// An empty memo, or one holding only "0", means every value.
bool meansEveryValue(const QString& memo)
{
    // The whole memo is tested, not each line: " 0 " means every value, but "0" followed by a line
    // "5" does not.
    const QString t = memo.trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

// A number as the server reads it ("12", "-3", "1.5"): a line that is no
// number names no company.
bool isNumberText(const QString& text)
{
    // Takes "1." and ".5" as well, but neither "1e3" nor "1,5". The anchors make the whole text
    // count, so "12a" is refused.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

// One key list being rebuilt: emptied on creation, then filled value by
// value, in the table unless the session writes no rows; its values are
// kept either way.
class KeyList {
public:
    KeyList(int key, KeyListSource source, QStringList& values) : key_(key), source_(source), values_(values)
    {
        // Emptying happens in the constructor, so merely creating a KeyList drops the keys of the
        // previous run, even if no value is added afterwards.
        values_.clear();
        if (source_ == KeyListSource::Table)
            ExcluiClausulaIn(key_);
    }

    void add(const Variant& value)
    {
        if (source_ == KeyListSource::Table)
            InsereClausulaIn(key_, value);
        values_ << value.toSqlText();
    }

private:
    int key_;
    KeyListSource source_;
    QStringList& values_;
};

void ensureSql(Query& query, const char* name)
{
    // SQL the caller has already set is left alone; only a blank text is replaced.
    if (query.sql().join(QString()).trimmed().isEmpty())
        query.setSql(sqlOf(QLatin1String(name)));
}

} // namespace

bool buildCompanyList(Query& qEmpresa, const QString& dbeEmpresa, KeyListFlags& flags, const KeyListWarning& warn,
                      KeyListSource source)
{
    ensureSql(qEmpresa, "Q_Empresa");
    int count = 0;
    flags.EmpresasCabecalho.clear();
    // Created before the early return below, so a blank memo also clears the keys left by an
    // earlier run.
    KeyList list(kCompanyKey, source, flags.values.empresas);
    // Only a blank memo means every company here; a "0" is looked up like any other code.
    if (dbeEmpresa.trimmed().isEmpty()) {
        flags.Empresa = 0;
        flags.EmpresasCabecalho = QStringLiteral("<Todas>");
        return true;
    }
    flags.Empresa = 1;
    for (const QString& raw : memoLines(dbeEmpresa)) {
        const QString linha = raw.trimmed();
        if (linha.isEmpty())
            continue;
        // The previous line's result is closed first, so a line that is no number, for which
        // nothing is opened, finds no rows and is refused below.
        qEmpresa.close();
        if (isNumberText(linha)) {
            qEmpresa.paramByName(QStringLiteral("codigo_empresa")).setAsString(linha);
            qEmpresa.open();
        }
        if (qEmpresa.isEmpty()) {
            warn(KeyListFailure::CompanyNotFound,
                 QStringLiteral("Empresa (") + linha + QStringLiteral(") não cadastrada!"));
            // Keys added before the refused line stay in the list, and the flag stays at 1, so a
            // caller must not use the lists after false.
            return false;
        }
        const Field codigo = qEmpresa.fieldByName(QStringLiteral("codigo_empresa"));
        // The key is the code the query returned, not the text typed.
        list.add(Variant::fromInt(codigo.asInteger()));
        if (!flags.EmpresasCabecalho.isEmpty())
            flags.EmpresasCabecalho += QStringLiteral(" - ");
        flags.EmpresasCabecalho += codigo.asString();
        ++count;
    }
    // With one company the query still stands on its row, so the name replaces the code in the
    // caption. Codes 7 and 9 give "7 - 9"; the same code typed twice counts as 2 and keeps the
    // codes.
    if (count == 1)
        flags.EmpresasCabecalho = qEmpresa.fieldByName(QStringLiteral("razao_social")).asString();
    return true;
}

void buildProductLineList(const QString& dbeMemoLinhaProdutos, KeyListFlags& flags, const KeyListWarning& warn,
                          KeyListSource source)
{
    flags.vFiltraLinhaProduto = 0;
    flags.LinhaProdutoCabecalho.clear();
    KeyList list(kProductLineKey, source, flags.values.linhasProduto);
    if (meansEveryValue(dbeMemoLinhaProdutos)) {
        flags.LinhaProdutoCabecalho = QStringLiteral("<Todos>");
        return;
    }
    for (const QString& linha : memoLines(dbeMemoLinhaProdutos)) {
        if (linha.trimmed().isEmpty())
            continue;
        // Set before the lookup, so the filter stays in force even when each line is refused and
        // the list ends up empty.
        flags.vFiltraLinhaProduto = 1;
        try {
            const Variant sequencial =
                BuscaCampo(QStringLiteral("korva_ven.linha"), QStringLiteral("sequencial_linha"),
                           QStringLiteral("codigo_linha"), QString(), Variant::fromString(linha));
            list.add(Variant::fromDouble(sequencial.toDouble()));
        } catch (const std::exception&) {
            // A code not on file gives null, whose conversion fails: as the
            // run does, the line is reported and left out.
            warn(KeyListFailure::InvalidProductLine, QStringLiteral("Campo Inválido: ") + linha);
            // Leaves the refused line out of the caption too, which then names just the lines
            // whose keys were added.
            continue;
        }
        if (flags.LinhaProdutoCabecalho.isEmpty())
            flags.LinhaProdutoCabecalho = linha;
        else
            flags.LinhaProdutoCabecalho += QStringLiteral(", ") + linha.trimmed();
    }
}

bool buildPriceTableList(Query& qTabelaPreco, const QString& dbeTabelaPreco, KeyListFlags& flags,
                         const KeyListWarning& warn, KeyListSource source)
{
    ensureSql(qTabelaPreco, "Q_TabelaPreco");
    flags.TabelaPrecoCabecalho.clear();
    KeyList list(kPriceTableKey, source, flags.values.tabelasPreco);
    if (meansEveryValue(dbeTabelaPreco)) {
        flags.TabelaPreco = 0;
        flags.TabelaPrecoCabecalho = QStringLiteral("<Todas>");
        return true;
    }
    flags.TabelaPreco = 1;
    for (const QString& linha : memoLines(dbeTabelaPreco)) {
        if (linha.trimmed().isEmpty())
            continue;
        qTabelaPreco.close();
        qTabelaPreco.paramByName(QStringLiteral("Numero_Tabela")).setAsString(linha);
        qTabelaPreco.open();
        if (qTabelaPreco.isEmpty()) {
            warn(KeyListFailure::PriceTableNotFound,
                 QStringLiteral("Tabela de Preço ( ") + linha + QStringLiteral(" ) não cadastrada!"));
            return false;
        }
        // The key is the table's sequence, while the caption below shows its number. Unlike
        // companies, a single table keeps its number as the caption.
        list.add(Variant::fromInt(qTabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asInteger()));
        if (!flags.TabelaPrecoCabecalho.isEmpty())
            flags.TabelaPrecoCabecalho += QStringLiteral(" - ");
        flags.TabelaPrecoCabecalho += qTabelaPreco.fieldByName(QStringLiteral("NUMERO_TABELA")).asString();
    }
    return true;
}

bool buildKeyLists(Query& qEmpresa, Query& qTabelaPreco, const KeyListMemos& memos, KeyListFlags& flags,
                   const KeyListWarning& warn, KeyListSource source)
{
    // A refused company returns before the other two builders run, so their flags, captions and
    // lists still hold what they held before the call.
    if (!buildCompanyList(qEmpresa, memos.dbeEmpresa, flags, warn, source))
        return false;
    buildProductLineList(memos.dbeMemoLinhaProdutos, flags, warn, source);
    return buildPriceTableList(qTabelaPreco, memos.dbeTabelaPreco, flags, warn, source);
}

} // namespace korva
