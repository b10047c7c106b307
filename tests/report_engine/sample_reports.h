#pragma once
// Small reports for the viewer and window tests: numbered lines, one A4
// page of 49 lines each, with the line numbers readable on the page.

#include "report_engine/memory_data_source.h"
#include "report_engine/report.h"

#include <memory>

namespace korva::report::test {

struct SampleReport {
    MemoryDataSource rows{{"LINHA"}};
    Report report{PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10})};
    int starts = 0; // times the report started printing (once per pass)

    explicit SampleReport(int lines, int passes = 1)
    {
        for (int i = 1; i <= lines; ++i)
            rows.addRow({Value::integer(i)});
        report.setDataSource(&rows);
        report.setPasses(passes);
        report.setBeforePrint([this] { ++starts; });
        report.pageHeader().setHeight(20);
        report.pageHeader().addLabel({0, 2, 190, 8}, "Relatório de linhas", Font::arial(14).bolded());
        report.detail().setHeight(5);
        report.detail().addField({0, 0, 40, 5}, "LINHA", Font::arial(8), Align::Left, "'linha '0");
        report.pageFooter().setHeight(10);
        report.pageFooter().addSystem({100, 1, 90, 4}, SystemValue::PageOfPages, Font::arial(8), Align::Right);
    }
};

} // namespace korva::report::test
