/*
 * Runs one SQL statement at a time on a Database's connection and reads its rows back as typed
 * fields. Parameters are kept as text with a kind; bind() turns them into the arrays libpq takes,
 * after prepare() has rewritten :name as $n. open() sends the statement and receive() moves
 * results one by one into rows_ until endStream() clears stream_; execSql() waits for the whole
 * result and keeps just a row count. While stream_ is set the connection is busy, and
 * database_->receiving_ makes that known to other queries. A Field converts the server's text from
 * its query's current row at each call.
 */
#include "data/query.h"

#include "data/database_error.h"
#include "data/named_parameters.h"
#include "data/query_log.h"
#include "data/result_wait.h"
#include "numbers/date_text.h"
#include "numbers/number_symbols.h"
#include "numbers/number_text.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <charconv>
#include <exception>
#include <cmath>
#include <memory>
#include <utility>

namespace korva {

namespace {

// The server's fixed numbers for built-in types, used both to classify result columns and to
// declare parameters.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700, kNumericArray = 1231;

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

QString fromRaw(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

double parseDouble(std::string_view s)
{
    // from_chars takes a dot as the decimal point under any locale, as the server writes it. A
    // value beyond double's range throws too.
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc())
        throw DatabaseError(QStringLiteral("Valor numérico inválido: %1").arg(fromRaw(s)));
    return v;
}

// The text of an exact decimal, checked.
QString decimalText(const QString& text)
{
    // probe only tests the syntax; the trimmed text is what is kept, so digits a double cannot
    // hold survive. Parsing has to reach the end: "12,5" stops at the comma and is refused.
    const QByteArray t = text.trimmed().toLatin1();
    double probe = 0;
    const auto res = std::from_chars(t.constData(), t.constData() + t.size(), probe);
    if (t.isEmpty() || res.ec != std::errc() || res.ptr != t.constData() + t.size())
        throw std::invalid_argument(QStringLiteral("Número decimal inválido: %1").arg(text).toStdString());
    return QString::fromLatin1(t);
}

} // namespace

// ---- Param ----

void Param::setAsFloat(double v)
{
    text_ = doubleToSqlText(v);
    kind_ = Kind::Float;
}

void Param::setAsDecimal(const QString& text)
{
    text_ = decimalText(text);
    kind_ = Kind::Decimal;
}

void Param::setAsDecimalArray(const QStringList& texts)
{
    // All elements are checked before text_ changes, so a bad one leaves the parameter as it was.
    // 1.5 and 2 give {1.5,2}; an empty list gives {}, an empty array rather than null.
    QStringList elements;
    for (const QString& t : texts)
        elements << decimalText(t);
    text_ = QLatin1Char('{') + elements.join(QLatin1Char(',')) + QLatin1Char('}');
    kind_ = Kind::DecimalArray;
}

void Param::setAsDateTime(const QDateTime& v)
{
    text_ = dateTimeToSqlText(v);
    kind_ = Kind::DateTime;
}

void Param::setAsDate(const QDate& v)
{
    text_ = v.toString(QStringLiteral("yyyy-MM-dd"));
    kind_ = Kind::Date;
}

void Param::setAsString(const QString& v)
{
    // An empty string is bound as NULL, so a comparison such as "= :p" then matches no row.
    if (v.isEmpty()) {
        clear();
        return;
    }
    text_ = v;
    kind_ = Kind::String;
}

void Param::setAsInteger(qint64 v)
{
    text_ = QString::number(v);
    kind_ = Kind::Integer;
}

void Param::clear()
{
    // Null is a value bind() accepts; a parameter still Unset makes it throw.
    text_.clear();
    kind_ = Kind::Null;
}

void Param::setValue(const Variant& v)
{
    switch (v.tag()) {
    case Variant::Empty:
    case Variant::Null: clear(); break;
    case Variant::SmallInt:
    case Variant::Integer:
    case Variant::ShortInt:
    case Variant::Byte:
    case Variant::Word:
    case Variant::LongWord:
    case Variant::Int64: setAsInteger(v.toInt()); break;
    case Variant::Single:
    case Variant::Double: setAsFloat(v.toDouble()); break;
    case Variant::Currency:
    case Variant::Decimal: setAsDecimal(v.toSqlText()); break;
    case Variant::Date: setAsDateTime(v.toDateTime()); break;
    case Variant::Boolean: setAsInteger(v.toBool() ? 1 : 0); break;
    default: setAsString(v.toSqlText()); break;
    }
}

// ---- Field ----

std::string_view Field::raw() const { return query_->rows_.value(query_->row_, index_); }

QString Field::name() const { return query_->rows_.columns()[static_cast<std::size_t>(index_)].name; }

// A type not listed reads as String. numeric counts as Float, so value() turns it into a double,
// while asDecimalText() gives its digits as sent.
FieldType Field::type() const
{
    switch (query_->rows_.columns()[static_cast<std::size_t>(index_)].type) {
    case kBool: return FieldType::Boolean;
    case kBytea: return FieldType::Blob;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return FieldType::Integer;
    case kFloat4:
    case kFloat8:
    case kNumeric: return FieldType::Float;
    case kDate: return FieldType::Date;
    case kTimestamp:
    case kTimestampTz: return FieldType::DateTime;
    default: return FieldType::String;
    }
}

bool Field::isNull() const
{
    // With no current row every field reads as null, as on an empty dataset.
    return query_->eof() || query_->rows_.isNull(query_->row_, index_);
}

QString Field::asString() const
{
    if (isNull())
        return {};
    switch (type()) {
    case FieldType::Float: return plainNumberText(fromRaw(raw()), NumberSymbols::of().decimal);
    case FieldType::Date:
    case FieldType::DateTime: return dateTimeToShortText(asDateTime());
    case FieldType::Boolean: return raw() == "t" ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob: return QString::fromLatin1(asBytes());
    default: return fromRaw(raw());
    }
}

double Field::asFloat() const
{
    if (isNull())
        return 0.0;
    if (type() == FieldType::String) {
        const QString t = fromRaw(raw()).trimmed();
        if (const auto v = readNumber(t))
            return *v;
        throw DatabaseError(QStringLiteral("\"%1\" não é um valor numérico válido (campo %2)").arg(t, name()));
    }
    if (type() == FieldType::Boolean)
        return raw() == "t" ? 1.0 : 0.0;
    return parseDouble(raw());
}

qint64 Field::asInteger() const
{
    if (isNull())
        return 0;
    // Integer columns are parsed directly, since a double cannot hold every int8 above 2^53. Other
    // types are rounded from asFloat(), halves to the even neighbour in the default rounding mode:
    // 2.5 gives 2, 3.5 gives 4.
    if (type() == FieldType::Integer) {
        qint64 v = 0;
        const auto s = raw();
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    }
    return static_cast<qint64>(std::nearbyint(asFloat()));
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return {};
    // Each column remembers the last row it parsed, so repeated reads of one row parse once. The
    // row number is the only key, which is why open() empties this cache.
    Query::ParsedDate& parsed = query_->parsedDate(index_);
    if (parsed.row != query_->row_) {
        const QDateTime dt = parseDateTimeText(fromRaw(raw()));
        if (!dt.isValid())
            throw DatabaseError(QStringLiteral("\"%1\" não é uma data válida (campo %2)").arg(fromRaw(raw()), name()));
        parsed = {query_->row_, dt};
    }
    return parsed.value;
}

QByteArray Field::asBytes() const
{
    if (isNull())
        return {};
    const auto s = raw();
    if (type() != FieldType::Blob)
        return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    // PQunescapeBytea needs a terminated string, hence the copy. The buffer it returns is libpq's
    // to free, through PQfreemem, once out has its own bytes.
    const std::string z(s);
    size_t len = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(z.c_str()), &len);
    QByteArray out(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(len));
    PQfreemem(bytes);
    return out;
}

