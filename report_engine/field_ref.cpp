/*
 * Caches a field's index by source address and binding epoch, repeating the name lookup when the
 * source differs or advanceBindingEpoch() has been called.
 */
#include "report_engine/field_ref.h"

#include <stdexcept>

namespace korva::report {

namespace {
// Starts at 1 so that a new FieldRef, with epoch 0, looks up its field.
std::uint64_t bindingEpoch = 1;
}

std::uint64_t currentBindingEpoch() { return bindingEpoch; }

void advanceBindingEpoch() { ++bindingEpoch; }

Value FieldRef::read(const DataSource& source) const
{
    if (source_ != &source || epoch_ != bindingEpoch) {
        index_ = source.fieldIndex(name_);
        source_ = &source;
        epoch_ = bindingEpoch;
    }
    if (index_ >= 0)
        return source.valueAt(index_);
    if (source.eof())
        return {};
    throw std::out_of_range("Campo inexistente na fonte de dados do relatório: " + name_.toStdString());
}

} // namespace korva::report
