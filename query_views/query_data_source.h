#pragma once
// The rows of a korva::Query as a report data source: the engine reads the
// query's current row and moves its cursor. Numbers travel as exact decimals
// (never through double), dates as date-times, NULL as a null value.

#include "report_engine/data_source.h"

namespace korva {

class Query;

class QueryDataSource : public report::DataSource {
public:
    explicit QueryDataSource(Query& query) : query_(&query) {}

    Query& query() const { return *query_; }

    void first() override;
    void next() override;
    bool eof() const override;
    int fieldIndex(QStringView name) const override;
    report::Value valueAt(int field) const override;
    long long position() const override;
    void moveTo(long long row) override;
    void releaseBefore(long long row) override;

private:
    Query* query_;
};

} // namespace korva
