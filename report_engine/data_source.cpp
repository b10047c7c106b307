/*
 * Reads fields by name and tests for rows on top of the virtual calls; a negative field index
 * becomes an exception.
 */
#include "report_engine/data_source.h"

#include <stdexcept>

namespace korva::report {

Value DataSource::value(QStringView name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw std::out_of_range("Campo inexistente na fonte de dados do relatório: " + name.toString().toStdString());
    return valueAt(index);
}

bool DataSource::isEmpty()
{
    first();
    return eof();
}

} // namespace korva::report
