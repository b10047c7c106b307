#pragma once
// The runs a restructured report query is compared under: both currency
// modes, the price tables listed, the reasons merged, a country-5860
// company, a region, a client and a customer type, the three key lists.

#include "reports/sales_result/queries/report_filters.h"

#include <QDate>
#include <QString>

#include <vector>

struct KeyList {
    int key; // 2 companies, 4 price tables, 5 product lines
    std::vector<double> values;
};

struct FilterSet {
    QString name;
    int currentCompany = 1; // pkg_korva.set_empresa
    korva::ReportFilters filters;
    std::vector<KeyList> lists; // their flags are set in filters
};

// The filter sets over the period [from, to], for the demo data of
// hostdb/generate (companies 1 to 5, company 4 in country 5860 with the
// guarani, currencies 1 real, 2 dollar, 3 guarani).
[[nodiscard]] std::vector<FilterSet> filterSets(const QDate& from, const QDate& to);
