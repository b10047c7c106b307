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
#include <QString>
#include <QStringList>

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
    }
    void prior()
    {
        if (row_ > 0)
            --row_;
    }
    void last() { row_ = rows_.rowCount() ? rows_.rowCount() - 1 : 0; }
    void moveTo(std::size_t row) { row_ = row; }
    std::size_t recNo() const { return row_; }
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
    qint64 rowsAffected_ = 0;
    mutable std::vector<ParsedDate> parsedDates_;
};

} // namespace korva
