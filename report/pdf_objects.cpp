/*
 * Turns numbered objects into PDF bytes on a sink, counting every byte so the closing table can
 * say where each object starts. A caller reserves a number, writes it once as a plain object or a
 * compressed stream, and calls finish last. The offsets vector carries the state between these
 * steps: a zero entry means reserved but still unwritten.
 */
#include "report/pdf_objects.h"

#include "report/pdf_syntax.h"

#include <libdeflate.h>

#include <new>
#include <stdexcept>

namespace korva::report::pdf {

namespace {

// Fast: the statement's pages are mostly repeated operators and digits,
// which the fastest level already shrinks about fivefold.
constexpr int kCompressionLevel = 1;

} // namespace

ObjectWriter::ObjectWriter(ByteSink& sink) : sink_(sink), compressor_(libdeflate_alloc_compressor(kCompressionLevel))
{
    if (!compressor_)
        throw std::bad_alloc();
    // These 15 bytes come first, so no object can start at offset 0, the value that marks an
    // unwritten one.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

ObjectWriter::~ObjectWriter() { libdeflate_free_compressor(compressor_); }

int ObjectWriter::reserve()
{
    // Slot 0 exists from the start, so the first number handed out is 1.
    offsets_.push_back(0);
    return int(offsets_.size() - 1);
}

void ObjectWriter::put(std::string_view bytes)
{
    sink_.write(bytes.data(), bytes.size());
    position_ += bytes.size();
}

void ObjectWriter::begin(int number)
{
    if (number <= 0 || std::size_t(number) >= offsets_.size() || offsets_[std::size_t(number)] != 0)
        throw std::logic_error("PDF: objeto não reservado ou já gravado");
    // Nothing may be put between here and the put of head_, or the recorded offset would miss the
    // object.
    offsets_[std::size_t(number)] = position_;
    head_.clear();
    appendInteger(head_, number);
    head_ += " 0 obj\n";
}

void ObjectWriter::object(int number, std::string_view body)
{
    begin(number);
    put(head_);
    put(body);
    put("\nendobj\n");
}

void ObjectWriter::stream(int number, std::string_view entries, std::string_view data)
{
    // Compression comes before begin because /Length needs the compressed size.
    compressed_.resize(libdeflate_zlib_compress_bound(compressor_, data.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor_, data.data(), data.size(), compressed_.data(), compressed_.size());
    if (size == 0)
        throw std::runtime_error("PDF: falha ao comprimir");
    begin(number);
    head_ += "<< /Length ";
    appendInteger(head_, (long long)size);
    head_ += " /Filter /FlateDecode";
    if (!entries.empty()) {
        head_ += ' ';
        head_ += entries;
    }
    head_ += " >>\nstream\n";
    put(head_);
    put(std::string_view(compressed_.data(), size));
    put("\nendstream\nendobj\n");
}

void ObjectWriter::finish(int catalog, int info)
{
    const std::uint64_t xref = position_;
    std::string out = "xref\n0 ";
    appendInteger(out, (long long)offsets_.size());
    out += "\n0000000000 65535 f \n";
    // The table is built in memory, so an unwritten object throws before any of it reaches the
    // sink.
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        if (offsets_[i] == 0)
            throw std::logic_error("PDF: objeto reservado e não gravado");
        char entry[] = "0000000000 00000 n \n";
        // Fills digits from the right: offset 1234 gives 0000001234, keeping the entry at 20
        // bytes.
        for (std::uint64_t v = offsets_[i], at = 9; v != 0; v /= 10, --at)
            entry[at] = char('0' + v % 10);
        out += entry;
    }
    out += "trailer\n<< /Size ";
    appendInteger(out, (long long)offsets_.size());
    out += " /Root ";
    appendInteger(out, catalog);
    out += " 0 R /Info ";
    appendInteger(out, info);
    out += " 0 R >>\nstartxref\n";
    appendInteger(out, (long long)xref);
    out += "\n%%EOF\n";
    put(out);
}

} // namespace korva::report::pdf