QString Field::asDecimalText() const { return isNull() ? QString() : fromRaw(raw()); }

Variant Field::value() const
{
    if (isNull())
        return Variant::null();
    switch (type()) {
    case FieldType::Integer: {
        const Oid oid = query_->rows_.columns()[static_cast<std::size_t>(index_)].type;
        return Variant::fromInt(asInteger(), oid == kInt8   ? Variant::Int64
                                             : oid == kInt2 ? Variant::SmallInt
                                                            : Variant::Integer);
    }
    case FieldType::Float: return Variant::fromDouble(asFloat());
    case FieldType::Date:
    case FieldType::DateTime: return Variant::fromDateTime(asDateTime());
    case FieldType::Boolean: return Variant::fromBool(raw() == "t");
    default: return Variant::fromString(asString());
    }
}

// ---- Query ----

struct Query::Bound {
    // The three vectors run in step: entry 0 belongs to $1. values points into storage, so a Bound
    // has to live until libpq has taken the values.
    std::vector<QByteArray> storage;
    std::vector<const char*> values;
    std::vector<Oid> types;
};

Query::Query(const QString& databaseName) : database_(Database::find(databaseName))
{
    // Thrown before registering: a constructor that throws runs no destructor, so nothing would
    // take the pointer out of the database again.
    if (!database_)
        throw DatabaseError(QStringLiteral("Banco de dados desconhecido: %1").arg(databaseName));
    database_->registerQuery(this);
}

