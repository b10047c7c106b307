#pragma once
// What the engine reads rows from. The engine knows no database: a layout
// feeds it through an adapter over its query, or from memory in tests.
//
// Besides first/next/eof the engine needs to move back to a row it has seen:
// a group footer prints while the source stands on the last row of its group
// (the engine looks one row ahead to find the break), and a group kept
// together is printed again from its first row when it did not fit. In a
// one-pass generation it says, row by row, below which row it never goes
// back (releaseBefore).

#include "report_engine/value.h"

#include <QString>
#include <QStringView>

namespace korva::report {

class DataSource {
public:
    virtual ~DataSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;

    // Index of the field with that name, without regard to case; -1 when none.
    virtual int fieldIndex(QStringView name) const = 0;
    // Value of a field of the current row; null at eof.
    virtual Value valueAt(int field) const = 0;

    // 0-based number of the current row (the row count at eof), and a move to
    // any row already passed.
    virtual long long position() const = 0;
    virtual void moveTo(long long row) = 0;
    // The engine will not move back before `row` again in this generation: a
    // source that reads its rows as they arrive may let the older ones go.
    virtual void releaseBefore(long long row) { (void)row; }

    // Value by name; throws std::out_of_range naming the field when the source
    // has no field of that name.
    Value value(QStringView name) const;
    bool isEmpty(); // moves to the first row
};

} // namespace korva::report
