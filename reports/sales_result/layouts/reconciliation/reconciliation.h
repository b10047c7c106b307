#pragma once
// The reconciliation page ("Conciliação") of a statement, as values: each
// pair of printed figures of the same quantity with the components of their
// difference, the walk of the month, the exceptions and where the figures
// came from. The components are computed from the rows (item sums of the
// period and the statement's own rows), never as the difference itself, so
// that a residual other than zero shows a figure that breaks its rule.

#include "numbers/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korva::reconciliation {

// A figure as the statement prints it: its value at the decimals printed.
struct Figure {
    QString caption;
    Decimal value; // unrounded, as its source gives it
    int decimals = 2;
    [[nodiscard]] Decimal printed() const { return value.rounded(decimals); }
    // What printing adds: the printed value less the value.
    [[nodiscard]] Decimal displayRounding() const { return printed() - value; }
};

struct Component {
    QString caption;
    Decimal amount;
};

struct Pair {
    QString title;
    Figure first;
    Figure second;
    std::vector<Component> components;

    [[nodiscard]] Decimal difference() const { return first.printed() - second.printed(); }
    [[nodiscard]] Decimal explained() const;
    [[nodiscard]] Decimal residual() const { return difference() - explained(); }
};

struct ExceptionLine {
    QString caption;
    long long count = 0;
    Decimal amount;
    QStringList invoices; // the first invoice numbers
};

struct SourceLine {
    SourceLine(QString caption, QString value, std::optional<long long> count = std::nullopt)
        : caption(std::move(caption)), value(std::move(value)), count(count)
    {
    }
    QString caption;
    QString value;
    std::optional<long long> count; // a number of rows, printed as a figure
};

struct Reconciliation {
    std::vector<Pair> pairs;
    std::vector<Figure> walkLines; // the month's figures from the gross sale to the result
    std::vector<Pair> walk;        // the check of each step
    std::vector<ExceptionLine> exceptions;
    std::vector<SourceLine> sources;
};

} // namespace korva::reconciliation