Query::Query(Database& database) : database_(&database) { database_->registerQuery(this); }

Query::~Query()
{
    // Ending the stream also clears database_->receiving_, which would otherwise point at a
    // destroyed query.
    if (stream_)
        abandonStream();
    database_->unregisterQuery(this);
}

void Query::setSql(const QStringList& lines)
{
    // params_ is left alone, so a parameter of the same name in the new text still has its value.
    close();
    sql_ = lines;
}

void Query::setSql(const QString& text) { setSql(QStringList{text}); }

void Query::prepare()
{
    // Parses again only when the text has changed. parsedSql_ and names_ come from the same parse,
    // so $n stands for entry n-1 of names_.
    const QString text = sql_.join(QLatin1Char('\n'));
    if (text == parsedFrom_ && !parsedSql_.isEmpty())
        return;
    ParsedStatement parsed = parseNamedParameters(text);
    parsedFrom_ = text;
    parsedSql_ = parsed.sql;
    names_ = parsed.names;
}

QStringList Query::paramNames() const { return parseNamedParameters(sql_.join(QLatin1Char('\n'))).names; }

Param& Query::paramByName(const QString& name)
{
    // The name must occur in the current text, so setSql() comes first. Values are stored under
    // the upper-cased name, which makes empresa and EMPRESA one entry.
    prepare();
    for (const QString& n : names_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return params_[n.toUpper()];
    throw DatabaseError(QStringLiteral("Parâmetro \"%1\" não encontrado").arg(name));
}

Query::Bound Query::bind()
{
    prepare();
    Bound b;
    b.storage.reserve(static_cast<std::size_t>(names_.size()));
    for (const QString& name : names_) {
        const auto it = params_.find(name.toUpper());
        if (it == params_.end() || it->second.kind() == Param::Kind::Unset)
            throw DatabaseError(QStringLiteral("Parâmetro sem valor: %1").arg(name), {}, parsedFrom_);
        const Param& p = it->second;
        // Type 0 lets the server infer the type from the context, so text can be written to a
        // numeric or date column. Floats are declared numeric, which keeps a comparison with a
        // numeric column in exact decimals.
        Oid type = 0;
        switch (p.kind()) {
        case Param::Kind::Float:
        case Param::Kind::Decimal: type = kNumeric; break;
        case Param::Kind::DecimalArray: type = kNumericArray; break;
        case Param::Kind::DateTime: type = kTimestamp; break;
        case Param::Kind::Date: type = kDate; break;
        case Param::Kind::Integer: type = kInt8; break;
        default: type = 0; break;
        }
        b.types.push_back(type);
        if (p.kind() == Param::Kind::Null) {
            // The empty slot keeps storage in step with values, where a null pointer means SQL
            // NULL.
            b.storage.emplace_back();
            b.values.push_back(nullptr);
        } else {
            b.storage.push_back(p.text().toUtf8());
            b.values.push_back(b.storage.back().constData());
        }
    }
    return b;
}

Query::ParsedDate& Query::parsedDate(int column) const
{
    if (parsedDates_.size() != rows_.columns().size())
        parsedDates_.assign(rows_.columns().size(), {});
    return parsedDates_[static_cast<std::size_t>(column)];
}

void Query::fail(PGconn* conn, const PGresult* result) const
{
    // Both ways out of here throw. result is null when sending failed, and the connection's
    // message then serves.
    QString message = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn)).trimmed();
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    // Tested before the SQLSTATE is read, because a broken connection is reported under its own
    // code, with advice on getting it back.
    if (PQstatus(conn) == CONNECTION_BAD) {
        throw DatabaseError(database_->connectionLostMessage(message), QString::fromLatin1(kConnectionFailure),
                            parsedFrom_);
    }
    const QString state = result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QString();
    throw DatabaseError(message, state, parsedFrom_);
}

