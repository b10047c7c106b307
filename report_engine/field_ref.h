#pragma once
// A field named by a layout item, with its index cached until the next
// before-print step (which may reopen the source with other columns).

#include "report_engine/data_source.h"

#include <QString>

#include <cstdint>

namespace korva::report {

// A counter that moves on whenever layout code may have changed a source.
std::uint64_t currentBindingEpoch();
void advanceBindingEpoch();

class FieldRef {
public:
    FieldRef() = default;
    explicit FieldRef(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }
    bool isEmpty() const { return name_.isEmpty(); }

    // The field's value on the source's current row. A source without rows
    // and without that field (a query not opened yet) reads as null; an open
    // source without the field throws std::out_of_range.
    Value read(const DataSource& source) const;

private:
    QString name_;
    mutable const DataSource* source_ = nullptr;
    mutable std::uint64_t epoch_ = 0;
    mutable int index_ = -1;
};

} // namespace korva::report
