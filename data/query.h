#pragma once
// A statement on a database alias: SQL as lines, named parameters (":name",
// one name binds every occurrence, names match without regard to case),
// typed binding, open/execute, and the rows of the result with fields read
// by name without regard to case.

#include "data/database.h"
#include "data/row_set.h"
#include "data/variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace korva {

class Query;

enum class FieldType { String, Integer, Float, Boolean, Date, DateTime, Blob };

class Param {
public:
    enum class Kind { Unset, Null, Float, Decimal, DecimalArray, DateTime, Date, String, Integer };

    void setAsFloat(double v);
    // Exact decimal text ("1234.56"); throws std::invalid_argument when it is no number.
    void setAsDecimal(const QString& text);
    // A numeric[] of exact decimal texts (none: the empty array); throws
    // std::invalid_argument when one is no number.
    void setAsDecimalArray(const QStringList& texts);
    void setAsDateTime(const QDateTime& v);
    void setAsDate(const QDate& v);
    // An empty string is NULL, as the host's database treats it.
    void setAsString(const QString& v);
    void setAsInteger(qint64 v);
    void clear(); // NULL with no type: the server infers it
    void setValue(const Variant& v);

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }

private:
    Kind kind_ = Kind::Unset;
    QString text_;
};

// A field of the current row of an open query.
class Field {
public:
    Field(const Query* query, int index) : query_(query), index_(index) {}

    QString name() const;
    FieldType type() const;
    bool isNull() const;
    QString asString() const;      // people's text: numbers with the locale's separator
    double asFloat() const;        // 0 for NULL
    qint64 asInteger() const;      // 0 for NULL
    QDateTime asDateTime() const;  // invalid for NULL
    QByteArray asBytes() const;    // bytea decoded
    QString asDecimalText() const; // the server's exact text of a number
    Variant value() const;         // Null for NULL; numbers as Double, integers as Integer

private:
    std::string_view raw() const;
    const Query* query_;
    int index_;
};

class Query {
public:
    explicit Query(const QString& databaseName = QStringLiteral("Data_Base"));
    explicit Query(Database& database);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Database& database() const { return *database_; }
    // The name a log tells it by ("Q_Relatorio"); empty for helpers' statements.
    void setName(const QString& name) { name_ = name; }
    const QString& name() const { return name_; }

    // The SQL lines; editing them through sql() takes effect on the next open.
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text);

    QStringList paramNames() const; // as parsed from the current SQL
    // Throws DatabaseError when the SQL has no parameter of that name.
    Param& paramByName(const QString& name);

    // Runs the statement and keeps its rows; throws DatabaseError carrying
    // the server's message, its SQLSTATE and the statement.
    void open();
    // While set, open() returns at the first row and the rest are read as the
    // cursor moves on to them; an error in the rest throws from that move.
    // Until the last row arrived the connection runs nothing else: another
    // statement on it first reads the remaining rows (kept whole).
    void setStreaming(bool streaming) { streaming_ = streaming; }
    bool streaming() const { return streaming_; }
    // Called once when the server starts answering the next open() (its
    // first row, or its end when it has none): the moment its heaviest work
    // is done. Cleared by that call.
    void setOnFirstResult(std::function<void()> action) { onFirstResult_ = std::move(action); }
    // Whether rows are still to arrive.
    bool receiving() const { return stream_ != nullptr; }
    // Reads every remaining row.
    void receiveAll();
    // A stream's rows below `row` are not needed again (see RowSet::release);
    // a whole result keeps them.
    void release(std::size_t row);
    // The column whose last row of each value stays readable after release.
    void keepLastRowOf(const QString& column);
    // Runs a statement that returns no rows.
    void execSql();
    void close();
    bool active() const { return active_; }

    bool eof() const { return !active_ || row_ >= rows_.rowCount(); }
    bool isEmpty() const { return !active_ || rows_.rowCount() == 0; }
    void first() { row_ = 0; }
    void next()
    {
        if (row_ < rows_.rowCount())
            ++row_;
        receiveTo(row_);
    }
    void prior()
    {
        if (row_ > 0)
            --row_;
    }
    void last();
    void moveTo(std::size_t row)
    {
        row_ = row;
        receiveTo(row_);
    }
    std::size_t recNo() const { return row_; }
    // The rows read so far: all of them once nothing is receiving().
    std::size_t recordCount() const { return active_ ? rows_.rowCount() : 0; }
    qint64 rowsAffected() const { return rowsAffected_; }

    int fieldCount() const { return static_cast<int>(rows_.columns().size()); }
    QStringList fieldNames() const;
    Field field(int index) const;
    // The first field of that name (case-insensitive); throws DatabaseError when none.
    Field fieldByName(const QString& name) const;
    std::optional<Field> findField(const QString& name) const;

    const RowSet& rows() const { return rows_; }
    std::size_t currentRow() const { return row_; }

private:
    friend class Field;
    struct Bound;
    Bound bind();
    void prepare();
    [[noreturn]] void fail(PGconn* conn, const PGresult* result) const;
    // Reads rows until `row` has arrived or the result has ended.
    void receiveTo(std::size_t row)
    {
        while (stream_ && row >= rows_.rowCount())
            receive();
    }
    void receive();
    void endStream(bool failed);
    void abandonStream();
    void applyKeepLastOf();
    void logDone(bool failed, std::size_t rows) const;

    // The date-times of the current row, each parsed on its first read.
    struct ParsedDate {
        std::size_t row = static_cast<std::size_t>(-1);
        QDateTime value;
    };
    ParsedDate& parsedDate(int column) const;

    Database* database_;
    QString name_;
    QStringList sql_;
    QString parsedFrom_;
    QString parsedSql_;
    QStringList names_;
    std::map<QString, Param> params_; // by upper-case name; values survive SQL changes
    RowSet rows_;
    std::size_t row_ = 0;
    bool active_ = false;
    bool streaming_ = false;
    PGconn* stream_ = nullptr; // while rows are still arriving
    bool haveColumns_ = false;
    QString keepLastOf_;
    std::function<void()> onFirstResult_;
    QElapsedTimer clock_; // of the statement that runs
    qint64 rowsAffected_ = 0;
    mutable std::vector<ParsedDate> parsedDates_;
};

} // namespace korva