namespace {

// SELECT, INSERT, CALL...: the statement's kind, past leading comments.
QString firstWord(const QString& sql)
{
    // A line comment followed by "select 1" yields SELECT; text that opens with a parenthesis
    // yields an empty word.
    static const QRegularExpression word(QStringLiteral(R"(^\s*(?:/\*.*?\*/\s*|--[^\n]*\n\s*)*([A-Za-z]+))"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return word.match(sql).captured(1).toUpper();
}

} // namespace

void Query::logDone(bool failed, std::size_t rows) const
{
    const auto* log = queryLog();
    if (!log)
        return;
    QueryDone done;
    done.name = name_.isEmpty() ? firstWord(parsedSql_) : name_;
    done.rows = rows;
    // A stream is logged at its end, so its time includes the caller's pauses between reads.
    done.milliseconds = double(clock_.nsecsElapsed()) / 1e6;
    done.failed = failed;
    (*log)(done);
}

void Query::open()
{
    // Ends this query's own stream, so ensureConnected() has at most another query's rows to take
    // in.
    close();
    clock_.start();
    parsedDates_.clear();
    PGconn* conn = nullptr;
    try {
        conn = database_->ensureConnected();
        const Bound b = bind();
        const QByteArray sql = parsedSql_.toUtf8();
        if (!PQsendQueryParams(conn, sql.constData(), static_cast<int>(b.values.size()), b.types.data(),
                               b.values.data(), nullptr, nullptr, 0))
            fail(conn, nullptr);
    } catch (...) {
        // No stream exists yet, so the failure is logged here; once there is one, endStream() does
        // it.
        logDone(true, 0);
        throw;
    }
    // Has to follow the send directly, before the first result is fetched.
    PQsetSingleRowMode(conn);
    // Rows arrive one at a time and go straight into the compact row set.
    rows_.reset({});
    haveColumns_ = false;
    // Set before the first receive, because a failure there goes through endStream(), which undoes
    // this state.
    stream_ = conn;
    database_->receiving_ = this;
    active_ = true;
    row_ = 0;
    receiveTo(0);
    // Without streaming the whole result is read here, so an error part way through the rows is
    // thrown by open() and not by a later read.
    if (!streaming_)
        receiveAll();
}

void Query::receive()
{
    ResultPtr r(nextResult(stream_));
    // Emptied before it is called, so the same callback cannot run again, even if it throws.
    if (onFirstResult_)
        std::exchange(onFirstResult_, {})();
    if (!r) {
        endStream(false);
        return;
    }
    const ExecStatusType status = PQresultStatus(r.get());
    // In single-row mode each row comes as SINGLE_TUPLE, and a TUPLES_OK without rows closes the
    // set. When there are no rows, that closing result is the one that brings the column names,
    // hence the haveColumns_ test; after rows it matches no branch and is dropped.
    if (status == PGRES_SINGLE_TUPLE || (status == PGRES_TUPLES_OK && !haveColumns_)) {
        if (!haveColumns_) {
            std::vector<Column> columns;
            for (int c = 0; c < PQnfields(r.get()); ++c)
                columns.push_back({QString::fromUtf8(PQfname(r.get(), c)), PQftype(r.get(), c)});
            rows_.reset(std::move(columns));
            applyKeepLastOf();
            haveColumns_ = true;
        }
        for (int i = 0; i < PQntuples(r.get()); ++i)
            rows_.append(r.get(), i);
    } else if (status == PGRES_COMMAND_OK) {
        if (!haveColumns_)
            rows_.reset({});
        haveColumns_ = true;
    } else if (status != PGRES_TUPLES_OK) {
        // The rest of the statement's results go unread; the rows read so far with them.
        PGconn* conn = stream_;
        // The connection takes no new statement until its results have run out. conn is a copy
        // because endStream() clears stream_.
        while (PGresult* rest = nextResult(conn))
            PQclear(rest);
        endStream(true);
        // Thrown last, with the query already reset; r still owns the message that fail() reads.
        fail(conn, r.get());
    }
}

void Query::endStream(bool failed)
{
    // Normal end, error and abandonment all finish here, so a stream is logged once. The row count
    // is taken before a failure drops the rows.
    stream_ = nullptr;
    if (database_->receiving_ == this)
        database_->receiving_ = nullptr;
    logDone(failed, rows_.rowCount());
    if (failed) {
        rows_.reset({});
        active_ = false;
        row_ = 0;
    }
}

void Query::receiveAll()
{
    while (stream_)
        receive();
}

void Query::last()
{
    receiveAll();
    // An empty result leaves row_ at 0 instead of wrapping below it.
    row_ = rows_.rowCount() ? rows_.rowCount() - 1 : 0;
}

void Query::release(std::size_t row)
{
    if (streaming_)
        rows_.release(row);
}

void Query::keepLastRowOf(const QString& column)
{
    // Works before or after open(): the name is stored, and receive() applies it again when the
    // columns arrive.
    keepLastOf_ = column;
    applyKeepLastOf();
}

void Query::applyKeepLastOf()
{
    const auto& columns = rows_.columns();
    // Stays -1 when no name is set or no column has it.
    int index = -1;
    for (std::size_t i = 0; i < columns.size() && index < 0 && !keepLastOf_.isEmpty(); ++i)
        if (columns[i].name.compare(keepLastOf_, Qt::CaseInsensitive) == 0)
            index = int(i);
    rows_.keepLastOf(index);
}

// A stream closed before its end: the server stops sending, and what it had
// sent is read off (without the installed waiter, so that this also works
// while an error unwinds), leaving the connection ready for the next statement.
void Query::abandonStream()
{
    PGconn* conn = stream_;
    cancelStatement(conn);
    while (PGresult* rest = PQgetResult(conn)) {
        // A broken connection has nothing left to drain, so reading stops once this result is
        // released.
        if (PQstatus(conn) == CONNECTION_BAD) {
            PQclear(rest);
            break;
        }
        PQclear(rest);
    }
    endStream(true);
}

void Query::execSql()
{
    close();
    clock_.start();
    // Reset first, so a failure does not leave the previous statement's count behind.
    rowsAffected_ = 0;
    try {
        PGconn* conn = database_->ensureConnected();
        const Bound b = bind();
        const QByteArray sql = parsedSql_.toUtf8();
        ResultPtr r(PQexecParams(conn, sql.constData(), static_cast<int>(b.values.size()), b.types.data(),
                                 b.values.data(), nullptr, nullptr, 0));
        const ExecStatusType status = PQresultStatus(r.get());
        // A select run for its effect passes too, its rows ignored. PQresultStatus reports a null
        // result as a fatal error, so that case also reaches fail().
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            fail(conn, r.get());
        const char* affected = PQcmdTuples(r.get());
        // PQcmdTuples gives an empty string for statements without a row count, read here as 0.
        rowsAffected_ = affected && *affected ? QByteArray(affected).toLongLong() : 0;
    } catch (...) {
        logDone(true, 0);
        throw;
    }
    logDone(false, std::size_t(rowsAffected_));
}

void Query::close()
{
    // Abandoning already resets the query, so the next test returns. Otherwise the rows go but the
    // columns stay, and fieldNames() still answers after close().
    if (stream_)
        abandonStream();
    if (!active_)
        return;
    active_ = false;
    row_ = 0;
    rows_.reset(rows_.columns());
    parsedDates_.clear();
}

QStringList Query::fieldNames() const
{
    QStringList names;
    for (const Column& c : rows_.columns())
        names << c.name;
    return names;
}

Field Query::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DatabaseError(QStringLiteral("Campo %1 fora do intervalo").arg(index));
    // The Field points back at this query and must not outlive it.
    return Field(this, index);
}

std::optional<Field> Query::findField(const QString& name) const
{
    const auto& cols = rows_.columns();
    // Of columns with the same name the first answers; the others are reached through
    // field(index).
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return Field(this, static_cast<int>(i));
    return std::nullopt;
}

Field Query::fieldByName(const QString& name) const
{
    if (auto f = findField(name))
        return *f;
    throw DatabaseError(QStringLiteral("Campo \"%1\" não encontrado").arg(name));
}

} // namespace korva
